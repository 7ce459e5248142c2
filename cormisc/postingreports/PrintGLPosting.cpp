#include "cormisc/postingreports/PrintGLPosting.h"

#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"

#include "cordata/Session.h"
#include "cordata/tables/GLLIMITS.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/postingreports/JournalLineColumns.h"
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
constexpr const char* GLWizardOrder = "wizard job stuff";
constexpr std::uint8_t GLLinePostedNotReported = 2;
constexpr std::uint8_t GLLineReported = 1;

// The description column: wider when the line has no check number to show.
constexpr int GLDescriptionLeft = 2040;
constexpr int GLDescriptionWidth = 1640;
constexpr int GLDescriptionWidthWithoutCheck = 2150;
constexpr int GLPostingLineHeight = 170;

// One line to print, in the work queue.
struct GLPostingLine {
    String<3> journalId;
    std::int64_t journalNo = 0;
    Decimal lineNo;
    std::int32_t recordId = 0;
};

report::Report glPostingLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintGLPosting").font({"Arial Narrow", 8}).body({500, 1500, 7500, 8600});
    builder.pageHeader({500, 500, 7500, 1000});
    addTitleBlock(builder, {GLPostingTitle});
    const int captions = 820;
    builder.caption("Account", {0, captions, 600, GLPostingLineHeight})
        .caption("Period", {610, captions, 280, GLPostingLineHeight})
        .caption("Date", {900, captions, 420, GLPostingLineHeight})
        .caption("Journal", {1330, captions, 700, GLPostingLineHeight})
        .caption("Description", {GLDescriptionLeft, captions, GLDescriptionWidth, GLPostingLineHeight})
        .caption("Check #", {3690, captions, 500, GLPostingLineHeight})
        .caption("Cost Disbursement", {4200, captions, 900, GLPostingLineHeight})
        .caption("Quantity", {5110, captions, 600, GLPostingLineHeight}).right()
        .caption("Debit ", {5720, captions, 650, GLPostingLineHeight}).right()
        .caption("Credit", {6380, captions, 650, GLPostingLineHeight}).right()
        .caption("Record#", {7040, captions, 460, GLPostingLineHeight}).right();

    builder.detail("DETAIL", GLPostingLineHeight)
        .string("GLT:AccountNumber", {0, 0, 600, GLPostingLineHeight}).picture("s12")
        .string("GLT:FISCALPERIODLABEL", {610, 0, 280, GLPostingLineHeight}).picture("s5")
        .string("GLT:TransDate", {900, 0, 420, GLPostingLineHeight}).picture("d1")
        .string("JOURNALSTRING", {1330, 0, 700, GLPostingLineHeight}).picture("s20")
        .string("DESCRIPTIONSTRING", {GLDescriptionLeft, 0, GLDescriptionWidth, GLPostingLineHeight}).picture("s50")
        .string("GLT:CheckNo", {3690, 0, 500, GLPostingLineHeight}).picture("s15")
        .string("SUBSIDIARY", {4200, 0, 900, GLPostingLineHeight}).picture("s20")
        .string("SUBSIDIARYQUANTITY", {5110, 0, 600, GLPostingLineHeight}).picture("n-15.2b").right()
        .string("MOD:DEBITAMOUNT", {5720, 0, 650, GLPostingLineHeight}).picture("n-15.2b").right()
        .string("MOD:CREDITAMOUNT", {6380, 0, 650, GLPostingLineHeight}).picture("n-15.2b").right()
        .string("GLT:RecordID", {7040, 0, 460, GLPostingLineHeight}).picture("n13").right();

    builder.detail("TOTALS", 300)
        .line("TOTALRULE", {5720, 20, 1310, 0})
        .string("MOD:DEBITTOTAL", {5720, 60, 650, GLPostingLineHeight}).picture("n-15.2").right().bold()
        .string("MOD:CREDITTOTAL", {6380, 60, 650, GLPostingLineHeight}).picture("n-15.2").right().bold();

    builder.detail("OUTOFBALANCE", 500)
        .caption("NOTE:", {0, 60, 600, GLPostingLineHeight}).bold()
        .caption("This posting is out of balance.  If you believe you have", {650, 60, 5000, GLPostingLineHeight})
        .caption("received this message in error, please click the 'Undo' button.", {650, 240, 5000, GLPostingLineHeight});

    addPageFooter(builder, {500, 10250, 7500, 400});
    return builder.build();
}

