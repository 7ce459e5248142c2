/*
 * Builds and runs the dialog that sends one list to a printer, a file or an e-mail message. The
 * radio buttons hold the whole choice: target() and format() read them afresh, and a toggle calls
 * showTarget() to bring the format box and the file name in line. takeCompleted() then runs
 * print(), writeFile() or mail(), the last two both starting from write(). Each of these answers
 * whether the send is done, and false keeps the window open for another choice.
 */
#include "cormisc/frame/windows/SendToWindow.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/TableManager.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/frame/SendToListReport.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/DesktopOpener.h"
#include "framework/ReportPrintPort.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>

namespace corlane::cormisc {

namespace {

enum class SendToTarget { Printer, File, Email };

// The composer's mode that opens a message with the file of RXQUEUE's current line attached.
constexpr const char* SendToMailMode = "Email FileCabinet";

class SendToWindowClass : public CormiscWindow {
public:
    SendToWindowClass(data::Session& session, fw::WindowEnvironment& environment,
                      const SendToWindowParameters& parameters, SendToPorts ports)
        : CormiscWindow(session, environment, "SendTo_Window"), parameters_(parameters), ports_(ports)
    {
        // The buttons get their equates in buildControls(), so it runs before the two calls that
        // name them.
        buildControls();
        setOkControl("?OK");
        setCancelControl("?CANCEL");
    }

protected:
    fw::Level init() override
    {
        // Any level but Benign from the base class is passed on at once, before a default is
        // checked or a port looked at.
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        // Checking a button fires its toggled signal, so showTarget() already runs from here. It
        // needs every control to exist, which the constructor has seen to.
        file_->setChecked(true);
        csv_->setChecked(true);
        // print() and mail() use their port without testing it for null. Disabling the choice
        // here, with File as the checked default, is what keeps them from being reached without
        // one.
        printer_->setEnabled(ports_.printer != nullptr);
        email_->setEnabled(ports_.procedures != nullptr);
        // Called directly as well, so the file name is filled even if the two checks above changed
        // nothing and sent no signal.
        showTarget();
        return fw::Level::Benign;
    }

    fw::Level takeCompleted() override
    {
        // Only a finished send goes on to the base class. A cancelled printer choice, a failed
        // print and a file that could not be written all end in Notify.
        const bool sent = target() == SendToTarget::Printer ? print() : target() == SendToTarget::File ? writeFile()
                                                                                                      : mail();
        if (!sent)
            return fw::Level::Notify; // the window stays for another choice
        return CormiscWindow::takeCompleted();
    }

private:
    SendToTarget target() const
    {
        if (printer_->isChecked())
            return SendToTarget::Printer;
        // File is the answer when no button is checked, so a target exists even before init() sets
        // the defaults.
        return email_->isChecked() ? SendToTarget::Email : SendToTarget::File;
    }

    kits::SendToFormat format() const { return xlsx_->isChecked() ? kits::SendToFormat::Xlsx : kits::SendToFormat::Csv; }

    // The format matters to a file and a message only; the name shows where the file goes.
    void showTarget()
    {
        // The format box is disabled for the printer but keeps its checked button, so going back
        // to File or E-mail brings back the same format and name.
        const bool toFile = target() != SendToTarget::Printer;
        formats_->setEnabled(toFile);
        fileName_->setText(toFile ? QString::fromStdString(
                                        kits::sendToFileName(parameters_.folder, parameters_.list.title, format()).string())
                                  : QString());
    }

    bool print()
    {
        // One settings object goes through the printer choice and then into the print call, so
        // both must be given this same one.
        fw::ReportPrintSettings settings;
        // A list without a title is printed under the job name "List".
        const std::string job = parameters_.list.title.empty() ? std::string("List") : parameters_.list.title;
        // False here ends the send without a message, and the window stays open.
        if (!ports_.printer->choosePrinter(job, settings))
            return false;
        // The port reports by text: an empty string means the job was printed, anything else is
        // the reason shown to the user.
        const std::string failure = ports_.printer->print(SendToListPages(parameters_.list), job, settings);
        if (!failure.empty()) {
            tell(failure);
            return false;
        }
        return true;
    }

    // The file written, or an empty path after the reason was told.
    std::filesystem::path write()
    {
        std::string errorText;
        // An empty path is the sign of failure, and only then is errorText shown. Callers need
        // only test the path, as the user has been told by then.
        const std::filesystem::path file = kits::sendToFile(parameters_.list, parameters_.folder, format(), errorText);
        if (file.empty())
            tell(errorText);
        return file;
    }

    bool writeFile()
    {
        const std::filesystem::path file = write();
        if (file.empty())
            return false;
        // The send is done once the file is written, so the result does not depend on the opener.
        environment().desktop().open(file.string());
        return true;
    }

    // Whether the user sends e-mail through the outside e-mail program (mail server type "None").
    bool usesOutsideMailProgram()
    {
        // A user table that cannot be opened, or a user without a record, answers false, and
        // mail() then goes on to the composer.
        data::TableManager& users = session().manager(data::USERFILE::def());
        if (users.tryOpen() != data::ErrorCode::Ok)
            return false;
        // This is the session's own USERFILE record. Setting UserID primes the key for tryFetch(),
        // which fills the same record, so EmailServerType may be read only after the fetch
        // succeeded.
        data::USERFILE::Record& user = session().rec<data::USERFILE>();
        user.UserID = session().globals().USERID.str();
        if (users.tryFetch(data::USERFILE::KeyUserID) != data::ErrorCode::Ok)
            return false;
        return clip(user.EmailServerType.str()) == "None";
    }

