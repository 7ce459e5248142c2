/*
 * Checks the requested mode, then runs the calculation in one transaction over the tables its
 * scope calls for, and commits it or rolls it back. The profit is computed and stored first; in
 * Overview mode the stepwise computation follows, keeping that profit and statement while it
 * zeroes the amounts, and the period's row is stored last. Progress goes out through the global
 * OVCALCINPROGRESS, which OverviewCalc returns to 0 once a run is past the mode check. The date
 * and time in SYSTEMS are stamped after a successful commit. Callers with a transaction of their
 * own get the same computation from computeAndStoreOverview.
 */
#include "cormisc/overview/company/OverviewCalc.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cordata/Transaction.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/NETUSER.h"
#include "cordata/tables/OVDATA.h"
#include "cordata/tables/OVPROFIT.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/overview/company/OverviewComputation.h"
#include "cormisc/overview/company/OverviewLedgerFigures.h"
#include "cormisc/overview/company/OverviewSnapshot.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <charconv>
#include <optional>
#include <vector>

namespace corlane::cormisc {

namespace overview_calc_detail {

constexpr int TransactionWait = 5;

enum class Mode { Overview, Profit };

// The match is exact once clipped, case included: "overview" gives no mode, and OverviewCalc then
// refuses the run before it touches the progress or a table.
std::optional<Mode> modeOf(std::string_view text)
{
    const std::string mode = clip(text);
    if (mode == "Overview")
        return Mode::Overview;
    if (mode == "Profit")
        return Mode::Profit;
    return std::nullopt;
}

// The number a parameter holds: a whole number within 0..maximum, blanks around it allowed.
// Anything else (a text that is not a number, a number out of range) counts as 0, which the
// profit resolves as "no statement given".
long numberOf(std::string_view text, long maximum)
{
    const std::string trimmed = clip(left(text, static_cast<int>(text.size())));
    long value = 0;
    // from_chars stops at the first character it cannot use, so `end` must have reached the end of
    // the text: "12a" parses as 12 but stops short and counts as 0, as does "70000" against a
    // maximum of 65535.
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size() || value < 0 ||
        value > maximum)
        return 0;
    return value;
}

void tell(data::Session& session, std::string text, MessageIcon icon = MessageIcon::Exclamation)
{
    Message message;
    message.text = std::move(text);
    message.caption = "Company Overview";
    message.icon = icon;
    session.context().messages().ask(message);
}

// Must name the tables the run writes its results to. ARCUST and APVENDOR follow the same scope
// tests as the steps that write their flags; OVDATA and OVPROFIT are taken whatever the scope or
// mode.
std::vector<const data::TableDef*> tablesOf(OverviewScope scope)
{
    std::vector<const data::TableDef*> tables;
    if (scopeHasReceivables(scope))
        tables.push_back(&data::ARCUST::def());
    if (scopeHasPayables(scope))
        tables.push_back(&data::APVENDOR::def());
    tables.push_back(&data::OVDATA::def());
    tables.push_back(&data::OVPROFIT::def());
    return tables;
}

// The user's station row loses its activity text; a row that cannot be written is left as it is.
void blankActivity(data::Session& session)
{
    data::Table<data::NETUSER>& stations = readyTable<data::NETUSER>(session);
    stations.clear();
    stations.rec().UserID = session.globals().USERID;
    stations.rec().CompanyID = session.globals().COMPANYID;
    if (stations.tryFetch(data::NETUSER::KEYUSERCOMPANY) != 0)
        return;
    stations.rec().Activity = "";
    stations.tryUpdate();
}

// Runs after the commit, so a failure here is shown to the user but neither undoes the stored
// figures nor changes the Stored result.
void stampSystems(data::Session& session)
{
    data::Table<data::SYSTEMS>& systems = readyTable<data::SYSTEMS>(session);
    int code = systems.setStored();
    if (code == 0)
        code = systems.tryNext();
    if (code == 0) {
        systems.rec().OverviewDate = session.context().today();
        systems.rec().OverviewTime = session.context().clock();
        code = systems.tryUpdate();
    }
    if (code != 0)
        tell(session, clip(session.errorText()) + " Saving Systems");
}

// The profit of the statement the run resolves, into the figures and its OVPROFIT row.
int profitStep(data::Session& session, OverviewFigures& figures, int period, std::uint32_t givenStatement)
{
    const std::uint32_t statement = storedRunStatement(session, givenStatement);
    Decimal profit;
    if (const int code = computeProfit(session, statement, period, profit))
        return code;
    // The figures take the resolved statement, which differs from the given one when that is 0,
    // and take it only once the profit could be computed.
    figures.OverviewStatement = statement;
    figures.YTDProfit = profit;
    return storeProfitRow(session, period, statement, profit);
}

int figuresStep(data::Session& session, OverviewFigures& figures, int period, OverviewScope scope)
{
    data::Globals& globals = session.globals();
    // Constructing the computation zeroes the amounts but keeps YTDProfit and OverviewStatement,
    // which profitStep has just set and the stored row needs. Flag writing stays at its default,
    // on.
    OverviewComputation computation(session, figures, scope);
    while (!computation.finished()) {
        globals.OVCALCINPROGRESS = static_cast<std::uint8_t>(computation.progressOfNextStep());
        if (const int code = computation.step())
            return code;
    }
    return storeOverviewRow(session, period, figures, scope);
}

// The figures and rows of the run, inside its transaction.
int computeAndStore(data::Session& session, OverviewFigures& figures, Mode mode, int period,
                    std::uint32_t statement, OverviewScope scope)
{
    // The profit comes first, so that the stored row carries this run's profit and statement.
    int code = profitStep(session, figures, period, statement);
    if (code == 0 && mode == Mode::Overview)
        code = figuresStep(session, figures, period, scope);
    return code;
}

} // namespace overview_calc_detail

