/*
 * Runs the backup and restore utility in its enhanced and basic styles with one window class. The
 * enhanced style works from definitions in the BACKUPS table, the basic one from a single folder
 * kept in the setup record. Either way the window turns the user's choice into a request, steps a
 * BackupRun or RestoreRun to its end while showing progress, and reads its lists or settings
 * again. Choices made in other windows come back through the shared BackupModule. Other stations
 * are told of a restore on opening, and the notice is withdrawn on closing.
 */
#include "cormisc/backup/windows/BackupWindows.h"

#include "cordata/CompanyPaths.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/BACKUPS.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/backup/BackupNames.h"
#include "cormisc/backup/BackupRights.h"
#include "cormisc/backup/BackupRun.h"
#include "cormisc/backup/RestoreAnnouncement.h"
#include "cormisc/backup/RestoreRun.h"
#include "cormisc/backup/RestoreSources.h"
#include "cormisc/backup/RestoredSettings.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/KeyCodes.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureFailed.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/ProcedureValue.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/FixedText.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace corlane::cormisc::backup {

namespace {

// The text itself marks the safety definition: it is written by renewSafetyDefinition and compared
// there, in fillDefinitions and in the window that picks single files. All of these must agree on
// it.
constexpr const char* SafetyDescription = "Safety Backup";
constexpr int UtilityInsertKeyCode = 45;

std::string leftJustified(const std::string& text)
{
    return clip(left(text, static_cast<int>(text.size())));
}

// Style and mode are settled at construction and hold for the window's life. Controls of the other
// style are never made, so their pointers stay null; both groups of controls are made, and open()
// shows the one that fits the mode.
class BackupUtilityWindow : public fw::WindowBase {
public:
    BackupUtilityWindow(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context,
                        BackupUtility style)
        : WindowBase(session, environment, style == BackupUtility::Enhanced ? "BackupEnhanced" : "BackupBasic"),
          context_(context), module_(*context.module), style_(style),
          restoreMode_(clip(session.globals().JOBFIELD.str()) == "R")
    {
        buildControls();
        setOkControl({});
        setCancelControl("?CLOSE");
        onAccepted("?BACKUP", [this] { backUp(); });
        onAccepted("?RESTORE", [this] { restore(); });
        onAccepted("?TRAINING", [this] { playTraining(); });
        onAccepted("?HELP", [this] { openHelp(); });
        // The buttons named here exist in one style only, as buildControls makes them, so each
        // style connects just its own.
        if (enhanced()) {
            onAccepted("?INSERT", [this] { updateDefinition(data::InsertRecord); });
            onAccepted("?CHANGE", [this] { updateDefinition(data::ChangeRecord); });
            onAccepted("?DELETE", [this] { updateDefinition(data::DeleteRecord); });
            onNewSelection("?LIST", [this] { definitionChosen(); });
        } else {
            onAccepted("?CHANGEBACKUP", [this] { changeFolder("B"); });
            onAccepted("?CHANGERESTORE", [this] { changeFolder("R"); });
        }
        setHelpPage(enhanced() ? "UT_Backups.htm#ut_mrb_using_the_Corlane_enhanced_data_file_backup_utility_defined"
                               : "UT_Backups.htm#UT_MRB_Backup_Data_Files_Tab_Standard");
        onAlertKey(fw::CtrlKeyCode + fw::AltKeyCode + fw::letterKeyCode('B'), [this] {
            ask("The settings for the safety backup are now|accessible in Setup > Company Information|on the "
                "Miscellaneous tab.",
                "Settings Have Moved", MessageIcon::Information);
        });
        onAlertKey(fw::F10KeyCode, [this] { press("?CLOSE"); });
        if (enhanced()) {
            onAlertKey(UtilityInsertKeyCode, [this] { press("?INSERT"); });
            onAlertKey(fw::AltKeyCode + fw::letterKeyCode('I'), [this] { press("?INSERT"); });
        }
    }

    // Read by runUtility once the window has closed, to turn the refusal into an exception.
    bool refused() const { return refused_; }
    // A backup the window ran failed (its message, naming the file, was shown).
    bool backupFailed() const { return backupFailed_; }

    // A call nobody attends: one backup or one restore, then the window closes.
    void workUnattended()
    {
        // Pressing the button takes the user's own path, with its messages and questions.
        press(restoreMode_ ? "?RESTORE" : "?BACKUP");
        // A restore may already have closed the window by itself, when the reloaded settings do
        // not let it stay; Close is pressed only if it has not.
        if (!closing())
            press("?CLOSE");
    }

protected:
    fw::Level init() override
    {
        const fw::Level level = WindowBase::init();
        if (level != fw::Level::Benign)
            return level;
        // The utility tests the user's right itself, whoever opened it.
        const BackupRights rights = readBackupRights(session());
        // The mode picks the right: restoring needs allowRestore, backing up allowBackup. A user
        // without it gets the matching message, and one whose record is not found gets the read
        // error instead.
        if (!(restoreMode_ ? rights.allowRestore : rights.allowBackup)) {
            Message message;
            message.text = rights.found ? (restoreMode_ ? NoRestoreRight : NoBackupRight)
                                        : rights.errorText + " Getting User";
            message.icon = MessageIcon::Exclamation;
            session().context().messages().ask(message);
            refused_ = true;
            return fw::Level::Fatal;
        }
        // The tests stop at the first failure. BACKUPS is opened for the enhanced style alone. The
        // setup record must be in memory before open(), because the basic style takes its folder
        // and its number of backups from it.
        if ((enhanced() && session().access<data::BACKUPS>().open() != 0) ||
            session().access<data::POSTLOG>().open() != 0 || ReadSystemsRecord(session()) != 0)
            return fw::Level::Notify;
        return fw::Level::Benign;
    }

