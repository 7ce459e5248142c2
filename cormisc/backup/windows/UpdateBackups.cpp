/*
 * Lets the user add, change, view or delete one record of the BACKUPS table in a dialog built in
 * code. The constructor creates the controls and attaches the handlers by equate name, init()
 * opens the table, open() copies the record buffer into the controls and takeCompleted() copies
 * them back and writes the row. The request decides which of these steps apply. Besides the
 * record, the window feeds two memories: the type-ahead of the two text entries and the session's
 * field history, which lets Ctrl+' bring back earlier values.
 */
#include "cormisc/backup/windows/BackupWindows.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/BACKUPS.h"
#include "cormisc/backup/BackupNames.h"
#include "cormisc/frame/windows/CaseModeEntry.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/DesktopOpener.h"
#include "framework/KeyCodes.h"
#include "framework/WindowBase.h"
#include "framework/core/DialogPort.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::backup {

namespace {

class UpdateBackupsWindow : public fw::WindowBase {
public:
    // The equate given to a control here is the name its handler is attached to further down, so
    // the two strings have to stay equal. The controls also have to exist before the case mode and
    // the type-ahead objects, which take references to them.
    UpdateBackupsWindow(data::Session& session, fw::WindowEnvironment& environment)
        : WindowBase(session, environment, "UpdateBackups")
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Update the Backups File"));
        description_ = entry(frame, "?BAK:Description", 50);
        folder_ = entry(frame, "?BAK:Directory", 150);
        maximum_ = entry(frame, "?BAK:MAXBACKUPS", 3);
        // The mask takes digits only, at most three and none of them required, so the entry can
        // also be left blank.
        maximum_->setInputMask(QStringLiteral("000"));
        compress_ = new QCheckBox(QStringLiteral("Compress Files"), &frame);
        setEquate(*compress_, "?BAK:COMPRESSFILES");
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Backup Description"), description_);
        auto* folderLine = new QHBoxLayout;
        folderLine->addWidget(folder_, 1);
        folderLine->addWidget(makeButton(frame, "?LookupFolder", "...", "Select a Directory", ""));
        folderLine->addWidget(makeButton(frame, "?OpenFolder", "Open Folder", "Using File Explorer", ""));
        form->addRow(QStringLiteral("Backup Folder Location"), folderLine);
        form->addRow(QStringLiteral("Maximum number of Backups in this folder"), maximum_);
        form->addRow(QString(), compress_);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?OK", "OK", "", ""));
        buttons->addWidget(makeButton(frame, "?Cancel", "Cancel", "", ""));
        buttons->addWidget(makeButton(frame, "?Help", "Help", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(form);
        layout->addLayout(buttons);
        frame.resize(640, 180);
        setHelpPage("UT_Backups.htm#ut_mrb_changing_a_enhanced_backup_defined");
        // The description's capitals follow the user's mode for it; both entries remember what
        // was typed for type-ahead.
        if (fw::PopupMenu* menu = environment.popupMenu())
            caseMode_ = std::make_unique<CaseModeEntry>(*this, *description_, "BAK:Description", *menu);
        descriptionHistory_ = std::make_unique<AutoEntryField>(*this, *description_, "UpdateBackups");
        folderHistory_ = std::make_unique<AutoEntryField>(*this, *folder_, "UpdateBackups");
        // Writes the folder back in the form typedFolder() gives it, so that the user sees the
        // text that will be stored.
        onAccepted("?BAK:Directory", [this] { folder_->setText(QString::fromStdString(typedFolder())); });
        onAccepted("?Help", [this] { openHelp(); });
        onAccepted("?LookupFolder", [this] {
            // The dialog gets the folder typed so far and hands the choice back in the same
            // variable; when the user cancels, the entry keeps its text.
            std::string folder = typedFolder();
            if (!this->environment().dialogs().chooseFolder("Select a Directory", folder))
                return;
            // Set twice on purpose: typedFolder() reads the entry, so the choice has to be in it
            // before its trimmed form can be written back.
            folder_->setText(QString::fromStdString(folder));
            folder_->setText(QString::fromStdString(typedFolder()));
        });
        onAccepted("?OpenFolder", [this] { (void)this->environment().desktop().open(clip(folder_->text().toStdString())); });
        // F2 in the folder entry looks the folder up.
        onAlertKey(fw::F2KeyCode, [this] {
            // The key reaches the window whichever control is active, hence the test of the focus.
            // Pressing the button runs the same handler as a click.
            if (folder_->hasFocus())
                press("?LookupFolder");
        });
        // Ctrl+' in one of the four fields brings back what it held in the record saved last.
        onAlertKey(fw::CtrlKeyCode + fw::ApostropheKeyCode, [this] { recallField(); });
    }

protected:
    // The table is opened only after the base class has answered Benign; any other level is passed
    // on unchanged. A table that does not open turns the answer into Notify.
    fw::Level init() override
    {
        const fw::Level level = WindowBase::init();
        if (level != fw::Level::Benign)
            return level;
        return session().access<data::BACKUPS>().open() == 0 ? fw::Level::Benign : fw::Level::Notify;
    }

    // Nothing is read from the table here: for a change, view or delete the row has to be in the
    // record buffer already.
    void open() override
    {
        data::BACKUPS::Record& row = session().rec<data::BACKUPS>();
        switch (request()) {
        case data::InsertRecord:
            window().setWindowTitle(QStringLiteral("Adding a Backup"));
            // The buffer is cleared before the defaults are set, since clearing afterwards would
            // wipe them. Flag has no control, so the value set here stays in the buffer until
            // takeCompleted() inserts the row.
            session().access<data::BACKUPS>().clear();
            row.MAXBACKUPS = 1;
            row.Flag = 1;
            break;
        case data::ChangeRecord:
            window().setWindowTitle(QStringLiteral("Changing a Backup"));
            break;
        case data::ViewRecord:
            window().setWindowTitle(QStringLiteral("View Record"));
            break;
        default:
            break;
        }
        description_->setText(QString::fromStdString(row.Description.str()));
        folder_->setText(QString::fromStdString(row.Directory.str()));
        // A maximum of 0 is shown as a blank entry; takeCompleted() turns a blank entry into 0
        // again, because toInt() answers 0 for empty text.
        maximum_->setText(row.MAXBACKUPS == 0 ? QString() : QString::number(row.MAXBACKUPS));
        compress_->setChecked(row.COMPRESSFILES == 1);
        if (caseMode_)
            caseMode_->start();
    }

    void kill() override
    {
        if (caseMode_)
            caseMode_->kill();
        WindowBase::kill();
    }

    // Checks the folder, moves the controls into the record buffer and writes the row as the
    // request asks. Notify is returned when the folder is refused or the table reports an error;
    // the base class completes the window only after a successful write, or at once for a view.
    fw::Level takeCompleted() override
    {
        const std::string folder = typedFolder();
        // The folder that safetyFolder() derives from the data path cannot be chosen as a backup
        // folder. The test comes before the buffer is touched, so a refusal leaves the record as
        // it was.
        if (sameFolder(folder, safetyFolder(clip(session().globals().DATAPATH.str())))) {
            Message message;
            message.text = "Please select a different backup directory.";
            message.caption = "Invalid Backup Directory";
            message.icon = MessageIcon::Information;
            session().context().messages().ask(message);
            return fw::Level::Notify;
        }
        if (request() == data::ViewRecord)
            return WindowBase::takeCompleted();
        data::Table<data::BACKUPS>& table = session().access<data::BACKUPS>();
        data::BACKUPS::Record& row = table.rec();
        row.Description = description_->text().toStdString();
        row.Directory = folder;
        // The entry admits up to 999 but the field holds one byte, so larger numbers are capped
        // before the cast: 300 is stored as 255, where a bare cast would give 44.
        row.MAXBACKUPS = static_cast<std::uint8_t>(std::min(255, maximum_->text().toInt()));
        row.COMPRESSFILES = compress_->isChecked() ? 1 : 0;
        int code = 0;
        if (request() == data::InsertRecord) {
            // The automatic key has to be primed before the insert; if that fails, nothing is
            // inserted and its code is the one tested below.
            code = table.primeAutoInc();
            if (code == 0)
                code = table.insert();
        } else if (request() == data::ChangeRecord) {
            code = table.update();
        } else if (request() == data::DeleteRecord) {
            code = table.remove();
        }
        if (code != 0)
            return fw::Level::Notify;
        // Reached only after a successful write, so Ctrl+' recalls saved values and not rejected
        // ones. The values of a deleted row are not kept.
        if (request() != data::DeleteRecord)
            rememberFields();
        descriptionHistory_->remember();
        folderHistory_->remember();
        return WindowBase::takeCompleted();
    }

private:
    // The control becomes a child of the dialog, which deletes it; the window keeps plain
    // pointers. The width is the largest number of characters accepted, not a size on the screen.
    QLineEdit* entry(QDialog& frame, const char* equate, int width)
    {
        auto* control = new QLineEdit(&frame);
        setEquate(*control, equate);
        control->setMaxLength(width);
        return control;
    }

    // Drops trailing blanks and one closing slash or backslash: "D:\Backups\" becomes
    // "D:\Backups". A lone "/" is kept, because the length has to exceed 1.
    std::string typedFolder() const
    {
        std::string folder = clip(folder_->text().toStdString());
        if (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
            folder.pop_back();
        return folder;
    }

    // The fields whose value of the record saved last Ctrl+' recalls, under the session's
    // field history ("UpdateBackups|BAK:DIRECTORY").
    std::vector<std::pair<std::string, QWidget*>> historyFields() const
    {
        return {{"BAK:DESCRIPTION", description_},
                {"BAK:DIRECTORY", folder_},
                {"BAK:MAXBACKUPS", maximum_},
                {"BAK:COMPRESSFILES", compress_}};
    }

    void rememberFields()
    {
        // The check box is the one field that is not a QLineEdit, so a failed cast means
        // compress_, stored as "1" or "0".
        for (const auto& [name, field] : historyFields()) {
            auto* entry = qobject_cast<QLineEdit*>(field);
            session().fieldHistory()[procedureName() + "|" + name] =
                entry != nullptr ? entry->text().toStdString() : compress_->isChecked() ? "1" : "0";
        }
    }

    // Acts on the field that has the focus and stops there, as only one can have it. A field
    // without a saved value keeps its contents, and a viewed record is never altered.
    void recallField()
    {
        if (request() == data::ViewRecord)
            return;
        for (const auto& [name, field] : historyFields()) {
            if (!field->hasFocus())
                continue;
            const auto saved = session().fieldHistory().find(procedureName() + "|" + name);
            if (saved == session().fieldHistory().end())
                return;
            if (auto* entry = qobject_cast<QLineEdit*>(field); entry != nullptr)
                entry->setText(QString::fromStdString(saved->second));
            else
                compress_->setChecked(saved->second == "1");
            return;
        }
    }

    // Stays null when the environment has no popup menu, so open() and kill() test it before use.
    std::unique_ptr<CaseModeEntry> caseMode_;
    std::unique_ptr<AutoEntryField> descriptionHistory_;
    std::unique_ptr<AutoEntryField> folderHistory_;
    QLineEdit* description_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QLineEdit* maximum_ = nullptr;
    QCheckBox* compress_ = nullptr;
};

} // namespace

void UpdateBackups(data::Session& session, fw::WindowEnvironment& environment, const BackupContext&)
{
    UpdateBackupsWindow window(session, environment);
    window.run();
}

} // namespace corlane::cormisc::backup
