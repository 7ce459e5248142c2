/*
 * Prints the overview, or one ledger transaction, by giving a report object to the posting report
 * frame and running it. The report keeps state between the frame's calls: start settles the form
 * and the title, layout uses that title, produceContent prints the figure bands and queues the
 * graphs, and the step methods then print one queued graph each. Those calls therefore depend on
 * that order. Figures come from the module as they stand and are not recomputed here, apart from
 * the few extras read from the session.
 */
#include "cormisc/overview/company/OverviewReports.h"

#include "cordata/Session.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/overview/company/OverviewGraphs.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/OverviewReportBands.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/common/OverviewReportBase.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <cstddef>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace print_overview_detail {

// Page positions fit together: the header runs from 500 to 1400, the body from 1500 to 1500 + 8700
// = 10200, and the footer starts at 10250. Changing the body height means moving the footer as
// well.
constexpr report::Rect OverviewReportBody{500, 1500, 7500, 8700};
constexpr const char* CompanyOverviewMode = "Company Overview";
constexpr const char* TransactionDetailMode = "Overview Transaction Detail";
// The graph kit's silver behind every graph.
constexpr report::Color GraphBackground = report::rgb(192, 192, 192);

// The transaction band is declared in both layouts because OverviewReport can print a transaction
// too. Without figures, the figure and graph bands are left out and must not be printed.
report::Report overviewLayout(const std::string& jobName, const std::string& title, bool figures)
{
    report::ReportBuilder builder;
    builder.jobName(jobName).font({"Arial Narrow", 8}).body(OverviewReportBody);
    builder.pageHeader({OverviewReportBody.x, 500, OverviewReportBody.width, 900});
    addTitleBlock(builder, {title, OverviewReportBody.width, false});
    if (figures) {
        addOverviewFigureBands(builder);
        addOverviewGraphBands(builder);
    }
    addTransactionDetailBand(builder);
    addPageFooter(builder, {OverviewReportBody.x, 10250, OverviewReportBody.width, 400}, {false, false});
    return builder.build();
}

// One report with several forms; kind_ selects the bands, while the layout declares all of them
// whatever the form.
class OverviewReport : public OverviewReportBase {
public:
    explicit OverviewReport(const OverviewModule& module) : module_(module) {}

    std::string procedureName() const override { return PrintOverviewName; }

    void start(PostingReportFrame& frame) override
    {
        OverviewReportBase::start(frame);
        data::Globals& globals = frame.globals();
        // Mode and scope are copied before REPORTFILTER is overwritten below, so the tests still
        // see what the caller asked for.
        const std::string mode = clip(globals.REPORTFILTER.str());
        const std::string scope = clip(globals.ACCOUNTFIELD.str());
        if (mode == CompanyOverviewMode) {
            // Any scope but "R" and "P", a blank one included, means the whole company.
            kind_ = scope == "R" ? Kind::Receivables : scope == "P" ? Kind::Payables : Kind::WholeCompany;
            if (kind_ == Kind::Receivables)
                globals.REPORTFILTER = "Accounts Receivable Overview";
            if (kind_ == Kind::Payables)
                globals.REPORTFILTER = "Accounts Payable Overview";
        } else if (mode == TransactionDetailMode) {
            // A mode that matches neither name leaves kind_ at Nothing, its initial value.
            kind_ = Kind::Transaction;
        }
        // Called without the dashboard, there are no figures to print: the report is empty and
        // says so, rather than print zeros and blank labels.
        if (kind_ != Kind::Transaction && !module_.figuresShown)
            kind_ = Kind::Nothing;
        // Read after the replacement, so a receivables run is titled "Accounts Receivable
        // Overview". That text matches neither mode, so another run needs REPORTFILTER set again
        // first.
        title_ = clip(globals.REPORTFILTER.str());
    }

    report::Report layout() override { return overviewLayout(PrintOverviewName, title_, true); }

    void produceContent(PostingReportFrame& frame) override
    {
        data::Session& session = frame.session();
        report::Report& page = frame.page();
        if (kind_ == Kind::Nothing)
            return;
        // A transaction is read from the ledger by its record id, so this form works without the
        // dashboard's figures.
        if (kind_ == Kind::Transaction) {
            fillTransactionDetailBand(session, page, session.globals().JCLIMITID);
            page.print("TRANSACTIONDETAIL");
            return;
        }
        OverviewPrintExtras extras;
        extras.profitPrompt = overviewProfitPrompt(session, session.globals().CURRENTFISCALPERIOD);
        extras.dueToday = payablesDueToday(session);
        extras.payrollShown = mayViewPayroll(session);
        // The bands are filled before the first print call, since a band prints the values its
        // controls hold at that moment.
        fillOverviewFigureBands(page, module_.figures, extras);
        if (kind_ == Kind::WholeCompany)
            page.print("TOPLINE");
        // Nothing and Transaction have already returned, so "not payables" means the whole company
        // or receivables. The whole company prints all four bands, the other two forms one each.
        if (kind_ != Kind::Payables)
            page.print("AROVERVIEW");
        if (kind_ != Kind::Receivables)
            page.print("APOVERVIEW");
        if (kind_ == Kind::WholeCompany)
            page.print("COMPANYOVERVIEW");
        // Kept for printGraph, which runs in later steps and must follow the same payroll right as
        // the figures.
        payrollShown_ = extras.payrollShown;
        // With any other value the list stays empty and the report has no graph steps.
        if (module_.IncludeGraphs == 1)
            collectGraphBands();
    }