    void open() override
    {
        // The module outlives the window, so what an earlier call left in it is reset first.
        module_.BackupDescription.clear();
        module_.PartialRestore = false;
        // Comes before the next steps, because loadBasicDestination falls back on this folder and
        // renewSafetyDefinition stores it.
        module_.SafetyBackupPath = safetyFolder(dataFolder()).string();
        if (!enhanced())
            loadBasicDestination();
        backupGroup_->setVisible(!restoreMode_);
        restoreGroup_->setVisible(restoreMode_);
        setTitle();
        // Noted now because renewSafetyDefinition moves the BACKUPS record. It is put back before
        // fillDefinitions, which highlights the row with the RECORDID it finds there.
        const std::int32_t wanted = enhanced() ? session().rec<data::BACKUPS>().RECORDID : 0;
        if (restoreMode_) {
            writePostingAlert(session(), true);
            // On false the window has already been told to close, so the lists are not filled.
            if (!announceRestore())
                return;
            if (enhanced())
                renewSafetyDefinition();
        }
        if (enhanced()) {
            session().rec<data::BACKUPS>().RECORDID = wanted;
            fillDefinitions();
        }
        showFolders();
        showProgress(false);
    }

    void kill() override
    {
        const data::Globals& globals = session().globals();
        // Takes back what announceRestore and restore() told the stations, with state 0 and an
        // empty text. It depends on the globals and not on the mode, so a backup window clears the
        // marks too when either global is set.
        if (globals.ADVISERESTORE != 0 || globals.ADVISEPOSTING != 0)
            markStations(session(), 0, "", false);
        // open() raises the posting alert for each restore, whatever the globals say, so restore
        // mode alone is reason enough to lower it.
        if (restoreMode_ || globals.ADVISERESTORE != 0 || globals.ADVISEPOSTING != 0)
            writePostingAlert(session(), false);
        WindowBase::kill();
    }

    fw::Level takeCancelled() override
    {
        // The basic utility keeps its folder when its Close button closes it, not its close box.
        if (!enhanced() && pressingClose_) {
            // The folder may have been changed in another window, which leaves it in the module;
            // here it goes into the setup record. If the write fails, the user is told and the
            // window still closes.
            session().rec<data::SYSTEMS>().BackupDataPath = module_.BACKUPDESTINATION;
            if (WriteSystemsRecord(session()) != 0) {
                Message message;
                message.text = session().errorText() + " Saving Systems";
                session().context().messages().ask(message);
            }
        }
        return WindowBase::takeCancelled();
    }

    fw::Level takeAccepted(QWidget& control) override
    {
        // ?CLOSE is the cancel control, so the base call below can lead into takeCancelled. The
        // flag is up for just that call, which is how takeCancelled tells the button from the
        // close box. The object name is compared without the question mark.
        pressingClose_ = control.objectName() == QStringLiteral("CLOSE");
        const fw::Level level = WindowBase::takeAccepted(control);
        pressingClose_ = false;
        return level;
    }

private:
    bool enhanced() const { return style_ == BackupUtility::Enhanced; }
    std::filesystem::path dataFolder() const { return session_().company().folders().data; }
    // session() cannot be called on a const window; the cast lets const helpers such as
    // dataFolder() read through it.
    data::Session& session_() const { return const_cast<BackupUtilityWindow*>(this)->session(); }

