#pragma once
// What one posting report gives the posting report frame: its name, its driver table, its
// layout, its PDF digit and its content. The frame does the rest (PostingReportFrame.h): the
// display texts, the progress window, the driver rows and the progress, the title block and
// footer values, the user's report font and the report colours, the preview or print, the
// empty-report note, the PDF and its e-mail, and GLOBALRESPONSE.
//
// A report that prints one body of content does it all in produceContent(), on the first driver
// row; one that prints a line per driver row does it in printDriverRow(). The other hooks are
// for the reports that depart from the frame; their defaults are the frame's own steps.

#include "cormisc/postingreports/PostingReportOutput.h"

#include "framework/report/PdfDocumentInfo.h"
#include "framework/report/Report.h"
#include "runtime/MessagePort.h"

#include <optional>
#include <string>
#include <vector>

namespace corlane::data {
struct Globals;
class Session;
class TableManager;
} // namespace corlane::data

namespace corlane::cormisc {

class PostingReportFrame;

// The previewer's e-mail button of every posting report; pressing it sets EMAILME.
inline const PostingPreviewButton EmailReportButton{"?EmailReport", "Email Report (pdf)", "eml.ico"};

// The previewer's text file of the receivables and cash-sale reports.
inline constexpr const char* ReceivablesPreviewFile = "~CORAR.TXT";

// Whether the PDF is written once the pages are out, and whether it then opens in the viewer.
struct PostingReportPdfChoice {
    bool write = true;
    bool openAfterWriting = false;
};

class PostingReport {
public:
    virtual ~PostingReport() = default;

    // The procedure's name ("PrintGLPosting"): the progress window's, the error handler's and,
    // unless the layout names one, the print job's.
    virtual std::string procedureName() const = 0;
    // The driver table, whose rows pace the report and measure its progress.
    virtual data::TableManager& driver(data::Session& session) = 0;
    // The key the driver is read by; none reads it in stored order.
    virtual std::optional<int> driverKey() const { return std::nullopt; }
    // Whether the driver is a limits table that the frame gives a row of its own while it holds
    // none ("ADD", "No Limit Add"), deleted again after the content. Without it a report prints
    // nothing over an empty limits table.
    virtual bool addsDriverRow() const { return false; }
    virtual report::Report layout() = 0;
    // The digit of the report's PDF: PDFPATH, the confirmation number's nine characters, the
    // digit and ".pdf" become PDFFILENAME as the content starts. None: the report names its PDF
    // itself (or writes none).
    virtual std::optional<int> pdfDigit(const data::Globals& globals) const = 0;
    // Whether the report previews: PREVIEWPOSTINGREPORTS not 0, unless the report decides
    // otherwise (the error log always previews; the job close report follows the company).
    virtual bool previews(data::Session& session) const;

    // Whether the user's report font (USR:ReportFontName, USR:ReportFontSize) replaces the
    // layout's font, and whether the content clears EMAILME: both, unless the report keeps to
    // its own font and leaves the e-mail request alone.
    virtual bool takesUserReportFont() const { return true; }
    virtual bool clearsEmailRequest() const { return true; }
    // As the run starts, once the frame has loaded its texts and cleared the response codes.
    virtual void start(PostingReportFrame& frame) { (void)frame; }
    // As the progress window opens, before the first driver row is read (after the frame's
    // driver row, when the report has one).
    virtual void windowOpened(PostingReportFrame& frame) { (void)frame; }
    // The report's content, on the first driver row, once the PDF name, the font and the
    // colours are set.
    virtual void produceContent(PostingReportFrame& frame) { (void)frame; }
    // Pieces of the content the report prints one per step of the progress window, after
    // produceContent; while there are any, the progress counts them instead of the driver's
    // bytes. The number is asked once, after produceContent.
    virtual int contentSteps(PostingReportFrame& frame) const
    {
        (void)frame;
        return 0;
    }
    // Prints piece `step` (from 0) of those.
    virtual void produceContentStep(PostingReportFrame& frame, int step)
    {
        (void)frame;
        (void)step;
    }
    // Every driver row, after the content.
    virtual void printDriverRow(PostingReportFrame& frame) { (void)frame; }
    // SetReportColors; the default colours the frame's controls (setPostingReportColors).
    virtual void setReportColors(PostingReportFrame& frame);
    // The previewer's extra buttons; the default is the e-mail button.
    virtual std::vector<PostingPreviewButton> previewButtons() const { return {EmailReportButton}; }
    // The text file the report hands the previewer; none by default.
    virtual std::string previewFile() const { return {}; }
    // The note for a report without pages: the display texts' "Nothing to Preview." or
    // "Nothing to Print." unless the report has its own.
    virtual Message emptyReportMessage(PostingReportFrame& frame);
    // Once the pages are out and before the PDF step: whether the PDF is written (the default:
    // always, whenever there are pages).
    virtual PostingReportPdfChoice choosePdf(PostingReportFrame& frame, const PostingReportAnswer& answer);
    // The document information of the report's PDF; none by default.
    virtual report::PdfDocumentInfo pdfDocumentInfo(PostingReportFrame& frame)
    {
        (void)frame;
        return {};
    }
    // The end of the close-down: a report that chains another starts it here.
    virtual void closedDown(PostingReportFrame& frame) { (void)frame; }
};

} // namespace corlane::cormisc
