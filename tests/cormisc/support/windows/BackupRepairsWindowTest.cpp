// Buttons 51 and 55 as procedures: the right, the list of the company's backups to pick from, the
// pick cancelled, and the repair run with the generation picked.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/AllTables.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/backup/StoreSnapshot.h"
#include "cormisc/support/windows/BackupRepairs.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corlane::cormisc::testing {
namespace backup_repairs_window_test {

// Runs the two backup repair procedures against a throwaway company and checks the outcome by
// result code, messages shown and note count. The program class opens the tables, signs in a user
// and makes the backup folder; a test then adds a note, snapshots the store and empties the notes,
// in that order, so that a note present afterwards can only have come from the backup. Window
// handlers and expected messages must be queued before the procedure is called, because the call
// runs the windows to their end before it returns.
class BackupRepairProgram : public WindowTestProgram {
public:
    explicit BackupRepairProgram(bool mayRestore = true) : WindowTestProgram(data::allTables())
    {
        // Tables of other stores are left unopened. The checks in this constructor are EXPECT_
        // because the ASSERT_ macros return from their function and do not compile in a
        // constructor.
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company || table->store == data::Store::Installation) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        globals().USERID = "DEM";
        globals().DATAPATH = company.folders().data.string();
        data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
        users.clear();
        users.rec().UserID = "DEM";
        users.rec().RestoreData = mayRestore ? 1 : 0;
        EXPECT_EQ(users.insert(), 0);
        data::Table<data::SYSTEMS>& setup = session().access<data::SYSTEMS>();
        setup.clear();
        // The path is relative: the list is later expected to show DATAPATH followed by
        // "/Backups", which is the folder created below.
        setup.rec().BackupDataPath = "Backups";
        EXPECT_EQ(setup.insert(), 0);
        std::filesystem::create_directories(company.folders().data / "Backups");
    }

    void addNote(std::int32_t id, std::int32_t vendor)
    {
        data::Table<data::NOTES>& notes = session().access<data::NOTES>();
        notes.clear();
        notes.rec().RecordID = id;
        notes.rec().SortID = id;
        notes.rec().VendorID = vendor;
        notes.rec().Note = "Retainage terms agreed";
        EXPECT_EQ(notes.insert(), 0);
    }

    // Copies the company store as it stands at the moment of the call, so rows the backup should
    // hold must be inserted first and rows it should outlive removed afterwards.
    void writeGeneration()
    {
        std::string why;
        EXPECT_EQ(backup::snapshotStore(company.company(), data::Store::Company,
                                        company.folders().data / "Backups" / "Corlane.001", why),
                  0)
            << why;
    }

    // Positions on the record key and deletes each row as it is read. A failed ASSERT_ leaves this
    // helper but not the calling test, which would go on with notes still in the table.
    void removeNotes()
    {
        data::Table<data::NOTES>& notes = session().access<data::NOTES>();
        notes.clear();
        ASSERT_EQ(notes.setFirst(data::NOTES::KeyRecordID), 0);
        while (notes.next() == 0)
            ASSERT_EQ(notes.remove(), 0);
    }

    std::int64_t notes() { return session().access<data::NOTES>().records(); }
};

TEST(BackupRepairsWindowTest, TheNotesOfTheSelectedBackupAreMerged)
{
    BackupRepairProgram program;
    program.addNote(1, 42);
    program.writeGeneration();
    // The current table is now empty while the snapshot holds one note, so the final count of 1
    // shows that the merge inserted it.
    program.removeNotes();
    program.script.on(SelectBackupGenerationName, [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Select a Notes.tps File");
        auto* list = window.control<QTableWidget>("?List");
        // One generation was written, so one row is listed. If this check fails the handler
        // returns before pressing "?Select".
        ASSERT_EQ(list->rowCount(), 1);
        EXPECT_EQ(list->item(0, 2)->text(), "Uncompressed");
        EXPECT_EQ(list->item(0, 4)->text().toStdString(),
                  (std::filesystem::path(window.session().globals().DATAPATH.str()).string() + "/Backups"));
        keepScreenshot(window.window(), "SelectBackupGeneration");
        window.press("?Select");
    });
    // The replies are listed in the order the questions come: the proceed question first, then the
    // count, with the singular "1 note" for the single row.
    program.messages()
        .expect("merge them with the current Notes file.", "&Proceed")
        .expect("There was 1 note in the restored Notes file that was|merged into the current Notes file.", "OK");
    EXPECT_EQ(MergeBackedUpNotes(program.session(), program.environment), data::RequestCompleted);
    EXPECT_EQ(program.notes(), 1);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(BackupRepairsWindowTest, CancellingThePickChangesNothing)
{
    BackupRepairProgram program;
    program.addNote(1, 42);
    program.writeGeneration();
    program.removeNotes();
    program.script.on(SelectBackupGenerationName, [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Select File from Prior Backup");
        window.press("?Cancel");
    });
    program.messages().expect("ARInvRec.tps file and use them to repair the current file.", "&Yes");
    EXPECT_EQ(RepairARInvRecFromBackup(program.session(), program.environment), data::RequestCancelled);
    // The second procedure opens the pick list again, so a handler is queued for it as well.
    program.script.on(SelectBackupGenerationName, [](fw::WindowBase& window) { window.press("?Cancel"); });
    program.messages().expect("Do you wish to proceed?", "&Proceed");
    EXPECT_EQ(MergeBackedUpNotes(program.session(), program.environment), data::RequestCancelled);
    // The snapshot holds one note and the table none, so a merge that ran in spite of the cancel
    // would make this 1.
    EXPECT_EQ(program.notes(), 0);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(BackupRepairsWindowTest, WithoutABackupTheUserIsToldAndNothingIsAsked)
{
    BackupRepairProgram program;
    // The backup folder exists but is empty here. The confirmation is still asked first, and the
    // refusal follows it without a pick list.
    program.messages()
        .expect("Are you sure you want to proceed?", "&Yes")
        .expect("No backup of this company was found.", "OK");
    EXPECT_EQ(RepairARInvRecFromBackup(program.session(), program.environment), data::RequestCancelled);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(BackupRepairsWindowTest, TheRestoreRightIsNeeded)
{
    BackupRepairProgram program(false);
    // With a generation on disk, a cancelled result cannot be put down to having no backup to pick
    // from.
    program.writeGeneration();
    // The reply is queued by button number, without stating the message text.
    program.messages().answer(1);
    EXPECT_EQ(MergeBackedUpNotes(program.session(), program.environment), data::RequestCancelled);
    program.messages().answer(1);
    EXPECT_EQ(RepairARInvRecFromBackup(program.session(), program.environment), data::RequestCancelled);
    // Two calls and two messages: each procedure stops after its one refusal.
    EXPECT_EQ(program.messages().shown().size(), 2u);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

} // namespace backup_repairs_window_test
} // namespace corlane::cormisc::testing
