/*
 * Prints up to four groups for one invoice journal in a single report. The base class
 * PayablesJournalReport lists the invoices; its journal number, count of listed invoices and
 * paid-at-entry answer then decide, with the ledger table and the company's setting, which of the
 * other groups follow. showGroup switches title, captions and shading before a later group prints
 * its rows. The job line found while the ledger summary prints is passed on as a return value and
 * is a condition for the job cost group, so the ledger group has to come first.
 */
#include "cormisc/postingreports/PrintAPInvoicePostingReports.h"

#include "cormisc/postingreports/JobCostSummaryPrinting.h"
#include "cormisc/postingreports/JobCostSummaryRows.h"
#include "cormisc/postingreports/PayablesCheckRegister.h"
#include "cormisc/postingreports/PayablesGLSummary.h"
#include "cormisc/postingreports/PayablesJournalLayout.h"
#include "cormisc/postingreports/PayablesJournalReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PostingReportTimerDelay.h"
#include "cormisc/postingreports/reconciliation/ReconciliationRun.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/FixedText.h"

#include <string>

namespace corlane::cormisc {

namespace {

constexpr report::Rect InvoiceReportsBody{250, 1500, 8000, 8650};
constexpr int InvoiceReportsLine = 170;
// Shading width of the title block as built and of the check and job cost groups; the ledger
// summary takes the wider value below.
constexpr int InvoiceReportsShading = 7500;
constexpr int InvoiceReportsGLShading = 7750;

// ---- The job cost group's columns ----

constexpr report::Rect ijCell(int left, int width, int top = 0)
{
    return {left, top, width, InvoiceReportsLine};
}
// Left edges and widths are set by hand, so moving one column means moving its neighbours: 2740 +
// 620 = 3360 leaves a gap of 10 before 3370, and the last column ends at 7260 + 600 = 7860, inside
// the body's 8000.
constexpr int IJDescriptionLeft = 0, IJDescriptionWidth = 1800;
constexpr int IJCodeLeft = 1820, IJCodeWidth = 880;
constexpr int IJFigureWidth = 620;
constexpr int IJBudgetLeft = 2740, IJBudgetQuantityLeft = 3370;
constexpr int IJToDateLeft = 4000, IJToDateQuantityLeft = 4630;
constexpr int IJPostingLeft = 5260, IJPostingHoursLeft = 5890;
constexpr int IJReportedLeft = 6520, IJCalculatedLeft = 7260;
constexpr int IJPercentWidth = 600;

void addJobCaptions(report::ReportBuilder& builder)
{
    const int groups = 640;
    const int captions = 820;
    // A group caption spans its two columns and the gap: 2 * 620 + 10 = 1250 from 2740 reaches
    // 3990, the right edge of the quantity column at 3370. For the percentages 6520 + 1340 = 7860
    // does the same.
    builder.caption("Budget", ijCell(IJBudgetLeft, 2 * IJFigureWidth + 10, groups)).center()
        .caption("Job to Date", ijCell(IJToDateLeft, 2 * IJFigureWidth + 10, groups)).center()
        .caption("This Posting", ijCell(IJPostingLeft, 2 * IJFigureWidth + 10, groups)).center()
        .caption("% Complete", ijCell(IJReportedLeft, 1340, groups)).center()
        .caption("Cost Code Description", ijCell(IJDescriptionLeft, IJDescriptionWidth, captions))
        .caption("Cost Code", ijCell(IJCodeLeft, IJCodeWidth, captions))
        .caption("Amount", ijCell(IJBudgetLeft, IJFigureWidth, captions)).right()
        .caption("Quantity", ijCell(IJBudgetQuantityLeft, IJFigureWidth, captions)).right()
        .caption("Amount", ijCell(IJToDateLeft, IJFigureWidth, captions)).right()
        .caption("Quantity", ijCell(IJToDateQuantityLeft, IJFigureWidth, captions)).right()
        .caption("Amount", ijCell(IJPostingLeft, IJFigureWidth, captions)).right()
        .caption("Quantity", ijCell(IJPostingHoursLeft, IJFigureWidth, captions)).right()
        .caption("Reported", ijCell(IJReportedLeft, IJPercentWidth, captions)).right()
        .caption("Calculated", ijCell(IJCalculatedLeft, IJPercentWidth, captions)).right()
        .line("JCCAPTIONRULE", {0, captions + InvoiceReportsLine + 10, InvoiceReportsBody.width, 0});
}

// prefix tells the two totals bands apart: "TOTAL" gives TOTALBUDGET, "GRANDTOTAL" gives
// GRANDTOTALBUDGET. printJobCostGroup sets the grand totals through the same prefix, so both
// places must agree.
void addJobTotals(report::ReportBuilder& builder, const std::string& prefix, int top)
{
    builder.string(prefix + "BUDGET", ijCell(IJBudgetLeft, IJFigureWidth, top)).picture("n-18.2B").right()
        .string(prefix + "JTDAMOUNT", ijCell(IJToDateLeft, IJFigureWidth, top)).picture("n-18.2B").right()
        .string(prefix + "JTDQUANTITY", ijCell(IJToDateQuantityLeft, IJFigureWidth, top)).picture("n-18.2B").right()
        .string(prefix + "THISPOSTING", ijCell(IJPostingLeft, IJFigureWidth, top)).picture("n-18.2").right()
        .string(prefix + "HOURS", ijCell(IJPostingHoursLeft, IJFigureWidth, top)).picture("n-18.2").right();
}

// Bands are printed by name and their controls filled by name, so a band or control renamed here
// has to be renamed in the printing code too.
void addJobBands(report::ReportBuilder& builder)
{
    builder.detail("JOBHEADER", 250)
        .line("JOBHEADERRULE", {0, 20, InvoiceReportsBody.width, 0})
        .string("JBQ:JOBNUMBERNAME", ijCell(0, 5000, 50)).picture("s60").bold();
    builder.detail("JOBDETAIL", InvoiceReportsLine)
        .string("CCQ:DESCRIPTION", ijCell(IJDescriptionLeft, IJDescriptionWidth)).picture("s30")
        .string("CCQ:CODETYPEGROUP", ijCell(IJCodeLeft, IJCodeWidth)).picture("s14")
        .string("CCQ:CURRENTBUDGET", ijCell(IJBudgetLeft, IJFigureWidth)).picture("n-18.2B").right()
        .string("CCQ:QUANTITYBUDGET", ijCell(IJBudgetQuantityLeft, IJFigureWidth)).picture("n-18.2B").right()
        .string("CCQ:COSTTODATE", ijCell(IJToDateLeft, IJFigureWidth)).picture("n-18.2B").right()
        .string("CCQ:QUANTITYTODATE", ijCell(IJToDateQuantityLeft, IJFigureWidth)).picture("n-18.2B").right()
        .string("CCQ:AMOUNT", ijCell(IJPostingLeft, IJFigureWidth)).picture("n-18.2").right()
        .string("CCQ:SUBSIDIARYQUANTITY", ijCell(IJPostingHoursLeft, IJFigureWidth)).picture("n-18.2b").right()
        .string("CCQ:PERCENTCOMPLETE", ijCell(IJReportedLeft, IJPercentWidth)).picture("n-6~%~b").right()
        .string("CCQ:CALCCOMP", ijCell(IJCalculatedLeft, IJPercentWidth)).picture("n-6~%~b").right();
    // The rule runs from 2740 for 5890 + 620 - 2740 = 3770 and so ends at 6510, before the
    // percentage columns, which carry no totals.
    builder.detail("JOBTOTALS", 300)
        .line("JOBTOTALSRULE", {IJBudgetLeft, 20, IJPostingHoursLeft + IJFigureWidth - IJBudgetLeft, 0})
        .caption("Job Totals:", ijCell(IJCodeLeft, IJCodeWidth, 60)).bold();
    addJobTotals(builder, "TOTAL", 60);
    builder.detail("JOBGRANDTOTALS", 300)
        .line("JOBGRANDTOTALSRULE", {IJBudgetLeft, 20, IJPostingHoursLeft + IJFigureWidth - IJBudgetLeft, 0})
        .caption("Grand Totals:", ijCell(IJCodeLeft, IJCodeWidth, 60)).bold();
    addJobTotals(builder, "GRANDTOTAL", 60);
    builder.detail("REPAIRERROR", InvoiceReportsLine)
        .string("REPAIRMESSAGE", ijCell(0, InvoiceReportsBody.width)).picture("s100");
}

// The last ledger line written: whether the run wrote ledger lines (its line number is not 0).
bool runWroteLedgerLines(data::Session& session)
{
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    // A ledger table that cannot be opened counts as empty, so the ledger group, and with it the
    // job cost group, is left out.
    if (lines.tryOpen() != 0 || lines.records() == 0)
        return false;
    // This moves the GLTRANS buffer to the last line in record id order; a line number of 12 there
    // answers true, 0 answers false.
    if (lines.last(data::GLTRANS::KeyRecordID) != 0)
        return false;
    return !Decimal(lines.rec().LineNo).isZero();
}

class APInvoicePostingReports : public PayablesJournalReport {
public:
    explicit APInvoicePostingReports(ReconciliationRun* files)
        : PayablesJournalReport(PayablesJournalKind::Detailed), files_(files)
    {
    }

