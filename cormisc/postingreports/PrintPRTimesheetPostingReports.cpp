/*
 * Builds one landscape document out of up to five payroll report groups that share a page header.
 * The layout function puts the bands and headings of every group into a single report and hides
 * the headings that belong to particular groups; produceContent then walks through the groups, and
 * each one sets the title and switches the headings it needs. Visibility carries over from group
 * to group, so the order of the groups and of their switches matters. The journal's rows are held
 * in one share owned by the report object, which the groups draw on. Band and control names link
 * the layout to the printing code and have to agree in both.
 */
#include "cormisc/postingreports/PrintPRTimesheetPostingReports.h"

#include "cormisc/postingreports/JobCostSummaryPrinting.h"
#include "cormisc/postingreports/JobCostSummaryRows.h"
#include "cormisc/postingreports/PayrollCheckListing.h"
#include "cormisc/postingreports/PayrollDetailLayout.h"
#include "cormisc/postingreports/PayrollAccrualsLayout.h"
#include "cormisc/postingreports/PayrollAccrualsPrinting.h"
#include "cormisc/postingreports/PayrollGLSummary.h"
#include "cormisc/postingreports/PayrollJournalRows.h"
#include "cormisc/postingreports/PayrollSummaryLayout.h"
#include "cormisc/postingreports/PayrollSummaryPrinting.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportModule.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PostingReportTimerDelay.h"
#include "cormisc/postingreports/PrintJCSummaryGLPost.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "framework/report/ReportBuilder.h"
#include "runtime/FixedText.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

constexpr int TimesheetReportsPdfDigit = 1;
// The body ends at 7950, 100 above the footer at 8050, and starts 50 below the page header, which
// spans 400 to 1700.
constexpr report::Rect TimesheetReportsBody{250, 1750, PayrollDetailWidth, 6200};
constexpr int TimesheetLine = 170;
constexpr const char* TimesheetHeaderRule = "THICKLINEPOSTINGDETAIL";

// The job cost group's columns: description, cost code, then two figures under each of the
// four groups.
constexpr report::Rect jcCell(int left, int width, int top = 0)
{
    // Cells are one text line high, 170, and top counts from the start of the band or header that
    // holds them.
    return {left, top, width, TimesheetLine};
}
// Neighbouring columns are 50 apart: the description ends at 1900 and the code starts at 1950, and
// so on up to the last column, 8800 to 9500. Widening one column means moving those to its right.
constexpr int TSJCDescriptionLeft = 0, TSJCDescriptionWidth = 1900;
constexpr int TSJCCodeLeft = 1950, TSJCCodeWidth = 950;
constexpr int TSJCFigureWidth = 800;
constexpr int TSJCBudgetLeft = 2950, TSJCBudgetQuantityLeft = 3800;
constexpr int TSJCToDateLeft = 4650, TSJCToDateQuantityLeft = 5500;
constexpr int TSJCPostingLeft = 6350, TSJCPostingHoursLeft = 7200;
constexpr int TSJCReportedLeft = 8050, TSJCCalculatedLeft = 8800;
constexpr int TSJCPercentWidth = 700;

void addJobCostCaptions(report::ReportBuilder& builder)
{
    // The group headings sit at 900 and the column captions one line lower at 1070, which puts the
    // closing rule at 1070 + 170 + 10 = 1250, still inside the header's height of 1300.
    const int groups = 900;
    const int captions = groups + TimesheetLine;
    // A group heading is centred over its two columns and the gap between them: 2 * 800 + 50 =
    // 1650 covers 2950 to 4600.
    builder.caption("Budget", jcCell(TSJCBudgetLeft, 2 * TSJCFigureWidth + 50, groups)).center()
        .caption("Job to Date", jcCell(TSJCToDateLeft, 2 * TSJCFigureWidth + 50, groups)).center()
        .caption("This Posting", jcCell(TSJCPostingLeft, 2 * TSJCFigureWidth + 50, groups)).center()
        .caption("% Complete", jcCell(TSJCReportedLeft, 2 * TSJCPercentWidth + 50, groups)).center()
        .caption("Cost Code Description", jcCell(TSJCDescriptionLeft, TSJCDescriptionWidth, captions))
        .caption("Cost Code", jcCell(TSJCCodeLeft, TSJCCodeWidth, captions))
        .caption("Amount", jcCell(TSJCBudgetLeft, TSJCFigureWidth, captions)).right()
        .caption("Quantity", jcCell(TSJCBudgetQuantityLeft, TSJCFigureWidth, captions)).right()
        .caption("Amount", jcCell(TSJCToDateLeft, TSJCFigureWidth, captions)).right()
        .caption("Quantity", jcCell(TSJCToDateQuantityLeft, TSJCFigureWidth, captions)).right()
        .caption("Amount", jcCell(TSJCPostingLeft, TSJCFigureWidth, captions)).right()
        .caption("Quantity", jcCell(TSJCPostingHoursLeft, TSJCFigureWidth, captions)).right()
        .caption("Reported", jcCell(TSJCReportedLeft, TSJCPercentWidth, captions)).right()
        .caption("Calculated", jcCell(TSJCCalculatedLeft, TSJCPercentWidth, captions)).right()
        .line("JCGROUPRULE", {0, captions + TimesheetLine + 10, PayrollDetailWidth, 0});
}