    void buildControls()
    {
        QDialog& frame = window();
        // Controls are made on the frame, but adding them to a group's layout makes the group
        // their parent. Hiding a group in open() therefore hides its buttons and fields with it.
        dataPath_ = new QLabel(&frame);
        setEquate(*dataPath_, "?DATAPATH");
        dataPath2_ = new QLabel(&frame);
        setEquate(*dataPath2_, "?DATAPATH:2");
        description_ = new QLineEdit(&frame);
        setEquate(*description_, "?MOD:BACKUPDESCRIPTION");
        // The same 35 characters to which definitionChosen cuts a definition's description.
        description_->setMaxLength(35);
        auto* backup = makeButton(frame, "?BACKUP", "&Backup Now", "", "");
        partial_ = new QCheckBox(enhanced() ? QStringLiteral("Restore Only Selected Files from Backup")
                                            : QStringLiteral("Restore Selected Files Only"),
                                 &frame);
        setEquate(*partial_, "?MOD:PARTIALRESTORE");
        auto* restore = makeButton(frame, "?RESTORE",
                                   enhanced() ? "&Restore Highlighted Backup Now" : "&View Available Backups", "", "");

        backupGroup_ = new QGroupBox(&frame);
        setEquate(*backupGroup_, "?BACKUPGROUP");
        auto* backupLayout = new QVBoxLayout(backupGroup_);
        backupLayout->addWidget(new QLabel(QStringLiteral("Backup Files From:"), backupGroup_));
        backupLayout->addWidget(dataPath_);
        restoreGroup_ = new QGroupBox(&frame);
        setEquate(*restoreGroup_, "?RESTOREGROUP");
        auto* restoreLayout = new QVBoxLayout(restoreGroup_);

        if (enhanced()) {
            definitions_ = table(frame, "?LIST", {"Description", "Directory"});
            generations_ = table(frame, "?LIST3", {"Backup Date", "Time", "Type", "Description"});
            backupLayout->addWidget(backup);
            backupLayout->addWidget(new QLabel(QStringLiteral("Description of This Backup"), backupGroup_));
            backupLayout->addWidget(description_);
            restoreLayout->addWidget(new QLabel(QStringLiteral("Restore Destination:"), restoreGroup_));
            restoreLayout->addWidget(dataPath2_);
            restoreLayout->addWidget(generations_, 1);
            restoreLayout->addWidget(restore);
            restoreLayout->addWidget(partial_);
        } else {
            destination_ = new QLineEdit(&frame);
            setEquate(*destination_, "?BACKUPDESTINATION");
            // Read only, as is the source field: the folder is changed through the
            // ChangeBackupDestination window, and showFolders then writes it here.
            destination_->setReadOnly(true);
            source_ = new QLineEdit(&frame);
            setEquate(*source_, "?BACKUPDESTINATION:2");
            source_->setReadOnly(true);
            compress_ = new QCheckBox(QStringLiteral("Compress Data Files"), &frame);
            setEquate(*compress_, "?COMPRESSFILES");
            // Offered only while GLO_OWNER is blank. Hidden, the box stays unticked, so backUp()
            // asks for an uncompressed backup.
            compress_->setVisible(clip(session().globals().GLO_OWNER.str()).empty());
            backupLayout->addWidget(new QLabel(QStringLiteral("Backup Destination:"), backupGroup_));
            backupLayout->addWidget(destination_);
            backupLayout->addWidget(compress_);
            auto* backupButtons = new QHBoxLayout;
            backupButtons->addWidget(backup);
            backupButtons->addWidget(makeButton(frame, "?CHANGEBACKUP", "Change &Destination", "", ""));
            backupLayout->addLayout(backupButtons);
            backupLayout->addWidget(new QLabel(QStringLiteral("Backup Description"), backupGroup_));
            backupLayout->addWidget(description_);
            restoreLayout->addWidget(new QLabel(QStringLiteral("Restore From Source:"), restoreGroup_));
            restoreLayout->addWidget(source_);
            restoreLayout->addWidget(new QLabel(QStringLiteral("Restore Destination:"), restoreGroup_));
            restoreLayout->addWidget(dataPath2_);
            auto* restoreButtons = new QHBoxLayout;
            restoreButtons->addWidget(restore);
            restoreButtons->addWidget(makeButton(frame, "?CHANGERESTORE", "Change Restore &Source", "", ""));
            restoreLayout->addLayout(restoreButtons);
            restoreLayout->addWidget(partial_);
        }
        prompt_ = label(frame, "?COPYINGPROMPT");
        zipFile_ = label(frame, "?ZIPFILENAME");
        currentFile_ = label(frame, "?CURRENTFILE");
        percentText_ = label(frame, "?PERCENTCOMPLETE:2");
        percent_ = new QProgressBar(&frame);
        setEquate(*percent_, "?PERCENTCOMPLETE");
        // drive() hands over percentages, so the bar runs from 0 to 100 for a run of any length.
        percent_->setRange(0, 100);

        auto* layout = new QVBoxLayout(&frame);
        if (enhanced()) {
            layout->addWidget(definitions_, 1);
            auto* edits = new QHBoxLayout;
            edits->addWidget(makeButton(frame, "?INSERT", "&Add", "", ""));
            edits->addWidget(makeButton(frame, "?CHANGE", "&Change", "", ""));
            edits->addWidget(makeButton(frame, "?DELETE", "&Delete", "", ""));
            edits->addStretch(1);
            layout->addLayout(edits);
        }
        layout->addWidget(backupGroup_);
        layout->addWidget(restoreGroup_);
        layout->addWidget(prompt_);
        layout->addWidget(zipFile_);
        layout->addWidget(currentFile_);
        auto* progress = new QHBoxLayout;
        progress->addWidget(percent_, 1);
        progress->addWidget(percentText_);
        layout->addLayout(progress);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?TRAINING", "Play training video", "", ""));
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?CLOSE", "Close", "", ""));
        buttons->addWidget(makeButton(frame, "?HELP", "&Help", "", ""));
        layout->addLayout(buttons);
        frame.resize(enhanced() ? 620 : 480, enhanced() ? 520 : 360);
    }

