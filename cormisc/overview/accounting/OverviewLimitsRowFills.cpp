/*
 * Fills limits rows for the overview's reports by plain assignment into a record that is expected
 * to be cleared and primed already. Fields of a branch not taken are left alone, so a reused
 * record would carry earlier choices over. The two ledger listings share a helper that limits them
 * to one period. Nothing is stored here; the temporary-row print inserts the row after the fill.
 */
#include "cormisc/overview/accounting/OverviewLimitsRowFills.h"

namespace corlane::cormisc {

// `period` and `periodEnd` count only with `asOf`; the period is narrowed to 16 bits, so it must
// fit in them.
void fillReceivableAgingRow(data::ARLIMITS::Record& row, const std::string& user, bool asOf, int period,
                            std::int32_t periodEnd)
{
    row.UserID = user;
    row.Report = asOf ? "As Of Invoice Analysis" : "Posted Invoice Analysis";
    row.ReportTitle = AccountingOverviewTitle;
    row.Option147 = "A";
    if (!asOf)
        row.Option275 = "I";
    row.Option292 = "D";
    row.Option293 = "A";
    row.Option308 = 1;
    row.PrintOrder = "I";
    row.Option329 = row.Option330 = row.Option331 = row.Option332 = row.Option334 = 1;
    row.Option337 = 1;
    row.AgingChoice = "User";
    if (asOf) {
        row.AsOfMode = 1;
        row.AsOfPeriod = static_cast<std::int16_t>(period);
        row.AsOfDate = periodEnd;
    }
}

// RefFrom carries the as-of period; without `asOf` the period is ignored and the open and ready
// statuses are switched on instead.
void fillPayableAgingRow(data::APLIMITS::Record& row, const std::string& user, bool asOf, int period)
{
    row.UserID = user;
    row.Report = asOf ? "Open As Of" : "Posted Invoice Analysis";
    row.ReportTitle = AccountingOverviewTitle;
    row.InvoiceKind = "B";
    row.CostCodeFrom = "A";
    if (asOf) {
        row.HistoricallyOpen = 1;
        row.RefFrom = Decimal(period);
    } else {
        row.StatusOpen = row.StatusReady = 1;
        row.DateKind = "I";
    }
    row.DetailFormat = "St";
    row.Option218 = "P";
    row.JobFilter = "B";
    row.AgingChoice = "User";
}

void fillJobSummaryRow(data::JCLIMITS::Record& row, const std::string& user, bool income, int periodMode,
                       int fpFrom, int fpTo, int currentPeriod)
{
    row.UserID = user;
    row.Report = "Summary Report";
    row.ReportTitle = "Printed from Accounting Overview";
    row.Option378 = "A";
    row.Option386 = income ? "B" : "A";
    row.Option487 = row.Option488 = 1;
    // With fpFrom 3, fpTo 7 and currentPeriod 9, mode 1 limits to 7 through 7, mode 2 to 3 through
    // 7, and another mode to 0 through 7. With fpTo 9 that last case sets no limit at all.
    if (periodMode == 1) {
        row.PeriodLimit = 1;
        row.PeriodFrom = Decimal(fpTo);
        row.PeriodTo = Decimal(fpTo);
    } else if (periodMode == 2) {
        row.PeriodLimit = 1;
        row.PeriodFrom = Decimal(fpFrom);
        row.PeriodTo = Decimal(fpTo);
    } else if (fpTo != currentPeriod) {
        row.PeriodLimit = 1;
        row.PeriodFrom = Decimal(0);
        row.PeriodTo = Decimal(fpTo);
    }
}

void fillTrialBalanceRow(data::GLLIMITS::Record& row, int period)
{
    row.Report = "Trial Balance";
    row.ReportTitle = "Accounting Overview";
    // Only the upper period is set; PeriodFrom and PeriodMode keep what the record already holds.
    row.PeriodTo = Decimal(period);
    row.CostTypeS = 0;
    row.SubsidiaryKind = "S";
    row.Option357 = 1;
}

namespace overview_limits_row_fills_detail {

// The G/L listings of one period with every cost type.
void fillGLListingPeriod(data::GLLIMITS::Record& row, int period)
{
    row.ReportTitle = "Accounting Overview";
    row.PeriodMode = 1;
    row.PeriodFrom = Decimal(period);
    row.PeriodTo = Decimal(period);
    row.CostTypeL = 1;
    row.CostTypeM = 1;
    row.CostTypeS = 1;
    row.CostTypeE = 1;
    row.CostTypeG = 1;
    row.Option283 = 1;
}

} // namespace overview_limits_row_fills_detail

void fillTransactionListingRow(data::GLLIMITS::Record& row, int period)
{
    overview_limits_row_fills_detail::fillGLListingPeriod(row, period);
    row.Report = "Transaction File Listing";
    row.SubsidiaryKind = "A";
}

void fillGeneralLedgerDetailRow(data::GLLIMITS::Record& row, const std::string& account, int period)
{
    overview_limits_row_fills_detail::fillGLListingPeriod(row, period);
    row.Report = "General Ledger Detail";
    row.AccountMode = 1;
    // Equal bounds narrow the account range to the one account, as equal periods do in the helper.
    row.AccountFrom = account;
    row.AccountTo = account;
    row.Option353 = 1;
    row.PeriodBalances = 0;
}

} // namespace corlane::cormisc