// The prefix separates the job totals from the grand totals, since both bands live in the same
// report: "TOTAL" gives TOTALBUDGET and "GRANDTOTAL" gives GRANDTOTALBUDGET. Budget quantity and
// the two percentages have no total, so those columns stay empty in both bands.
void addJobCostFigures(report::ReportBuilder& builder, const std::string& prefix, int top)
{
    builder.string(prefix + "BUDGET", jcCell(TSJCBudgetLeft, TSJCFigureWidth, top)).picture("n-18.2B").right()
        .string(prefix + "JTDAMOUNT", jcCell(TSJCToDateLeft, TSJCFigureWidth, top)).picture("n-18.2B").right()
        .string(prefix + "JTDQUANTITY", jcCell(TSJCToDateQuantityLeft, TSJCFigureWidth, top)).picture("n-18.2B").right()
        .string(prefix + "THISPOSTING", jcCell(TSJCPostingLeft, TSJCFigureWidth, top)).picture("n-18.2").right()
        .string(prefix + "HOURS", jcCell(TSJCPostingHoursLeft, TSJCFigureWidth, top)).picture("n-18.2").right();
}

void addJobCostBands(report::ReportBuilder& builder)
{
    builder.detail("JOBHEADER", 250).string("JBQ:JOBNUMBERNAME", jcCell(0, 6000, 40)).picture("s60").bold().underline();
    // printJobCostGroup passes this band name to printJobCostSummaryJobs, so renaming the band
    // means changing that call as well.
    builder.detail("JCDETAIL", TimesheetLine)
        .string("CCQ:DESCRIPTION", jcCell(TSJCDescriptionLeft, TSJCDescriptionWidth)).picture("s30")
        .string("CCQ:CODETYPEGROUP", jcCell(TSJCCodeLeft, TSJCCodeWidth)).picture("s14")
        .string("CCQ:CURRENTBUDGET", jcCell(TSJCBudgetLeft, TSJCFigureWidth)).picture("n-18.2B").right()
        .string("CCQ:QUANTITYBUDGET", jcCell(TSJCBudgetQuantityLeft, TSJCFigureWidth)).picture("n-18.2B").right()
        .string("CCQ:COSTTODATE", jcCell(TSJCToDateLeft, TSJCFigureWidth)).picture("n-18.2B").right()
        .string("CCQ:QUANTITYTODATE", jcCell(TSJCToDateQuantityLeft, TSJCFigureWidth)).picture("n-18.2B").right()
        .string("CCQ:AMOUNT", jcCell(TSJCPostingLeft, TSJCFigureWidth)).picture("n-18.2").right()
        .string("CCQ:SUBSIDIARYQUANTITY", jcCell(TSJCPostingHoursLeft, TSJCFigureWidth)).picture("n-18.2b").right()
        .string("CCQ:PERCENTCOMPLETE", jcCell(TSJCReportedLeft, TSJCPercentWidth)).picture("n-6~%~b").right()
        .string("CCQ:CALCCOMP", jcCell(TSJCCalculatedLeft, TSJCPercentWidth)).picture("n-6~%~b").right();
    // The rule starts at 2950 and is 7200 + 800 - 2950 = 5050 wide, so it ends at 8000 with the
    // last hours column and leaves the percentages without a rule.
    builder.detail("JOBTOTALS", 300)
        .line("JOBTOTALSRULE", {TSJCBudgetLeft, 20, TSJCPostingHoursLeft + TSJCFigureWidth - TSJCBudgetLeft, 0})
        .caption("Job Totals:", jcCell(TSJCDescriptionLeft, 1200, 60)).bold();
    // The figures go at 60, level with the caption and below the rule at 20.
    addJobCostFigures(builder, "TOTAL", 60);
    builder.detail("JCGRANDTOTALS", 300)
        .line("JCGRANDTOTALSRULE", {TSJCBudgetLeft, 20, TSJCPostingHoursLeft + TSJCFigureWidth - TSJCBudgetLeft, 0})
        .caption("Grand Totals:", jcCell(TSJCDescriptionLeft, 1200, 60)).bold();
    addJobCostFigures(builder, "GRANDTOTAL", 60);
    builder.detail("JCREPAIRERROR", TimesheetLine)
        .string("JCERRORMESSAGE", jcCell(0, PayrollDetailWidth)).picture("s100");
}

