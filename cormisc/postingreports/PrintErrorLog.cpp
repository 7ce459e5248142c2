/*
 * Prints the run log as a report that the user looks at first and may then save or e-mail. It uses
 * the same frame as the posting reports but overrides its choices: the preview is forced, there is
 * no PDF digit, and choosePdf decides from the pressed button whether a file is written. start
 * prepares PDFFILENAME and EMAILME in the globals, and choosePdf reads them once the preview has
 * been answered. A failed write is shown to the user, not returned.
 */
#include "cormisc/postingreports/PrintErrorLog.h"

#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PrimaryFileNote.h"
#include "cormisc/postingreports/TextBandFit.h"

#include "cordata/Session.h"
#include "cordata/tables/CONVERTLOG.h"
#include "framework/report/ReportBuilder.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace corlane::cormisc {

report::Report errorLogLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintErrorLog").font({"Arial Narrow", 8}).body({500, 1250, 7500, 9000});
    builder.pageHeader({500, 500, 7500, 700});
    addTitleBlock(builder, {"Posting Error Report", 7500, false});
    builder.detail("DETAIL", 170).text("CVL:Error", {0, 0, 7500, 170});
    addPageFooter(builder, {500, 10300, 7500, 400}, {false, false});
    return builder.build();
}

namespace {

// Buttons are numbered from 1 in the order of their text: in "&Yes|&No" Yes answers 1, and the
// escape key stands for button 2, No.
constexpr int ErrorLogYes = 1;

class ErrorLogReport : public PostingReport {
public:
    std::string procedureName() const override { return "PrintErrorLog"; }

    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::CONVERTLOG>().manager();
    }

    report::Report layout() override { return errorLogLayout(); }

    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        // No digit, because start sets the whole file name itself.
        return std::nullopt;
    }

    bool previews(data::Session& session) const override
    {
        (void)session;
        return true;
    }

    void start(PostingReportFrame& frame) override
    {
        data::Globals& globals = frame.globals();
        // The full name under PDFPATH serves the e-mail as it stands and is the starting name in
        // the file dialog of "Generate PDF".
        globals.PDFFILENAME = (std::filesystem::path(globals.PDFPATH.str()) / "Posting Error Log.pdf").string();
        // choosePdf takes a 1 here as a press of the e-mail button, so a value left by an earlier
        // report has to be reset first.
        globals.EMAILME = 0;
    }

    void printDriverRow(PostingReportFrame& frame) override
    {
        // The run at work on the thread prints its own lines only: another run's may stand
        // between them.
        const data::CONVERTLOG::Record& line = frame.session().rec<data::CONVERTLOG>();
        const auto& runId = frame.session().thread().RunLogID;
        // Without a run id on the thread every row prints; with one, rows of any other run are
        // passed over.
        if (!runId.empty() && line.RunID != runId)
            return;
        // The text is set first and the band printed after it. Both names must match those in
        // errorLogLayout.
        setWrappedText(frame.page(), "DETAIL", "CVL:Error", line.Error.str());
        frame.page().print("DETAIL");
    }

    std::vector<PostingPreviewButton> previewButtons() const override
    {
        // choosePdf passes this same list to answer.pressed to find out which button was used, so
        // a button added here also needs a decision there.
        return {GeneratePdfButton, EmailReportButton};
    }

    Message emptyReportMessage(PostingReportFrame& frame) override
    {
        Message message;
        message.text = primaryFileNote(frame.driverRows());
        message.caption = NothingToPrintCaption;
        message.icon = MessageIcon::Information;
        message.buttons = "&Ok";
        return message;
    }

    // The e-mail button writes the PDF under its name; "Generate PDF" asks for the file first
    // and whether to view it.
    PostingReportPdfChoice choosePdf(PostingReportFrame& frame, const PostingReportAnswer& answer) override
    {
        data::Globals& globals = frame.globals();
        // The first value of the answer says whether to write the PDF, the second whether to view
        // it. E-mailing is tested first and asks nothing.
        if (globals.EMAILME == 1)
            return {true, false};
        // Closing the preview without "Generate PDF" writes no file.
        if (!answer.pressed(previewButtons(), GeneratePdfButton) || frame.output() == nullptr)
            return {false, false};
        fw::FileDialogRequest request;
        request.title = "PDF File Name and Location";
        request.masks = "PDF Files|*.pdf|All Files|*.*";
        request.start = globals.PDFFILENAME.str();
        request.save = true;
        std::string file;
        // Leaving the dialog without a file gives up the PDF and keeps PDFFILENAME as it was; the
        // question about viewing is asked only after a file has been chosen.
        if (!frame.output()->choosePdfFile(request, file))
            return {false, false};
        globals.PDFFILENAME = file;
        return {true, askToViewPdf(frame.session())};
    }

private:
    static bool askToViewPdf(data::Session& session)
    {
        Message question;
        question.text = "Do you wish to view the PDF file when it is created?";
        question.caption = "View PDF?";
        question.icon = MessageIcon::Exclamation;
        question.buttons = "&Yes|&No";
        question.escapeButton = 2;
        return session.context().messages().ask(question) == ErrorLogYes;
    }
};

} // namespace

// The caller gets no result: a failure ends in a message that shows the text of the frame's
// answer.
void PrintErrorLog(data::Session& session, PostingReportOutput* output)
{
    ErrorLogReport report;
    PostingReportFrame frame(session, report, output);
    const PostingStepResult written = frame.run();
    if (written.failed()) {
        // The user asked for this PDF: he learns that it was not written.
        Message message;
        message.text = written.text;
        message.caption = "PrintErrorLog";
        message.icon = MessageIcon::Exclamation;
        session.context().messages().ask(message);
    }
}

} // namespace corlane::cormisc