    std::string procedureName() const override { return "PrintAPInvoicePostingReports"; }
    report::Report layout() override { return apInvoicePostingReportsLayout(); }

    void produceContent(PostingReportFrame& frame) override
    {
        report::Report& page = frame.page();
        (void)loadPostingReportTimerDelay(frame.globals());
        // This must come first: listedInvoices() and paidAtEntry() below report on what the
        // listing found.
        PayablesJournalReport::produceContent(frame);
        bool jobLine = false;
        if (runWroteLedgerLines(frame.session())) {
            // With no invoice listed the summary can start on the first page; a break would leave
            // that page without invoice rows.
            if (listedInvoices() > 0)
                page.print("PAGEBREAK");
            jobLine = printGLGroup(frame);
        }
        if (paidAtEntry()) {
            page.print("PAGEBREAK");
            printCheckGroup(frame);
        }
        // Relies on the SYSTEMS buffer already holding the company's row; it is not fetched here.
        const bool summaryWanted = frame.session().access<data::SYSTEMS>().rec().APJobCostSummary == 1;
        if (jobLine && summaryWanted) {
            page.print("PAGEBREAK");
            printJobCostGroup(frame);
        }
    }

    // 100 in this global is what makes PrintAPGLPosting start a separate job cost summary. Here
    // that summary is a group of this report, so the mark is cleared whether or not a job line was
    // found.
    void closedDown(PostingReportFrame& frame) override { frame.globals().DECIMALVARIABLE = Decimal(0); }

private:
    static void showGroup(report::Report& page, const char* group, const char* title, int shadingWidth)
    {
        // One pass shows the wanted group and hides the other three. std::string makes the
        // comparison one of text; two const char pointers would be compared by address.
        for (const char* each : {APDetailGroup, InvoiceGLSummaryGroup, InvoiceCheckRegisterGroup, JCSummaryGroup})
            page.setVisible(each, std::string(each) == group);
        page.control(ReportTitleControl).setText(title);
        report::ReportControl& shading = page.control(ReportShadingBoxControl);
        shading.resize(shadingWidth, shading.rect().height);
    }

