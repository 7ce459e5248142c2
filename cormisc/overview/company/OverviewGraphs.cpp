/*
 * Turns one overview group into a chart. The AR, AP and JC groups draw figures already computed,
 * while PO, Profit, PR, EQ, Cash and Credit read their data when called, so the two kinds can
 * reflect different moments. The helpers that walk a view first collect its rows into a local list
 * and close it, then look up the details; they answer 0 or the error code of a failed walk.
 * overviewGraph shapes the chart after its read has succeeded, so on an error the caller gets an
 * empty chart with just the background set. graphCaption gives the captions for the same group
 * codes.
 */
#include "cormisc/overview/company/OverviewGraphs.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLGRPMEM.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POMASTER.h"
#include "cormisc/overview/company/OverviewPayrollEquipmentGraphs.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Dates.h"
#include "runtime/Strings.h"

#include <array>
#include <vector>

namespace corlane::cormisc {

namespace overview_graphs_detail {

constexpr std::array<const char*, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A walk ends with RecordNotAvailable, also when it met no row at all, so that code becomes 0;
// other codes are real failures and pass through.
int endOfGraphRead(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// Sums are made in Decimal and become a double only here, for drawing.
report::ChartPoint point(std::string name, const Decimal& value)
{
    report::ChartPoint made;
    made.name = std::move(name);
    made.value = value.toDouble();
    made.tip = made.name;
    return made;
}

// Sets the legend too, so a branch that wants another one, as AR and AP do, must set it after this
// call.
void pie(report::Chart& chart, std::string title, std::vector<report::ChartPoint> points)
{
    chart.kind = report::ChartKind::Pie;
    chart.title = std::move(title);
    chart.legend = report::ChartLegend::PointsValuePercent;
    chart.valuePicture = "@n$-21.2";
    chart.series = {report::ChartSeries{"", report::NoColor, std::nullopt, std::move(points)}};
}

// The open amount of each order not fully reconciled by issue month: "Prior", then the month four
// months back up to the current month.
int purchaseOrderPoints(data::Session& session, Date today, std::vector<report::ChartPoint>& points)
{
    const int month = monthOf(today);
    const int year = yearOf(today);
    // From January to April the month passed is 0 or less (January gives -3), so this relies on
    // makeDate carrying it into the previous year.
    const Date start = makeDate(month - 4, 1, year);
    std::array<Decimal, 6> totals{}; // Prior, then four back .. this month
    const data::TableDef& POMASTER = data::POMASTER::def();
    data::View view(session, POMASTER);
    view.setOrder(data::POMASTER::KeyPOID); // by id: see OverviewOperations
    view.setFilter(data::filter::field(POMASTER, "Reconciled") < 2);
    const data::POMASTER::Record& order = session.rec<data::POMASTER>();
    struct Open {
        std::uint32_t id;
        bool partly;
        Date issued;
        Decimal amount;
    };
    // The walk's record is a shared buffer, so the needed fields are copied out and the view is
    // closed before the order lines are read.
    std::vector<Open> orders;
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0)
        orders.push_back({order.POID, order.Reconciled == 1, order.IssueDate, order.POAmount});
    view.close();
    if ((code = endOfGraphRead(code)) != 0)
        return code;
    for (Open& open : orders) {
        // A partly reconciled order counts with what is left: 1000 with lines reconciled for 300
        // and 200 adds 500. An order with Reconciled at 0 keeps its full amount without a read of
        // its lines.
        if (open.partly) {
            data::View lines(session, data::PODETAIL::def());
            lines.setOrder(data::PODETAIL::KeyPOID);
            lines.setRange({data::FieldValue(static_cast<std::int64_t>(open.id))});
            int lineCode = lines.open();
            while (lineCode == 0 && (lineCode = lines.next()) == 0)
                open.amount -= session.rec<data::PODETAIL>().AmountReconciled;
            lines.close();
            if ((lineCode = endOfGraphRead(lineCode)) != 0)
                return lineCode;
        }
        if (open.issued < start) {
            totals[0] += open.amount;
            continue;
        }
        // Counts calendar months across the year's end: seen from March 2024, an order of November
        // 2023 gives 12 + 3 - 11 = 4 and lands in totals[1], and one of March 2024 gives 0 and
        // lands in totals[5]. An order issued in a later month gives a negative count and is left
        // out.
        const int monthsBack = (year - yearOf(open.issued)) * 12 + month - monthOf(open.issued);
        if (monthsBack >= 0 && monthsBack <= 4)
            totals[static_cast<std::size_t>(5 - monthsBack)] += open.amount;
    }
    points.push_back(point("Prior", totals[0]));
    for (int back = 4; back >= 0; --back) {
        // The zero-based month, wrapped into 0..11. C++ keeps the sign of a remainder, hence the
        // added 12: in March, four back is -2, which becomes 10, "Nov".
        const int shown = ((month - 1 - back) % 12 + 12) % 12;
        points.push_back(point(MonthNames[static_cast<std::size_t>(shown)], totals[static_cast<std::size_t>(5 - back)]));
    }
    return 0;
}

// Answers false for a missing row and a failed read alike, leaving `balance` as it was; both
// callers then skip the account. `running` chooses the RunningBalance field over the period's own
// Balance.
bool balanceOf(data::Session& session, std::string_view account, int period, Decimal& balance, bool running)
{
    data::Table<data::GLBAL>& balances = readyTable<data::GLBAL>(session);
    balances.clear();
    balances.rec().AccountNumber = account;
    balances.rec().FiscalPeriod = static_cast<std::int16_t>(period);
    if (balances.tryFetch(data::GLBAL::KeyAccountFP) != 0)
        return false;
    balance = running ? balances.rec().RunningBalance : balances.rec().Balance;
    return true;
}

// Income and profit of each regular period among the last thirteen: one-day and year-end periods
// are left out.
int profitSeries(data::Session& session, std::uint32_t statement, std::vector<report::ChartPoint>& profit,
                 std::vector<report::ChartPoint>& income)
{
    const int current = session.globals().CURRENTFISCALPERIOD;
    data::Table<data::GLFISCAL>& periods = readyTable<data::GLFISCAL>(session);
    // Thirteen periods including the current one. Early numbers fall away: with current period 5
    // the loop starts at -7 and reads 1 to 5. A period whose row cannot be fetched is skipped
    // without an error.
    for (int period = current - 12; period <= current; ++period) {
        if (period <= 0)
            continue;
        periods.clear();
        periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
        if (periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp) != 0)
            continue;
        // A copy, so the label used at the end does not depend on what the buffer holds after the
        // reads between.
        const data::GLFISCAL::Record fiscal = periods.rec();
        if (fiscal.StartDate == fiscal.EndDate || fiscal.ClosingPeriod != 0)
            continue;
        Decimal periodProfit;
        Decimal grossIncome;
        const data::TableDef& GLGROUP = data::GLGROUP::def();
        data::View lines(session, GLGROUP);
        // The outer join also returns statement lines without a member account; the rowId test
        // below drops those, but they still have to be seen because such a line can carry
        // StatementStart.
        lines.join(data::GLGRPMEM::def(), data::GLGRPMEM::KeyGroupID, {{&GLGROUP, data::GLGROUP::F::GroupID}},
                   data::JoinKind::Outer);
        lines.setOrder(data::GLGROUP::KeySortID);
        lines.setFilter(data::filter::field(GLGROUP, "StatementID") == static_cast<long long>(statement));
        const data::GLGROUP::Record& line = session.rec<data::GLGROUP>();
        std::vector<std::string> members;
        bool started = false;
        int code = lines.open();
        while (code == 0 && (code = lines.next()) == 0) {
            // Once set, this stays set for the rest of the walk. Lines sorted before the first one
            // with StatementStart are ignored, and that line itself already counts.
            started = started || line.StatementStart != 0;
            const std::string type = line.Type.str();
            if (started && lines.rowId(data::GLGRPMEM::def()) != 0 && (type == "M" || type == "S"))
                members.push_back(session.rec<data::GLGRPMEM>().MemberAccount.str());
        }
        lines.close();
        if ((code = endOfGraphRead(code)) != 0)
            return code;
        data::Table<data::GLMASTER>& accounts = readyTable<data::GLMASTER>(session);
        for (const std::string& member : members) {
            Decimal balance;
            if (!balanceOf(session, member, period, balance, false))
                continue;
            // Balances are subtracted, so a credit held as a negative amount raises the profit:
            // -1000 on an account of type "S" and 600 on another account give a profit of 400 and
            // a gross income of 1000. An account that belongs to two lines is counted twice.
            periodProfit -= balance;
            accounts.clear();
            accounts.rec().AccountNumber = member;
            if (accounts.tryFetch(data::GLMASTER::KeyAccount) == 0 && accounts.rec().AccountType.str() == "S")
                grossIncome -= balance;
        }
        const std::string label = clip(left(fiscal.Label.str(), 5));
        profit.push_back(point(label, periodProfit));
        income.push_back(point(label, grossIncome));
    }
    return 0;
}

// One point per cash ("C") or credit-card ("V") account: its running balance in the latest
// period, a card's with the sign reversed.
int accountPoints(data::Session& session, const char* type, std::vector<report::ChartPoint>& points)
{
    data::Table<data::GLFISCAL>& periods = readyTable<data::GLFISCAL>(session);
    // The first row under this key is taken as the latest period, so one read is enough. With no
    // period on file the function answers 0 and adds no points.
    int code = periods.setFirst(data::GLFISCAL::KeyFiscalPeriodDown);
    if (code == 0)
        code = periods.tryNext();
    if (code != 0)
        return endOfGraphRead(code);
    const int last = periods.rec().FiscalPeriod;
    const data::TableDef& GLMASTER = data::GLMASTER::def();
    data::View view(session, GLMASTER);
    view.setOrder(data::GLMASTER::KeyAccount);
    view.setFilter(data::filter::field(GLMASTER, "AccountType") == type);
    struct Account {
        std::string number;
        std::string description;
    };
    std::vector<Account> accounts;
    code = view.open();
    while (code == 0 && (code = view.next()) == 0)
        accounts.push_back({clip(session.rec<data::GLMASTER>().AccountNumber.str()),
                            clip(session.rec<data::GLMASTER>().Description.str())});
    view.close();
    // The accounts were gathered beforehand, so the balance reads do not run inside the open view.
    // An account without a balance row in the latest period gets no point, not a zero one.
    for (const Account& account : accounts) {
        Decimal balance;
        if (!balanceOf(session, account.number, last, balance, true))
            continue;
        const std::string name = account.number + " - " + account.description;
        // A card balance of -250 is drawn as 250, so that what is owed becomes a positive slice.
        points.push_back(point(name.substr(0, 50), std::string_view(type) == "V" ? -balance : balance));
    }
    // Still holds the code that ended the account walk. After a failure the points cover just the
    // accounts read until then, and overviewGraph returns the error without using them.
    return endOfGraphRead(code);
}

} // namespace overview_graphs_detail

