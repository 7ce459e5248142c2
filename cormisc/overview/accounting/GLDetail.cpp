/*
 * Supplies the general ledger detail of one account in one fiscal period. On entry the account and
 * period are taken from session globals or the current GLMASTER record, depending on a marker the
 * caller left. The load then combines the period's description, its balances from GLBAL and the
 * posted GLTRANS lines, adding up debits and credits as it walks. Results are built in locals and
 * handed over at the end, so a failed read leaves the caller's rows and figures as they were.
 */
#include "cormisc/overview/accounting/GLDetail.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/overview/accounting/GLDrillDownModule.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

std::string glDetailSubsidiary(std::string_view subsidiaryId, std::string_view jobId, std::string_view costCode,
                               std::string_view costType, std::string_view groupCode, std::string_view equipmentId,
                               std::string_view costCategory)
{
    std::string text;
    // Only kinds J and E, in either case, give a text; others stay blank. Job 1001, cost code
    // 02-100, type M and group ABCDE give "J 1001 02-100MABC", the group being cut to three
    // characters.
    const std::string kind = upper(clip(subsidiaryId));
    if (kind == "J")
        text = "J " + clip(jobId) + " " + clip(costCode) + clip(costType) + left(groupCode, 3);
    else if (kind == "E")
        text = "E " + clip(equipmentId) + " " + std::string(costCategory);
    return clip(left(text, 30));
}

void enterGLDetail(data::Session& session, GLDrillDownModule& module)
{
    data::Globals& globals = session.globals();
    const std::string entry = clip(globals.REPORTFILTER.str());
    // The marker is used once: it is cleared as soon as it is read, so a later entry doesn't take
    // it for its own. With no known marker, the module keeps its account and period.
    globals.REPORTFILTER = "";
    if (entry == "From Gridmark") {
        module.FPTo = static_cast<std::uint16_t>(globals.DECIMALVARIABLE.value().toInt());
        module.DetailAccount = session.rec<data::GLMASTER>().AccountNumber.str();
    } else if (entry == "From UpdateGLMaster") {
        module.FPTo = static_cast<std::uint16_t>(globals.DECIMALVARIABLE.value().toInt());
        module.DetailAccount = globals.ACCOUNTFIELD.str();
    }
}

int loadGLDetail(data::Session& session, std::string_view account, std::uint16_t period,
                 std::vector<GLDetailRow>& rows, GLDetailFigures& figures)
{
    GLDetailFigures read;
    data::Table<data::GLFISCAL>& periods = readyTable<data::GLFISCAL>(session);
    periods.clear();
    periods.rec().FiscalPeriod = period;
    if (periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodDown) == 0)
        read.periodDescription = clip(periods.rec().Description.str());
    data::Table<data::GLBAL>& balances = readyTable<data::GLBAL>(session);
    balances.clear();
    balances.rec().AccountNumber = account;
    balances.rec().FiscalPeriod = period;
    if (balances.tryFetch(data::GLBAL::KeyAccountFP) == 0) {
        // RunningBalance includes the period's own movement, so taking Balance off gives the
        // opening figure: 1500 running with 200 in the period began at 1300. Without a GLBAL row
        // both balances keep their defaults, and the lines are still listed.
        read.beginningBalance = balances.rec().RunningBalance - balances.rec().Balance;
        read.endingBalance = balances.rec().RunningBalance;
    }

    const data::TableDef& GLTRANS = data::GLTRANS::def();
    if (const int code = session.manager(GLTRANS).tryOpen(); code != 0)
        return code;
    data::View view(session, GLTRANS);
    view.setOrder(data::GLTRANS::KeyAccountNumber);
    view.setRange({data::FieldValue(std::string(account))});
    // The range narrows the walk to the account; the filter then keeps that period's lines and
    // drops those not yet posted.
    view.setFilter(data::filter::field(GLTRANS, "FiscalPeriod") == static_cast<std::int64_t>(period) &&
                   data::filter::field(GLTRANS, "Posted") != 0);
    std::vector<GLDetailRow> found;
    const data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        GLDetailRow row;
        row.recordId = line.RecordID;
        row.fiscalPeriodLabel = line.FiscalPeriodLabel.str();
        row.transDate = line.TransDate;
        row.checkNo = line.CheckNo.str();
        row.journalId = line.JournalID.str();
        row.journalNo = line.JournalNo.toInt();
        row.subsidiary = glDetailSubsidiary(line.SubsidiaryID.str(), line.JobID.str(), line.CostCode.str(),
                                            line.CostType.str(), line.GroupCode.str(), line.EquipmentID.str(),
                                            line.CostCategory.str());
        const std::string side = upper(clip(line.CreditDebit.str()));
        if (side == "C")
            row.credits = line.Amount;
        else
            row.debits = line.Amount;
        if (side == "D")
            read.totalDebits += line.Amount;
        else if (side == "C")
            read.totalCredits += line.Amount;
        ++read.count;
        found.push_back(std::move(row));
    }
    view.close();
    // The loop ends only on a nonzero code, and running out of rows is the good one; an account
    // without matching lines therefore succeeds with an empty list.
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    // Debits less credits, so a net credit is negative: debits of 500 and credits of 700 give
    // -200.
    read.listedBalance = read.totalDebits - read.totalCredits;
    figures = std::move(read);
    rows = std::move(found);
    return 0;
}

} // namespace corlane::cormisc