// "J 100 200L CO1", "E D9 .R", "None", cut at 20 characters.
std::string subsidiaryText(const data::GLTRANS::Record& line)
{
    std::string text;
    if (line.SubsidiaryID == "J")
        text = "J " + line.JobID.str() + " " + line.CostCode.str() + line.CostType.str() + line.GroupCode.str() + " " +
               line.ChangeOrder.str();
    else if (line.SubsidiaryID == "E")
        text = "E " + line.EquipmentID.str() + " " + line.CostCategory.str();
    else
        text = "None";
    return String<20>(text).str();
}

// "XY 1042-3": the journal id, the journal number and the line number.
std::string journalText(const data::GLTRANS::Record& line)
{
    return String<20>(line.JournalID.str() + " " + std::to_string(line.JournalNo.toInt()) + "-" +
                      std::to_string(line.LineNo.toInt()))
        .str();
}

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
        debitTotal_ = Decimal(0);
        creditTotal_ = Decimal(0);
        std::vector<GLPostingLine> lines = collectLines(frame.session());
        orderLines(frame.globals(), lines);
        for (const GLPostingLine& wanted : lines)
            printLine(frame, wanted);
        report::Report& page = frame.page();
        page.control("MOD:DEBITTOTAL").setValue(debitTotal_);
        page.control("MOD:CREDITTOTAL").setValue(creditTotal_);
        page.print("TOTALS");
        if (Decimal(debitTotal_) != Decimal(creditTotal_))
            page.print("OUTOFBALANCE");
    }

    Message emptyReportMessage(PostingReportFrame& frame) override
    {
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
        data::GLTRANS::Record& line = journal.rec();
        if (journal.tryOpen() != 0)
            return lines;
        journal.clear();
        line.Posted = GLLinePostedNotReported;
        if (journal.set(data::GLTRANS::KeyPosted) != 0)
            return lines;
        while (journal.tryNext() == 0 && line.Posted == GLLinePostedNotReported)
            lines.push_back({line.JournalID, line.JournalNo.toInt(), line.LineNo, line.RecordID});
        return lines;
    }

    static void orderLines(data::Globals& globals, std::vector<GLPostingLine>& lines)
    {
        if (globals.REPORTFILTER == GLWizardOrder) {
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
        if (journal.tryFetch(data::GLTRANS::KeyRecordID) != 0)
            return;

        const auto [debit, credit, quantity] = journalLineColumns(line, debitTotal_, creditTotal_);
        report::Report& page = frame.page();
        page.control("GLT:AccountNumber").setText(line.AccountNumber.str());
        page.control("GLT:FISCALPERIODLABEL").setText(line.FiscalPeriodLabel.str());
        page.control("GLT:TransDate").setValue(Decimal(line.TransDate));
        page.control("JOURNALSTRING").setText(journalText(line));
        page.control("DESCRIPTIONSTRING").setText(String<60>(" " + line.Description.str()).str());
        page.control("GLT:CheckNo").setText(line.CheckNo.str());
        page.control("SUBSIDIARY").setText(subsidiaryText(line));
        page.control("SUBSIDIARYQUANTITY").setValue(quantity);
        page.control("MOD:DEBITAMOUNT").setValue(debit);
        page.control("MOD:CREDITAMOUNT").setValue(credit);
        page.control("GLT:RecordID").setValue(Decimal(line.RecordID));
        report::ReportControl& description = page.control("DESCRIPTIONSTRING");
        report::Rect place = description.rect();
        place.width = line.CheckNo.empty() ? GLDescriptionWidthWithoutCheck : GLDescriptionWidth;
        description.setRect(place);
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

PostingStepResult PrintGLPosting(data::Session& session, PostingReportOutput* output)
{
    GLPostingReport report;
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
