/*
 * Prints the ledger lines that are posted but not yet reported, and marks each one as reported
 * once it has printed. The Posted field of GLTRANS thus works as a queue: collectLines reads what
 * is waiting, orderLines sorts it, and printLine fetches each line again, prints it, adds it to
 * the totals and takes it out of the queue. GLLIMITS only drives the frame and supplies no line.
 * REPORTFILTER can ask for another order, for one run.
 */
#include "cormisc/postingreports/PrintGLPosting.h"

#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"

#include "cordata/Session.h"
#include "cordata/tables/GLLIMITS.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/postingreports/JournalLineColumns.h"
#include "cormisc/postingreports/JournalLineTexts.h"
#include "framework/report/ReportBuilder.h"
#include "runtime/FixedDecimal.h"
#include "runtime/FixedText.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

constexpr const char* GLPostingTitle = "General Ledger Summary of General Journal Posting";
// The value of REPORTFILTER that asks for record-id order. It is compared as a whole, so whoever
// sets it must use exactly this text.
constexpr const char* GLWizardOrder = "wizard job stuff";
// The two states of GLTRANS.Posted used here: collectLines looks for 2, and printLine turns it
// into 1.
constexpr std::uint8_t GLLinePostedNotReported = 2;
constexpr std::uint8_t GLLineReported = 1;

// The page: the summary's eleven columns take the width of the paper less a quarter inch at
// each side. The description column is wider when the line has no check number to show.
constexpr report::Rect GLPostingBody{250, 1500, 8000, 8600};
// From 2180 the normal width ends at 3820, just short of the check number at 3840. The wide one
// ends at 4330, where the check column ends, and so stays clear of the next column at 4350.
constexpr int GLDescriptionLeft = 2180;
constexpr int GLDescriptionWidth = 1640;
constexpr int GLDescriptionWidthWithoutCheck = 2150;
constexpr int GLPostingLineHeight = 170;

// One line to print, in the work queue.
struct GLPostingLine {
    // recordId alone finds the line again. The other three are its sort key, copied here because
    // the table's record changes with every row read.
    String<3> journalId;
    std::int64_t journalNo = 0;
    Decimal lineNo;
    std::int32_t recordId = 0;
};

} // namespace

report::Report glPostingLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintGLPosting").font({"Arial Narrow", 8}).body(GLPostingBody);
    builder.pageHeader({GLPostingBody.x, 500, GLPostingBody.width, 1000});
    addTitleBlock(builder, {GLPostingTitle, GLPostingBody.width});
    // The captions end at 820 + 170 = 990, inside the page header's height of 1000.
    const int captions = 820;
    const int height = GLPostingLineHeight;
    builder.caption("Account", {0, captions, 610, height})
        .caption("Period", {630, captions, 310, height})
        .caption("Date", {960, captions, 360, height})
        .caption("Journal", {1340, captions, 820, height})
        .caption("Description", {GLDescriptionLeft, captions, GLDescriptionWidth, height})
        .caption("Check #", {3840, captions, 490, height})
        .caption("Cost Disbursement", {4350, captions, 960, height})
        .caption("Quantity", {5330, captions, 670, height}).right()
        .caption("Debit ", {6020, captions, 670, height}).right()
        .caption("Credit", {6710, captions, 670, height}).right()
        .caption("Record#", {7400, captions, 590, height}).right();

    // Every column repeats the left edge and width of its caption above, so a column must be moved
    // or resized in both places. printLine sets the controls by these names.
    builder.detail("DETAIL", height)
        .string("GLT:AccountNumber", {0, 0, 610, height}).picture("s12")
        .string("GLT:FISCALPERIODLABEL", {630, 0, 310, height}).picture("s5")
        .string("GLT:TransDate", {960, 0, 360, height}).picture("d1")
        .string("JOURNALSTRING", {1340, 0, 820, height}).picture("s20")
        .string("DESCRIPTIONSTRING", {GLDescriptionLeft, 0, GLDescriptionWidth, height}).picture("s50")
        .string("GLT:CheckNo", {3840, 0, 490, height}).picture("s15")
        .string("SUBSIDIARY", {4350, 0, 960, height}).picture("s20")
        .string("SUBSIDIARYQUANTITY", {5330, 0, 670, height}).picture("n-15.2b").right()
        .string("MOD:DEBITAMOUNT", {6020, 0, 670, height}).picture("n-15.2b").right()
        .string("MOD:CREDITAMOUNT", {6710, 0, 670, height}).picture("n-15.2b").right()
        .string("GLT:RecordID", {7400, 0, 590, height}).picture("n_13").right();

    // The rule runs from 6020 to 7380, from the left edge of the debit column to the right edge of
    // the credit column at 6710 + 670.
    builder.detail("TOTALS", 300)
        .line("TOTALRULE", {6020, 20, 1360, 0})
        .string("MOD:DEBITTOTAL", {6020, 60, 670, height}).picture("n-15.2").right().bold()
        .string("MOD:CREDITTOTAL", {6710, 60, 670, height}).picture("n-15.2").right().bold();

    builder.detail("OUTOFBALANCE", 500)
        .caption("NOTE:", {0, 60, 600, height}).bold()
        .caption("This posting is out of balance.  If you believe you have", {650, 60, 5000, height})
        .caption("received this message in error, please click the 'Undo' button.", {650, 240, 5000, height});

    addPageFooter(builder, {GLPostingBody.x, 10250, GLPostingBody.width, 400});
    return builder.build();
}