    QLabel* label(QDialog& frame, const char* equate)
    {
        auto* control = new QLabel(&frame);
        setEquate(*control, equate);
        return control;
    }

    QTableWidget* table(QDialog& frame, const char* equate, const QStringList& headers)
    {
        auto* list = new QTableWidget(&frame);
        setEquate(*list, equate);
        list->setColumnCount(static_cast<int>(headers.size()));
        list->setHorizontalHeaderLabels(headers);
        list->verticalHeader()->hide();
        list->horizontalHeader()->setStretchLastSection(true);
        // Whole rows and one at a time, so that currentRow() alone tells what the user has chosen.
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return list;
    }

    void setTitle()
    {
        const char* title = enhanced() ? (restoreMode_ ? "Enhanced Data File Restore Utility"
                                                       : "Enhanced Data File Backup Utility")
                                       : (restoreMode_ ? "Data File Restore Utility" : "Data File Backup Utility");
        window().setWindowTitle(QString::fromUtf8(title));
    }

    // The basic utility's folder: the company's, else that of the newest backup in the posting
    // log, else the data folder's safety folder; the setup record keeps it.
    void loadBasicDestination()
    {
        data::SYSTEMS::Record& setup = session().rec<data::SYSTEMS>();
        // A folder is looked for only when the setup record has none. It is then saved, so the
        // search is not repeated at the next opening.
        if (clip(setup.BackupDataPath.str()).empty()) {
            std::string folder = newestLoggedFolder();
            if (folder.empty())
                folder = module_.SafetyBackupPath;
            setup.BackupDataPath = folder;
            if (WriteSystemsRecord(session()) != 0) {
                Message message;
                message.text = session().errorText() + " Saving Systems";
                session().context().messages().ask(message);
            }
        }
        // Taken from the record in memory, so the window has a folder to work with even when the
        // save above failed.
        module_.BACKUPDESTINATION = setup.BackupDataPath.str();
    }

    // Reads the log backwards from its highest key, so the first entry of type "B" is the newest.
    // That entry decides: if its text has no "to ", the result is empty and older backups are not
    // tried.
    std::string newestLoggedFolder()
    {
        data::Table<data::POSTLOG>& log = session().access<data::POSTLOG>();
        log.clear();
        if (log.setLast(data::POSTLOG::KeyRecordID) != 0)
            return {};
        while (log.tryPrevious() == 0) {
            if (log.rec().Type != "B")
                continue;
            const std::string text = log.rec().Error.str();
            const std::size_t to = text.find("to ");
            if (to == std::string::npos)
                return {};
            const std::size_t end = text.find(' ', to + 3);
            // The folder runs from behind "to " up to the next blank or the end of the text. In
            // "Backup to C:\Data done", "to " is at 7 and the blank at 17, so 17 - 7 - 3 = 7
            // characters from position 10 give "c:\data" in lower case.
            return lower(text.substr(to + 3, end == std::string::npos ? std::string::npos : end - to - 3));
        }
        return {};
    }

    // The other stations are told of the restore; with ADVISEPOSTING 2 it waits for their
    // clearance, and closes the window when it is not given.
    bool announceRestore()
    {
        data::Globals& globals = session().globals();
        // The enhanced style announces for any ADVISERESTORE but 0, the basic one only for 1. A
        // basic window with 2 there goes on to the ADVISEPOSTING test. An announcement alone does
        // not hold up the restore.
        if ((enhanced() ? globals.ADVISERESTORE != 0 : globals.ADVISERESTORE == 1)) {
            markStations(session(), StationRestoreAnnounced, "preparing to Restore a Backup", true);
            return true;
        }
        if (globals.ADVISEPOSTING != 2)
            return true;
        // A result of 0 means there is nothing to wait for, so no clearance is asked.
        if (markStations(session(), StationRestoreWaiting, "preparing to Restore a Backup", true) == 0)
            return true;
        // Set to 2 before the call, so that a clearance window left without an answer counts as a
        // refusal; only 1 lets the restore go on.
        globals.PERMISSIONGRANTED = 2;
        context_.registry->call("GetPostingClearance", session(), environment());
        if (globals.PERMISSIONGRANTED == 1)
            return true;
        close(data::RequestCancelled);
        return false;
    }

