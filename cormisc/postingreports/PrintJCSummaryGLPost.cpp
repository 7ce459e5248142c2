/*
 * Prints a job cost summary of one journal. When the window opens, the report settles its title
 * and journal from the globals or from the caller's number, and stores the journal in the shared
 * posting report module. The content step then gathers the summary for that journal, prints the
 * jobs and the grand totals, and lists any repair failures. The close resets the global that chose
 * the title. The two entry functions differ only in whether the caller names the journal.
 */
#include "cormisc/postingreports/PrintJCSummaryGLPost.h"

#include "cormisc/postingreports/JobCostSummaryPrinting.h"
#include "cormisc/postingreports/JobCostSummaryRows.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PostingReportModule.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCLIMITS.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "framework/report/ReportBuilder.h"
#include "runtime/FixedText.h"

#include <cstdint>
#include <optional>
#include <string>

namespace corlane::cormisc {

namespace {

constexpr int JCSummaryLineHeight = 170;
// The header runs from 500 for 1100 and ends at 1600, where this body starts; the body ends at
// 10100, above the footer at 10250.
constexpr report::Rect JCSummaryBody{250, 1600, 8000, 8500};
constexpr int JCSummaryPdfDigit = 8;

// The columns: cost code, description, then two figures under each of the four groups.
constexpr report::Rect jcColumn(int left, int width, int top = 0)
{
    return {left, top, width, JCSummaryLineHeight};
}
constexpr int JCCodeLeft = 0, JCCodeWidth = 900;
constexpr int JCDescriptionLeft = 920, JCDescriptionWidth = 1800;
// Figure columns are 620 wide with a gap of 10: 2740 + 620 + 10 = 3370, and 3370 + 620 + 10 =
// 4000, the next group. A new width means moving each later left edge.
constexpr int JCFigureWidth = 620;
constexpr int JCBudgetLeft = 2740, JCBudgetQuantityLeft = 3370;
constexpr int JCToDateLeft = 4000, JCToDateQuantityLeft = 4630;
constexpr int JCPostingLeft = 5260, JCPostingHoursLeft = 5890;
constexpr int JCReportedLeft = 6520, JCCalculatedLeft = 7260;
constexpr int JCPercentWidth = 600;

// Lays out the five figures shared by the job and grand totals at the same left edges as the
// detail, so sums stand under their columns. There is no budget quantity among them, so that
// column stays empty on a totals line.
void addJCSummaryFigures(report::ReportBuilder& builder, const char* budget, const char* toDate,
                         const char* toDateQuantity, const char* posting, const char* hours, int top)
{
    builder.string(budget, jcColumn(JCBudgetLeft, JCFigureWidth, top)).picture("n-15.2b").right()
        .string(toDate, jcColumn(JCToDateLeft, JCFigureWidth, top)).picture("n-15.2b").right()
        .string(toDateQuantity, jcColumn(JCToDateQuantityLeft, JCFigureWidth, top)).picture("n-15.2b").right()
        .string(posting, jcColumn(JCPostingLeft, JCFigureWidth, top)).picture("n-15.2").right()
        .string(hours, jcColumn(JCPostingHoursLeft, JCFigureWidth, top)).picture("n-15.2").right();
}

} // namespace

report::Report jcSummaryReportLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintJCSummaryGLPost").font({"Arial Narrow", 8}).body(JCSummaryBody);
    builder.pageHeader({JCSummaryBody.x, 500, JCSummaryBody.width, 1100});
    // The title is left blank here because it depends on the posting; produceContent sets it at
    // run time.
    addTitleBlock(builder, {"", JCSummaryBody.width});
    // The pay period of a payroll posting under the title block, the column groups under it.
    const int groups = 800;
    const int captions = 930;
    builder.string("PAYPERIODSTRING", {0, 640, JCSummaryBody.width, 150}).picture("s200").center()
        .caption("Budget", jcColumn(JCBudgetLeft, 2 * JCFigureWidth + 10, groups)).center()
        .caption("Job to Date", jcColumn(JCToDateLeft, 2 * JCFigureWidth + 10, groups)).center()
        .caption("This Posting", jcColumn(JCPostingLeft, 2 * JCFigureWidth + 10, groups)).center()
        .caption("% Complete", jcColumn(JCReportedLeft, 1340, groups)).center()
        .caption("Cost Code", jcColumn(JCCodeLeft, JCCodeWidth, captions))
        .caption("Cost Code Description", jcColumn(JCDescriptionLeft, JCDescriptionWidth, captions))
        .caption("Amount", jcColumn(JCBudgetLeft, JCFigureWidth, captions)).right()
        .caption("Quantity", jcColumn(JCBudgetQuantityLeft, JCFigureWidth, captions)).right()
        .caption("Amount", jcColumn(JCToDateLeft, JCFigureWidth, captions)).right()
        .caption("Quantity", jcColumn(JCToDateQuantityLeft, JCFigureWidth, captions)).right()
        .caption("Amount", jcColumn(JCPostingLeft, JCFigureWidth, captions)).right()
        .caption("Hours", jcColumn(JCPostingHoursLeft, JCFigureWidth, captions)).right()
        .caption("Reported", jcColumn(JCReportedLeft, JCPercentWidth, captions)).right()
        .caption("Calculated", jcColumn(JCCalculatedLeft, JCPercentWidth, captions)).right();

