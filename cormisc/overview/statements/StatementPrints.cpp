/*
 * Fills a GLLIMITS row for the financial statement or the subsidiary schedule and passes it, as a
 * callback, to the shared question-and-print routine. The two reports read different fields of the
 * same record, so each has its own fill function.
 */
#include "cormisc/overview/statements/StatementPrints.h"

#include "cormisc/overview/accounting/GLListingPrints.h"

namespace corlane::cormisc {

void fillFinancialStatementRow(data::GLLIMITS::Record& row, int period, std::uint32_t statementId)
{
    row.Report = "Financial Statement";
    row.ReportTitle = "Company Overview";
    // From and to are the same period, which limits the report to that single one.
    row.PeriodFrom = Decimal(period);
    row.PeriodTo = Decimal(period);
    row.AmountMode = 1;
    row.CostTypeS = 1;
    row.CostTypeB = 1;
    // The field is one byte wide, so statement numbers up to 255 arrive unchanged.
    row.Option283 = static_cast<std::uint8_t>(statementId & 0xFF);
    row.Option353 = 1;
    row.Option356 = "M";
}

void fillSubsidiaryScheduleRow(data::GLLIMITS::Record& row, int period, std::uint32_t statementId)
{
    row.Report = "Subsidiary Schedule";
    row.ReportTitle = "Company Overview";
    row.PeriodFrom = Decimal(period);
    // Here the statement number travels in CostTypeS, which the financial statement's row sets to
    // 1; the two fill functions cannot be exchanged.
    row.CostTypeS = static_cast<std::uint8_t>(statementId & 0xFF);
}

void printFinancialStatement(data::Session& session, const fw::ProcedureRegistry& registry,
                             fw::WindowEnvironment& environment, int period, std::uint32_t statementId)
{
    // The pair of names selects the report to print and the list of its saved limits, and must
    // belong to the same report as the fill function. The lambda copies the period and statement
    // number, so it does not depend on this call's parameters.
    printGLListingAfterQuestion(
        session, registry, environment,
        {"Please indicate whether you wish to print a |Financial Statement for the current fiscal |period, or "
         "choose from a list of Financial |Statement limits.",
         true, PrintGLFinancialsName, BrowseGLFinancialLimitsName},
        [period, statementId](data::GLLIMITS::Record& row) { fillFinancialStatementRow(row, period, statementId); });
}

void printSubsidiarySchedule(data::Session& session, const fw::ProcedureRegistry& registry,
                             fw::WindowEnvironment& environment, int period, std::uint32_t statementId)
{
    printGLListingAfterQuestion(
        session, registry, environment,
        {"Please indicate whether you wish to print a |Subsidiary Schedule for the current fiscal |period, or "
         "choose from a list of Financial |Statement limits.",
         true, PrintGLSubsidiaryName, BrowseGLSubsidiaryLimitsName},
        [period, statementId](data::GLLIMITS::Record& row) { fillSubsidiaryScheduleRow(row, period, statementId); });
}

} // namespace corlane::cormisc
