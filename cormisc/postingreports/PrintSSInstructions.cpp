/*
 * Builds and prints one page of fixed instruction text through the posting report frame. The text
 * lives in a list of lines, the layout has one flush band and one indented band, and the report
 * class joins the two: for the driver row it walks the list, puts each line into the control of
 * the matching band and prints that band. The other overrides turn off the parts of the frame that
 * a posting's own reports use, such as the PDF digit and the e-mail request.
 */
#include "cormisc/postingreports/PrintSSInstructions.h"

#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PrimaryFileNote.h"

#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "framework/report/ReportBuilder.h"

namespace corlane::cormisc {

namespace {

constexpr const char* InstructionBand = "DETAIL";
constexpr const char* IndentedBand = "INDENTED";
constexpr const char* InstructionControl = "INSTRUCTION";
constexpr const char* IndentedControl = "INDENTEDINSTRUCTION";
constexpr int InstructionLineHeight = 200;
constexpr int IndentWidth = 125; // an eighth of an inch

} // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. The order of the entries is the printing order, and the text is broken by hand:
// each entry fills one band of fixed height, so a longer sentence needs another entry.
const std::vector<SSInstructionLine>& ssInstructionLines()
{
    static const std::vector<SSInstructionLine> lines{
        {false, "Important Notice"},
        {false, "The list generated during Timesheet Posting only includes employees "},
        {false, "for whom timesheets are currently being posted.  For a comprehensive "},
        {false, "list of all employees in need of correction, follow these steps:"},
        {false, "1. Select Reports>Quarter End Reports from the Payroll menu."},
        {false, "2. On the limit screen, select the \"Federal Quarter End Report\" "},
        {true, "report, select the appropriate quarter, and check the box titled"},
        {true, "\"Warn of Social Security Variance.\""},
        {false, "3. Print the report.  The second report printed will be titled \"FICA "},
        {true, "End-of-Quarter Report.\" The last column on that report will show"},
        {true, "any Social Security withholding discrepancies."},
    };
    return lines;
}

report::Report ssInstructionsLayout()
{
    report::ReportBuilder builder;
    // The areas are stacked without overlap: the header ends at 500 + 700 = 1200, the body runs
    // from 1250 to 10250 and the footer starts at 10300. Eleven lines of 200 take 2200 of the
    // body's 9000, so the text stays on one page.
    builder.jobName("PrintSSInstructions").font({"Arial", 10}).body({500, 1250, 7500, 9000});
    builder.pageHeader({500, 500, 7500, 700});
    addTitleBlock(builder, {"Instructions for Determining Social Security Variances", 7500, false});
    builder.detail(InstructionBand, InstructionLineHeight)
        .text(InstructionControl, {0, 0, 7500, InstructionLineHeight});
    // The indented control starts 125 further right and is 125 narrower (7375), so both kinds of
    // line end at 7500.
    builder.detail(IndentedBand, InstructionLineHeight)
        .text(IndentedControl, {IndentWidth, 0, 7500 - IndentWidth, InstructionLineHeight});
    addPageFooter(builder, {500, 10300, 7500, 400});
    return builder.build();
}

namespace {

class SSInstructionsReport : public PostingReport {
public:
    std::string procedureName() const override { return "PrintSSInstructions"; }

    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::SYSTEMS>().manager();
    }

    report::Report layout() override { return ssInstructionsLayout(); }

    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return std::nullopt;
    }

    bool previews(data::Session& session) const override
    {
        (void)session;
        return true;
    }

    bool takesUserReportFont() const override { return false; }
    bool clearsEmailRequest() const override { return false; }

    void printDriverRow(PostingReportFrame& frame) override
    {
        report::Report& page = frame.page();
        // Both bands reuse a single control for all their lines, so the text must be set before
        // each print. The same flag picks the control and the band; they have to agree, or a band
        // would print without its new text.
        for (const SSInstructionLine& line : ssInstructionLines()) {
            page.control(line.indented ? IndentedControl : InstructionControl).setText(line.text);
            page.print(line.indented ? IndentedBand : InstructionBand);
        }
    }

    std::vector<PostingPreviewButton> previewButtons() const override { return {}; }

    Message emptyReportMessage(PostingReportFrame& frame) override
    {
        (void)frame;
        Message message;
        message.text = "There is nothing to print!";
        message.caption = NothingToPrintCaption;
        message.icon = MessageIcon::Information;
        return message;
    }

    // Neither PDF choice is taken, whatever the user answered.
    PostingReportPdfChoice choosePdf(PostingReportFrame& frame, const PostingReportAnswer& answer) override
    {
        (void)frame;
        (void)answer;
        return {false, false};
    }
};

} // namespace

void PrintSSInstructions(data::Session& session, PostingReportOutput* output)
{
    // The report is declared before the frame that works on it, so it is also destroyed after it.
    SSInstructionsReport report;
    PostingReportFrame frame(session, report, output);
    (void)frame.run();
}

} // namespace corlane::cormisc
