/*
 * Prints the journals of a job close or re-open as one band per ledger line, then a totals band
 * and, when debit and credit differ, a note. The entry function builds the report object and hands
 * it to the posting report frame, which calls back its overrides for the driver, the layout and
 * the content. The layout creates controls under fixed names, and the printing code fills those
 * same names before it prints a band. Both running totals live in the report object, so the lines
 * have to be printed before the totals band.
 */
#include "cormisc/postingreports/PrintJobClosePosting.h"

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/postingreports/JournalLineColumns.h"
#include "cormisc/postingreports/JournalLineTexts.h"
#include "framework/report/ReportBuilder.h"
#include "runtime/FixedDecimal.h"
#include "runtime/FixedText.h"

#include <cstdint>
#include <string>

namespace corlane::cormisc {

namespace {

// The layout is built with this title. produceContent replaces it with the re-open title before
// anything is printed, so one layout serves both postings.
constexpr const char* JobCloseReportTitle = "General Ledger Summary of Job Close Posting";
constexpr const char* JobReopenReportTitle = "General Ledger Summary of Job Re-Open Posting";
// Shared by the captions and the strings of the detail and totals bands, so that a change here
// keeps them in step.
constexpr int JobCloseReportLineHeight = 170;
// The page: the ten columns take the width of the paper less a quarter inch at each side, as
// the general journal's summary does.
constexpr report::Rect JobCloseReportBody{250, 1500, 8000, 8600};

// The description cut at 50 characters, after "CK#", the check number and "-" when the line
// has a check number.
std::string jobCloseDescriptionText(const data::GLTRANS::Record& line)
{
    // The prefix counts towards the 50 characters, hence the second cut after it is put in front.
    // With check number 1234 the prefix "CK#1234-" takes 8 characters and at most the first 42 of
    // the description remain. A line without a check number keeps all 50.
    std::string text = String<50>(line.Description.str()).str();
    if (!line.CheckNo.empty())
        text = String<50>("CK#" + line.CheckNo.str() + "-" + text).str();
    return text;
}

} // namespace

// The vertical parts depend on one another: the header starts at 500 and is 1000 high, so it ends
// at 1500, where the body begins. The body ends at 10100, which leaves 150 before the footer at
// 10250. Changing one of these figures means checking the others.
report::Report jobCloseReportLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintJobClosePosting").font({"Arial Narrow", 8}).body(JobCloseReportBody);
    builder.pageHeader({JobCloseReportBody.x, 500, JobCloseReportBody.width, 1000});
    addTitleBlock(builder, {JobCloseReportTitle, JobCloseReportBody.width});
    // Measured from the top of the header: 820 plus the line height of 170 ends at 990, just
    // inside the header's 1000.
    const int captions = 820;
    const int height = JobCloseReportLineHeight;
    // Each column starts 20 after the end of the one before: Account ends at 610 and Period starts
    // at 630. The last one ends at 7990, within the body width of 8000.
    builder.caption("Account", {0, captions, 610, height})
        .caption("Period", {630, captions, 310, height})
        .caption("Date", {960, captions, 360, height})
        .caption("Journal", {1340, captions, 820, height})
        .caption("Description", {2180, captions, 2230, height})
        .caption("Cost Disbursement", {4430, captions, 880, height})
        .caption("Quantity", {5330, captions, 670, height}).right()
        .caption("Debit", {6020, captions, 670, height}).right()
        .caption("Credit", {6710, captions, 670, height}).right()
        .caption("Record #", {7400, captions, 590, height}).right();

    // Positions and widths repeat those of the captions, so a column must be moved in both places.
    // printLine looks the controls up by these names, and a renamed control has to be renamed
    // there too.
    builder.detail("DETAIL", height)
        .string("GLT:AccountNumber", {0, 0, 610, height}).picture("s12")
        .string("GLT:FISCALPERIODLABEL", {630, 0, 310, height}).picture("s5")
        .string("GLT:TransDate", {960, 0, 360, height}).picture("d1")
        .string("JOURNALSTRING", {1340, 0, 820, height}).picture("s20")
        .string("DESCRIPTIONSTRING", {2180, 0, 2230, height}).picture("s50")
        .string("GLT:SubsidiaryCode", {4430, 0, 880, height}).picture("s24")
        .string("QUANTITY", {5330, 0, 670, height}).picture("n-15.2b").right()
        .string("MOD:DEBITAMOUNT", {6020, 0, 670, height}).picture("n-15.2b").right()
        .string("MOD:CREDITAMOUNT", {6710, 0, 670, height}).picture("n-15.2b").right()
        .string("GLT:RecordID", {7400, 0, 590, height}).picture("n13").right();

    // The rule runs from 6020 to 7380, from the left edge of the debit column to the right edge of
    // the credit column.
    builder.detail("TOTALS", 300)
        .line("TOTALRULE", {6020, 20, 1360, 0})
        .string("MOD:DEBITTOTAL", {6020, 60, 670, height}).picture("n-15.2").right().bold()
        .string("MOD:CREDITTOTAL", {6710, 60, 670, height}).picture("n-15.2").right().bold();

