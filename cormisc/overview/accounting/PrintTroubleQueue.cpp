/*
 * Prints the suspect transactions held in the module's TroubleQueue, one detail line per entry,
 * under a heading for the kind of scan. The Columns table drives both the headings and the detail
 * controls, and produceContent fills those controls by the same names. start asks whether cleared
 * entries belong on the report and keeps the answer for produceContent, so it has to run first.
 * The queue is only read, through a reference that must stay valid for the run.
 */
#include "cormisc/overview/accounting/PrintTroubleQueue.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLLIMITS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/overview/accounting/AccountingOverviewModule.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PrimaryFileNote.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <filesystem>
#include <string>

namespace corlane::cormisc {

namespace print_trouble_queue_detail {

constexpr report::Rect TroubleQueueBody{300, 1700, 7900, 7900};
inline const PostingPreviewButton GeneratePdfButton{"?GeneratePDF", "Generate PDF File", "pdf.ico"};

// `control` is the name produceContent fills the value by. The position and `right` serve the
// heading and the value alike, which keeps the two in line.
struct Column {
    const char* caption;
    const char* control;
    int x;
    int width;
    const char* picture;
    bool right;
};

// An empty caption marks a column that shares the heading to its left: the journal's number and
// line stand under Journal ID/No/Line. The last column ends at 7500 + 400 = 7900, the full body
// width.
constexpr Column Columns[] = {
    {"Status", "TRANSSTATUS", 0, 700, "@s12", false},
    {"Type", "TROUBLETYPE", 700, 350, "@n3", true},
    {"Record #", "TRANSRECORDID", 1100, 700, "@n_13", true},
    {"GL Account", "TRANSACCOUNT", 1900, 800, "@s12", false},
    {"Amount", "TRANSAMOUNT", 2700, 1000, "@n-19.2", true},
    {"Trans Date", "TRANSDATE", 3800, 650, "@d1", true},
    {"Fiscal Period", "TRANSFP", 4500, 350, "@n_6", true},
    {"", "TRANSFPLABEL", 4900, 400, "@s8", false},
    {"Subsidiary", "TRANSSUBSIDIARY", 5350, 1500, "@s24", false},
    {"Journal ID/No/Line", "TRANSJOURNALID", 6900, 250, "@s3", false},
    {"", "TRANSJOURNALNO", 7150, 400, "@n_6", true},
    {"", "TRANSLINENO", 7500, 400, "@n_6", true},
};

report::Report troubleQueueLayout()
{
    report::ReportBuilder builder;
    builder.jobName(PrintTroubleQueueName).font({"Arial Narrow", 8}).body(TroubleQueueBody);
    builder.pageHeader({TroubleQueueBody.x, 400, TroubleQueueBody.width, 1250});
    builder.string("REPORTRUNDATE", {0, 0, 1200, 170}).picture("@d1");
    builder.string("REPORTRUNTIME", {0, 180, 1200, 170}).picture("@t4");
    builder.caption("Suspect Transaction Report", {1500, 0, 4900, 250}).center().fontSize(12).bold();
    builder.string("HEADING", {1500, 270, 4900, 200}).picture("@s60").center();
    builder.string("SYS:COMPANYNAME", {1500, 500, 4900, 200}).picture("@s40").center();
    builder.line("", {0, 950, TroubleQueueBody.width, 0});
    for (const Column& column : Columns)
        if (*column.caption != '\0') {
            // Headings get 300 more than their column, which gives room to texts longer than the
            // values: Fiscal Period has 650 over a column of 350.
            builder.caption(column.caption, {column.x, 1000, column.width + 300, 170});
            if (column.right)
                builder.right();
        }
    builder.detail("DETAIL", 180);
    for (const Column& column : Columns) {
        builder.string(column.control, {column.x, 0, column.width, 170}).picture(column.picture);
        if (column.right)
            builder.right();
    }
    builder.pageFooter({TroubleQueueBody.x, 9700, TroubleQueueBody.width, 1000});
    builder.box("", {0, 0, 6000, 650});
    builder.caption("Legend of Problem Types", {50, 10, 3000, 170}).bold();
    // The legend explains the numbers printed in the Type column. Its lines stand 150 apart, type
    // 1 at 160 and type 2 at 310; a further problem type needs another turn here and room in the
    // footer.
    for (int type = 1; type <= 4; ++type) {
        builder.caption(std::to_string(type), {100, 10 + type * 150, 200, 150});
        builder.caption(suspectTypeLegend(type), {350, 10 + type * 150, 5500, 150});
    }
    builder.caption("Page:", {6500, 10, 400, 170});
    builder.pageNumber("PAGENUMBER", {6900, 10, 500, 170});
    builder.string("REPORTFOOTERMESSAGE", {0, 750, TroubleQueueBody.width, 170}).picture("@s100").center();
    return builder.build();
}

// A mark other than 0 and 1 reads as Cleared, so a new mark value needs a case of its own here.
const char* statusText(int mark)
{
    if (mark == 0)
        return "Outstanding";
    if (mark == 1)
        return "Marked";
    return "Cleared";
}

class TroubleQueueReport : public PostingReport {
public:
    explicit TroubleQueueReport(const AccountingOverviewModule& module) : module_(module) {}

