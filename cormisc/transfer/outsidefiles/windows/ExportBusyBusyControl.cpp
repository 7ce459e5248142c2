/*
 * Lets the user choose how the BusyBusy export is made and sent, and starts it on request. The
 * choices live in one module: it is loaded before the controls are built, filled back from them on
 * saving, and lent by reference to the export window, which loads it afresh from what is stored.
 * Saving therefore has to come before exporting, and the site controls have to be shown again
 * afterwards. The close button, the end of an export and the window's own closing all store
 * settings, but the last of these stores fewer of them.
 */
#include "cormisc/transfer/outsidefiles/windows/ExportBusyBusyControl.h"

#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/MailPassword.h"
#include "cormisc/transfer/outsidefiles/BusyBusyExport.h"
#include "cormisc/transfer/outsidefiles/BusyBusySite.h"
#include "cormisc/transfer/outsidefiles/BusyBusyWorkbook.h"
#include "cormisc/transfer/outsidefiles/windows/ExportBusyBusyCodeWindow.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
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

class ExportBusyBusyControlWindow : public CormiscWindow {
public:
    ExportBusyBusyControlWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, "ExportBusyBusyControl")
    {
        // Loaded before buildControls, which takes the first state of the controls from module_.
        module_ = loadBusyBusyModule(session, mailPasswordKeyFile());
        buildControls();
        setOkControl("");
        setCancelControl("");
        onAccepted("?MOD:BUSYBUSYUPLOAD", [this] { enableSite(); });
        onAccepted("?EXPORT", [this] { exportNow(); });
        // Saves the upload box and the site too; kill, which runs as the window goes, leaves those
        // two out.
        onAccepted("?CLOSE", [this] {
            saveSettings();
            close(data::RequestCompleted);
        });
    }

