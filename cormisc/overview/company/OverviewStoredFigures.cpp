/*
 * Reads the stored overview back into the figures and supplies what is needed to show it: aging
 * captions and the choice of statement. The two stored-row readers reset their result first and
 * treat a missing row as success with found set to false, so a caller can tell "nothing stored"
 * from a failed read. Captions have to be read before the figures, because readStoredFigures
 * builds the receivables graph points from the captions it finds in place.
 */
#include "cormisc/overview/company/OverviewStoredFigures.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLSTMT.h"
#include "cordata/tables/OVDATA.h"
#include "cordata/tables/OVPROFIT.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/overview/company/OverviewReceivables.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/IniFile.h"
#include "runtime/Strings.h"

#include <array>

#include <filesystem>

namespace corlane::cormisc {

namespace overview_stored_figures_detail {

// The reverse of the copy helpers that store the row. The row's own YTDProfit and StatementID are
// left out, as the profit is read separately by period and statement.
void copyStoredRow(const data::OVDATA::Record& row, OverviewFigures& figures)
{
    figures.CashBalance = row.CashBalance;
    figures.Ratio = clip(row.Ratio.str());
    figures.CreditCardBalance = row.CreditCardBalance;
    figures.CurrentARBalance = row.CurrentARBalance;
    figures.RetentionReceivable = row.RetentionReceivable;
    figures.TotalReceivables = row.TotalReceivables;
    figures.MTDReceipts = row.MTDReceipts;
    figures.MTDSales = row.MTDBillings;
    figures.YTDSales = row.YTDBillings;
    figures.ARAgingCurrent = row.ARAgingCurrent;
    figures.ARAging = {row.ARAging1, row.ARAging2, row.ARAging3, row.ARAging4, row.ARAging5};
    figures.CurrentAPBalance = row.CurrentAPBalance;
    figures.CurrentRetention = row.APOpenRetention;
    figures.CurrentTotal = row.TotalPayables;
    figures.APDiscount = row.APDiscountAvailable;
    figures.AP1Week = row.APDue1Week;
    figures.AP2Weeks = row.APDue2Weeks;
    figures.AP3Weeks = row.APDue3Weeks;
    figures.APAgingCurrent = row.APAgingCurrent;
    figures.APAging = {row.APAging1, row.APAging2, row.APAging3, row.APAging4, row.APAging5};
    figures.TotalJobContracts = row.TotalJobContracts;
    figures.TotalBilled = row.TotalBilled;
    figures.TotalReceived = row.TotalReceived;
    figures.ToBeBilled = row.ToBeBilled;
    figures.ToBeReceived = row.ToBeReceived;
    figures.TotalJobCosts = row.TotalJobCosts;
    figures.YTDPayroll = row.YTDPayroll;
    figures.EquipmentCosts = row.YTDEquipmentCosts;
    figures.OpenPOs = row.OpenPOs;
}

// The receivables graph draws what the window shows: "Current" and the five buckets.
void rebuildReceivablesPoints(OverviewFigures& figures)
{
    // The queue is emptied first, so reading a second period does not add its points to those of
    // the first.
    figures.ARGraphQueue.clear();
    figures.ARGraphQueue.push_back({1, "Current", figures.ARAgingCurrent});
    // Point 1 is "Current", so bucket i becomes point i + 2: ARAging[0] is point 2 and ARAging[4]
    // is point 6. AgingDesc is used as it stands at this moment.
    for (std::size_t i = 0; i < 5; ++i)
        figures.ARGraphQueue.push_back({static_cast<int>(i) + 2, figures.AgingDesc[i], figures.ARAging[i]});
}

} // namespace overview_stored_figures_detail

using namespace overview_stored_figures_detail;

int readStoredFigures(data::Session& session, int fiscalPeriod, OverviewFigures& figures, bool& found)
{
    // Amounts are cleared before the lookup, so a period without a row shows zeros and not the
    // figures of the period shown before.
    figures.zeroAmounts();
    figures.Ratio.clear();
    data::Table<data::OVDATA>& rows = readyTable<data::OVDATA>(session);
    rows.clear();
    rows.rec().FiscalPeriod = fiscalPeriod;
    const int code = rows.tryFetch(data::OVDATA::KeyFiscalPeriod);
    found = code == 0;
    if (found)
        copyStoredRow(rows.rec(), figures);
    // This also runs without a stored row; the graph then has its six points with zero amounts.
    rebuildReceivablesPoints(figures);
    // Success covers both a row found and no row stored. Other codes go back to the caller, with
    // the amounts already zeroed.
    return found || code == data::ErrorCode::RecordNotFound ? 0 : code;
}

int readStoredProfit(data::Session& session, int fiscalPeriod, std::uint32_t statement, Decimal& profit, bool& found)
{
    // Set before the read, so neither a missing row nor a failed one leaves an earlier profit in
    // place.
    profit = Decimal(0);
    data::Table<data::OVPROFIT>& rows = readyTable<data::OVPROFIT>(session);
    rows.clear();
    rows.rec().FiscalPeriod = fiscalPeriod;
    rows.rec().StatementID = static_cast<std::int32_t>(statement);
    const int code = rows.tryFetch(data::OVPROFIT::KeyFPSID);
    found = code == 0;
    if (found)
        profit = rows.rec().YTDProfit;
    return found || code == data::ErrorCode::RecordNotFound ? 0 : code;
}

void readAgingCaptions(data::Session& session, OverviewFigures& figures)
{
    data::Table<data::SYSTEMS>& systems = readyTable<data::SYSTEMS>(session);
    std::array<int, 5> days{};
    // The first row read is taken as the setup row. If there is none or the read fails, the five
    // periods stay 0, the captions are built from zeros, and no error is reported.
    if (systems.setStored() == 0 && systems.tryNext() == 0) {
        const data::SYSTEMS::Record& setup = systems.rec();
        days = {setup.AgingPeriod1, setup.AgingPeriod2, setup.AgingPeriod3, setup.AgingPeriod4, setup.AgingPeriod5};
    }
    figures.AgingPeriodDays = days;
    figures.AgingDesc = agingLabels(days);
}

std::uint32_t overviewStatementChoice(data::Session& session, bool wholeCompany)
{
    std::uint32_t statement = 0;
    // The settings file counts only when both conditions hold; an overview of receivables or
    // payables alone goes to the first statement line.
    if (wholeCompany && session.globals().MULTIPLESTATEMENTS == 1) {
        const IniFile settings(std::filesystem::path(session.globals().INIPATH.str()) / "CNSetup.ini");
        const long fromIni = settings.getInt("Darnmoor Corlane", "OverviewStatementID", 0);
        // Values outside 1 to 65535 count as not set: -3 or 70000 becomes 0 and leads to the
        // lookup of the first statement layout below.
        statement = fromIni > 0 && fromIni <= 65535 ? static_cast<std::uint32_t>(fromIni) : 0;
        if (statement == 0) {
            data::Table<data::GLSTMT>& statements = readyTable<data::GLSTMT>(session);
            statement = statements.setFirst(data::GLSTMT::KeyStatementID) == 0 && statements.tryNext() == 0
                            ? statements.rec().StatementID
                            : 1;
        }
    } else {
        // With no statement line, or a failed read, the statement stays 0 for the last line to
        // turn into 1.
        data::Table<data::GLGROUP>& lines = readyTable<data::GLGROUP>(session);
        if (lines.setFirst(data::GLGROUP::KeySortID) == 0 && lines.tryNext() == 0)
            statement = lines.rec().StatementID;
    }
    // Callers use the result as part of the OVPROFIT key, so 0 never leaves this function.
    return statement == 0 ? 1 : statement;
}

} // namespace corlane::cormisc
