#pragma once
// Where a posting report meets the user: its rows run behind the progress window, its pages go
// through the previewer (which may print them) or straight to the printer, and what the user
// asks for in the previewer follows (the file of a PDF, viewing it, e-mailing it). The windows
// layer implements it on the report progress window, the report previewer, the print port, the
// dialog port and the desktop (PreviewedPostingReports); a test scripts it. A report given no
// output runs its rows directly and only writes its PDF.

#include "framework/core/DialogPort.h"
#include "framework/core/ProcessClass.h"
#include "framework/report/PageModel.h"
#include "framework/report/PreviewZoom.h"
#include "framework/report/ReportDisplayTexts.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc {

// The rows of one report run, as the progress window drives them: step() reads one driver row.
class PostingReportRows : public fw::ProcessClass {
public:
    // Whether a page has been made yet: only then can a cancelled preview show its pages.
    virtual bool hasPages() const = 0;
};

// How the rows of a report run ended.
enum class PostingReportRowsEnd {
    Completed,      // the driver was read to its end
    Cancelled,      // the user stopped the report, without its pages
    PartialPreview, // the user stopped the report and asked to preview the pages made so far
    Stopped,        // a failure ended the rows
};

struct PostingReportProduction {
    PostingReportRowsEnd end = PostingReportRowsEnd::Completed;
    bool byEscape = false; // the stop came from the Escape key
};

// An extra button of the previewer, after Print.
struct PostingPreviewButton {
    std::string equate; // "?EmailReport"
    std::string text;   // "Email Report (pdf)"
    std::string icon;   // "eml.ico"
};

struct PostingReportDelivery {
    std::string jobName;  // the print job's name: the report's procedure name
    bool preview = false; // the previewer first; else straight to the printer
    std::vector<PostingPreviewButton> buttons;
    // The zoom the report took from GLO:PREVIEWZOOM as it started; none: take it now.
    std::optional<report::PreviewZoom> zoom;
    // The previewer's text file ("~CORAR.TXT"); empty: the previewer's own.
    std::string previewFile;
};

// What became of the pages.
struct PostingReportAnswer {
    bool printed = false; // they went to the printer
    int button = 0;       // the extra previewer button (from 1) that closed the previewer; 0 none

    // Whether that button was `wanted`, among the buttons the pages were delivered with.
    bool pressed(const std::vector<PostingPreviewButton>& buttons, const PostingPreviewButton& wanted) const
    {
        return button > 0 && button <= static_cast<int>(buttons.size())
               && buttons[static_cast<std::size_t>(button - 1)].equate == wanted.equate;
    }
};

// A report's PDF handed to the e-mailer, each text without trailing blanks.
struct PostingReportEmail {
    std::filesystem::path file;
    std::string toAddress; // MM:TOADDRESS
    std::string toName;    // MM:TONAME
    std::string subject;   // MM:SUBJECT
    std::string text;      // the user's e-mail message (USR:EmailText)
};

class PostingReportOutput {
public:
    virtual ~PostingReportOutput() = default;

    // Runs the rows behind the report's progress window, titled for previewing or printing;
    // Cancel and Escape ask the report's cancel questions between two rows.
    virtual PostingReportProduction produce(PostingReportRows& rows, const std::string& procedureName,
                                            const report::ReportDisplayTexts& texts, bool previewing) = 0;
    virtual PostingReportAnswer deliver(const report::PageModel& pages, const PostingReportDelivery& delivery) = 0;
    // The save dialog of a PDF the user asked for; false when cancelled.
    virtual bool choosePdfFile(const fw::FileDialogRequest& request, std::string& file) = 0;
    // Opens a written PDF in the desktop's viewer.
    virtual void openPdf(const std::filesystem::path& file) = 0;
    // Hands a written PDF to the e-mailer.
    virtual void emailPdf(const PostingReportEmail& email) = 0;
};

} // namespace corlane::cormisc