    bool printGLGroup(PostingReportFrame& frame)
    {
        report::Report& page = frame.page();
        showGroup(page, InvoiceGLSummaryGroup, PayablesGLSummaryTitle, InvoiceReportsGLShading);
        return printPayablesGLSummary(page, frame.session(), currentJournal(), PayablesGLSummaryKind::Invoices)
            .jobLine;
    }

    void printCheckGroup(PostingReportFrame& frame)
    {
        report::Report& page = frame.page();
        showGroup(page, InvoiceCheckRegisterGroup, PayablesCheckRegisterTitle, InvoiceReportsShading);
        // The run is started only in this group, so a posting without an invoice paid at entry
        // leaves files_ untouched.
        if (files_ != nullptr)
            files_->startPayables(Decimal(currentJournal()));
        (void)printPostedChecks(page, frame.session(), currentJournal(), PayablesCheckRegisterKind::InvoiceGroup,
                                files_);
        if (files_ != nullptr && files_->hasFiles())
            files_->writeFiles();
    }

    void printJobCostGroup(PostingReportFrame& frame)
    {
        report::Report& page = frame.page();
        showGroup(page, JCSummaryGroup, "Job Cost Summary of Payables Posting", InvoiceReportsShading);
        const JobCostSummary summary = gatherJobCostSummary(frame.session(), currentJournal());
        const JobCostSummaryTotals grand = printJobCostSummaryJobs(page, summary, "JOBDETAIL");
        // With a single job the grand totals would repeat its job totals, so they print from two
        // jobs on.
        if (summary.jobs.size() > 1) {
            setJobCostSummaryTotals(page, "GRANDTOTAL", grand);
            page.print("JOBGRANDTOTALS");
        }
        for (const std::string& failure : summary.repairFailures) {
            // One control serves all messages: each is set and printed before the next.
            // String<100> matches the control's s100 picture.
            page.control("REPAIRMESSAGE").setText(String<100>(failure).str());
            page.print("REPAIRERROR");
        }
    }