protected:
    // However the window closes, the export type, the daily flag and the last day are stored;
    // the upload box and the site only through saveSettings.
    void kill() override
    {
        // Read before the base class closes the window, while the controls can still be asked. An
        // upload box that was ticked but not saved stays out of module_ here.
        takeControls();
        storeBusyBusySettings(session(), module_.settings, false);
        CormiscWindow::kill();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Export Data for BusyBusy"));
        auto* prompt = new QLabel(QStringLiteral("This procedure will create either a spreadsheet or csv files "
                                                 "containing Employees, Jobs and Accounts for use by the BusyBusy "
                                                 "application."),
                                  &frame);
        setEquate(*prompt, "?PROMPT1");
        prompt->setWordWrap(true);
        // Radio buttons with the same parent exclude each other in Qt, so takeControls needs to
        // ask the spreadsheet button alone. A stored type other than 'S' ticks CSV, and is then
        // stored as 'C' when the window closes.
        auto* type = new QGroupBox(&frame);
        setEquate(*type, "?EXPORTTYPE");
        csv_ = new QRadioButton(QStringLiteral("CSV FIles"), type);
        setEquate(*csv_, "?EXPORTTYPE:CSV");
        spreadsheet_ = new QRadioButton(QStringLiteral("Spreadsheet"), type);
        setEquate(*spreadsheet_, "?EXPORTTYPE:SPREADSHEET");
        auto* types = new QHBoxLayout(type);
        types->addWidget(csv_);
        types->addWidget(spreadsheet_);
        (module_.settings.exportType == 'S' ? spreadsheet_ : csv_)->setChecked(true);

        upload_ = new QCheckBox(QStringLiteral("Upload File to FTP Site"), &frame);
        setEquate(*upload_, "?MOD:BUSYBUSYUPLOAD");
        upload_->setChecked(module_.settings.upload);
        server_ = siteEntry(frame, "?MOD:BusyBusyFTPServer", module_.site.server, 30);
        user_ = siteEntry(frame, "?MOD:BusyBusyFTPUsername", module_.site.user, 20);
        password_ = siteEntry(frame, "?MOD:BusyBusyPassword", module_.site.password, 20);
        password_->setEchoMode(QLineEdit::Password);
        serverPrompt_ = sitePrompt(frame, "?MOD:BUSYBUSYFTPSERVER:PROMPT", "FTP Site");
        userPrompt_ = sitePrompt(frame, "?MOD:BUSYBUSYFTPUSERNAME:PROMPT", "Username");
        passwordPrompt_ = sitePrompt(frame, "?MOD:BUSYBUSYPASSWORD:PROMPT", "Password");
        plain_ = new QCheckBox(QStringLiteral("Allow plain FTP (the password is sent unencrypted)"), &frame);
        setEquate(*plain_, "?MOD:BusyBusyFTPAllowPlain");
        plain_->setChecked(module_.site.plainAllowed);
        daily_ = new QCheckBox(QStringLiteral("Export automatically at the beginning of each day"), &frame);
        setEquate(*daily_, "?AUTOEXPORT");
        daily_->setChecked(module_.settings.dailyExport);

        auto* site = new QFormLayout;
        site->addRow(serverPrompt_, server_);
        site->addRow(userPrompt_, user_);
        site->addRow(passwordPrompt_, password_);
        site->addRow(QString(), plain_);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?EXPORT", "Export Now", "Save the settings and export now", ""));
        QPushButton* close = makeButton(frame, "?CLOSE", "Close", "Save the settings and close", "");
        // The default button is Close, so Enter saves the settings and leaves without exporting.
        close->setDefault(true);
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(prompt);
        layout->addWidget(type);
        layout->addWidget(upload_);
        layout->addLayout(site);
        layout->addWidget(daily_);
        layout->addLayout(buttons);
        frame.resize(420, 300);
        // Has to come after the site's entries, prompts and plain box are made, because enableSite
        // uses their pointers, which are null until then.
        enableSite();
    }

    QLineEdit* siteEntry(QDialog& frame, const char* equate, const std::string& value, int width)
    {
        auto* entry = new QLineEdit(QString::fromStdString(value), &frame);
        setEquate(*entry, equate);
        // Qt holds the text to this many characters, whether typed or set by the program: 30 for
        // the server, 20 for the user and the password.
        entry->setMaxLength(width);
        return entry;
    }

    QLabel* sitePrompt(QDialog& frame, const char* equate, const char* text)
    {
        auto* prompt = new QLabel(QString::fromUtf8(text), &frame);
        setEquate(*prompt, equate);
        return prompt;
    }

    // Greys the site's controls while the upload box is off. Their texts stay, and
    // takeSiteControls still reads them, so switching the upload off and saving does not lose the
    // site.
    void enableSite()
    {
        const bool on = upload_->isChecked();
        for (QWidget* control : {static_cast<QWidget*>(serverPrompt_), static_cast<QWidget*>(server_),
                                 static_cast<QWidget*>(userPrompt_), static_cast<QWidget*>(user_),
                                 static_cast<QWidget*>(passwordPrompt_), static_cast<QWidget*>(password_),
                                 static_cast<QWidget*>(plain_)})
            control->setEnabled(on);
    }

    // The controls into the module's values.
    void takeControls()
    {
        module_.settings.exportType = spreadsheet_->isChecked() ? 'S' : 'C';
        module_.settings.dailyExport = daily_->isChecked();
    }

    // Kept apart from takeControls because kill takes the export type and the daily flag but must
    // leave the upload box and the site as last saved.
    void takeSiteControls()
    {
        module_.settings.upload = upload_->isChecked();
        module_.site.server = server_->text().toStdString();
        module_.site.user = user_->text().toStdString();
        module_.site.password = password_->text().toStdString();
        module_.site.plainAllowed = plain_->isChecked();
    }

    void showSiteControls()
    {
        server_->setText(QString::fromStdString(module_.site.server));
        user_->setText(QString::fromStdString(module_.site.user));
        password_->setText(QString::fromStdString(module_.site.password));
    }

    // Stores in two places, the settings through the session and the site in the setup file. A
    // failure of the second is told but not returned, so the caller carries on with its export or
    // its closing.
    void saveSettings()
    {
        takeControls();
        takeSiteControls();
        // True stores the upload box as well; kill and exportNow pass false.
        storeBusyBusySettings(session(), module_.settings, true);
        if (!writeBusyBusySite(busyBusySetupFile(session()), module_.site, mailPasswordKeyFile()))
            tell("The FTP site could not be stored in " + busyBusySetupFile(session()).string() + ".",
                 "BusyBusy Export", MessageIcon::Exclamation);
    }

    void exportNow()
    {
        // The export window reloads module_ from storage, so choices not saved by now would be
        // replaced by the older ones and the export would run with those.
        saveSettings();
        const bool exported = ExportBusyBusyCodeWindow(session(), environment(), module_);
        // The export may have put the anonymous login into module_.site. Without this the entries
        // would still hold the old texts, and the closing below would save those over it.
        showSiteControls();
        if (exported) {
            tell(completionText(), "Process Complete", MessageIcon::Information);
            // The day is noted after a successful export only, so a failed or cancelled one leaves
            // the last day as it was.
            module_.settings.lastExport = session().context().today();
            storeBusyBusySettings(session(), module_.settings, false);
        }
        // Closes after a failure too, and by way of the button's handler, so the site now shown in
        // the entries, with any anonymous login, is saved.
        press("?CLOSE");
    }

    // Reads module_ as the export window loaded it, so the text tells what was really run. With
    // type 'S' and the upload on, it names the workbook and the folder and adds the sentence on
    // the ftp site; with 'C' it names the four csv files instead.
    std::string completionText()
    {
        const std::string folder = clip(session().globals().DATAPATH.str());
        const bool uploaded = module_.settings.upload;
        if (module_.settings.exportType == 'S')
            return std::string("A spreadsheet named ") + BusyBusyWorkbookName + " has been created in the|" + folder +
                   (uploaded ? " folder.|It has also been uploaded to the ftp site." : " folder.");
        return "The files Employees.csv, Jobs.csv, CostCodes.csv and Accounts.csv have been created in the|" +
               folder + (uploaded ? " folder.|They have also been uploaded to the ftp site." : " folder.");
    }

    void tell(const std::string& text, const std::string& caption, MessageIcon icon)
    {
        Message message;
        message.text = text;
        message.caption = caption;
        message.icon = icon;
        session().context().messages().ask(message);
    }

    // Shared with the export window by reference, so after exportNow it can hold other values than
    // the controls.
    BusyBusyModule module_;
    QRadioButton* csv_ = nullptr;
    QRadioButton* spreadsheet_ = nullptr;
    QCheckBox* upload_ = nullptr;
    QCheckBox* daily_ = nullptr;
    QLineEdit* server_ = nullptr;
    QLineEdit* user_ = nullptr;
    QLineEdit* password_ = nullptr;
    QCheckBox* plain_ = nullptr;
    QLabel* serverPrompt_ = nullptr;
    QLabel* userPrompt_ = nullptr;
    QLabel* passwordPrompt_ = nullptr;
};

} // namespace

void ExportBusyBusyControl(data::Session& session, fw::WindowEnvironment& environment)
{
    ExportBusyBusyControlWindow window(session, environment);
    window.run();
}

} // namespace corlane::cormisc