class TimesheetPostingReports : public PostingReport {
public:
    // The share is built around the rows the posting run kept; written may be null, as it is by
    // default.
    TimesheetPostingReports(std::int64_t journal, PayrollWrittenRows* written) : journal_(journal), share_(written)
    {
    }

    std::string procedureName() const override { return "PrintPRTimesheetPostingReports"; }

    // The company's row paces the report: it prints once, whoever runs it.
    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::SYSTEMS>().manager();
    }

    report::Report layout() override { return timesheetPostingReportsLayout(); }

    // The shading box behind the headings shows from the general-ledger group on.
    void setReportColors(PostingReportFrame& frame) override
    {
        // The base class sets its colours first and the box is hidden afterwards, so nothing the
        // base call does can leave it showing on the early groups.
        PostingReport::setReportColors(frame);
        frame.page().control(ReportShadingBoxControl).setVisible(false);
    }

    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return TimesheetReportsPdfDigit;
    }

    void produceContent(PostingReportFrame& frame) override
    {
        data::Session& session = frame.session();
        report::Report& page = frame.page();
        // The pause between the groups: the rows are not paced by a timer, so it only ends the page.
        (void)loadPostingReportTimerDelay(frame.globals());
        // The pay period line is set once, because it stands in the header that the groups share.
        page.control(PayrollPayPeriodControl).setText(postingReportModule().PayPeriodString.str());
        // The groups print the same journal: its rows are read once, for all of them.
        PayrollJournalRows& rows = share_.rows(session, static_cast<std::uint32_t>(journal_));
        const std::vector<std::uint32_t> checks = payrollJournalChecks(rows);
        const bool checksPrinted = !checks.empty();
        // The page break after the detail group belongs inside this block. A journal without
        // paychecks then starts with the ledger group on the first page, with no empty page ahead
        // of it.
        if (checksPrinted) {
            // The title is changed after the preceding break and before the group's first band, so
            // each group's pages carry their own title.
            page.control(ReportTitleControl).setText(PayrollSummaryTitle);
            (void)printPayrollSummaryContent(page, session, static_cast<std::uint32_t>(journal_), share_);
            page.print("PAGEBREAK");
            page.control(ReportTitleControl).setText(PayrollAccrualsTitle);
            (void)printPayrollAccrualsContent(page, session, static_cast<std::uint32_t>(journal_), share_);
            page.print("PAGEBREAK");
            printDetailGroup(page, session, checks, rows);
            page.print("PAGEBREAK");
        }
        printGLGroup(frame);
        // Without paychecks the SYSTEMS record is not read for this test, and the document ends
        // with the ledger group.
        if (checksPrinted && jobCostSummaryWanted(session)) {
            page.print("PAGEBREAK");
            printJobCostGroup(page, session);
        }
    }

