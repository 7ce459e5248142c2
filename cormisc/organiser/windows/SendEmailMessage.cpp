/*
 * Shows the window in which a user writes an e-mail and sends it through his mail server. The
 * constructor builds the controls and ties the buttons to methods, init fills the fields, and kill
 * clears up what the window left behind. On Send the fields are gathered, checked and passed to
 * the mail sender, whose answer comes back through deliver on the window's thread. It ends in
 * messageSent, which logs the message and closes the window, or in errorTrap, which leaves the
 * window open. The folder for previews is made at the first preview and lives as long as the
 * window.
 */
#include "cormisc/organiser/windows/SendEmailMessage.h"

#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/attachments/AttachmentFileKinds.h"
#include "cormisc/frame/windows/CaseModeEntry.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/EmailComposer.h"
#include "cormisc/organiser/EmailSending.h"
#include "cormisc/organiser/MailPassword.h"
#include "cormisc/organiser/UserMailSettings.h"
#include "cormisc/organiser/windows/SetupEmailMessage.h"
#include "framework/DesktopOpener.h"
#include "framework/FileDrop.h"
#include "framework/core/DialogPort.h"
#include "framework/core/WindowEnvironment.h"
#include "framework/kits/MailSender.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// A folder under the user's temporary folder that only he may open, removed with the object.
class PrivateFolder {
public:
    // An empty path means that no folder was ever made, and there is nothing to remove.
    ~PrivateFolder()
    {
        // With an error code remove_all reports a file system error instead of throwing it; an
        // exception that left this destructor would end the program.
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    // Makes the folder at the first call and gives the same path from then on. If it cannot be
    // made the path stays empty, which callers must test, and the next call tries again.
    const std::filesystem::path& path()
    {
        if (path_.empty()) {
            // An unset or empty TMPDIR falls back to /tmp. With TMPDIR as "/var/tmp" the pattern
            // is "/var/tmp/corlane-mail-XXXXXX", and mkdtemp replaces the six X with characters
            // that make the name unique.
            const char* tmp = std::getenv("TMPDIR");
            std::string pattern = (std::filesystem::path(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") /
                                   "corlane-mail-XXXXXX")
                                      .string();
            // mkdtemp writes the final name into the pattern's own buffer, so the string must be
            // writable, and creates the folder with access for its owner alone. The path is kept
            // only on success.
            if (::mkdtemp(pattern.data()) != nullptr)
                path_ = pattern;
        }
        return path_;
    }

private:
    std::filesystem::path path_;
};

// The fields are Qt children of the dialog, so the raw pointers only borrow them. The helpers in
// unique_ptr are owned here and work on those fields.
class SendEmailMessageWindow : public CormiscWindow {
public:
    SendEmailMessageWindow(data::Session& session, fw::WindowEnvironment& environment, std::filesystem::path keyFile)
        : CormiscWindow(session, environment, SendEmailMessageName), keyFile_(std::move(keyFile)),
          sender_([this](std::function<void()> call) { deliver(std::move(call)); })
    {
        // This must come first: the helpers below take references to the fields, which are null
        // until the controls are built.
        buildControls();
        // The user's capitals for From and Subject, and the From values typed before.
        if (fw::PopupMenu* menu = environment.popupMenu()) {
            // Without a popup menu both case helpers stay null. They are made together, so init
            // and kill test only fromCase_ before using the two.
            fromCase_ = std::make_unique<CaseModeEntry>(*this, *from_, "EmailFrom", *menu);
            subjectCase_ = std::make_unique<CaseModeEntry>(*this, *subject_, "EmailSubject", *menu);
        }
        fromHistory_ = std::make_unique<AutoEntryField>(*this, *from_, SendEmailMessageName);
        drop_ = std::make_unique<fw::FileDrop>(window(),
                                               [this](const std::vector<std::string>& files) { askToAttach(files); });
        setHelpPage("html/CM_Activities.htm#cm_activities_email");
        setCancelControl("?CLOSE");
        onAccepted("?EMAILSEND", [this] { send(); });
        onAccepted("?ATTACHFILES", [this] { attachFiles(); });
        onAccepted("?PREVIEWHTML", [this] { preview(); });
        // The constructor's parameters hide the methods session() and environment(), hence this->.
        // The key file is passed on so that the set-up window stores the password with the same
        // key this window reads it with.
        onAccepted("?SETUP", [this] { SetupEmailMessage(this->session(), this->environment(), keyFile_); });
        onAccepted("?HELP", [this] { openHelp(); });
        onAccepted("?CLOSE", [this] { requestClose(); });
    }

protected:
    // The base class goes first; if it answers anything but Benign, its level is passed on and
    // neither the settings nor the opening message are read.
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        const UserMailSettings user = readUserMailSettings(session(), keyFile_);
        // The name is kept apart from the From text, because prepareEmail needs it again at each
        // send, whatever the user has made of the From field.
        userName_ = senderName(user.firstName, user.middleInitial, user.lastName);
        from_->setText(qs(fromText(userName_, user.emailAddress)));
        // The opening values stay in a member, since kill has to know later whether a copy was
        // extracted for this message.
        opening_ = openEmailMessage(session());
        to_->setText(qs(opening_.to));
        subject_->setText(qs(opening_.subject));
        text_->setPlainText(qs(opening_.text));
        attachments_->setText(qs(opening_.attachments));
        if (fromCase_) {
            fromCase_->start();
            subjectCase_->start();
        }
        return fw::Level::Benign;
    }

    // While a message is on its way the window waits for the kit's answer, not for a user: a
    // window script may end its block on Send.
    bool worksByItself() const override { return sender_.busy(); }

    // When the user chooses to go on sending, the request ends here and the base class never sees
    // it. In all other cases the base class decides.
    fw::Level takeCloseRequest() override
    {
        if (sender_.busy() && !askQuitWhileSending())
            return fw::Level::Notify;
        return CormiscWindow::takeCloseRequest();
    }

    // The extracted copy is removed here and not after a failed send, so that another try can
    // still read it. A failure to remove it is ignored, as the window is ending anyway.
    void kill() override
    {
        std::error_code ignored;
        if (!opening_.extractedCopy.empty())
            std::filesystem::remove(opening_.extractedCopy, ignored);
        // If the window closes while a message is on its way, the answer that would take the busy
        // cursor off may never run, so it is taken off here. Qt ignores the call when no override
        // cursor is set.
        QApplication::restoreOverrideCursor();
        if (fromCase_) {
            fromCase_->kill();
            subjectCase_->kill();
        }
        CormiscWindow::kill();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Send an Email Message"));
        auto* header = new QGroupBox(QStringLiteral("Message Header Information"), &frame);
        // The numbers are the most characters each field takes.
        from_ = line(*header, "?EMAILFROM", 255);
        to_ = line(*header, "?EMAILTO", 1024);
        cc_ = line(*header, "?EMAILCC", 1024);
        subject_ = line(*header, "?EMAILSUBJECT", 252);
        attachments_ = line(*header, "?EMAILFILELIST", 8192);
        QPushButton* attach = makeButton(*header, "?ATTACHFILES", "...", "Select one or more files to Attach",
                                         "Lookup.ico");
        auto* attachRow = new QHBoxLayout;
        attachRow->addWidget(attachments_);
        attachRow->addWidget(attach);
        auto* headerFields = new QFormLayout(header);
        headerFields->addRow(QStringLiteral("From"), from_);
        headerFields->addRow(QStringLiteral("To"), to_);
        headerFields->addRow(QStringLiteral("CC"), cc_);
        headerFields->addRow(QStringLiteral("Subject"), subject_);
        headerFields->addRow(QStringLiteral("Attach"), attachRow);

        auto* body = new QGroupBox(QStringLiteral("Message"), &frame);
        text_ = new QPlainTextEdit(body);
        setEquate(*text_, "?LOC:MESSAGETEXT");
        html_ = new QCheckBox(QStringLiteral("HTML Text"), body);
        setEquate(*html_, "?TYPEHTML");
        QPushButton* previewButton = makeButton(*body, "?PREVIEWHTML", "Preview", "", "");
        // Preview starts hidden to match the unticked box. From then on the box's toggled signal
        // passes its state straight to setVisible.
        previewButton->setVisible(false);
        QObject::connect(html_, &QCheckBox::toggled, previewButton, &QPushButton::setVisible);
        auto* bodyLayout = new QVBoxLayout(body);
        bodyLayout->addWidget(text_);
        auto* htmlRow = new QHBoxLayout;
        htmlRow->addWidget(html_);
        htmlRow->addWidget(previewButton);
        htmlRow->addStretch(1);
        bodyLayout->addLayout(htmlRow);

        QPushButton* sendButton = makeButton(frame, "?EMAILSEND", "Send", "Send Email Now", "eml.ico");
        receipt_ = new QCheckBox(QStringLiteral("Request a Receipt"), &frame);
        setEquate(*receipt_, "?REQUESTRECEIPT");
        QPushButton* setup = makeButton(frame, "?SETUP", "Setup Email Server", "", "");
        QPushButton* help = makeButton(frame, "?HELP", "&Help", "", "");
        QPushButton* closeButton = makeButton(frame, "?CLOSE", "&Close", "", "");
        auto* top = new QHBoxLayout;
        top->addWidget(sendButton);
        top->addWidget(receipt_);
        top->addStretch(1);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(setup);
        buttons->addStretch(1);
        buttons->addWidget(help);
        buttons->addWidget(closeButton);
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(top);
        layout->addWidget(header);
        // The stretch of 1 gives the message box the extra height when the window grows.
        layout->addWidget(body, 1);
        layout->addLayout(buttons);
        frame.resize(620, 520);
    }

    // The length limit holds for text set by the program as well as for typed text: a subject of
    // 300 characters put into the field of 252 keeps its first 252.
    QLineEdit* line(QWidget& parent, const char* equate, int width)
    {
        auto* edit = new QLineEdit(&parent);
        setEquate(*edit, equate);
        edit->setMaxLength(width);
        return edit;
    }

    // The kit's answer runs on this window's thread, between its events; a window closed by
    // then drops it.
    void deliver(std::function<void()> call)
    {
        // The guarded pointer turns null when the dialog is destroyed. It is tested before the
        // call because the call itself refers to the window object, which would be gone by then.
        QPointer<QDialog> frame(&window());
        // A queued call is posted to the event loop of the dialog's thread, so the sender's thread
        // does not wait for it and touches no widget.
        QMetaObject::invokeMethod(
            &window(),
            [frame, call = std::move(call)] {
                if (frame)
                    call();
            },
            Qt::QueuedConnection);
    }

    // Shows a message with no choice to make, so the answer is dropped. Only errorTrap marks its
    // message as a failure.
    void tell(const std::string& text, const std::string& caption, MessageIcon icon = MessageIcon::Exclamation,
              bool failure = false)
    {
        Message message;
        message.text = text;
        message.caption = caption;
        message.icon = icon;
        message.failure = failure;
        session().context().messages().ask(message);
    }

    // Answers count from 1 in the order of the buttons, so 1 is Yes and 2 is No. No is the
    // default, and any answer but 1 lets the sending go on.
    bool askQuitWhileSending()
    {
        Message message;
        message.text = "The email is still being sent.|Are you sure you want to quit?";
        message.caption = "Email Sending";
        message.icon = MessageIcon::Question;
        message.buttons = "&Yes|&No";
        message.defaultButton = 2;
        return session().context().messages().ask(message) == 1;
    }

    // Takes the fields exactly as they stand, with the attachments still one text. Checking them
    // is left to prepareEmail.
    ComposedEmail composed() const
    {
        ComposedEmail mail;
        mail.from = from_->text().toStdString();
        mail.to = to_->text().toStdString();
        mail.cc = cc_->text().toStdString();
        mail.subject = subject_->text().toStdString();
        mail.text = text_->toPlainText().toStdString();
        mail.attachments = attachments_->text().toStdString();
        mail.html = html_->isChecked();
        mail.requestReceipt = receipt_->isChecked();
        return mail;
    }

    // Checks the message, then starts the sending and returns without waiting. The outcome arrives
    // later in messageSent or errorTrap.
    void send()
    {
        // The From value is remembered before the check, so it is offered again even if this
        // message is refused.
        fromHistory_->remember();
        const PreparedEmail prepared = prepareEmail(composed(), userName_, session().context().today());
        if (prepared.refused) {
            tell(prepared.refusal, prepared.caption);
            // A refusal names the control at fault, and the focus moves there. If there is no such
            // control the focus stays where it is.
            if (QWidget* field = control(prepared.field))
                field->setFocus(Qt::OtherFocusReason);
            return;
        }
        // The settings as stored now: the set-up window may have changed them since the window opened.
        const UserMailSettings user = readUserMailSettings(session(), keyFile_);
        QApplication::setOverrideCursor(Qt::BusyCursor);
        const bool started = sender_.send(
            mailServerOf(user, mailCaFile(session())), prepared.message,
            [this](const kits::MailMessage& sent) { messageSent(sent); },
            [this](const std::string& error) { errorTrap(error); });
        // Without a started send no answer will come to take the cursor off. Override cursors
        // stack, so this removes just the one set above and leaves that of a send already under
        // way.
        if (!started)
            QApplication::restoreOverrideCursor();
    }

    // Logs the message the sender hands back and not the fields, which the user may have changed
    // while it was on its way. The window closes only after the user has answered the message box.
    void messageSent(const kits::MailMessage& sent)
    {
        QApplication::restoreOverrideCursor();
        logSentEmail(session(), sent);
        tell("Email(s) Sent Successfully", "Email Sending", MessageIcon::Information);
        close(1);
    }

    // The fields are left untouched, so the user can correct them or the server settings and press
    // Send again.
    void errorTrap(const std::string& error)
    {
        QApplication::restoreOverrideCursor();
        tell(emailFailureText(error), "Email Sending", MessageIcon::Exclamation, true);
    }

    void attachFiles()
    {
        fw::FileDialogRequest request;
        request.title = "Select one or more files to Attach";
        // The masks are pairs of a caption and its patterns split by bars, with semicolons between
        // patterns: "Images" goes with "*.tif;*.bmp;*.jpg;*.gif".
        request.masks = "All Files|*.*|Images|*.tif;*.bmp;*.jpg;*.gif|PDF Files|*.pdf|Document Files|*.doc|"
                        "Spreadsheets|*.xl*|Web Pages|*.htm*;*.php";
        request.multiple = true;
        request.start = documentFolder();
        std::string answer;
        // A cancelled dialog leaves the attachment list as it was.
        if (!environment().dialogs().chooseFile(request, answer))
            return;
        // The whole answer: a long list of files is never cut.
        std::vector<std::string> files = attachmentDialogFiles(answer, false);
        // The chosen files are joined to what the field holds now, so paths typed by hand or added
        // earlier are passed along too.
        attachments_->setText(qs(appendAttachments(attachments_->text().toStdString(), files)));
    }

    // Files dropped on the window are attached once the user says so.
    void askToAttach(const std::vector<std::string>& files)
    {
        Message message;
        // One dropped file asks about "this file", two or more about "these files".
        message.text = std::string("Would you like to attach ") + (files.size() > 1 ? "these files" : "this file") +
                       "|to this email message?";
        message.caption = "Attach?";
        message.icon = MessageIcon::Question;
        message.buttons = "&Yes|&No";
        if (session().context().messages().ask(message) != 1)
            return;
        attachments_->setText(qs(appendAttachments(attachments_->text().toStdString(), files)));
    }

    // Gives the folder in which the file dialog starts. A blank company name is taken as a sign
    // that the SYSTEMS row is not in the session's record yet, and then a row is read first. If
    // the table cannot be opened, the folder is taken from the record as it stands.
    std::string documentFolder()
    {
        data::TableManager& systems = session().manager(data::SYSTEMS::def());
        data::SYSTEMS::Record& row = session().rec<data::SYSTEMS>();
        if (clip(row.CompanyName.str()).empty() && systems.tryOpen() == 0) {
            systems.setStored();
            systems.tryNext();
        }
        return clip(row.DocumentFolder.str());
    }

    // The text as typed, merge fields and all, in "preview.htm" of the user's private folder.
    void preview()
    {
        const std::filesystem::path folder = previewFolder_.path();
        if (folder.empty()) {
            tell("A private folder for the preview cannot be made.", "Preview");
            return;
        }
        const std::filesystem::path file = folder / "preview.htm";
        // Each preview overwrites the one before it, as the folder and the file name stay the same
        // for the life of the window.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text_->toPlainText().toStdString();
        // Closing writes out what is still buffered, so a full disk may show only now. The stream
        // is therefore tested after the close, and the file is complete before the desktop opens
        // it.
        out.close();
        if (!out) {
            tell("The preview cannot be written to " + file.string() + ".", "Preview");
            return;
        }
        environment().desktop().open(file.string());
    }

    std::filesystem::path keyFile_;
    // Its busy state decides whether closing asks first and whether the window counts as working
    // by itself.
    kits::MailSender sender_;
    std::string userName_;
    EmailOpening opening_;
    // Removed with the window, so a previewed page cannot be loaded again from disk after that.
    PrivateFolder previewFolder_;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLineEdit* cc_ = nullptr;
    QLineEdit* subject_ = nullptr;
    QLineEdit* attachments_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QCheckBox* html_ = nullptr;
    QCheckBox* receipt_ = nullptr;
    // These helpers refer to the fields and to this window. As members they are destroyed before
    // the base class.
    std::unique_ptr<CaseModeEntry> fromCase_;
    std::unique_ptr<CaseModeEntry> subjectCase_;
    std::unique_ptr<AutoEntryField> fromHistory_;
    std::unique_ptr<fw::FileDrop> drop_;
};

} // namespace

// The window lives on the stack, so run must have finished with it before this returns.
void SendEmailMessage(data::Session& session, fw::WindowEnvironment& environment, const std::filesystem::path& keyFile)
{
    SendEmailMessageWindow window(session, environment, keyFile);
    window.run();
}

void SendEmailMessage(data::Session& session, fw::WindowEnvironment& environment)
{
    SendEmailMessage(session, environment, mailPasswordKeyFile());
}

} // namespace corlane::cormisc
