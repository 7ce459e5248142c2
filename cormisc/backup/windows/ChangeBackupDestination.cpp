/*
 * Edits the one folder the basic utility works with, BackupDataPath of the SYSTEMS record in
 * memory. DestinationMode "R" words the window as a restore source, any other value as a backup
 * destination; the field edited is the same. The text goes from the record into the entry when the
 * window opens, and back to the record and to the module's BACKUPDESTINATION only when it is
 * completed. DestinationMode must therefore be set, and the record loaded, before the call.
 */
#include "cormisc/backup/windows/BackupWindows.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/DesktopOpener.h"
#include "framework/KeyCodes.h"
#include "framework/WindowBase.h"
#include "framework/core/DialogPort.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace corlane::cormisc::backup {

namespace {

// One trailing separator goes, as the user typed it.
std::string withoutTrailingSeparator(std::string folder)
{
    // Clipping comes first, because trailing blanks would hide the separator. "/data/backup/ "
    // becomes "/data/backup", while a lone "/" is kept by the size test, since removing it would
    // leave no folder at all.
    folder = clip(folder);
    if (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    return folder;
}

class ChangeDestinationWindow : public fw::WindowBase {
public:
    ChangeDestinationWindow(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context)
        : WindowBase(session, environment, "ChangeBackupDestination"), module_(*context.module)
    {
        // Read once, while the window is built; a later change of DestinationMode does not alter
        // the wording or the help page.
        const bool restore = module_.DestinationMode == "R";
        QDialog& frame = window();
        frame.setWindowTitle(restore ? QStringLiteral("Changing the Restore Source")
                                     : QStringLiteral("Changing the Backup Destination"));
        auto* prompt = new QLabel(restore ? QStringLiteral("Restore Source") : QStringLiteral("Backup Destination"),
                                  &frame);
        setEquate(*prompt, "?Prompt");
        entry_ = new QLineEdit(&frame);
        setEquate(*entry_, "?SYS:BackupDataPath");
        entry_->setMaxLength(128);
        prompt->setBuddy(entry_);
        auto* ok = makeButton(frame, "?OK", "OK", "", "");
        auto* cancel = makeButton(frame, "?Cancel", "Cancel", "", "");
        auto* help = makeButton(frame, "?Help", "Help", "", "");
        auto* line = new QHBoxLayout;
        line->addWidget(prompt);
        line->addWidget(entry_, 1);
        line->addWidget(makeButton(frame, "?LookupFolder", "...", "Select a Directory", ""));
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        buttons->addWidget(help);
        buttons->addWidget(makeButton(frame, "?OpenFolder", "Open Folder", "Using File Explorer", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(line);
        layout->addLayout(buttons);
        frame.resize(460, 100);
        setHelpTopic("DataFileBackup");
        setHelpPage(restore ? "UT_Backups.htm#Changing_the_Restore_Sources__Standard"
                            : "UT_Backups.htm#Changing_the_Backup_Destination_screen");
        // Puts the tidied text back into the entry, so the user sees the folder in the form in
        // which it will be stored.
        onAccepted("?SYS:BackupDataPath", [this] { entry_->setText(QString::fromStdString(typed())); });
        history_ = std::make_unique<AutoEntryField>(*this, *entry_, "ChangeBackupDestination");
        onAccepted("?Help", [this] { openHelp(); });
        onAccepted("?LookupFolder", [this] {
            // The lookup gets the present text in the same variable that brings back the chosen
            // folder. When the dialog is declined, the entry stays as it was.
            std::string folder = typed();
            if (this->environment().dialogs().chooseFolder("Select a Directory", folder))
                entry_->setText(QString::fromStdString(withoutTrailingSeparator(folder)));
        });
        // Opens the folder as it stands in the entry, even if it has not been accepted with OK
        // yet.
        onAccepted("?OpenFolder", [this] { (void)this->environment().desktop().open(clip(entry_->text().toStdString())); });
        // F2 in the folder entry looks the folder up.
        onAlertKey(fw::F2KeyCode, [this] {
            // With the focus elsewhere the key does nothing here.
            if (entry_->hasFocus())
                press("?LookupFolder");
        });
    }

protected:
    void open() override
    {
        // Takes the value from the record buffer without reading the table.
        entry_->setText(QString::fromStdString(session().rec<data::SYSTEMS>().BackupDataPath.str()));
    }

    fw::Level takeCompleted() override
    {
        // Only memory changes here: the basic utility saves the folder when it closes.
        session().rec<data::SYSTEMS>().BackupDataPath = typed();
        // Copied from the record field rather than from typed(), so the module and the record
        // agree even if the field alters the text it is given.
        module_.BACKUPDESTINATION = session().rec<data::SYSTEMS>().BackupDataPath.str();
        // Only a completed entry joins the history; text dropped by a cancel is not remembered.
        history_->remember();
        return WindowBase::takeCompleted();
    }

private:
    // The single way the entry's text is read for storing, so a stored folder has been through the
    // same tidying whether it was typed or looked up.
    std::string typed() const { return withoutTrailingSeparator(entry_->text().toStdString()); }

    BackupModule& module_;
    QLineEdit* entry_ = nullptr;
    // Holds on to the window and its entry. As a member of the derived class it is destroyed
    // before the WindowBase part it was given.
    std::unique_ptr<AutoEntryField> history_;
};

} // namespace

void ChangeBackupDestination(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context)
{
    ChangeDestinationWindow window(session, environment, context);
    window.run();
}

} // namespace corlane::cormisc::backup