namespace {

class GLPostingReport : public PostingReport {
public:
    std::string procedureName() const override { return "PrintGLPosting"; }

    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::GLLIMITS>().manager();
    }

    // A company without saved general-ledger limits (every new one) still gets the report of
    // its posting: the frame lends GLLIMITS a row for the run.
    bool addsDriverRow() const override { return true; }

    report::Report layout() override { return glPostingLayout(); }

    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return 1;
    }

    void produceContent(PostingReportFrame& frame) override
    {
        // The totals are members that grow line by line, so they must be back at zero before the
        // first line prints.
        debitTotal_ = Decimal(0);
        creditTotal_ = Decimal(0);
        // The whole queue is read before anything prints. printLine uses the same table and
        // changes Posted, the field the walk is keyed on, so printing during the walk would
        // disturb its position.
        std::vector<GLPostingLine> lines = collectLines(frame.session());
        orderLines(frame.globals(), lines);
        for (const GLPostingLine& wanted : lines)
            printLine(frame, wanted);
        report::Report& page = frame.page();
        page.control("MOD:DEBITTOTAL").setValue(debitTotal_);
        page.control("MOD:CREDITTOTAL").setValue(creditTotal_);
        page.print("TOTALS");
        // The comparison is exact, without a tolerance: 100.00 against 99.99 prints the note. With
        // no lines both totals are zero, and TOTALS prints without it.
        if (Decimal(debitTotal_) != Decimal(creditTotal_))
            page.print("OUTOFBALANCE");
    }

    Message emptyReportMessage(PostingReportFrame& frame) override
    {
        // Only a preview has its own wording; otherwise the message of the base class stands.
        if (!frame.previewing())
            return PostingReport::emptyReportMessage(frame);
        Message message;
        message.text = "There is nothing to Post to the G/L";
        message.caption = "Nothing to Print...";
        message.icon = MessageIcon::Information;
        message.buttons = "&Ok";
        return message;
    }

