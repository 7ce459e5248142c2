#pragma once
// The posting reports in the windows: their rows behind the report progress window, their
// pages through the report previewer, which may print them, or straight to the printer; the PDF
// file chosen in the save dialog, opened on the desktop and handed to the e-mail program, on the
// calling session's windows.

#include "cormisc/organiser/UserMailSettings.h"
#include "cormisc/postingreports/PostingReportOutput.h"

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ReportPrintPort;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

class PreviewedPostingReports : public PostingReportOutput {
public:
    PreviewedPostingReports(data::Session& session, fw::WindowEnvironment& environment,
                            fw::ReportPrintPort& printer)
        : session_(session), environment_(environment), printer_(printer)
    {
    }

    PostingReportProduction produce(PostingReportRows& rows, const std::string& procedureName,
                                    const report::ReportDisplayTexts& texts, bool previewing) override;
    PostingReportAnswer deliver(const report::PageModel& pages, const PostingReportDelivery& delivery) override;
    bool choosePdfFile(const fw::FileDialogRequest& request, std::string& file) override;
    void openPdf(const std::filesystem::path& file) override;
    // The PDF e-mailed with the subject and the text: through the user's own mail server, or,
    // when his server type is "None", as a new message of the desktop's e-mail program for him
    // to send.
    void emailPdf(const PostingReportEmail& email) override;

private:
    void sendPdfByServer(const PostingReportEmail& email, const UserMailSettings& user);
    void tellUser(const std::string& text, const std::string& caption);

    data::Session& session_;
    fw::WindowEnvironment& environment_;
    fw::ReportPrintPort& printer_;
};

// The mailto: address that opens such a message: the address, then the subject, the body and
// the file to attach as its fields.
std::string postingReportMailto(const PostingReportEmail& email);

} // namespace corlane::cormisc