private:
    static bool jobCostSummaryWanted(data::Session& session)
    {
        // The job cost group is left out if the SYSTEMS record cannot be read, as well as when the
        // setting is not 1.
        return ReadSystemsRecord(session) == 0 && session.access<data::SYSTEMS>().rec().PRJobCostSummary == 1;
    }

    void printDetailGroup(report::Report& page, data::Session& session, const std::vector<std::uint32_t>& checks,
                          PayrollJournalRows& rows)
    {
        page.control(ReportTitleControl).setText(PayrollDetailTitle);
        // The thick rule is hidden at build time and shown from here on; printGLGroup hides it
        // again.
        page.setVisible(TimesheetHeaderRule, true);
        PayrollCheckListing listing(page, session, true, rows);
        for (const std::uint32_t check : checks)
            listing.printCheck(check);
        listing.printGrandSection();
    }

    void printGLGroup(PostingReportFrame& frame)
    {
        report::Report& page = frame.page();
        // The rule has to go before the ledger headings appear, since both are placed at 860 in
        // the header.
        page.setVisible(TimesheetHeaderRule, false);
        page.setVisible(PayrollGLHeadingGroup, true);
        // A REPORTSHADINGCOLOR of -1 keeps the box hidden; with another value it shows, and it
        // stays that way through the job cost group, which does not touch it.
        page.control(ReportShadingBoxControl).setVisible(frame.globals().REPORTSHADINGCOLOR != -1);
        // The three band names passed below are those given to addPayrollGLBands in the layout.
        // The rows come from alreadyRead, which relies on produceContent having called share_.rows
        // for this journal first.
        page.control(ReportTitleControl).setText(PayrollGLSummaryTitle);
        (void)printPayrollGLSummary(page, frame.session(), journal_, {"GLDETAIL", "GLTOTALS", "GLOUTOFBALANCE"}, false,
                                    share_.alreadyRead(journal_));
    }

    void printJobCostGroup(report::Report& page, data::Session& session)
    {
        // The ledger headings and the job cost headings occupy the same part of the header, so one
        // set is hidden before the other is shown.
        page.setVisible(PayrollGLHeadingGroup, false);
        page.setVisible(PayrollJCHeadingGroup, true);
        page.control(ReportTitleControl).setText(JCSummaryPayrollTitle);
        // The summary is gathered completely before a job prints, so the failures met on the way
        // are known and can be listed at the end.
        const JobCostSummary summary = gatherJobCostSummary(session, journal_);
        const JobCostSummaryTotals grand = printJobCostSummaryJobs(page, summary, "JCDETAIL");
        // The grand total controls must be filled before their band prints. The prefix has to
        // match the one used in addJobCostBands.
        setJobCostSummaryTotals(page, "GRANDTOTAL", grand);
        page.print("JCGRANDTOTALS");
        for (const std::string& failure : summary.repairFailures) {
            // The message is held to 100 characters, the same length as the picture of the
            // JCERRORMESSAGE control.
            page.control("JCERRORMESSAGE").setText(String<100>(failure).str());
            page.print("JCREPAIRERROR");
        }
    }

    const std::int64_t journal_;
    // Held by value, so the rows last as long as the report object and serve the groups from first
    // to last.
    PayrollJournalRowsShare share_;
};

} // namespace

report::Report timesheetPostingReportsLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintPRTimesheetPostingReports").landscape().font({"Arial Narrow", 8}).body(TimesheetReportsBody);
    builder.pageHeader({TimesheetReportsBody.x, 400, TimesheetReportsBody.width, 1300});
    addTitleBlock(builder, {PayrollSummaryTitle, TimesheetReportsBody.width});
    builder.string(PayrollPayPeriodControl, {0, 655, TimesheetReportsBody.width, TimesheetLine}).picture("s200").center();
    builder.line(TimesheetHeaderRule, {0, 860, 8000, 0}).lineWidth(30);
    // Controls declared between beginGroup and endGroup can be shown or hidden together under the
    // group's name, which is how the printing code swaps headings.
    builder.beginGroup(PayrollGLHeadingGroup);
    addPayrollGLCaptions(builder, 860);
    builder.endGroup();
    builder.beginGroup(PayrollJCHeadingGroup);
    addJobCostCaptions(builder);
    builder.endGroup();
    addPayrollSummaryBands(builder);
    addPayrollAccrualsBands(builder);
    addPayrollDetailBands(builder);
    addPayrollGLBands(builder, {"GLDETAIL", "GLTOTALS", "GLOUTOFBALANCE"});
    addJobCostBands(builder);
    builder.pageBreak("PAGEBREAK");
    addPageFooter(builder, {TimesheetReportsBody.x, 8050, TimesheetReportsBody.width, 350});
    report::Report report = builder.build();
    // The controls have to exist before they can be hidden, so this follows build(). The document
    // starts with the plain header that the summary and accruals groups use.
    report.control(ReportShadingBoxControl).setVisible(false);
    report.setVisible(TimesheetHeaderRule, false);
    report.setVisible(PayrollGLHeadingGroup, false);
    report.setVisible(PayrollJCHeadingGroup, false);
    return report;
}

PostingStepResult PrintPRTimesheetPostingReports(data::Session& session, PostingReportOutput* output,
                                                 std::int64_t journal, PayrollWrittenRows* written)
{
    // The report is declared before the frame that is given it, so it is still alive when the
    // frame is destroyed.
    TimesheetPostingReports report(journal, written);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
