/*
 * Takes a posting report from its rows to the user: a progress window drives the rows, the
 * finished pages go through the previewer or straight to the printer, and the PDF can be opened or
 * mailed. Production and delivery hand back small result values, while failures to print, open or
 * mail are told through the session's message port. Mail leaves either through the desktop's mail
 * program or through the user's mail server, as the user's mail settings decide.
 */
#include "cormisc/posting/windows/PreviewedPostingReports.h"

#include "cordata/Session.h"
#include "framework/DesktopOpener.h"
#include "framework/ReportPreviewer.h"
#include "framework/ReportPrintPort.h"
#include "framework/ReportProgressWindow.h"
#include "framework/core/WindowEnvironment.h"
#include "framework/report/PreviewZoom.h"
#include "cormisc/organiser/EmailComposer.h"
#include "cormisc/organiser/EmailSending.h"
#include "cormisc/organiser/MailPassword.h"
#include "cormisc/organiser/windows/SendMailAndWait.h"
#include "runtime/MessagePort.h"

#include <QUrl>
#include <QUrlQuery>

#include <string>
#include <utility>

namespace corlane::cormisc {

namespace {

// The report's rows as the progress window drives them.
class PostingReportProcess : public fw::ReportProcess {
public:
    // Passes each call straight on and keeps no state of its own; the rows are held by reference
    // and must outlive the process.
    explicit PostingReportProcess(PostingReportRows& rows) : rows_(rows) {}