    // Replaces the safety definition with one that has today's safety folder. It leaves the
    // BACKUPS record on the new row, so a caller that needs the earlier position must keep the
    // RECORDID itself, as open() does.
    void renewSafetyDefinition()
    {
        data::Table<data::BACKUPS>& table = session().access<data::BACKUPS>();
        std::int32_t last = 0;
        table.clear();
        if (table.set(data::BACKUPS::KEYRECORDID) == 0) {
            while (table.tryNext() == 0) {
                // Taken before the row may be removed, so the new id lies above that of a removed
                // row too. With ids 1, 2 and 5, where 5 is the safety row, the new one gets 6; an
                // empty table gives 1.
                last = table.rec().RECORDID;
                if (clip(table.rec().Description.str()) == SafetyDescription)
                    (void)table.tryRemove();
            }
        }
        table.clear();
        data::BACKUPS::Record& row = table.rec();
        row.RECORDID = last + 1;
        row.Description = SafetyDescription;
        // 1 is the value fillDefinitions reads as compressed; MAXBACKUPS 1 goes with it as the
        // limit for this definition.
        row.COMPRESSFILES = 1;
        row.Directory = module_.SafetyBackupPath;
        row.MAXBACKUPS = 1;
        row.Flag = 1;
        (void)table.tryInsert();
    }

    // A copy of what the window needs from a BACKUPS row, so that the list does not depend on
    // where the table's record stands.
    struct Definition {
        std::int32_t id;
        std::string description;
        std::string folder;
        bool compressed;
        int maxBackups;
    };

    void fillDefinitions()
    {
        definitionRows_.clear();
        data::Table<data::BACKUPS>& table = session().access<data::BACKUPS>();
        // Read before clear() and the loop below, both of which change the record. Whoever wants a
        // certain row highlighted puts its id into the record before calling.
        const std::int32_t wanted = table.rec().RECORDID;
        table.clear();
        if (table.set(data::BACKUPS::KEYRECORDID) == 0) {
            while (table.tryNext() == 0) {
                const data::BACKUPS::Record& row = table.rec();
                // While backing up, the safety definition is not offered as a target; while
                // restoring, it is listed as a source.
                if (!restoreMode_ && clip(row.Description.str()) == SafetyDescription)
                    continue;
                definitionRows_.push_back({row.RECORDID, row.Description.str(), row.Directory.str(),
                                           row.COMPRESSFILES == 1, row.MAXBACKUPS});
            }
        }
        definitions_->setRowCount(static_cast<int>(definitionRows_.size()));
        // Stays at the first row when the wanted id is not in the list. With ids 3, 7 and 9 and 7
        // wanted, row 1 is chosen; after 7 has been deleted, row 0.
        int chosen = 0;
        for (std::size_t i = 0; i < definitionRows_.size(); ++i) {
            definitions_->setItem(static_cast<int>(i), 0,
                                  new QTableWidgetItem(QString::fromStdString(definitionRows_[i].description)));
            definitions_->setItem(static_cast<int>(i), 1,
                                  new QTableWidgetItem(QString::fromStdString(definitionRows_[i].folder)));
            if (definitionRows_[i].id == wanted)
                chosen = static_cast<int>(i);
        }
        if (!definitionRows_.empty())
            definitions_->selectRow(chosen);
        // Called outright, so that the description or the generations are refreshed even if the
        // chosen row was already the current one.
        definitionChosen();
    }

    // The pointer leads into definitionRows_ and is good only until the next fillDefinitions. It
    // is null when no row is chosen and in the basic style, which has no list; callers must test
    // it.
    const Definition* chosenDefinition() const
    {
        const int row = definitions_ ? definitions_->currentRow() : -1;
        if (row < 0 || row >= static_cast<int>(definitionRows_.size()))
            return nullptr;
        return &definitionRows_[static_cast<std::size_t>(row)];
    }

    void definitionChosen()
    {
        const Definition* definition = chosenDefinition();
        if (definition == nullptr)
            return;
        // In backup mode a definition only proposes its own description, replacing what stands in
        // the field. The generations belong to restoring and are not looked up.
        if (!restoreMode_) {
            module_.BackupDescription = definition->description.substr(0, 35);
            description_->setText(QString::fromStdString(module_.BackupDescription));
            return;
        }
        // The folder is kept as stored, since the window for single files reads DefinitionFolder
        // and resolves it itself; for the search here folderOf resolves it.
        module_.DefinitionFolder = definition->folder;
        module_.BACKUPDESTINATION = definition->folder;
        fillGenerations(findGenerations(session(), folderOf(definition->folder)));
    }

    void fillGenerations(std::vector<RestoreQEntry> rows)
    {
        // RestoreQ and the list must stay in the same order: chooseEnhancedGeneration uses the
        // list's row as an index into the queue.
        module_.RestoreQ = std::move(rows);
        generations_->setRowCount(static_cast<int>(module_.RestoreQ.size()));
        for (std::size_t i = 0; i < module_.RestoreQ.size(); ++i) {
            const RestoreQEntry& row = module_.RestoreQ[i];
            const QStringList texts{QString::fromStdString(format(Decimal(row.BackupDate), "@d4")),
                                    QString::fromStdString(format(Decimal(row.BackupTime), "@t7")),
                                    QString::fromStdString(row.BackupType), QString::fromStdString(row.Description)};
            for (int c = 0; c < texts.size(); ++c)
                generations_->setItem(static_cast<int>(i), c, new QTableWidgetItem(texts[c]));
        }
        if (!module_.RestoreQ.empty())
            generations_->selectRow(0);
    }