    builder.detail("OUTOFBALANCE", 500)
        .caption("NOTE:", {0, 60, 600, height}).bold()
        .caption("This posting is out of balance.  If you believe you have", {650, 60, 5000, height})
        .caption("received this message in error, please click the 'Undo' button.", {650, 240, 5000, height});

    // The default parts of the footer are kept except for the user, which is left out, and the
    // confirmation, which is asked for.
    addPageFooter(builder, {JobCloseReportBody.x, 10250, JobCloseReportBody.width, 400},
                  {.user = false, .confirmation = true});
    return builder.build();
}

namespace {

// Lives for one run of the frame. The driver only paces the report; the ledger lines are read by
// printJournal itself.
class JobClosePostingReport : public PostingReport {
public:
    explicit JobClosePostingReport(const RunJournals& journals) : journals_(journals) {}

    std::string procedureName() const override { return "PrintJobClosePosting"; }

    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::SYSTEMS>().manager();
    }

    report::Report layout() override { return jobCloseReportLayout(); }

    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return 1;
    }

    // The company's own setting decides, also for a run started with Preview.
    bool previews(data::Session& session) const override
    {
        return session.rec<data::SYSTEMS>().PreviewPostingReports != 0;
    }

    // The totals start from zero on every call, so content produced again would not add to an
    // earlier sum. With no journal numbers the totals band is still printed, with zeros, and the
    // note is not.
    void produceContent(PostingReportFrame& frame) override
    {
        report::Report& page = frame.page();
        if (frame.globals().POSTTYPE == PostType::JobReopen)
            page.control(ReportTitleControl).setText(JobReopenReportTitle);
        debitTotal_ = Decimal(0);
        creditTotal_ = Decimal(0);
        printJournal(frame);
        page.control("MOD:DEBITTOTAL").setValue(debitTotal_);
        page.control("MOD:CREDITTOTAL").setValue(creditTotal_);
        page.print("TOTALS");
        // An exact decimal comparison without tolerance: 100.00 against 99.99 prints the note.
        if (Decimal(debitTotal_) != Decimal(creditTotal_))
            page.print("OUTOFBALANCE");
    }

private:
    // Journals come in the order in which the numbers are held, and a number held twice would be
    // printed and added twice.
    void printJournal(PostingReportFrame& frame)
    {
        data::Table<data::GLTRANS>& journal = frame.session().access<data::GLTRANS>();
        data::GLTRANS::Record& line = journal.rec();
        if (journal.tryOpen() != 0)
            return;
        for (const std::int64_t journalNo : journals_.numbers) {
            // The record is also the read buffer, so it still holds the last row read. It is
            // cleared so that only the journal number set next decides where the reading starts.
            journal.clear();
            line.JournalNo = Decimal(journalNo);
            // A journal that cannot be positioned on is passed over, and the remaining ones are
            // still printed.
            if (journal.set(data::GLTRANS::KeyJournalNo) != 0)
                continue;
            // Reading by key runs on into the next journal, so the number is checked after each
            // read: for journal 120 the first row of 121 ends the loop unprinted.
            while (journal.tryNext() == 0 && line.JournalNo.toInt() == journalNo)
                printLine(frame, line);
        }
    }

    void printLine(PostingReportFrame& frame, const data::GLTRANS::Record& line)
    {
        // Both totals are handed over here and changed nowhere else between their reset and the
        // totals band, so this has to be called exactly once per printed line.
        const auto [debit, credit, quantity] = journalLineColumns(line, debitTotal_, creditTotal_);
        report::Report& page = frame.page();
        page.control("GLT:AccountNumber").setText(line.AccountNumber.str());
        page.control("GLT:FISCALPERIODLABEL").setText(line.FiscalPeriodLabel.str());
        page.control("GLT:TransDate").setValue(Decimal(line.TransDate));
        page.control("JOURNALSTRING").setText(journalLineText(line));
        page.control("DESCRIPTIONSTRING").setText(jobCloseDescriptionText(line));
        page.control("GLT:SubsidiaryCode").setText(line.SubsidiaryCode.str());
        page.control("QUANTITY").setValue(quantity);
        page.control("MOD:DEBITAMOUNT").setValue(debit);
        page.control("MOD:CREDITAMOUNT").setValue(credit);
        page.control("GLT:RecordID").setValue(Decimal(line.RecordID));
        page.print("DETAIL");
    }

    // Refers to the caller's object, which has to outlive the run of the frame.
    const RunJournals& journals_;
    // MOD:DEBITTOTAL and MOD:CREDITTOTAL of this run of the report.
    FixedDecimal<15, 2> debitTotal_;
    FixedDecimal<15, 2> creditTotal_;
};

} // namespace

PostingStepResult PrintJobClosePosting(data::Session& session, PostingReportOutput* output, const RunJournals& journals)
{
    JobClosePostingReport report(journals);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
