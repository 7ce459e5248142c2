#include "cormisc/overview/accounting/AccountingOverviewAdjustments.h"

#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/overview/accounting/AccountingOverviewModule.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <vector>

namespace corlane::cormisc {

namespace accounting_overview_adjustments_detail {

struct ButtonRule {
    const char* source;
    char greaterLedgerSide;
    bool jobLine;
};

ButtonRule ruleOf(AdjustButton button)
{
    switch (button) {
    case AdjustButton::ARTrade: return {"ARTrade", 'C', false};
    case AdjustButton::ARRet: return {"ARRet", 'C', false};
    case AdjustButton::APTrade: return {"APTrade", 'D', false};
    case AdjustButton::APSub: return {"APSub", 'D', false};
    case AdjustButton::APRet: return {"APRet", 'D', false};
    case AdjustButton::Income: return {"Income", 'D', true};
    case AdjustButton::Labor: return {"Labor", 'C', true};
    case AdjustButton::Material: return {"Material", 'C', true};
    case AdjustButton::Subcontract: return {"Subcontract", 'C', true};
    case AdjustButton::Equipment: return {"Equipment", 'C', true};
    case AdjustButton::General: return {"General", 'C', true};
    case AdjustButton::Burden: return {"Burden", 'C', true};
    }
    return {"", 'D', false};
}

const BalanceBackLine& lineOf(const BalanceBackFigures& f, AdjustButton button)
{
    switch (button) {
    case AdjustButton::ARTrade: return f.arTrade;
    case AdjustButton::ARRet: return f.arRetention;
    case AdjustButton::APTrade: return f.apTrade;
    case AdjustButton::APSub: return f.apSubcontract;
    case AdjustButton::APRet: return f.apRetention;
    case AdjustButton::Income: return f.jobIncome;
    default: return *f.jobCostLines()[static_cast<std::size_t>(static_cast<int>(button) - static_cast<int>(AdjustButton::Labor))];
    }
}

std::string accountOf(const data::SYSTEMS::Record& setup, AdjustButton button)
{
    switch (button) {
    case AdjustButton::ARTrade: return corlane::clip(setup.AccountsReceivableTrade.str());
    case AdjustButton::ARRet: return corlane::clip(setup.RetentionReceivable.str());
    case AdjustButton::APTrade: return corlane::clip(setup.AccountsPayable.str());
    case AdjustButton::APSub: return corlane::clip(setup.SubcontractsPayable.str());
    case AdjustButton::APRet: return corlane::clip(setup.RetentionPayable.str());
    case AdjustButton::Income: return corlane::clip(setup.JobIncome.str());
    case AdjustButton::Labor: return corlane::clip(setup.LaborOpen.str());
    case AdjustButton::Material: return corlane::clip(setup.MaterialOpen.str());
    case AdjustButton::Subcontract: return corlane::clip(setup.SubcontractOpen.str());
    case AdjustButton::Equipment: return corlane::clip(setup.EquipmentOpen.str());
    case AdjustButton::General: return corlane::clip(setup.GeneralOpen.str());
    case AdjustButton::Burden: return corlane::clip(setup.BurdenOpen.str());
    }
    return {};
}

bool rightsAllow(data::Session& session)
{
    data::Table<data::USERFILE>& users = readyTable<data::USERFILE>(session);
    users.clear();
    users.rec().UserID = session.globals().USERID;
    const bool found = users.tryFetch(data::USERFILE::KeyUserID) == 0;
    const char* refusal = nullptr;
    if (!found || users.rec().GLCreateTransactions == 0)
        refusal = "Your user access level is insufficient to create|GL Transactions.";
    else if (users.rec().GLCreateAdjustments == 0)
        refusal = "Your user access level is insufficient to create|adjusting entries from this window.";
    if (refusal == nullptr)
        return true;
    Message denied;
    denied.text = refusal;
    denied.caption = "Access Denied";
    denied.icon = MessageIcon::Exclamation;
    session.context().messages().ask(denied);
    return false;
}

bool differenceAllows(data::Session& session, const Decimal& difference)
{
    if (!difference.isZero())
        return true;
    Message none;
    none.text = "There is no difference between the account balance and the|subsidiary ledger total. No adjustment "
                "is necessary.";
    none.caption = "No Adjustment Necessary";
    none.icon = MessageIcon::Information;
    session.context().messages().ask(none);
    return false;
}

fw::ProcedureValue argumentOf(const fw::ProcedureParameter& parameter, const std::string& text, const Decimal& number)
{
    switch (parameter.type) {
    case fw::ValueType::WholeNumber:
        return fw::ProcedureValue::ofWholeNumber(number.toInt());
    case fw::ValueType::Decimal:
        return fw::ProcedureValue::ofDecimal(number);
    case fw::ValueType::Real:
        return fw::ProcedureValue::ofReal(number.toDouble());
    default: {
        FixedText field(parameter.width > 0 ? parameter.width : static_cast<int>(std::max<std::size_t>(text.size(), 1)));
        field = text;
        return fw::ProcedureValue::ofText(field);
    }
    }
}

} // namespace accounting_overview_adjustments_detail

AdjustButtonRequest adjustmentFor(data::Session& session, const AccountingOverviewModule& module, AdjustButton button)
{
    using namespace accounting_overview_adjustments_detail;
    const ButtonRule rule = ruleOf(button);
    const BalanceBackLine& line = lineOf(module.figures, button);
    AdjustButtonRequest request;
    request.account = accountOf(session.rec<data::SYSTEMS>(), button);
    request.source = rule.source;
    const char other = rule.greaterLedgerSide == 'D' ? 'C' : 'D';
    request.side = line.ledger > line.subsidiary ? rule.greaterLedgerSide : other;
    request.amount = line.difference.abs();
    request.period = rule.jobLine ? module.selection.fpTo : static_cast<int>(module.selection.asOfPeriod);
    return request;
}

bool adjustmentAllowed(data::Session& session, AdjustButton button, const Decimal& difference)
{
    using namespace accounting_overview_adjustments_detail;
    const bool rightsFirst = button == AdjustButton::ARTrade || button == AdjustButton::APTrade || button == AdjustButton::APSub;
    if (rightsFirst)
        return rightsAllow(session) && differenceAllows(session, difference);
    return differenceAllows(session, difference) && rightsAllow(session);
}

namespace accounting_overview_adjustments_detail {

const std::vector<ExpandedAccountRow>* expandedListOf(const AccountingOverviewModule& module, AdjustButton button)
{
    switch (button) {
    case AdjustButton::ARTrade: return &module.figures.expandedAR;
    case AdjustButton::APTrade: return &module.figures.expandedAP;
    case AdjustButton::APSub: return &module.figures.expandedSP;
    default: return nullptr;
    }
}

} // namespace accounting_overview_adjustments_detail

bool adjustmentNeeded(data::Session& session, const Decimal& difference)
{
    return accounting_overview_adjustments_detail::differenceAllows(session, difference);
}

bool adjustsAChosenAccount(const AccountingOverviewModule& module, AdjustButton button)
{
    const std::vector<ExpandedAccountRow>* rows = accounting_overview_adjustments_detail::expandedListOf(module, button);
    return rows != nullptr && rows->size() >= 2;
}

bool pickAdjustmentAccount(data::Session& session, const fw::ProcedureRegistry& registry,
                           fw::WindowEnvironment& environment, AccountingOverviewModule& module, AdjustButton button,
                           AdjustButtonRequest& request)
{
    using namespace accounting_overview_adjustments_detail;
    const std::vector<ExpandedAccountRow>* rows = expandedListOf(module, button);
    if (rows == nullptr || rows->size() < 2 || registry.find("SelectAdjustingEntryAccount") == nullptr)
        return false;
    // The picker lists the choices of the drill-downs' values and answers the row picked there.
    GLDrillDownModule& values = module.drillDown;
    values.accountChoices = *rows;
    values.pickedChoice = {};
    session.globals().POSTTYPE = 0;
    registry.call("SelectAdjustingEntryAccount", session, environment);
    if (session.globals().POSTTYPE != 1)
        return false;
    const ExpandedAccountRow& picked = values.pickedChoice;
    const ButtonRule rule = ruleOf(button);
    const char other = rule.greaterLedgerSide == 'D' ? 'C' : 'D';
    request.account = picked.account;
    request.source = rule.source;
    request.side = picked.ledgerBalance > picked.subsidiaryTotal ? rule.greaterLedgerSide : other;
    request.amount = picked.difference.abs();
    request.period = static_cast<int>(module.selection.asOfPeriod);
    return true;
}

bool createAdjustment(data::Session& session, const fw::ProcedureRegistry& registry, fw::WindowEnvironment& environment,
                      const AdjustButtonRequest& request)
{
    using namespace accounting_overview_adjustments_detail;
    const fw::ProcedureEntry* entry = registry.find("OVCreateAdjustment");
    if (entry == nullptr || entry->signature.parameters.size() != 5)
        return false;
    const std::vector<fw::ProcedureParameter>& parameters = entry->signature.parameters;
    std::vector<fw::ProcedureValue> arguments = {
        argumentOf(parameters[0], std::string(1, request.side), Decimal(0)),
        argumentOf(parameters[1], request.account, Decimal(0)),
        argumentOf(parameters[2], request.source, Decimal(0)),
        argumentOf(parameters[3], "", request.amount),
        argumentOf(parameters[4], "", Decimal(request.period)),
    };
    entry->call(session, environment, arguments);
    return true;
}

} // namespace corlane::cormisc