    builder.detail("JOBHEADER", 250)
        .string("JBQ:JOBNUMBERNAME", jcColumn(0, 5000, 40)).picture("s60").bold();

    builder.detail("DETAIL", JCSummaryLineHeight)
        .string("CCQ:CODETYPEGROUP", jcColumn(JCCodeLeft, JCCodeWidth)).picture("s14")
        .string("CCQ:DESCRIPTION", jcColumn(JCDescriptionLeft, JCDescriptionWidth)).picture("s30")
        .string("CCQ:CURRENTBUDGET", jcColumn(JCBudgetLeft, JCFigureWidth)).picture("n-15.2b").right()
        .string("CCQ:QUANTITYBUDGET", jcColumn(JCBudgetQuantityLeft, JCFigureWidth)).picture("n-15.2b").right()
        .string("CCQ:COSTTODATE", jcColumn(JCToDateLeft, JCFigureWidth)).picture("n-15.2b").right()
        .string("CCQ:QUANTITYTODATE", jcColumn(JCToDateQuantityLeft, JCFigureWidth)).picture("n-15.2b").right()
        .string("CCQ:AMOUNT", jcColumn(JCPostingLeft, JCFigureWidth)).picture("n-15.2").right()
        .string("CCQ:SUBSIDIARYQUANTITY", jcColumn(JCPostingHoursLeft, JCFigureWidth)).picture("n-15.2b").right()
        .string("CCQ:PERCENTCOMPLETE", jcColumn(JCReportedLeft, JCPercentWidth)).picture("n5~%~b").right()
        .string("CCQ:CALCCOMP", jcColumn(JCCalculatedLeft, JCPercentWidth)).picture("n5~%~b").right();

    builder.detail("JOBTOTALS", 300).caption("Job Totals:", jcColumn(JCDescriptionLeft, 1200, 60)).bold();
    addJCSummaryFigures(builder, "TOTALBUDGET", "TOTALJTDAMOUNT", "TOTALJTDQUANTITY", "TOTALTHISPOSTING",
                        "TOTALHOURS", 60);

    builder.detail("GRANDTOTALS", 300).caption("Grand Totals:", jcColumn(JCDescriptionLeft, 1200, 60)).bold();
    // These control names begin with the GRANDTOTAL that printJobs passes when it sets the totals;
    // rename them together.
    addJCSummaryFigures(builder, "GRANDTOTALBUDGET", "GRANDTOTALJTDAMOUNT", "GRANDTOTALJTDQUANTITY",
                        "GRANDTOTALTHISPOSTING", "GRANDTOTALHOURS", 60);

    builder.detail("REPAIRERROR", JCSummaryLineHeight)
        .string("ERRORMESSAGE", jcColumn(0, JCSummaryBody.width)).picture("s100");

    addPageFooter(builder, {JCSummaryBody.x, 10250, JCSummaryBody.width, 400});
    return builder.build();
}

namespace {

class JCSummaryReport : public PostingReport {
public:
    // Without a journal the summary lists the journal of the posting (see windowOpened).
    explicit JCSummaryReport(std::optional<std::int64_t> journal) : journal_(journal) {}

    std::string procedureName() const override { return "PrintJCSummaryGLPost"; }

    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::JCLIMITS>().manager();
    }

    std::optional<int> driverKey() const override { return data::JCLIMITS::KeyLimitID; }