    void showFolders()
    {
        const QString data = QString::fromStdString(dataFolder().string());
        dataPath_->setText(data);
        dataPath2_->setText(data);
        // The basic style makes both fields together, so the test of one covers the other. They
        // show one folder, which serves as destination or source by mode.
        if (destination_ != nullptr) {
            destination_->setText(QString::fromStdString(clip(module_.BACKUPDESTINATION)));
            source_->setText(QString::fromStdString(clip(module_.BACKUPDESTINATION)));
        }
    }

    void showProgress(bool shown, const std::string& prompt = {}, const std::string& file = {}, double done = 0)
    {
        // The prompt is not in this group: it stays visible and is blanked by its empty default
        // text.
        for (QWidget* control : std::initializer_list<QWidget*>{percent_, percentText_, currentFile_, zipFile_})
            control->setVisible(shown);
        prompt_->setText(QString::fromStdString(prompt));
        currentFile_->setText(QString::fromStdString(file));
        percent_->setValue(static_cast<int>(done));
        percentText_->setText(QString::number(static_cast<int>(done)) + QStringLiteral("%"));
        // A run works in a loop on this thread without returning to the event loop, so an ordinary
        // update would not be painted until the end; repaint() draws at once.
        window().repaint();
    }

    // Serves BackupRun and RestoreRun alike; a run needs step(), prompt(), current(), done() and
    // total(). start() must have succeeded before, and the outcome is left for the caller to ask
    // of the run.
    template <class Run>
    void drive(Run& run)
    {
        showProgress(true);
        // step() does one piece of work and says whether there is more. 3 of 12 done shows 25 %; a
        // total of 0 is counted as 1, which avoids a division by zero.
        while (run.step())
            showProgress(true, run.prompt(), run.current(), 100.0 * static_cast<double>(run.done()) /
                                                               static_cast<double>(std::max<std::size_t>(run.total(), 1)));
        showProgress(false);
    }

    void backUp()
    {
        // The field is read at the press, so a description typed over the proposed one is used and
        // also kept in the module.
        module_.BackupDescription = description_->text().toStdString();
        BackupRequest request;
        request.utility = style_;
        request.description = module_.BackupDescription;
        if (enhanced()) {
            const Definition* definition = chosenDefinition();
            // The values are copied into the request here, because fillDefinitions at the end
            // rebuilds the rows to which the pointer leads.
            if (definition != nullptr) {
                module_.DefinitionFolder = definition->folder;
                request.destination = clip(definition->folder);
                request.maxBackups = definition->maxBackups;
                request.compressed = definition->compressed;
            }
        } else {
            request.destination = clip(module_.BACKUPDESTINATION);
            // The limit comes from the setup record that init() read; in the enhanced style each
            // definition has its own.
            request.maxBackups = session().rec<data::SYSTEMS>().MaxBackups;
            request.compressed = compress_->isChecked();
        }
        BackupRun run(session(), request);
        if (!run.start())
            return;
        drive(run);
        // Once set, it stays set: a later backup that succeeds does not hide an earlier failure
        // from runUtility.
        backupFailed_ = backupFailed_ || run.outcome() == BackupOutcome::Failed;
        if (enhanced())
            fillDefinitions();
    }

    void restore()
    {
        module_.PartialRestore = partial_->isChecked();
        RestoreRequest request;
        request.utility = style_;
        // Both questions, which backup and which files, are settled before a station is marked or
        // a file touched, so the user can still turn back without a trace on the other stations.
        if (!(enhanced() ? chooseEnhancedGeneration(request) : chooseBasicGeneration(request)))
            return;
        if (module_.PartialRestore && !chooseFiles(request))
            return;
        if (session().globals().ADVISEPOSTING != 0)
            markStations(session(), StationRestoring, "Restoring a Backup", false);
        RestoreRun run(session(), request);
        if (!run.start())
            return;
        drive(run);
        // The settings are read again only after a completed restore; otherwise the window keeps
        // its folder and lists as they were.
        if (!run.restoreDone())
            return;
        std::string destination;
        // Gives back two things: whether the window may stay open, and the folder to show from now
        // on. An empty folder means the present one is kept.
        const bool stays = reloadRestoredSettings(session(), style_, destination);
        module_.BACKUPDESTINATION = destination.empty() ? module_.BACKUPDESTINATION : destination;
        // The BACKUPS table is now as the restore left it, so the safety row is written again and
        // the list read afresh.
        if (enhanced()) {
            renewSafetyDefinition();
            fillDefinitions();
        }
        if (!stays)
            close(response());
    }

