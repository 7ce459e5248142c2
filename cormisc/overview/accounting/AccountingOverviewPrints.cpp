#include "cormisc/overview/accounting/AccountingOverviewPrints.h"

#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLSTMT.h"
#include "cormisc/overview/accounting/AccountingOverviewModule.h"
#include "cormisc/overview/accounting/GLListingPrints.h"
#include "cormisc/overview/accounting/OverviewLimitsRow.h"
#include "cormisc/overview/accounting/OverviewLimitsRowFills.h"
#include "cormisc/overview/company/OverviewTables.h"

#include <string>

namespace corlane::cormisc {

namespace accounting_overview_prints_detail {

bool historical(data::Session& session, const AccountingOverviewModule& module)
{
    return static_cast<std::int32_t>(module.selection.asOfPeriod) != session.globals().CURRENTFISCALPERIOD ||
           module.figures.laterActivity;
}

std::int32_t periodEnd(data::Session& session, std::uint32_t period)
{
    data::Table<data::GLFISCAL>& periods = readyTable<data::GLFISCAL>(session);
    periods.clear();
    periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
    return periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodDown) == 0 ? periods.rec().EndDate : 0;
}

} // namespace accounting_overview_prints_detail

void printReceivableAging(data::Session& session, const fw::ProcedureRegistry& registry,
                          fw::WindowEnvironment& environment, const AccountingOverviewModule& module)
{
    using namespace accounting_overview_prints_detail;
    const bool asOf = historical(session, module);
    const int period = static_cast<int>(module.selection.asOfPeriod);
    const std::int32_t end = asOf ? periodEnd(session, module.selection.asOfPeriod) : 0;
    const std::string user = session.globals().USERID.str();
    printThroughTemporaryLimitsRow<data::ARLIMITS>(
        session, registry, environment, {asOf ? "PRINTAROPENASOF" : "PRINTARAGING"},
        [&](data::ARLIMITS::Record& row) { fillReceivableAgingRow(row, user, asOf, period, end); });
}

void printPayableAging(data::Session& session, const fw::ProcedureRegistry& registry,
                       fw::WindowEnvironment& environment, const AccountingOverviewModule& module)
{
    using namespace accounting_overview_prints_detail;
    const bool asOf = historical(session, module);
    const int period = static_cast<int>(module.selection.asOfPeriod);
    const std::string user = session.globals().USERID.str();
    printThroughTemporaryLimitsRow<data::APLIMITS>(
        session, registry, environment, {asOf ? "PRINTAPOPENASOF" : "PRINTAPAGINGSERVER"},
        [&](data::APLIMITS::Record& row) { fillPayableAgingRow(row, user, asOf, period); });
}

void printJobSummary(data::Session& session, const fw::ProcedureRegistry& registry, fw::WindowEnvironment& environment,
                     const AccountingOverviewModule& module, bool income)
{
    const BalanceBackSelection& selection = module.selection;
    const std::string user = session.globals().USERID.str();
    const int current = session.globals().CURRENTFISCALPERIOD;
    printThroughTemporaryLimitsRow<data::JCLIMITS>(
        session, registry, environment, {"PRINTJOBSUMMARYSERVER"}, [&](data::JCLIMITS::Record& row) {
            fillJobSummaryRow(row, user, income, selection.periodMode, selection.fpFrom, selection.fpTo, current);
        });
}

void printTrialBalance(data::Session& session, const fw::ProcedureRegistry& registry,
                       fw::WindowEnvironment& environment, const AccountingOverviewModule& module)
{
    // The period the list shows, which the user may have moved away from FPTo.
    const int period = static_cast<int>(module.TrialBalanceFP);
    // The trial balance report reads the statement buffer's name; it prints none from here.
    session.rec<data::GLSTMT>().Description = "";
    printGLListingAfterQuestion(
        session, registry, environment,
        {"Please indicate whether you wish to print a Trial Balance for fiscal period " + std::to_string(period) +
             ", or choose from a list of GL Trial Balance Report limits.",
         false, "PRINTGLTRIALBALANCE", "BROWSEGLTRIALBALANCELIMITS"},
        [period](data::GLLIMITS::Record& row) { fillTrialBalanceRow(row, period); });
}

} // namespace corlane::cormisc
