/*
 * Describes each group of the printed overview as a list of rows and uses that list twice:
 * addGroup makes the controls from it when the layout is built, and setRows fills the same
 * controls by name when the content is produced. The report first reads its filter and burden name
 * from the globals, then lays out four bands, then sets the values of a band before printing it.
 * Graph controls work the same way, with graphControl giving the name on both sides. A control
 * name used for filling must therefore exist in the layout.
 */
#include "cormisc/overview/statements/PrintOverview2.h"

#include "cordata/FaultInjector.h"
#include "cordata/Session.h"
#include "cormisc/overview/common/OverviewReportBase.h"
#include "cormisc/overview/statements/FinancialOverviewFigures.h"
#include "cormisc/overview/statements/FinancialOverviewGraphs.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "framework/report/ReportBuilder.h"
#include "runtime/Strings.h"

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace print_overview2_detail {

using F = FinancialOverviewFigures;
using FigureOf = std::function<Decimal(const F&)>;

// Position and size of the body. The page header starts at 500 and is 1000 high, so it ends at
// 1500 where the body begins, and the footer starts at 10250, which is 1500 + 8750. Change these
// together.
constexpr report::Rect Body{750, 1500, 7000, 8750};
// The distance from one row to the next; a row is 175 high, which leaves 15 between rows.
constexpr int Line = 190;
constexpr int RowHeight = 175;
constexpr int HalfWidth = 3300;
// Leaves 300 between the two groups of a band, and 3600 + 3300 stays within the body width of
// 7000.
constexpr int RightColumn = 3600;
constexpr const char* Amount = "n-19.2";
constexpr const char* Percent = "n7.2~%~";
constexpr const char* Ratio = "n-7.2";
constexpr report::Color GraphBackground = report::rgb(192, 192, 192);

// One printed row: a label, then its amount and, on the income statement, its percentage;
// a row without a label is a rule over the amounts.
struct PrintedRow {
    std::string label;
    // The base of the control names: "LABEL:" goes before it for the label and ":PCT" after it for
    // the percentage.
    std::string name;
    // An empty function means that the row has no such column: addGroup then makes no control for
    // it and setRows sets none.
    FigureOf amount;
    FigureOf percent;
    bool fixedHundred = false; // revenue: the text "100.00%"
};

// The empty label is what marks a rule, so a real row must have a label.
PrintedRow rule()
{
    return {};
}

// Ten labelled rows and three rules. The order here is the printed order, and the row count
// decides through addGroup where the ratio groups below begin.
std::vector<PrintedRow> balanceSheetRows()
{
    return {{"Current Assets", "MOD:CURRENTASSETS", [](const F& f) { return f.CURRENTASSETS; }, {}},
            {"Fixed Assets", "MOD:FIXEDASSETS", [](const F& f) { return f.FIXEDASSETS; }, {}},
            {"Other Assets", "MOD:OTHERASSETS", [](const F& f) { return f.OTHERASSETS; }, {}},
            rule(),
            {"Total Assets", "MOD:TOTALASSETS", [](const F& f) { return f.TOTALASSETS; }, {}},
            {"Current Liabilities", "MOD:CURRENTLIABILITIES", [](const F& f) { return f.CURRENTLIABILITIES; }, {}},
            {"Long Term Liabilities", "MOD:LONGTERMLIABILITIES", [](const F& f) { return f.LONGTERMLIABILITIES; }, {}},
            {"Other Liabilities", "MOD:OTHERLIABILITIES", [](const F& f) { return f.OTHERLIABILITIES; }, {}},
            rule(),
            {"Total Liabilities", "MOD:TOTALLIABILITIES", [](const F& f) { return f.TOTALLIABILITIES; }, {}},
            {"Equity", "MOD:EQUITY", [](const F& f) { return f.EQUITY; }, {}},
            rule(),
            {"Total Liabilities & Equity", "MOD:LIABILITIESANDEQUITY",
             [](const F& f) { return f.LIABILITIESANDEQUITY; }, {}}};
}

std::vector<PrintedRow> incomeStatementRows()
{
    // Revenue is the base of the percentages, so it has no percent function; the flag at the end
    // still gives it a percentage control with a fixed text.
    return {{"Revenue", "MOD:SALES", [](const F& f) { return f.SALES; }, {}, true},
            {"Less Costs", "MOD:COSTS", [](const F& f) { return f.COSTS; }, [](const F& f) { return f.COSTPERCENT; }},
            {"Less Indirect Costs", "MOD:INDIRECTCOSTS", [](const F& f) { return f.INDIRECTCOSTS; },
             [](const F& f) { return f.INDIRECTCOSTSPERCENT; }},
            rule(),
            {"Gross Profit", "MOD:GROSSPROFIT", [](const F& f) { return f.GROSSPROFIT; },
             [](const F& f) { return f.GROSSPROFITPERCENT; }},
            {"Less Gen & Admin", "MOD:GENADMIN", [](const F& f) { return f.GENADMIN; },
             [](const F& f) { return f.GENADMINPERCENT; }},
            rule(),
            {"Operating Profit", "MOD:OPERATINGPROFIT", [](const F& f) { return f.OPERATINGPROFIT; },
             [](const F& f) { return f.OPERATINGPROFITPERCENT; }},
            {"Other Income", "MOD:OTHERINCOME", [](const F& f) { return f.OTHERINCOME; },
             [](const F& f) { return f.OTHERINCOMEPERCENT; }},
            {"Less Other Expenses", "MOD:OTHEREXPENSE", [](const F& f) { return f.OTHEREXPENSE; },
             [](const F& f) { return f.OTHEREXPENSEPERCENT; }},
            rule(),
            {"Pre-Tax Profit", "MOD:PRETAXPROFIT", [](const F& f) { return f.PRETAXPROFIT; },
             [](const F& f) { return f.PRETAXPROFITPERCENT; }},
            {"Less Tax", "MOD:TAX", [](const F& f) { return f.TAX; }, [](const F& f) { return f.TAXPERCENT; }},
            rule(),
            {"Net Profit", "MOD:NETPROFIT", [](const F& f) { return f.NETPROFIT; },
             [](const F& f) { return f.NETPROFITPERCENT; }}};
}

// Laid out with the ratio form of addGroup, which has room for these long labels and shows no
// percentage column.
std::vector<PrintedRow> liquidityRows()
{
    return {{"Current (Current Assets / Current Liabilities):", "MOD:LIQUID1", [](const F& f) { return f.LIQUID1; }, {}},
            {"Quick (Current Ratio Adjusted for Inventory & Retention):", "MOD:LIQUID2",
             [](const F& f) { return f.LIQUID2; }, {}}};
}

std::vector<PrintedRow> debtRows()
{
    return {{"Current Liabilities / Equity", "MOD:CL_EQUITY", [](const F& f) { return f.CL_EQUITY; }, {}},
            {"Long Term Liabilities / Equity", "MOD:LTL_EQUITY", [](const F& f) { return f.LTL_EQUITY; }, {}},
            {"Total Liabilities / Equity", "MOD:TL_EQUITY", [](const F& f) { return f.TL_EQUITY; }, {}}};
}

// The two lists run in step, and their positions are also the indexes into jobCost, ytdCost,
// indirectPercent and genAdminPercent. A change of order in one needs the same change in the
// others.
const char* const BurdenLabels[] = {"Labor", "Material", "Subcontract", "Equipment", "General", "Burden"};
const char* const BurdenNames[] = {"LABOR", "MATERIAL", "SUBCONTRACT", "EQUIPMENT", "GENERAL", "BURDEN"};

// The two percentage rows have an empty amount function, so their value stands in the percentage
// column and the amount column stays blank.
std::vector<PrintedRow> jobProfitRows()
{
    return {{"Original Contracts", "TOTALJOBORIGINALCONTRACTS", [](const F& f) { return f.TOTALJOBORIGINALCONTRACTS; }, {}},
            {"Change Orders", "TOTALCHANGEORDERS", [](const F& f) { return f.TOTALCHANGEORDERS; }, {}},
            rule(),
            {"Current Contracts", "TOTALJOBCONTRACTS", [](const F& f) { return f.TOTALJOBCONTRACTS; }, {}},
            {"Less Anticipated Costs", "TOTALPROJECTEDCOST", [](const F& f) { return f.TOTALPROJECTEDCOST; }, {}},
            rule(),
            {"Anticipated Profit", "TOTALPROJECTEDPROFIT", [](const F& f) { return f.TOTALPROJECTEDPROFIT; }, {}},
            {"x Percent Complete", "TOTALPERCENTCOMPLETE", {}, [](const F& f) { return f.TOTALPERCENTCOMPLETE; }},
            rule(),
            {"Profit to Date", "TOTALPROFITTODATE", [](const F& f) { return f.TOTALPROFITTODATE; }, {}},
            {"Profit Percentage Rate", "TOTALPROFITRATE", {}, [](const F& f) { return f.TOTALPROFITRATE; }}};
}

std::vector<PrintedRow> jobCostRows()
{
    std::vector<PrintedRow> rows{{"Billed to Date", "TOTALBILLED", [](const F& f) { return f.TOTALBILLED; }, {}},
                                 {"Received to Date", "TOTALRECEIVED", [](const F& f) { return f.TOTALRECEIVED; }, {}},
                                 {"Retained to Date", "TOTALRETAINED", [](const F& f) { return f.TOTALRETAINED; }, {}}};
    // Builds for example the label "Labor Costs" with the name "TOTALLABOR". The index is captured
    // by value because the function is called long after this loop has ended.
    for (std::size_t type = 0; type < 6; ++type)
        rows.push_back({std::string(BurdenLabels[type]) + " Costs", std::string("TOTAL") + BurdenNames[type],
                        [type](const F& f) { return f.jobCost[type]; }, {}});
    rows.push_back(rule());
    rows.push_back({"Total Job Costs to Date", "TOTALJOBCOSTS", [](const F& f) { return f.TOTALJOBCOSTS; }, {}});
    return rows;
}

// A group's caption and rows from `top` (in lines), at `left`; the label of a named row is a
// control of its own ("LABEL:" and the row's name), so that the report can give it another text.
int addGroup(report::ReportBuilder& builder, const char* caption, const std::vector<PrintedRow>& rows, int left,
             int top, bool ratio = false)
{
    // The caption takes the line at the top, so the first row starts one line further down.
    builder.caption(caption, {left, top * Line, HalfWidth, RowHeight}).bold();
    int line = top + 1;
    for (const PrintedRow& row : rows) {
        if (row.label.empty()) {
            // The line counter already points to the next row here and is not moved on, so a rule
            // takes no height of its own. It reaches from 1700 to 3300, across the amount and
            // percentage columns.
            builder.line({}, {left + 1700, line * Line + 20, 1600, 0});
            continue; // a rule sits under the row above it
        }
        // The label ends where the first value column begins: at 2700 for ratios, at 1600
        // otherwise.
        builder.string("LABEL:" + row.name, {left, line * Line, ratio ? 2700 : 1600, RowHeight}).value(row.label);
        if (ratio) {
            builder.string(row.name, {left + 2700, line * Line, 450, RowHeight}).picture(Ratio).right();
            builder.caption(": 1", {left + 3150, line * Line, 200, RowHeight});
        } else {
            // Tested in the same way as in setRows, so that filling never asks for a control that
            // was not made.
            if (row.amount)
                builder.string(row.name, {left + 1600, line * Line, 1100, RowHeight}).picture(Amount).right();
            if (row.percent || row.fixedHundred)
                builder.string(row.name + ":PCT", {left + 2700, line * Line, 600, RowHeight})
                    .picture(row.fixedHundred ? "" : Percent)
                    .right();
        }
        ++line;
    }
    // The first free line below the group, which the caller uses to place what follows.
    return line;
}

void addFiguresBand(report::ReportBuilder& builder)
{
    builder.detail("FIGURES", 28 * Line);
    const int left = addGroup(builder, "Balance Sheet", balanceSheetRows(), 0, 0);
    const int right = addGroup(builder, "Income Statement", incomeStatementRows(), RightColumn, 0);
    const int below = std::max(left, right) + 1;
    addGroup(builder, "Liquidity Ratios", liquidityRows(), 0, below, true);
    addGroup(builder, "Debt - Equity Ratios", debtRows(), RightColumn, below, true);
}

void addBurdenGroup(report::ReportBuilder& builder)
{
    builder.caption("Burden as a Percentage Of Costs", {0, 0, 7000, RowHeight}).bold();
    builder.caption("Indirect and G&&A Burden as a Percentage Of Costs", {0, Line, 7000, RowHeight});
    builder.caption("Indirect Costs", {0, 2 * Line, 2000, RowHeight});
    builder.string("BURDEN:INDIRECTCOSTS", {2000, 2 * Line, 1100, RowHeight}).picture(Amount).right();
    builder.caption("General & Administrative Costs", {3600, 2 * Line, 2000, RowHeight});
    builder.string("BURDEN:GENADMIN", {5600, 2 * Line, 1100, RowHeight}).picture(Amount).right();
    const char* heads[] = {"Cost Type", "Year to Date Costs", "Indirect Cost %", "Gen && Admin %"};
    const int columns[] = {0, 1600, 3200, 4800};
    for (int at = 0; at < 4; ++at)
        builder.caption(heads[at], {columns[at], 4 * Line, 1500, RowHeight}).bold();
    builder.line({}, {0, 5 * Line, 6300, 0});
    // Runs one step past the six cost types; step 6 is the total row, whose label and name do not
    // come from the lists.
    for (int type = 0; type <= 6; ++type) {
        // The first row lands at 980, just below the heading rule at 950. The total row is pushed
        // down by 40 more, to 2160, which makes room for the rule at 2130.
        const int top = (5 + type) * Line + 30 + (type == 6 ? 40 : 0);
        const std::string name = type == 6 ? "TOTAL" : BurdenNames[type];
        builder.string("LABEL:YTD" + name, {0, top, 1500, RowHeight}).value(type == 6 ? "Total Costs" : BurdenLabels[type]);
        builder.string("MOD:YTD" + name, {1600, top, 1200, RowHeight}).picture(Amount).right();
        builder.string("MOD:I" + name, {3200, top, 900, RowHeight}).picture(Percent).right();
        builder.string("MOD:GA" + name, {4800, top, 900, RowHeight}).picture(Percent).right();
    }
    // Stands over the total of the cost column only; the two percentage columns get no rule.
    builder.line({}, {1600, 11 * Line + 40, 1200, 0});
}

void addJobFiguresBand(report::ReportBuilder& builder)
{
    builder.detail("JOBFIGURES", 27 * Line);
    addBurdenGroup(builder);
    addGroup(builder, "Active Job Profit Totals", jobProfitRows(), 0, 14);
    addGroup(builder, "Active Job Cost & Billing Totals", jobCostRows(), RightColumn, 14);
}

// The position in the list picks the area: the first two graphs stand side by side on top, the
// next two below them. A fifth graph would need a fifth area.
constexpr std::array<OverviewGraph, 4> StatementGraphs{OverviewGraph::Assets, OverviewGraph::LiabilitiesAndEquity,
                                                       OverviewGraph::Expenses, OverviewGraph::IncomeStatement};
// Uses the first two areas, so the band of the job graphs is one row of graphs high.
constexpr std::array<OverviewGraph, 2> JobGraphs{OverviewGraph::AnticipatedCostsAndProfit,
                                                 OverviewGraph::JobCostByCostType};
constexpr report::Rect GraphAreas[] = {{10, 167, 3302, 1479}, {3500, 167, 3302, 1479}, {10, 1875, 3302, 1479},
                                       {3500, 1875, 3302, 1479}};

// Built from the number of the enum value. Layout and printing both call this, so the names agree
// even when the numbers change.
std::string graphControl(OverviewGraph graph)
{
    return "GRAPH" + std::to_string(static_cast<int>(graph));
}

void addGraphBands(report::ReportBuilder& builder)
{
    // Bottom edge of the lower row of graphs plus a margin of 60: 3414 in all.
    builder.detail("STATEMENTGRAPHS", 1875 + 1479 + 60);
    for (std::size_t at = 0; at < StatementGraphs.size(); ++at)
        builder.graph(graphControl(StatementGraphs[at]), GraphAreas[at]);
    builder.detail("JOBGRAPHS", 167 + 1479 + 60);
    for (std::size_t at = 0; at < JobGraphs.size(); ++at)
        builder.graph(graphControl(JobGraphs[at]), GraphAreas[at]);
}

// Only controls and places are set here; the values come later through setRows, setBurden and
// printGraphs. A band added here prints only when produceContent also names it.
report::Report overview2Layout(const std::string& title)
{
    report::ReportBuilder builder;
    builder.jobName(PrintOverview2Name).font({"Arial Narrow", 10}).body(Body);
    builder.pageHeader({Body.x, 500, Body.width, 1000});
    addTitleBlock(builder, {title, Body.width, false});
    addFiguresBand(builder);
    addJobFiguresBand(builder);
    addGraphBands(builder);
    addPageFooter(builder, {Body.x, 10250, Body.width, 250}, {false, false});
    return builder.build();
}

// Expects a list that addGroup has laid out on this page, since each control is looked up by its
// row's name.
void setRows(report::Report& page, const std::vector<PrintedRow>& rows, const F& figures)
{
    for (const PrintedRow& row : rows) {
        // A rule is a drawn line without a name, so there is nothing to set.
        if (row.label.empty())
            continue;
        if (row.amount)
            page.control(row.name).setValue(row.amount(figures));
        // Set as text, because this control was made with an empty picture; the other percentages
        // are numbers shaped by their picture.
        if (row.fixedHundred)
            page.control(row.name + ":PCT").setText("100.00%");
        else if (row.percent)
            page.control(row.name + ":PCT").setValue(row.percent(figures));
    }
}

// Holds the filter and the burden name taken in start, so start has to run before layout and
// produceContent. The figures are read through a reference, so the module must outlive the report.
class Overview2Report : public OverviewReportBase {
public:
    explicit Overview2Report(const FinancialOverviewModule& module) : module_(module) {}

    std::string procedureName() const override { return PrintOverview2Name; }

    void start(PostingReportFrame& frame) override
    {
        OverviewReportBase::start(frame);
        const data::Globals& globals = frame.globals();
        filter_ = clip(globals.REPORTFILTER.str());
        burdenName_ = clip(globals.UDCOSTTYPE.str());
    }

    // The filter doubles as the title and is cut to 50 characters.
    report::Report layout() override { return overview2Layout(filter_.substr(0, 50)); }

    void produceContent(PostingReportFrame& frame) override
    {
        // The comparison is exact, case included, once the text is clipped.
        if (filter_ != FinancialOverviewLayout)
            return;
        report::Report& page = frame.page();
        const F& f = module_.figures;
        // Changes labels of the JOBFIGURES band, so it must come before that band is printed; its
        // place before the first band is not essential.
        relabelBurden(page);
        setRows(page, balanceSheetRows(), f);
        setRows(page, incomeStatementRows(), f);
        setRows(page, liquidityRows(), f);
        setRows(page, debtRows(), f);
        // A band shows the values its controls hold at this moment, so the four groups above have
        // to be filled first.
        page.print("FIGURES");
        if (module_.includeGraphs == 1)
            printGraphs(page, StatementGraphs, "STATEMENTGRAPHS");
        setBurden(page, f);
        setRows(page, jobProfitRows(), f);
        setRows(page, jobCostRows(), f);
        page.print("JOBFIGURES");
        if (module_.includeGraphs == 1)
            printGraphs(page, JobGraphs, "JOBGRAPHS");
        data::faultAtStep("FinancialOverviewPrinted");
    }

private:
    // The company's own name of the burden cost type, when it has one, on the burden rows alone
    // (a blank name keeps the design's).
    void relabelBurden(report::Report& page) const
    {
        if (burdenName_ == "Burden" || burdenName_.empty())
            return;
        // These are the two rows that name the cost type: one in the burden table, one in the job
        // cost list. With the name "Overhead" they read "Overhead" and "Overhead Costs".
        page.control("LABEL:YTDBURDEN").setText(burdenName_);
        page.control("LABEL:TOTALBURDEN").setText(burdenName_ + " Costs");
    }

    static void setBurden(report::Report& page, const F& f)
    {
        page.control("BURDEN:INDIRECTCOSTS").setValue(f.INDIRECTCOSTS);
        page.control("BURDEN:GENADMIN").setValue(f.GENADMIN);
        // Step 6 takes the total fields; the arrays are read only at 0 to 5. The names are put
        // together as in addBurdenGroup and must stay the same as there.
        for (std::size_t type = 0; type <= 6; ++type) {
            const std::string name = type == 6 ? "TOTAL" : BurdenNames[type];
            page.control("MOD:YTD" + name).setValue(type == 6 ? f.YTDTOTALCOSTS : f.ytdCost[type]);
            page.control("MOD:I" + name).setValue(type == 6 ? f.ITOTAL : f.indirectPercent[type]);
            page.control("MOD:GA" + name).setValue(type == 6 ? f.GATOTAL : f.genAdminPercent[type]);
        }
    }

    // Takes the list length as a parameter, so one body serves the four statement graphs and the
    // two job graphs.
    template <std::size_t N>
    void printGraphs(report::Report& page, const std::array<OverviewGraph, N>& graphs, const char* band) const
    {
        for (const OverviewGraph graph : graphs) {
            report::Chart chart = overviewGraphChart(module_, graph);
            // Replaces the background of this copy of the chart, for the print only, before it is
            // moved into its control.
            chart.background = GraphBackground;
            page.control(graphControl(graph)).setChart(std::move(chart));
        }
        page.print(band);
    }

    const FinancialOverviewModule& module_;
    std::string filter_;
    std::string burdenName_;
};

} // namespace print_overview2_detail

PostingStepResult PrintOverview2(data::Session& session, const FinancialOverviewModule& module,
                                 PostingReportOutput* output)
{
    // Both are cleared before the frame runs, so a request or response left by an earlier step is
    // not taken for one of this report.
    session.thread().GLOBALREQUEST = 0;
    session.thread().GLOBALRESPONSE = 0;
    print_overview2_detail::Overview2Report report(module);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
