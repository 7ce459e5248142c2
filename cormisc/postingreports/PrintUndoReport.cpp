/*
 * Builds the closing page of a posting run from its run log. The log is read first, because the
 * number of its lines helps to choose the status block. The chosen block, the confirmation number
 * and the footer texts are then set on the page before the log lines print, each followed by its
 * explanation if that is wanted. The finished pages go to the output when confirmations are
 * printed, and to the PDF whenever there are pages.
 */
#include "cormisc/postingreports/PrintUndoReport.h"

#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/postingreports/PostingReportPdf.h"
#include "cormisc/postingreports/RunLogReading.h"
#include "cormisc/postingreports/TextBandFit.h"

#include "cordata/tables/POSTERR.h"
#include "framework/report/ReportDisplayTexts.h"

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// The step tag's explanation, or blank when POSTERR has none.
std::string explanationOf(data::Session& session, const std::string& errorCode)
{
    data::Table<data::POSTERR>& tags = session.access<data::POSTERR>();
    // A table that cannot be opened gives the same blank answer as a tag without a row, so the
    // report goes on without the explanation.
    if (tags.tryOpen() != 0)
        return {};
    tags.clear();
    tags.rec().ErrorCode = errorCode;
    if (tags.tryFetch(data::POSTERR::KeyErrorCode) != 0) {
        tags.clear();
        return {};
    }
    return tags.rec().Description.str();
}

// Shows the header and footer of the chosen block and hides those of the others; with a null
// choice all are hidden. The confirmation number and user are set in hidden blocks too, which does
// no harm as they do not print.
void showBlock(report::Report& page, const UndoReportBlock* chosen, const std::string& confirmation,
               const std::string& user)
{
    for (const UndoReportBlock& block : UndoReportBlocks) {
        const bool shown = chosen != nullptr && chosen->header == block.header;
        page.setVisible(block.header, shown);
        page.setVisible(block.footer, shown);
        page.control(std::string(block.header) + ":ConfirmationNo").setText(confirmation);
        page.control(std::string(block.header) + ":UserID").setText(user);
    }
}

void printRunLogLines(data::Session& session, report::Report& page, const std::vector<RunLogLine>& lines)
{
    // With the detail setting at 0 no explanation is looked up, and the log lines print alone.
    const bool explain = session.globals().POSTINGREPORTERRORDETAIL != 0;
    for (const RunLogLine& line : lines) {
        setWrappedText(page, "DETAILBAND", "CVL:Error", line.text);
        page.print("DETAILBAND");
        if (line.errorCode.empty() || !explain)
            continue;
        std::string explanation = explanationOf(session, line.errorCode);
        if (explanation.empty())
            continue;
        setWrappedText(page, "EXPANDEDDETAIL", "PER:Description", std::move(explanation));
        page.print("EXPANDEDDETAIL");
    }
}

void showNothingToPrint(data::Session& session, bool preview)
{
    const report::ReportDisplayTexts texts =
        report::ReportDisplayTexts::load(std::filesystem::path(session.globals().INIPATH.str()) / "CPCSRPTS.INI");
    Message message;
    message.text = preview ? texts.nothingToPreviewText : texts.nothingToPrintText;
    message.caption = preview ? texts.nothingToPreviewTitle : texts.nothingToPrintTitle;
    message.icon = MessageIcon::Information;
    message.buttons = texts.buttonOk;
    session.context().messages().ask(message);
}

} // namespace

// The line count is tested before the error count. For a finished run, 2 lines give the plain
// finish block whatever the error count is; 7 lines with a count of 2 give the warnings block, and
// 7 lines with a count of 3 the errors block.
const UndoReportBlock* undoReportBlock(std::string_view endState, std::int64_t runLogLines, int logErrorCount)
{
    if (endState == EndState::Undone)
        return &UndoBlock;
    if (endState != EndState::Finished)
        return nullptr;
    if (runLogLines <= 2)
        return &FinishBlock;
    return logErrorCount == 2 ? &FinishWithWarningsBlock : &FinishWithErrorsBlock;
}

PostingStepResult PrintUndoReport(PostingRun& run, PostingReportOutput* output)
{
    data::Session& session = run.session;
    data::Globals& globals = session.globals();
    session.thread().GLOBALREQUEST = 0;
    session.thread().GLOBALRESPONSE = 0;

    std::vector<RunLogLine> lines;
    readRunLog(session, lines); // a failed read has been shown; the lines read so far print

    report::Report page = undoReportLayout();
    const std::string confirmation = confirmationFileText(globals.CONFIRMATIONNO);
    const UndoReportBlock* block =
        undoReportBlock(run.module.EndStateByte, static_cast<std::int64_t>(lines.size()), run.LogErrorCount);
    showBlock(page, block, confirmation, globals.USERID.str());
    page.control("COMPANYNAME").setText(globals.COMPANYNAME.str());
    page.control("REPORTFOOTERMESSAGE").setText(globals.REPORTFOOTERMESSAGE.str());
    // The PDF name is set before it is known whether there are pages, so it is also set when the
    // report turns out empty.
    globals.PDFFILENAME = postingReportPdf(globals.PDFPATH.str(), globals.CONFIRMATIONNO, 9).string();
    globals.EMAILME = 0;

    printRunLogLines(session, page, lines);
    page.endReport();
    const report::PageModel pages = page.takePages();

    const bool print = globals.PREVIEWCONFIRMATION == 1;
    // Previewing depends on printing: with PREVIEWCONFIRMATION at 0 the report is neither
    // previewed nor printed, even if PREVIEWPOSTINGREPORTS is 1.
    const bool preview = print && globals.PREVIEWPOSTINGREPORTS == 1;
    session.thread().GLOBALRESPONSE = data::RequestCompleted;
    // An empty report writes no PDF and still counts as success; the message appears only if the
    // report was to be printed.
    if (pages.empty()) {
        if (print)
            showNothingToPrint(session, preview);
        return {};
    }
    if (print && output != nullptr)
        output->deliver(pages, {"PrintUndoReport", preview});

    return writePostingReportPdf(pages, globals.PDFFILENAME.str());
}

} // namespace corlane::cormisc