    bool mail()
    {
        // The file is written before the mail route is chosen, since both routes need it: the
        // composer attaches it and the notice names it.
        const std::filesystem::path file = write();
        if (file.empty())
            return false;
        if (usesOutsideMailProgram()) {
            // The outside program is handed a recipient and a text only, never a file: the list
            // stays in its file and the user is told that nothing was sent.
            tellNotMailed(file);
            // Counts as a finished send although nothing was mailed, because the file exists and
            // the user knows where.
            return true;
        }
        data::Globals& globals = session().globals();
        // The call below passes only the session and the environment, so the mode and the file's
        // path travel in the globals and must both be set before it.
        globals.REPORTFILTER = SendToMailMode;
        globals.RXQUEUE.buffer.line = file.string();
        ports_.procedures->call("SENDEMAILMESSAGE", session(), environment());
        return true;
    }

    void tellNotMailed(const std::filesystem::path& file)
    {
        Message message;
        message.caption = "E-mail";
        message.text = "The list was not e-mailed: your default e-mail program cannot be handed an attachment.|"
                       "The list was saved as " +
                       file.string() + "|Attach that file to a message in your e-mail program.";
        message.icon = MessageIcon::Exclamation;
        session().context().messages().ask(message);
    }

    void tell(const std::string& text)
    {
        Message message;
        message.text = text;
        message.icon = MessageIcon::Exclamation;
        session().context().messages().ask(message);
    }

    QRadioButton* radio(QWidget& parent, QButtonGroup& group, const char* equate, const char* text)
    {
        auto* button = new QRadioButton(QString::fromUtf8(text), &parent);
        setEquate(*button, equate);
        group.addButton(button);
        // Changing the choice toggles two buttons, the one going off and the one coming on, so
        // showTarget() runs twice. That is harmless, as it works everything out from the buttons
        // each time. With the dialog as its context the connection ends when the dialog is
        // destroyed.
        QObject::connect(button, &QRadioButton::toggled, &window(), [this](bool) { showTarget(); });
        return button;
    }

    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Send List Contents To..."));
        auto* title = new QLabel(QString::fromStdString(parameters_.list.title), &frame);
        setEquate(*title, "?LISTTITLE");
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        auto* description = new QLabel(QString::fromStdString(parameters_.list.description), &frame);
        setEquate(*description, "?LISTDESCRIPTION");
        // A list without a description line hides the label instead of leaving an empty row.
        description->setVisible(!parameters_.list.description.empty());

        auto* targets = new QGroupBox(QStringLiteral("Send To"), &frame);
        // The targets and the formats have a button group each, so choosing a target never
        // unchecks the format.
        auto* targetGroup = new QButtonGroup(&frame);
        printer_ = radio(*targets, *targetGroup, "?SENDTOPRINTER", "&Printer");
        file_ = radio(*targets, *targetGroup, "?SENDTOFILE", "&File");
        email_ = radio(*targets, *targetGroup, "?SENDTOEMAIL", "&E-mail");
        auto* targetLayout = new QVBoxLayout(targets);
        for (QRadioButton* button : {printer_, file_, email_})
            targetLayout->addWidget(button);

        formats_ = new QGroupBox(QStringLiteral("Format"), &frame);
        auto* formatGroup = new QButtonGroup(&frame);
        csv_ = radio(*formats_, *formatGroup, "?FORMATCSV", "&Comma-separated text (.csv)");
        xlsx_ = radio(*formats_, *formatGroup, "?FORMATXLSX", "&Spreadsheet workbook (.xlsx)");
        auto* formatLayout = new QVBoxLayout(formats_);
        formatLayout->addWidget(csv_);
        formatLayout->addWidget(xlsx_);

        auto* choices = new QHBoxLayout;
        choices->addWidget(targets);
        choices->addWidget(formats_);
        fileName_ = new QLineEdit(&frame);
        setEquate(*fileName_, "?FILENAME");
        // The name is for display only: write() works from the list and the folder and never reads
        // this field.
        fileName_->setReadOnly(true);

        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        QPushButton* ok = makeButton(frame, "?OK", "&Send", "", "");
        ok->setDefault(true);
        buttons->addWidget(ok);
        buttons->addWidget(makeButton(frame, "?CANCEL", "&Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(title);
        layout->addWidget(description);
        layout->addLayout(choices);
        layout->addWidget(new QLabel(QStringLiteral("File"), &frame));
        layout->addWidget(fileName_);
        layout->addLayout(buttons);
        frame.resize(520, 280);
    }

    // Held by reference, not copied: the caller's parameters must outlive the window.
    const SendToWindowParameters& parameters_;
    const SendToPorts ports_;
    // Null until buildControls() has run. The dialog owns the controls through their Qt parents,
    // so nothing here deletes them.
    QRadioButton* printer_ = nullptr;
    QRadioButton* file_ = nullptr;
    QRadioButton* email_ = nullptr;
    QGroupBox* formats_ = nullptr;
    QRadioButton* csv_ = nullptr;
    QRadioButton* xlsx_ = nullptr;
    QLineEdit* fileName_ = nullptr;
};

} // namespace

void SendTo_Window(data::Session& session, fw::WindowEnvironment& environment, const SendToWindowParameters& parameters,
                   SendToPorts ports)
{
    // The window lives only for this call, which keeps its reference to `parameters` valid
    // throughout run().
    SendToWindowClass window(session, environment, parameters, ports);
    window.run();
}

} // namespace corlane::cormisc