    // The summary prints whatever limits the company has saved; one without any is lent a row.
    bool addsDriverRow() const override { return true; }

    report::Report layout() override { return jcSummaryReportLayout(); }

    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return JCSummaryPdfDigit;
    }

    void windowOpened(PostingReportFrame& frame) override
    {
        // The caller picks the title through this global: 99 for payroll, 100 for payables. With
        // another value title_ keeps its initial empty text.
        const Decimal kind = frame.globals().DECIMALVARIABLE;
        if (kind == Decimal(99))
            title_ = JCSummaryPayrollTitle;
        else if (kind == Decimal(100))
            title_ = JCSummaryPayablesTitle;
        // A payroll posting writes its equipment journal after its own: the summary is of the
        // journal the posting reports describe, not of whichever line is last.
        data::Globals& g = frame.globals();
        // A journal given by the caller wins, even for a payroll posting. The test is for
        // presence, not value, so a given 0 is used as 0 and does not fall through to the choices
        // below.
        if (journal_)
            currentJournal_ = *journal_;
        else if (g.POSTTYPE == PostType::Payroll)
            currentJournal_ = static_cast<std::uint32_t>(g.LATESTJOURNALNO);
        else
            currentJournal_ = lastJournalNo(frame.session());
        // Kept in the module as well, where it outlives this report object.
        postingReportModule().CurrentJournal = static_cast<std::uint32_t>(currentJournal_);
        // The module's text may remain from an earlier payroll run. It has to be cleared before
        // produceContent copies it onto the page.
        if (g.POSTTYPE != PostType::Payroll)
            postingReportModule().PayPeriodString = "";
    }

    void produceContent(PostingReportFrame& frame) override
    {
        report::Report& page = frame.page();
        page.control(ReportTitleControl).setText(title_);
        // Only a payroll timesheet posting shows its pay period; no other posting has one.
        page.control("PAYPERIODSTRING").setText(postingReportModule().PayPeriodString.str());
        // Gathering comes first because the one result supplies both the job lines and the repair
        // failures printed after the totals.
        const JobCostSummary summary = gatherJobCostSummary(frame.session(), currentJournal_);
        printJobs(page, summary);
        for (const std::string& failure : summary.repairFailures) {
            // Fits the message to 100 characters, the size of the control's s100 picture. Each
            // failure gets a line of its own.
            page.control("ERRORMESSAGE").setText(String<100>(failure).str());
            page.print("REPAIRERROR");
        }
    }

    // Puts the title choice back to 0, so a later run does not inherit this one's 99 or 100.
    void closedDown(PostingReportFrame& frame) override { frame.globals().DECIMALVARIABLE = Decimal(0); }

private:
    // The journal of the posting: that of the last line written.
    static std::int64_t lastJournalNo(data::Session& session)
    {
        data::Table<data::GLTRANS>& journal = session.access<data::GLTRANS>();
        // A ledger that cannot be opened or has no rows gives journal 0 instead of an error, as
        // does a failed read of the last row below.
        if (journal.tryOpen() != 0 || journal.records() == 0)
            return 0;
        // Goes by record id, not by the highest journal number: if record 501 belongs to journal
        // 40 and record 502 to journal 38, the answer is 38.
        if (journal.last(data::GLTRANS::KeyRecordID) != 0)
            return 0;
        return journal.rec().JournalNo.toInt();
    }

    static void printJobs(report::Report& page, const JobCostSummary& summary)
    {
        // Printing the jobs also returns their sums. These must be set in the controls before the
        // GRANDTOTALS band is printed, or the band would go out without them.
        const JobCostSummaryTotals grand = printJobCostSummaryJobs(page, summary, "DETAIL");
        setJobCostSummaryTotals(page, "GRANDTOTAL", grand);
        page.print("GRANDTOTALS");
    }

    std::optional<std::int64_t> journal_;
    std::string title_;
    std::int64_t currentJournal_ = 0;
};

} // namespace

PostingStepResult PrintJCSummaryGLPost(data::Session& session, PostingReportOutput* output)
{
    // An empty journal leaves the choice to windowOpened.
    JCSummaryReport report(std::nullopt);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

PostingStepResult PrintJCSummaryGLPost(data::Session& session, PostingReportOutput* output, std::int64_t journal)
{
    // The caller's number is used as given; nothing here checks that the ledger holds such a
    // journal.
    JCSummaryReport report(journal);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