    std::string procedureName() const override { return PrintTroubleQueueName; }
    // The limits table only paces the report; the frame gives it a row while it holds none, so
    // that the list prints once whatever it holds.
    data::TableManager& driver(data::Session& session) override { return session.access<data::GLLIMITS>().manager(); }
    bool addsDriverRow() const override { return true; }
    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return std::nullopt;
    }
    bool previews(data::Session& session) const override { return session.globals().GLO_PRINTPREVIEW != 0; }
    std::vector<PostingPreviewButton> previewButtons() const override { return {GeneratePdfButton, EmailReportButton}; }

    void start(PostingReportFrame& frame) override
    {
        Message question;
        question.text = "Do you wish to include CLEARED suspect transactions on the report?";
        question.caption = "Include Cleared Transactions";
        question.icon = MessageIcon::Question;
        question.buttons = "&Yes|&No";
        question.escapeButton = 2;
        // Only the first button includes cleared entries; No and Escape both give 2 and leave them
        // out.
        includeCleared_ = frame.session().context().messages().ask(question) == 1;
        data::Globals& globals = frame.globals();
        globals.PDFFILENAME = (std::filesystem::path(corlane::clip(globals.PDFPATH.str())) / SuspectTransactionsPdf).string();
    }

    report::Report layout() override { return troubleQueueLayout(); }

    void produceContent(PostingReportFrame& frame) override
    {
        report::Report& page = frame.page();
        page.control("HEADING").setText(troubleScanHeading(module_.SuspectScanKind));
        // The company name comes from whatever SYSTEMS record the session's buffer holds; nothing
        // here reads the table.
        page.control("SYS:COMPANYNAME").setText(frame.session().rec<data::SYSTEMS>().CompanyName.str());
        for (const SuspectTransaction& entry : module_.TroubleQueue) {
            // Mark 2 is the cleared state. When this skips the whole queue, no detail line is
            // printed at all.
            if (!includeCleared_ && entry.mark == 2)
                continue;
            // The same controls serve each entry in turn, so all of them are set anew before
            // print; one left out could show the previous entry's value.
            page.control("TRANSSTATUS").setText(statusText(entry.mark));
            page.control("TROUBLETYPE").setValue(Decimal(entry.type));
            page.control("TRANSRECORDID").setValue(Decimal(entry.recordId));
            page.control("TRANSACCOUNT").setText(entry.account);
            page.control("TRANSAMOUNT").setValue(entry.amount);
            // The date goes in as a plain number, and the control's @d1 picture shows it as a
            // date.
            page.control("TRANSDATE").setValue(Decimal(entry.date));
            page.control("TRANSFP").setValue(Decimal(entry.fiscalPeriod));
            page.control("TRANSFPLABEL").setText(entry.periodLabel);
            page.control("TRANSSUBSIDIARY").setText(entry.subsidiary);
            page.control("TRANSJOURNALID").setText(entry.journalId);
            page.control("TRANSJOURNALNO").setValue(Decimal(entry.journalNo));
            page.control("TRANSLINENO").setValue(Decimal(entry.lineNo));
            page.print("DETAIL");
        }
    }

    Message emptyReportMessage(PostingReportFrame& frame) override
    {
        (void)frame;
        Message message;
        // The note is given the size of the whole queue, cleared entries included: with 3 cleared
        // entries left out, it still gets 3, not 0.
        message.text = primaryFileNote(static_cast<std::int64_t>(module_.TroubleQueue.size()));
        message.caption = NothingToPrintCaption;
        message.icon = MessageIcon::Exclamation;
        return message;
    }

private:
    const AccountingOverviewModule& module_;
    bool includeCleared_ = true;
};

} // namespace print_trouble_queue_detail

// The letters are case-sensitive, and an unknown scan kind gives an empty heading rather than an
// error. The results are string literals, so callers may keep the pointer.
const char* troubleScanHeading(char scanKind)
{
    switch (scanKind) {
    case 'J':
        return "- Job Cost Trouble Scan";
    case 'P':
        return "- Accounts Payable Trouble Scan";
    case 'R':
        return "- Accounts Receivable Trouble Scan";
    default:
        return "";
    }
}

PostingStepResult PrintTroubleQueue(data::Session& session, const AccountingOverviewModule& module,
                                    PostingReportOutput* output)
{
    // The report keeps the user's answer about cleared entries, so each run makes a fresh one,
    // declared before the frame that works on it.
    print_trouble_queue_detail::TroubleQueueReport report(module);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