    // Fills the request from the highlighted definition and generation, and returns false, with no
    // restore to follow, if nothing is chosen, the source is the data folder or the user says no.
    bool chooseEnhancedGeneration(RestoreRequest& request)
    {
        const int row = generations_->currentRow();
        if (row < 0 || row >= static_cast<int>(module_.RestoreQ.size())) {
            ask("Please select a backup to restore.", "Select Backup", MessageIcon::Warning);
            return false;
        }
        const RestoreQEntry& chosen = module_.RestoreQ[static_cast<std::size_t>(row)];
        // The window for single files gets no request; it finds the chosen backup and its
        // generation in the module, so both are set before chooseFiles runs.
        module_.RestoreQBuffer = chosen;
        module_.BackupGeneration = chosen.Generation;
        const Definition* definition = chosenDefinition();
        const std::string source = definition ? folderOf(definition->folder) : std::string();
        // A restore writes into the data folder, so that folder cannot be its own source.
        if (sameFolder(source, dataFolder())) {
            ask("The Source Folder cannot be the same as the Data Folder", "Invalid Folder", MessageIcon::Warning);
            return false;
        }
        Message question;
        question.text = "Are you certain you wish to restore this data which|was backed up " +
                        clip(format(Decimal(chosen.BackupDate), "@d4")) + " at " +
                        leftJustified(format(Decimal(chosen.BackupTime), "@t7")) + "?";
        question.caption = "Confirm Restore";
        question.icon = MessageIcon::Question;
        question.buttons = "&Yes|&No";
        // Button 2 is No: both Enter and Escape decline, and only an outright Yes, 1, replaces the
        // data.
        question.defaultButton = 2;
        question.escapeButton = 2;
        if (session().context().messages().ask(question) != 1)
            return false;
        request.source = source;
        request.generation = chosen.Generation;
        request.compressed = chosen.BackupType == "Compressed";
        return true;
    }

    // Looks through one folder plus the safety folder, lets the user pick in BrowseRestoreQ and
    // fills the request from what that window leaves in the module. False means that nothing was
    // picked or that there was nothing to pick.
    bool chooseBasicGeneration(RestoreRequest& request)
    {
        const std::string source = folderOf(module_.BACKUPDESTINATION);
        if (source.empty()) {
            ask("Please specify a restore source folder.", "Missing Source", MessageIcon::Warning);
            return false;
        }
        if (sameFolder(source, dataFolder())) {
            ask("The Source Folder cannot be the same as the Data Folder", "Invalid Folder", MessageIcon::Warning);
            return false;
        }
        std::vector<RestoreQEntry> rows = findGenerations(session(), source, module_.SafetyBackupPath);
        // Three cases follow. No rows: a message, and the restore ends. Only safety backups: the
        // user is asked whether one of them will do. At least one ordinary backup: straight on to
        // the list, where the safety backups found stand beside it.
        const bool ordinary = std::any_of(rows.begin(), rows.end(), [](const RestoreQEntry& r) { return !r.SafetyBackup; });
        const std::string gname = clip(session().globals().GNAME.str());
        if (!ordinary) {
            if (rows.empty()) {
                ask("The selected Restore Source Folder (" + source + ")|does not contain a valid " + gname + " backup.",
                    "No Valid Data", MessageIcon::Warning, true);
                return false;
            }
            Message question;
            question.text = "The selected Restore Source Folder (" + source + ")|does not contain a valid " + gname +
                            " backup; however, a safety|backup does exist.  Do you wish to restore a safety backup?";
            question.caption = "Restore Safety Backup?";
            question.icon = MessageIcon::Question;
            question.buttons = "&Yes|&No";
            question.escapeButton = 2;
            if (session().context().messages().ask(question) != 1)
                return false;
        }
        module_.RestoreQ = std::move(rows);
        // Set before the call as the mark for no choice. If it still reads "None" afterwards, the
        // list was left without picking a backup.
        module_.RestoreKind = "None";
        context_.registry->call("BrowseRestoreQ", session(), environment());
        if (module_.RestoreKind == "None")
            return false;
        const RestoreQEntry& chosen = module_.RestoreQBuffer;
        // A safety backup lies in its own folder and not in the one the user named, so the source
        // follows the row that was picked.
        request.source = chosen.SafetyBackup ? module_.SafetyBackupPath : source;
        request.generation = module_.BackupGeneration;
        request.compressed = module_.RestoreKind == "Zip";
        // "None" stands for a backup without a description, so the request gets an empty text in
        // its place.
        request.description = chosen.Description == "None" ? "" : chosen.Description;
        return true;
    }

    bool chooseFiles(RestoreRequest& request)
    {
        // Cleared before the call, so that ticks from an earlier restore are not collected if the
        // called procedure ends without filling the queue.
        module_.RestoreFileQ.clear();
        context_.registry->call("CheckSystemsPasswordForBackups", session(), environment());
        for (const RestoreFileQEntry& entry : module_.RestoreFileQ)
            if (entry.Tagged)
                request.files.push_back(entry.FileName);
        // Nothing ticked covers both a cancelled window and one that never opened. The caller then
        // stops, so a partial restore never starts with an empty file list.
        if (request.files.empty()) {
            module_.RestoreKind = "None";
            return false;
        }
        return true;
    }