    std::int64_t total() const override { return rows_.total(); }
    std::int64_t done() const override { return rows_.done(); }
    fw::StepResult step() override { return rows_.step(); }
    bool hasPages() const override { return rows_.hasPages(); }

private:
    PostingReportRows& rows_;
};

PostingReportRowsEnd postingRowsEndOf(fw::ReportProgressOutcome outcome)
{
    switch (outcome) {
    case fw::ReportProgressOutcome::Completed:
        return PostingReportRowsEnd::Completed;
    case fw::ReportProgressOutcome::PartialPreview:
        return PostingReportRowsEnd::PartialPreview;
    case fw::ReportProgressOutcome::Stopped:
        return PostingReportRowsEnd::Stopped;
    // Cancelled leaves the switch for the return below, which also catches a value that matches no
    // case, so an unknown outcome never counts as a completed report.
    case fw::ReportProgressOutcome::Cancelled:
        break;
    }
    return PostingReportRowsEnd::Cancelled;
}

} // namespace

PostingReportProduction PreviewedPostingReports::produce(PostingReportRows& rows, const std::string& procedureName,
                                                         const report::ReportDisplayTexts& texts, bool previewing)
{
    // The process is declared before the window that drives it, so it is still alive when the
    // window is destroyed. The outcome is read only after run has returned.
    PostingReportProcess process(rows);
    fw::ReportProgressWindow window(session_, environment_, procedureName, process, texts, previewing);
    window.run();
    return {postingRowsEndOf(window.outcome()), window.stoppedByEscape()};
}

PostingReportAnswer PreviewedPostingReports::deliver(const report::PageModel& pages, const PostingReportDelivery& delivery)
{
    // Starts as not printed; the flag is set only at the end, after the printer has reported no
    // failure.
    PostingReportAnswer answer;
    fw::ReportPrintSettings settings;
    if (delivery.preview) {
        fw::PreviewOptions options;
        // A zoom given with the delivery wins; only without one does the global preview zoom
        // decide.
        options.zoom = delivery.zoom ? *delivery.zoom : report::takePreviewZoom(session_.globals().GLO_PREVIEWZOOM);
        options.jobName = delivery.jobName;
        for (const PostingPreviewButton& button : delivery.buttons)
            options.buttons.push_back({button.equate, button.text, button.icon});
        fw::ReportPreviewer previewer(session_, environment_, printer_, pages, std::move(options));
        previewer.run();
        // The button is taken before the print test, so the caller learns which one closed the
        // preview even when nothing is to be printed.
        answer.button = previewer.outcome().button;
        if (!previewer.outcome().print)
            return answer;
        settings = previewer.outcome().printSettings;
    }
    // An empty text means success. Without a preview the settings are still the default ones;
    // after a preview they are those chosen there.
    const std::string failure = printer_.print(pages, delivery.jobName, settings);
    if (!failure.empty()) {
        tellUser(failure, delivery.jobName);
        return answer;
    }
    answer.printed = true;
    return answer;
}

bool PreviewedPostingReports::choosePdfFile(const fw::FileDialogRequest& request, std::string& file)
{
    return environment_.dialogs().chooseFile(request, file);
}

void PreviewedPostingReports::openPdf(const std::filesystem::path& file)
{
    // A failure is only told to the user; the caller gets no result and goes on.
    if (!environment_.desktop().open(file.string()))
        tellUser("Unable to open " + file.string() + ".", "View PDF");
}

void PreviewedPostingReports::emailPdf(const PostingReportEmail& email)
{
    // A user whose server type is "None" hands the report to his own mail program; any other
    // sends it through his mail server.
    const UserMailSettings user = readUserMailSettings(session_, mailPasswordKeyFile());
    if (!usesOutsideMailProgram(user.serverType)) {
        sendPdfByServer(email, user);
        return;
    }
    // The desktop gets a mailto address instead of a file, which starts the user's mail program
    // with the fields filled in.
    if (!environment_.desktop().open(postingReportMailto(email)))
        tellUser("Unable to hand " + email.file.string() + " to an e-mail program.", "Email Report (pdf)");
}

void PreviewedPostingReports::sendPdfByServer(const PostingReportEmail& email, const UserMailSettings& user)
{
    kits::MailMessage message;
    message.from = fromText(senderName(user.firstName, user.middleInitial, user.lastName), user.emailAddress);
    // With a name the recipient is written as the name followed by the address in angle brackets;
    // without one the bare address stands alone.
    message.to = email.toName.empty() ? email.toAddress : email.toName + " <" + email.toAddress + ">";
    message.subject = email.subject;
    message.plainText = email.text;
    message.attachments = {email.file};
    // Checked before anything is sent: a line break would end the header field early and turn the
    // rest into another header line. The first field found is named to the user and the mail is
    // dropped.
    if (const std::string field = headerFieldWithLineBreak(message.from, message.to, "", message.subject);
        !field.empty()) {
        tellUser("The '" + field + "' field cannot contain a line break.", "Email Report (pdf)");
        return;
    }
    // The call returns only when the sending has ended, so the result can be told at once: a
    // failure with its reason, a success with the message below.
    const kits::MailResult result = sendMailAndWait(mailServerOf(user, mailCaFile(session_)), message);
    if (!result.sent) {
        tellUser(emailFailureText(result.error), "Email Sending");
        return;
    }
    Message sent;
    sent.text = "Email(s) Sent Successfully";
    sent.caption = "Email Sending";
    sent.icon = MessageIcon::Information;
    session_.context().messages().ask(sent);
}

void PreviewedPostingReports::tellUser(const std::string& text, const std::string& caption)
{
    // The answer is not used; the message only informs.
    Message message;
    message.text = text;
    message.caption = caption;
    message.icon = MessageIcon::Exclamation;
    session_.context().messages().ask(message);
}

// A subject "Posting Journal" becomes "subject=Posting%20Journal" in the query. Empty subject and
// text are left out altogether, while the file is always added.
std::string postingReportMailto(const PostingReportEmail& email)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(QString::fromStdString(email.toAddress));
    QUrlQuery fields;
    if (!email.subject.empty())
        fields.addQueryItem(QStringLiteral("subject"), QString::fromStdString(email.subject));
    if (!email.text.empty())
        fields.addQueryItem(QStringLiteral("body"), QString::fromStdString(email.text));
    fields.addQueryItem(QStringLiteral("attach"), QString::fromStdString(email.file.string()));
    url.setQuery(fields);
    // Full encoding turns spaces and non-ASCII characters into percent codes, so the result is one
    // unbroken address for the desktop to open.
    return url.toString(QUrl::FullyEncoded).toStdString();
}

} // namespace corlane::cormisc
