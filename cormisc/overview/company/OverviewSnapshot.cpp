/*
 * Saves computed overview figures for later reading as two upserts, one row per fiscal period and
 * one profit row per period and statement. Both functions look the row up by its key, take "record
 * not found" as the sign to insert, and return other fetch errors before anything is written. For
 * the period row the scope then decides which copy helpers run. Because the fetch loads the stored
 * row into the same buffer that the update writes, columns that no helper touches keep their
 * stored values.
 */
#include "cormisc/overview/company/OverviewSnapshot.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cordata/tables/OVDATA.h"
#include "cordata/tables/OVPROFIT.h"

namespace corlane::cormisc {

namespace overview_snapshot_detail {

// Sales figures land in the billings columns, and ARAging[0] to ARAging[4] become ARAging1 to
// ARAging5. copyStoredRow reads the same pairs back, so a column added or moved here has to change
// there too.
void copyReceivables(const OverviewFigures& figures, data::OVDATA::Record& row)
{
    row.CurrentARBalance = figures.CurrentARBalance;
    row.RetentionReceivable = figures.RetentionReceivable;
    row.TotalReceivables = figures.TotalReceivables;
    row.MTDReceipts = figures.MTDReceipts;
    row.MTDBillings = figures.MTDSales;
    row.YTDBillings = figures.YTDSales;
    row.ARAgingCurrent = figures.ARAgingCurrent;
    row.ARAging1 = figures.ARAging[0];
    row.ARAging2 = figures.ARAging[1];
    row.ARAging3 = figures.ARAging[2];
    row.ARAging4 = figures.ARAging[3];
    row.ARAging5 = figures.ARAging[4];
}

// CurrentRetention and CurrentTotal are stored as APOpenRetention and TotalPayables; the aging
// index is one below the column number, as for receivables.
void copyPayables(const OverviewFigures& figures, data::OVDATA::Record& row)
{
    row.CurrentAPBalance = figures.CurrentAPBalance;
    row.APOpenRetention = figures.CurrentRetention;
    row.TotalPayables = figures.CurrentTotal;
    row.APDiscountAvailable = figures.APDiscount;
    row.APDue1Week = figures.AP1Week;
    row.APDue2Weeks = figures.AP2Weeks;
    row.APDue3Weeks = figures.AP3Weeks;
    row.APAgingCurrent = figures.APAgingCurrent;
    row.APAging1 = figures.APAging[0];
    row.APAging2 = figures.APAging[1];
    row.APAging3 = figures.APAging[2];
    row.APAging4 = figures.APAging[3];
    row.APAging5 = figures.APAging[4];
}

// Figures that belong to neither receivables nor payables. A run for a single scope skips them on
// a stored row, so its values for them never replace those of a full run.
void copyTheRest(const OverviewFigures& figures, data::OVDATA::Record& row)
{
    row.CashBalance = figures.CashBalance;
    row.Ratio = figures.Ratio;
    row.CreditCardBalance = figures.CreditCardBalance;
    row.TotalJobContracts = figures.TotalJobContracts;
    row.TotalBilled = figures.TotalBilled;
    row.TotalReceived = figures.TotalReceived;
    row.ToBeBilled = figures.ToBeBilled;
    row.ToBeReceived = figures.ToBeReceived;
    row.TotalJobCosts = figures.TotalJobCosts;
    row.YTDPayroll = figures.YTDPayroll;
    row.YTDEquipmentCosts = figures.EquipmentCosts;
    row.OpenPOs = figures.OpenPOs;
}

} // namespace overview_snapshot_detail

using namespace overview_snapshot_detail;

int storeOverviewRow(data::Session& session, int fiscalPeriod, const OverviewFigures& figures, OverviewScope scope)
{
    data::Table<data::OVDATA>& table = readyTable<data::OVDATA>(session);
    data::OVDATA::Record& row = table.rec();
    table.clear();
    row.FiscalPeriod = fiscalPeriod;
    int code = table.tryFetch(data::OVDATA::KeyFiscalPeriod);
    const bool isNew = code == data::ErrorCode::RecordNotFound;
    // Not finding the row is a normal outcome; other codes end the call with the table unchanged.
    if (code != 0 && !isNew)
        return code;
    if (isNew) {
        table.clear();
        if ((code = table.tryPrimeAutoInc()) != 0)
            return code;
        // The clear above also wiped the period that was set for the lookup, so it is assigned
        // again before the insert.
        row.FiscalPeriod = fiscalPeriod;
    }
    // A new row takes every column, so that a row never holds figures of no run.
    if (isNew || scopeHasReceivables(scope))
        copyReceivables(figures, row);
    if (isNew || scopeHasPayables(scope))
        copyPayables(figures, row);
    if (isNew || scope == OverviewScope::Everything)
        copyTheRest(figures, row);
    row.YTDProfit = figures.YTDProfit;
    row.StatementID = static_cast<std::int32_t>(figures.OverviewStatement);
    // The stamp is that of the latest write. After a run for one scope, the columns of the other
    // scope can be older than it.
    row.CalcDate = session.context().today();
    row.CalcTime = session.context().clock();
    return isNew ? table.tryInsert() : table.tryUpdate();
}

// The key is the pair of period and statement, so two statements in one period keep separate
// profits.
int storeProfitRow(data::Session& session, int fiscalPeriod, std::uint32_t statement, const Decimal& profit)
{
    data::Table<data::OVPROFIT>& table = readyTable<data::OVPROFIT>(session);
    data::OVPROFIT::Record& row = table.rec();
    table.clear();
    row.FiscalPeriod = fiscalPeriod;
    row.StatementID = static_cast<std::int32_t>(statement);
    int code = table.tryFetch(data::OVPROFIT::KeyFPSID);
    const bool isNew = code == data::ErrorCode::RecordNotFound;
    if (code != 0 && !isNew)
        return code;
    if (isNew) {
        table.clear();
        if ((code = table.tryPrimeAutoInc()) != 0)
            return code;
        // Both key parts are set again, since clearing the buffer for the new row removed them.
        row.FiscalPeriod = fiscalPeriod;
        row.StatementID = static_cast<std::int32_t>(statement);
    }
    row.YTDProfit = profit;
    row.CalcDate = session.context().today();
    row.CalcTime = session.context().clock();
    return isNew ? table.tryInsert() : table.tryUpdate();
}

} // namespace corlane::cormisc