    // Null when the caller wants no reconciliation files; not owned.
    ReconciliationRun* files_;
};

} // namespace

report::Report apInvoicePostingReportsLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintAPInvoicePostingReports").font({"Arial Narrow", 8}).body(InvoiceReportsBody);
    builder.pageHeader({InvoiceReportsBody.x, 500, InvoiceReportsBody.width, 1000});
    addTitleBlock(builder, {PayablesJournalTitle, InvoiceReportsShading});
    // The four group names are those showGroup walks through; a group added to the header must
    // join its list too, or showGroup would leave its visibility as it is.
    builder.beginGroup(APDetailGroup);
    addPayablesJournalCaptions(builder, PayablesJournalKind::Detailed);
    builder.endGroup();
    builder.beginGroup(InvoiceGLSummaryGroup);
    addPayablesGLCaptions(builder, PayablesGLSummaryKind::Invoices);
    builder.endGroup();
    builder.beginGroup(InvoiceCheckRegisterGroup);
    addPayablesCheckCaptions(builder, PayablesCheckRegisterKind::InvoiceGroup, 640);
    builder.endGroup();
    builder.beginGroup(JCSummaryGroup);
    addJobCaptions(builder);
    builder.endGroup();
    addPayablesJournalBands(builder, PayablesJournalKind::Detailed);
    addPayablesGLBands(builder, PayablesGLSummaryKind::Invoices);
    addPayablesCheckBands(builder, PayablesCheckRegisterKind::InvoiceGroup);
    addJobBands(builder);
    builder.pageBreak("PAGEBREAK");
    addPageFooter(builder, {InvoiceReportsBody.x, 10250, InvoiceReportsBody.width, 400});
    report::Report report = builder.build();
    // The journal listing prints first, so its group alone starts visible.
    for (const char* hidden : {InvoiceGLSummaryGroup, InvoiceCheckRegisterGroup, JCSummaryGroup})
        report.setVisible(hidden, false);
    return report;
}

PostingStepResult PrintAPInvoicePostingReports(data::Session& session, PostingReportOutput* output,
                                               ReconciliationRun* files)
{
    APInvoicePostingReports report(files);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