using namespace overview_calc_detail;

// Begin, commit, rollback, messages and the SYSTEMS stamp are left to the caller. The steps still
// publish their progress in OVCALCINPROGRESS; the reset to 0 is in OverviewCalc.
int computeAndStoreOverview(data::Session& session, OverviewFigures& figures, int fiscalPeriod,
                            std::uint32_t statement, OverviewScope scope)
{
    return computeAndStore(session, figures, Mode::Overview, fiscalPeriod, statement, scope);
}

OverviewCalcResult OverviewCalc(data::Session& session, OverviewFigures& figures, std::string_view fiscalPeriod,
                                std::string_view statementId, std::string_view mode)
{
    data::Globals& globals = session.globals();
    const std::optional<Mode> runMode = modeOf(mode);
    const long period = numberOf(fiscalPeriod, 65535);
    const long statement = numberOf(statementId, 65535);
    if (!runMode) {
        tell(session, "The overview figures were not computed: \"" + clip(mode) +
                          "\" is not a mode of the calculation (Overview or Profit).");
        return OverviewCalcResult::RefusedMode;
    }

    globals.OVCALCINPROGRESS = 1;
    if (clip(globals.ACCOUNTFIELD.str()).empty())
        globals.ACCOUNTFIELD = "O";
    // Decided once, so that the tables taken and the figures computed agree. An empty field has
    // just become "O", which reads as Everything and stays in the global after the run.
    const OverviewScope scope = overviewScopeOf(globals.ACCOUNTFIELD.str());

    OverviewCalcResult result = OverviewCalcResult::Stored;
    data::Transaction transaction(session);
    if (transaction.begin(TransactionWait, tablesOf(scope)) != 0) {
        tell(session, "The overview figures were not computed: " + clip(session.errorText()) + ".");
        result = OverviewCalcResult::TablesInUse;
    } else {
        blankActivity(session);
        int code = computeAndStore(session, figures, *runMode, static_cast<int>(period),
                                   static_cast<std::uint32_t>(statement), scope);
        // Kept before the commit and rollback, which may change the session's error text. It is
        // empty when the computation reported nothing, and the message then uses the text current
        // at that point.
        const std::string failure = clip(session.errorText());
        if (code == 0)
            code = transaction.commit();
        if (code != 0) {
            // This takes back the rows; the figures in memory keep whatever the run had computed
            // so far.
            transaction.rollback();
            tell(session, "The overview figures could not be stored (" +
                              (failure.empty() ? clip(session.errorText()) : failure) +
                              "). Nothing of this calculation was saved.");
            result = OverviewCalcResult::Failed;
        } else {
            blankActivity(session);
            stampSystems(session);
        }
    }
    globals.OVCALCINPROGRESS = 0;
    return result;
}

} // namespace corlane::cormisc