    // One graph band per step, so that the progress window counts the graphs.
    int contentSteps(PostingReportFrame& frame) const override
    {
        (void)frame;
        // The list is filled by produceContent, so the count is right only after that call.
        return static_cast<int>(graphBands_.size());
    }

    void produceContentStep(PostingReportFrame& frame, int step) override
    {
        // Steps count from 0; a step beyond the list makes at() throw.
        printGraph(frame.session(), frame.page(), *graphBands_.at(static_cast<std::size_t>(step)));
    }

private:
    enum class Kind { Nothing, WholeCompany, Receivables, Payables, Transaction };

    // The graph bands of the form, in their order: every one for the whole company, the
    // receivables' or the payables' alone for those forms.
    void collectGraphBands()
    {
        // The whole company takes all nine entries, receivables or payables one. CASHGRAPH occurs
        // twice, so that band prints once for "Cash" and once for "Credit".
        for (const OverviewGraphBand& band : OverviewGraphBands) {
            const std::string group = band.group;
            if ((kind_ == Kind::Receivables && group != "AR") || (kind_ == Kind::Payables && group != "AP"))
                continue;
            // The pointers refer to a constant array that lives as long as the program, so they
            // stay valid through the later steps.
            graphBands_.push_back(&band);
        }
    }

    // A user without the payroll right still gets the payroll band, with its title and background
    // but no points.
    void printGraph(data::Session& session, report::Report& page, const OverviewGraphBand& band)
    {
        const std::string group = band.group;
        report::Chart chart;
        // The payroll graph shows wages: its points only for a user with the payroll right.
        if (group != "PR" || payrollShown_)
            overviewGraph(session, module_.figures, module_.figures.OverviewStatement, group, chart);
        if (chart.title.empty())
            chart.title = graphTitle(group);
        chart.background = GraphBackground;
        // The control's name joins band and control, as in "ARGRAPHBAND:GRAPH". The chart is
        // replaced before each print, which lets the two CASHGRAPH entries share one control.
        page.control(std::string(band.band) + ":GRAPH").setChart(chart);
        page.print(band.band);
    }

    // The title a graph prints under when its points are not to be had.
    static std::string graphTitle(const std::string& group)
    {
        if (group == "PR")
            return "Year to Date Payroll Distribution";
        if (group == "EQ")
            return "Year to Date Equipment Analysis";
        return graphCaption(group);
    }

    // Denies by default: a missing user row or a failed read gives false, just like a ViewPayroll
    // of 0.
    static bool mayViewPayroll(data::Session& session)
    {
        data::Table<data::USERFILE>& users = readyTable<data::USERFILE>(session);
        users.clear();
        users.rec().UserID = session.globals().USERID;
        return users.tryFetch(data::USERFILE::KeyUserID) == 0 && users.rec().ViewPayroll != 0;
    }

    // Held by reference, so the module must outlive the report; in PrintOverview the report ends
    // with the call.
    const OverviewModule& module_;
    Kind kind_ = Kind::Nothing;
    std::string title_;
    bool payrollShown_ = false;
    std::vector<const OverviewGraphBand*> graphBands_;
};

// Prints one transaction without looking at the mode; REPORTFILTER serves just as the title.
class OverviewTransactionReport : public OverviewReportBase {
public:
    std::string procedureName() const override { return PrintOverviewTransactionName; }

    void start(PostingReportFrame& frame) override
    {
        OverviewReportBase::start(frame);
        title_ = clip(frame.globals().REPORTFILTER.str());
    }

    report::Report layout() override { return overviewLayout(PrintOverviewTransactionName, title_, false); }

    void produceContent(PostingReportFrame& frame) override
    {
        // The band is filled first and then printed in any case, so an unknown record id gives a
        // blank band and not an empty report.
        fillTransactionDetailBand(frame.session(), frame.page(), frame.globals().JCLIMITID);
        frame.page().print("TRANSACTIONDETAIL");
    }

private:
    std::string title_;
};

} // namespace print_overview_detail

PostingStepResult PrintOverview(data::Session& session, const OverviewModule& module, PostingReportOutput* output)
{
    // The frame works on this local report, so the report is created before it and destroyed after
    // it.
    print_overview_detail::OverviewReport report(module);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

PostingStepResult PrintOverviewTransaction(data::Session& session, PostingReportOutput* output)
{
    print_overview_detail::OverviewTransactionReport report;
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