using namespace overview_graphs_detail;

std::string graphCaption(std::string_view group)
{
    const std::string name = clip(group);
    if (name == "AR")
        return "Accounts Receivable";
    if (name == "AP")
        return "Accounts Payable";
    if (name == "JC")
        return "Job Costing";
    if (name == "Cash")
        return "Cash";
    if (name == "Credit")
        return "Credit Cards";
    if (name == "Profit")
        return "Profit";
    if (name == "PO")
        return "Purchase Orders";
    if (name == "PR")
        return "Payroll Distribution";
    if (name == "EQ")
        return "Equipment Costing";
    // An unknown group has an empty caption; overviewGraph likewise answers 0 for it and leaves
    // the chart without a title or series.
    return {};
}

// `statement` matters to the Profit group alone, and `figures` to AR, AP and JC. The caller's
// chart is replaced at the start, so nothing of an earlier graph remains.
int overviewGraph(data::Session& session, const OverviewFigures& figures, std::uint32_t statement,
                  std::string_view group, report::Chart& chart)
{
    const std::string name = clip(group);
    chart = report::Chart();
    chart.background = report::Color(0xC0C0C0);
    if (name == "AR") {
        // The bucket names come from the figures, because the receivables periods are set up per
        // company; the payables branch below uses fixed day ranges instead.
        std::vector<report::ChartPoint> points{point("Current", figures.ARAgingCurrent)};
        for (std::size_t i = 0; i < 5; ++i)
            points.push_back(point(figures.AgingDesc[i], figures.ARAging[i]));
        pie(chart, "Accounts Receivable Distribution", std::move(points));
        chart.legend = report::ChartLegend::PointsPercent;
    } else if (name == "AP") {
        // "Current" is the sum of the three weekly amounts, not APAgingCurrent, so a change to
        // those weeks also changes this slice.
        std::vector<report::ChartPoint> points{point("Current", figures.AP1Week + figures.AP2Weeks + figures.AP3Weeks)};
        const char* labels[5] = {"1-30 Days", "31-60 Days", "61-90 Days", "91-120 Days", "121+ Days"};
        for (std::size_t i = 0; i < 5; ++i)
            points.push_back(point(labels[i], figures.APAging[i]));
        pie(chart, "Accounts Payable Distribution", std::move(points));
        chart.legend = report::ChartLegend::PointsPercent;
    } else if (name == "JC") {
        chart.kind = report::ChartKind::Bar;
        chart.title = "Totals for All Jobs";
        chart.valueLabels = true;
        chart.legend = report::ChartLegend::None;
        chart.valuePicture = "@n$-21.2";
        chart.series = {report::ChartSeries{
            "", report::NoColor, std::nullopt,
            {point("Total Contracts", figures.TotalJobContracts), point("Billed to Date", figures.TotalBilled),
             point("Received to Date", figures.TotalReceived), point("Retained to Date", figures.TotalRetained),
             point("To Be Billed", figures.ToBeBilled), point("Total Job Costs", figures.TotalJobCosts)}}};
    } else if (name == "PO") {
        std::vector<report::ChartPoint> points;
        if (const int code = purchaseOrderPoints(session, session.context().today(), points))
            return code;
        chart.kind = report::ChartKind::Bar;
        chart.title = "Open Purchase Order Amounts by Issue Month";
        chart.categoryAxisTitle = "Recent Months";
        chart.legend = report::ChartLegend::None;
        chart.valuePicture = "@n$-21.2";
        chart.series = {report::ChartSeries{"", report::NoColor, std::nullopt, std::move(points)}};
    } else if (name == "Profit") {
        std::vector<report::ChartPoint> profit;
        std::vector<report::ChartPoint> income;
        if (const int code = profitSeries(session, statement, profit, income))
            return code;
        chart.kind = report::ChartKind::Line;
        chart.title = "Income (blue) / Profit (red) By Month";
        chart.categoryAxisTitle = "Months";
        chart.valuePicture = "@n$-21.2";
        // The title names the line colours in words, so a change of colour here needs the title
        // changed with it.
        chart.series = {report::ChartSeries{"Profit", report::Color(0x0000FF), std::nullopt, std::move(profit)},
                        report::ChartSeries{"Gross Income", report::Color(0xFF0000), std::nullopt, std::move(income)}};
    } else if (name == "PR") {
        PayrollDistribution payroll;
        // The year to date starts at the first period of the fiscal year that holds the current
        // period, not at January.
        const int start = fiscalYearStartPeriod(session, session.globals().CURRENTFISCALPERIOD);
        if (const int code = payrollDistribution(session, session.context().today(), start, payroll))
            return code;
        pie(chart, "Year to Date Payroll Distribution",
            {point("Fringes", payroll.fringes), point("Burden", payroll.burden), point("Gross Pay", payroll.grossPay)});
    } else if (name == "EQ") {
        EquipmentAnalysis equipment;
        if (const int code = equipmentAnalysis(session, equipment))
            return code;
        chart.kind = report::ChartKind::Bar;
        chart.title = "Year to Date Equipment Analysis";
        chart.valueLabels = true;
        chart.legend = report::ChartLegend::None;
        chart.valuePicture = "@n$-21.2";
        chart.series = {report::ChartSeries{"", report::NoColor, std::nullopt,
                                            {point("Revenue", equipment.revenue), point("Costs", equipment.costs),
                                             point("Profit", equipment.profit())}}};
    } else if (name == "Cash" || name == "Credit") {
        // One branch serves both groups: the name picks the account type for the read and, further
        // down, the title. The pie keeps the default legend with values and percentages.
        std::vector<report::ChartPoint> points;
        if (const int code = accountPoints(session, name == "Cash" ? "C" : "V", points))
            return code;
        pie(chart, name == "Cash" ? "Cash Distribution" : "Credit Card Distribution", std::move(points));
    }
    return 0;
}

} // namespace corlane::cormisc