    void updateDefinition(std::uint8_t request)
    {
        const Definition* definition = chosenDefinition();
        data::Table<data::BACKUPS>& table = session().access<data::BACKUPS>();
        // Change and delete need an existing row, so it is fetched by id into the table's record
        // before UpdateBackups is called. A row that is no longer there, perhaps deleted at
        // another station, ends the action quietly. Adding needs neither a highlighted row nor a
        // fetch.
        if (request != data::InsertRecord) {
            if (definition == nullptr)
                return;
            table.clear();
            table.rec().RECORDID = definition->id;
            if (table.tryFetch(data::BACKUPS::KEYRECORDID) != 0)
                return;
        }
        // Tells UpdateBackups which of the three actions is wanted, and so must be set before the
        // call.
        session().thread().GLOBALREQUEST = request;
        context_.registry->call("UpdateBackups", session(), environment());
        fillDefinitions();
    }

    void changeFolder(const char* mode)
    {
        // "B" changes the backup destination and "R" the restore source. The called window reads
        // the mode from the module, and showFolders then shows the folder found in
        // BACKUPDESTINATION.
        module_.DestinationMode = mode;
        context_.registry->call("ChangeBackupDestination", session(), environment());
        showFolders();
    }

    void playTraining()
    {
        // The training videos belong to the organiser; without it the button does nothing.
        const fw::ProcedureEntry* player = context_.registry->find("PLAYTRAINING");
        // The call below hands over one argument, so an entry that takes none is passed over like
        // a missing one.
        if (player == nullptr || !player->takesArguments())
            return;
        std::vector<fw::ProcedureValue> arguments{fw::ProcedureValue::ofText(String<20>("Backup"))};
        player->call(session(), environment(), arguments);
    }

    // A folder as the company stores it: one inside the data folder relative to it ("Backups").
    std::string folderOf(const std::string& stored) { return data::companyPathOf(session(), clip(stored)).string(); }

    // For messages that only inform: the answer is dropped. Questions whose answer counts build
    // their own Message.
    void ask(std::string text, std::string caption, MessageIcon icon, bool failure = false)
    {
        Message message;
        message.text = std::move(text);
        message.caption = std::move(caption);
        message.icon = icon;
        message.failure = failure;
        session().context().messages().ask(message);
    }

    // A copy, which holds a share in the module and so keeps the reference below good for the
    // window's life.
    BackupContext context_;
    BackupModule& module_;
    BackupUtility style_;
    bool restoreMode_;
    bool refused_ = false;
    bool backupFailed_ = false;
    bool pressingClose_ = false;
    // Entry i is row i of the definitions list; fillDefinitions replaces both together.
    std::vector<Definition> definitionRows_;
    QLabel* dataPath_ = nullptr;
    QLabel* dataPath2_ = nullptr;
    QLineEdit* description_ = nullptr;
    // This field, the source field and the compress box exist in the basic style alone and are
    // null in the enhanced one.
    QLineEdit* destination_ = nullptr;
    QLineEdit* source_ = nullptr;
    QCheckBox* compress_ = nullptr;
    QCheckBox* partial_ = nullptr;
    QGroupBox* backupGroup_ = nullptr;
    QGroupBox* restoreGroup_ = nullptr;
    // The two lists exist in the enhanced style alone; chosenDefinition tests for null because of
    // that.
    QTableWidget* definitions_ = nullptr;
    QTableWidget* generations_ = nullptr;
    QLabel* prompt_ = nullptr;
    QLabel* zipFile_ = nullptr;
    QLabel* currentFile_ = nullptr;
    QLabel* percentText_ = nullptr;
    QProgressBar* percent_ = nullptr;
};

void runUtility(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context,
                BackupUtility style)
{
    BackupUtilityWindow window(session, environment, context, style);
    window.run();
    // Tested after run() has ended, when the user has already seen the message. The exceptions
    // tell the caller, which could not otherwise distinguish a refusal or a failed backup from a
    // window closed in the ordinary way.
    if (window.refused())
        throw fw::ProcedureFailed("the user may not use the utility");
    if (window.backupFailed())
        throw fw::ProcedureFailed("the backup failed");
}

} // namespace

void BackupEnhanced(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context)
{
    runUtility(session, environment, context, BackupUtility::Enhanced);
}

void BackupBasic(data::Session& session, fw::WindowEnvironment& environment, const BackupContext& context)
{
    runUtility(session, environment, context, BackupUtility::Basic);
}

void workBackupUtilityUnattended(fw::WindowBase& window)
{
    // The window class is private to these sources, so a caller holds it only as a WindowBase. The
    // cast finds out whether it is a backup utility; another window is a programming error and is
    // reported by its procedure name.
    auto* utility = dynamic_cast<BackupUtilityWindow*>(&window);
    if (utility == nullptr)
        throw std::logic_error(window.procedureName() + " is not a backup utility");
    utility->workUnattended();
}

} // namespace corlane::cormisc::backup