private:
    // The lines the posting wrote and no report has listed yet.
    static std::vector<GLPostingLine> collectLines(data::Session& session)
    {
        std::vector<GLPostingLine> lines;
        data::Table<data::GLTRANS>& journal = session.access<data::GLTRANS>();
        // This is the table's own record and serves two ends: it carries the value to search for
        // into set, and it then shows each row that tryNext reads.
        data::GLTRANS::Record& line = journal.rec();
        if (journal.tryOpen() != 0)
            return lines;
        journal.clear();
        line.Posted = GLLinePostedNotReported;
        // Posted must hold 2 before this call, which positions the walk on that key value. Equal
        // values stand together in the key, so the loop can stop at the first row with another
        // one.
        if (journal.set(data::GLTRANS::KeyPosted) != 0)
            return lines;
        while (journal.tryNext() == 0 && line.Posted == GLLinePostedNotReported)
            lines.push_back({line.JournalID, line.JournalNo.toInt(), line.LineNo, line.RecordID});
        return lines;
    }

    static void orderLines(data::Globals& globals, std::vector<GLPostingLine>& lines)
    {
        if (globals.REPORTFILTER == GLWizardOrder) {
            // The request is used up here, so that the next report falls back to journal order
            // unless it is asked for again.
            globals.REPORTFILTER = "";
            std::stable_sort(lines.begin(), lines.end(),
                             [](const GLPostingLine& a, const GLPostingLine& b) { return a.recordId < b.recordId; });
            return;
        }
        std::stable_sort(lines.begin(), lines.end(), [](const GLPostingLine& a, const GLPostingLine& b) {
            if (a.journalId != b.journalId)
                return a.journalId < b.journalId;
            if (a.journalNo != b.journalNo)
                return a.journalNo < b.journalNo;
            return a.lineNo < b.lineNo;
        });
    }

    void printLine(PostingReportFrame& frame, const GLPostingLine& wanted)
    {
        data::Table<data::GLTRANS>& journal = frame.session().access<data::GLTRANS>();
        data::GLTRANS::Record& line = journal.rec();
        journal.clear();
        line.RecordID = wanted.recordId;
        // A line that is gone since it was collected is skipped before the totals are touched, so
        // they cover printed lines only.
        if (journal.tryFetch(data::GLTRANS::KeyRecordID) != 0)
            return;

        // Both totals are handed in to be added to; nothing else in this class changes them
        // between the reset and the TOTALS band.
        const auto [debit, credit, quantity] = journalLineColumns(line, debitTotal_, creditTotal_);
        report::Report& page = frame.page();
        page.control("GLT:AccountNumber").setText(line.AccountNumber.str());
        page.control("GLT:FISCALPERIODLABEL").setText(line.FiscalPeriodLabel.str());
        page.control("GLT:TransDate").setValue(Decimal(line.TransDate));
        page.control("JOURNALSTRING").setText(journalLineText(line));
        page.control("DESCRIPTIONSTRING").setText(String<60>(" " + line.Description.str()).str());
        page.control("GLT:CheckNo").setText(line.CheckNo.str());
        page.control("SUBSIDIARY").setText(subsidiaryLineText(line));
        page.control("SUBSIDIARYQUANTITY").setValue(quantity);
        page.control("MOD:DEBITAMOUNT").setValue(debit);
        page.control("MOD:CREDITAMOUNT").setValue(credit);
        page.control("GLT:RecordID").setValue(Decimal(line.RecordID));
        // The control keeps its size from one line to the next, so the width is set for every
        // line. Otherwise a line with a check number that follows one without would print its
        // description across the check column.
        report::ReportControl& description = page.control("DESCRIPTIONSTRING");
        report::Rect place = description.rect();
        place.width = line.CheckNo.empty() ? GLDescriptionWidthWithoutCheck : GLDescriptionWidth;
        description.setRect(place);
        // Printing comes before the marking below. The other way round, a line could be marked as
        // reported and yet be missing from the report.
        page.print("DETAIL");

        // Reported; a line that cannot be marked is listed again by the next report.
        line.Posted = GLLineReported;
        journal.tryUpdate();
    }

    // MOD:DEBITTOTAL and MOD:CREDITTOTAL of this run of the report.
    FixedDecimal<15, 2> debitTotal_;
    FixedDecimal<15, 2> creditTotal_;
};

} // namespace

// The totals live for one call, but the marks in GLTRANS and the emptied REPORTFILTER outlast it.
// A second call with no new posting finds only lines that could not be marked, and with none of
// those it prints just the zero totals.
PostingStepResult PrintGLPosting(data::Session& session, PostingReportOutput* output)
{
    GLPostingReport report;
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
