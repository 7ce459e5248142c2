// The nine windows of backup and restore on the offscreen platform: each opens, shows what its
// user needs and leaves a picture of itself; the rights, the destination kept by the basic
// utility, the one "Safety Backup" definition, the refused safety folder, the gate's fourth wrong
// try and the pre-posting offer switched off.

#include "../BackupCompany.h"

#include "cordata/tables/BACKUPS.h"
#include "cordata/tables/NETUSER.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cordata/Company.h"
#include "cormisc/backup/BackupRun.h"
#include "cormisc/backup/windows/BackupWindows.h"
#include "cormisc/frame/editors/GetCase.h"
#include "runtime/FixedText.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/IniFile.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::backup {
namespace {

namespace fs = std::filesystem;
using testing::keepScreenshot;
using testing::WindowTestProgram;

// The fixture opens the backup windows without a person at the screen. A test queues a handler
// under a window's name in program.script, names the messages it expects, and then opens the
// window by registry name or by a direct call. The handler runs while the window is open and
// presses its controls; the checks after the call read what was left in the tables, the globals or
// the shared BackupContext. Handlers and messages have to be queued before the window opens, since
// the opening call returns only after the window has closed.
class BackupWindowsTest : public ::testing::Test {
protected:
    BackupWindowsTest()
    {
        // Globals and demonstration rows come first, because setRights then works on the user
        // table of that same session. Both rights start granted, so a test about a missing right
        // takes it away itself.
        testing::setUpBackupGlobals(program.company, program.company.folders().control);
        testing::loadDemoRows(session());
        setRights(1, 1);
        registerBackupProcedures(registry);
        // The registry is filled without this context, so a test that checks the module's fields
        // calls the window's function directly and passes the context along. A test that uses
        // call() looks at tables and globals instead.
        context.module = std::make_shared<BackupModule>();
        context.registry = &registry;
    }

    // Writes the one user row the tests run as and also sets the pre-posting prompt back to 1. It
    // can be called again within a test, as the row is updated once it exists. An ASSERT that
    // fails here leaves only this helper, and the calling test goes on.
    void setRights(std::uint8_t backup, std::uint8_t restore)
    {
        data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
        ASSERT_EQ(users.open(), 0);
        users.clear();
        users.rec().UserID = "DEM";
        // The lookup decides between update and insert at the end; inserting a user that is
        // already stored would be a duplicate of the key.
        const bool known = users.tryFetch(data::USERFILE::KeyUserID) == 0;
        users.rec().FullName = "Demo User";
        users.rec().BackupData = backup;
        users.rec().RestoreData = restore;
        users.rec().AskPrePostBackup = 1;
        ASSERT_EQ(known ? users.update() : users.insert(), 0);
    }

    // Fetches the row by its key again, so that the answer is what the window stored and not what
    // a test last put in the record. It relies on setRights having opened the table.
    std::uint8_t storedPrompt()
    {
        data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
        users.clear();
        users.rec().UserID = "DEM";
        EXPECT_EQ(users.fetch(data::USERFILE::KeyUserID), 0);
        return users.rec().AskPrePostBackup;
    }

    // Walks the whole table from its first stored row and counts by description, so that a second
    // safety definition shows up as 2 instead of being hidden behind the first match.
    int safetyRows()
    {
        data::Table<data::BACKUPS>& table = session().access<data::BACKUPS>();
        EXPECT_EQ(table.open(), 0);
        int count = 0;
        table.setStored();
        while (table.tryNext() == 0)
            count += table.rec().Description == "Safety Backup" ? 1 : 0;
        return count;
    }

    // Fails the test when the registry reports that the procedure did not run. As a void helper it
    // cannot stop its caller, so the lines after call() run even then.
    void call(const char* name) { ASSERT_TRUE(registry.call(name, session(), program.environment)); }

    data::Session& session() { return program.session(); }
    data::Globals& globals() { return program.globals(); }

    WindowTestProgram program{data::allTables()};
    // Declared before the context, which keeps a pointer to it; members are destroyed in reverse
    // order, so the registry outlives that pointer.
    fw::ProcedureRegistry registry;
    BackupContext context;
};

TEST_F(BackupWindowsTest, BackupOrRestoreGreysTheActionsTheUserMayNotTake)
{
    setRights(1, 0);
    program.script.on("BackupSelect", [](fw::WindowBase& window) {
        EXPECT_TRUE(window.control<QPushButton>("?BackupButton")->isEnabled());
        EXPECT_FALSE(window.control<QPushButton>("?RestoreButton")->isEnabled());
        keepScreenshot(window.window(), "BackupSelect");
        window.press("?Cancel");
    });
    // X is neither the B nor the R that the other tests use for backup and restore, so a choice
    // written by the window could not be mistaken for the old value.
    globals().JOBFIELD = "X";
    call("BackupSelect");
    EXPECT_EQ(globals().JOBFIELD.str(), "X") << "Cancel leaves the hand-over as it was";
    // The checks on the buttons sit inside the handler and would be skipped unnoticed if the
    // window never opened; an empty script proves that the handler was used.
    EXPECT_EQ(program.script.remaining(), 0u);
}

TEST_F(BackupWindowsTest, TheBasicUtilityKeepsItsDestinationWhenItsCloseButtonClosesIt)
{
    data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
    ASSERT_EQ(systems.open(), 0);
    systems.setStored();
    ASSERT_EQ(systems.next(), 0);
    // A blank stored path makes the utility work out a destination itself. With a path already
    // there the test would only see that path come back.
    systems.rec().BackupDataPath = "";
    ASSERT_EQ(systems.update(), 0);
    // The demonstration's own backup row goes too: no backup is logged.
    data::Table<data::POSTLOG>& log = session().access<data::POSTLOG>();
    ASSERT_EQ(log.open(), 0);
    log.clear();
    log.rec().Type = "B";
    // The prefix covers the first part of the key, the type, so the loop meets the B rows only and
    // leaves the other log entries alone.
    ASSERT_EQ(log.setPrefix(data::POSTLOG::KeyType, 1), 0);
    while (log.tryNext() == 0)
        ASSERT_EQ(log.remove(), 0);
    globals().JOBFIELD = "B";
    program.script.on("BackupBasic", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Data File Backup Utility");
        EXPECT_FALSE(window.control<QCheckBox>("?COMPRESSFILES")->isChecked());
        keepScreenshot(window.window(), "BackupBasic");
        window.press("?CLOSE");
    });
    call("BackupBasic");
    // The row is read again from the table, since the record still holds the blank path written
    // before the window opened.
    systems.setStored();
    ASSERT_EQ(systems.next(), 0);
    // No folder of its own and no backup logged: the data folder's safety folder.
    EXPECT_EQ(systems.rec().BackupDataPath.str(), (program.company.folders().data / "dmcnab").string());
}

TEST_F(BackupWindowsTest, TheUtilityRefusesAUserWithoutTheRightWhoeverOpensIt)
{
    setRights(1, 0);
    globals().JOBFIELD = "R";
    // The number after the text is the button the message is answered with. The text itself need
    // only be part of what the message shows.
    program.messages().expect("You do not have the right to restore", 1);
    // The refusal reaches the caller as an exception, and no handler is queued because the window
    // is not meant to get as far as being used.
    EXPECT_THROW(call("BackupBasic"), std::exception);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST_F(BackupWindowsTest, TheEnhancedUtilityInRestoreModeKeepsExactlyOneSafetyDefinition)
{
    globals().JOBFIELD = "R";
    // Two openings are needed: the first may have to create the safety definition, and only the
    // second can show that an existing one is not added again. The handler copies the opening
    // number, because it runs after this loop has ended.
    for (int opening = 0; opening < 2; ++opening)
        program.script.on("BackupEnhanced", [opening](fw::WindowBase& window) {
            EXPECT_EQ(window.window().windowTitle().toStdString(), "Enhanced Data File Restore Utility");
            if (opening == 1)
                keepScreenshot(window.window(), "BackupEnhanced");
            window.press("?CLOSE");
        });
    call("BackupEnhanced");
    call("BackupEnhanced");
    EXPECT_EQ(safetyRows(), 1);
    globals().JOBFIELD = "B";
    // The same definition has to stay out of the list when the utility is opened for a backup, so
    // each row's first column is compared with its name.
    program.script.on("BackupEnhanced", [](fw::WindowBase& window) {
        auto* list = window.control<QTableWidget>("?LIST");
        for (int row = 0; row < list->rowCount(); ++row)
            EXPECT_NE(list->item(row, 0)->text().toStdString(), "Safety Backup");
        window.press("?CLOSE");
    });
    call("BackupEnhanced");
}

TEST_F(BackupWindowsTest, ARestoreWindowWarnsTheOtherStationsWhileItIsOpen)
{
    data::Table<data::NETUSER>& stations = session().access<data::NETUSER>();
    ASSERT_EQ(stations.open(), 0);
    // Two stations of one company are needed: DEM, which opens the window and announces itself,
    // and BKP, which is to be told.
    for (const char* user : {"DEM", "BKP"}) {
        stations.clear();
        stations.rec().UserID = user;
        stations.rec().CompanyID = "DEMO";
        ASSERT_EQ(stations.insert(), 0);
    }
    // Fetches the station anew on each call and returns a copy of the record, so a check made
    // while the window is open sees the stored row of that moment.
    const auto station = [&](const char* user) {
        stations.clear();
        stations.rec().UserID = user;
        stations.rec().CompanyID = "DEMO";
        EXPECT_EQ(stations.fetch(data::NETUSER::KEYUSERCOMPANY), 0);
        return stations.rec();
    };
    const IniFile notify(program.company.folders().control / "NetNotify.ini");
    // With this setting the announcement belongs to the opening of the window: the alert in the
    // file and status 11 are already there before any restore is started.
    globals().ADVISERESTORE = 1;
    globals().JOBFIELD = "R";
    program.script.on("BackupBasic", [&](fw::WindowBase& window) {
        EXPECT_EQ(notify.get("DEMO", "Posting Alert"), "1");
        EXPECT_EQ(station("DEM").Status, 11);
        EXPECT_EQ(station("DEM").Activity.str(), "preparing to Restore a Backup");
        EXPECT_EQ(station("BKP").Advised, 1);
        window.press("?CLOSE");
    });
    call("BackupBasic");
    // Closing has to undo both halves, the alert in the file and the station's status and
    // activity; otherwise the others would go on seeing a restore that is over.
    EXPECT_EQ(notify.get("DEMO", "Posting Alert"), "0");
    EXPECT_EQ(station("DEM").Status, 0);
    EXPECT_EQ(station("DEM").Activity.str(), "");
}

// The demonstration's station and another of the company, neither advised yet.
class BackupStationsTest : public BackupWindowsTest {
protected:
    BackupStationsTest()
    {
        data::Table<data::NETUSER>& stations = session().access<data::NETUSER>();
        // EXPECT is used here because the fatal ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_EQ(stations.open(), 0);
        for (const char* user : {"DEM", "BKP"}) {
            stations.clear();
            stations.rec().UserID = user;
            stations.rec().CompanyID = "DEMO";
            EXPECT_EQ(stations.insert(), 0);
        }
    }

    // Returns a copy, so that a later fetch for the other station does not change a result already
    // taken.
    data::NETUSER::Record station(const char* user)
    {
        data::Table<data::NETUSER>& stations = session().access<data::NETUSER>();
        stations.clear();
        stations.rec().UserID = user;
        stations.rec().CompanyID = "DEMO";
        EXPECT_EQ(stations.fetch(data::NETUSER::KEYUSERCOMPANY), 0);
        return stations.rec();
    }

    // Puts the station back to not advised, so that a 1 found afterwards comes from the window
    // opened next and not from an earlier round. The row must be fetched before it can be updated.
    void unadvise(const char* user)
    {
        data::Table<data::NETUSER>& stations = session().access<data::NETUSER>();
        stations.clear();
        stations.rec().UserID = user;
        stations.rec().CompanyID = "DEMO";
        ASSERT_EQ(stations.fetch(data::NETUSER::KEYUSERCOMPANY), 0);
        stations.rec().Advised = 0;
        ASSERT_EQ(stations.update(), 0);
    }
};

TEST_F(BackupStationsTest, WithClearanceAskedARestoreWindowStaysOnlyWhenTheOtherStationsClearIt)
{
    // The plain restore notice is off and ADVISEPOSTING is 2, so the announcement seen below comes
    // with the clearance. Its status is 19, where the notice alone gives 11.
    globals().ADVISERESTORE = 0;
    globals().ADVISEPOSTING = 2;
    globals().JOBFIELD = "R";
    std::uint8_t answer = 0;
    int asked = 0;
    // The procedure is registered once for all rounds. It takes the answer and the counter by
    // reference, so each round only has to change those variables. Its checks run at the moment of
    // asking, which proves that the other station has been advised before the clearance is wanted.
    registry.add("GetPostingClearance", "Posting Clearance", [&](data::Session& s, fw::WindowEnvironment&) {
        ++asked;
        EXPECT_EQ(s.globals().PERMISSIONGRANTED, 2) << "the clearance is asked for a restore";
        EXPECT_EQ(station("DEM").Status, 19);
        EXPECT_EQ(station("DEM").Activity.str(), "preparing to Restore a Backup");
        EXPECT_EQ(station("BKP").Advised, 1);
        s.globals().PERMISSIONGRANTED = answer;
    });
    // PERMISSIONGRANTED is 2 when the clearance is asked, so the third case is an answer that was
    // never given: the 2 is still there afterwards. Only 1 lets the window stay; both 0 and 2
    // close it.
    const struct {
        const char* name;
        std::uint8_t answer; // what the clearance window leaves in PERMISSIONGRANTED
        bool stays;
    } cases[] = {{"cleared", 1, true}, {"cancelled", 0, false}, {"closed without an answer", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unadvise("BKP");
        answer = c.answer;
        asked = 0;
        bool worked = false;
        // Clears the previous round's value. After the cleared case a 1 would be left over, and
        // the next round could not show that the window sets the question itself.
        globals().PERMISSIONGRANTED = 0;
        program.script.on("BackupBasic", [&](fw::WindowBase& window) {
            worked = true;
            // A window that is already closing gets no second close; the flag set above is enough
            // to show that the handler was reached.
            if (!window.closing())
                window.press("?CLOSE");
        });
        call("BackupBasic");
        EXPECT_EQ(asked, 1);
        // The handler runs only in the round where the window stays, so the flag has to be true
        // for the answer 1 and false for 0 and 2.
        EXPECT_EQ(worked, c.stays);
        EXPECT_EQ(station("DEM").Status, 0) << "the window's close takes the announcement back";
        EXPECT_EQ(program.messages().shown().size(), 0u) << "a refused clearance closes without a message";
    }
}

TEST_F(BackupStationsTest, WithoutOtherStationsNoClearanceIsAsked)
{
    data::Table<data::NETUSER>& stations = session().access<data::NETUSER>();
    stations.clear();
    stations.rec().UserID = "BKP";
    stations.rec().CompanyID = "DEMO";
    // The row is fetched first because remove works on the current record. That leaves DEM as the
    // company's only station, while the setting still asks for clearance.
    ASSERT_EQ(stations.fetch(data::NETUSER::KEYUSERCOMPANY), 0);
    ASSERT_EQ(stations.remove(), 0);
    globals().ADVISEPOSTING = 2;
    globals().JOBFIELD = "R";
    int asked = 0;
    // Registered only to count: the counter must stay 0 although ADVISEPOSTING is 2, since there
    // is nobody to ask.
    registry.add("GetPostingClearance", "Posting Clearance",
                 [&](data::Session&, fw::WindowEnvironment&) { ++asked; });
    bool worked = false;
    program.script.on("BackupBasic", [&](fw::WindowBase& window) {
        worked = true;
        window.press("?CLOSE");
    });
    call("BackupBasic");
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(worked);
}

TEST_F(BackupStationsTest, TheStationShowsItIsRestoringFromTheRestoreUntilTheWindowCloses)
{
    BackupRequest request;
    request.destination = program.company.folders().data / "Backups";
    request.maxBackups = 3;
    request.compressed = true;
    fs::create_directories(request.destination);
    program.messages().expect("Backup Complete", 1);
    {
        // The restore needs a finished backup to choose from. The inner block ends the run before
        // the company is opened a second time below.
        BackupRun run(session(), request);
        ASSERT_EQ(run.runToEnd(), BackupOutcome::Complete) << run.failure();
    }
    globals().ADVISEPOSTING = 1;
    globals().JOBFIELD = "R";
    // Another program holds the company: the restore is refused once it has begun.
    std::unique_ptr<data::Company> other;
    std::string why;
    // The pointer keeps this second opening alive to the end of the test, so the company is still
    // held when the restore button is pressed.
    ASSERT_EQ(data::Company::open(program.company.folders(), other, why), 0) << why;
    program.script.on("BackupBasic", [&](fw::WindowBase& window) {
        // With ADVISEPOSTING at 1 the open window alone announces nothing; the status becomes 12
        // only with the restore itself.
        EXPECT_EQ(station("DEM").Status, 0);
        window.press("?RESTORE");
        // The restore has been refused by now, and the status still stands: it is tied to the
        // window and not to the outcome, and goes back to 0 only after the close.
        EXPECT_EQ(station("DEM").Status, 12);
        EXPECT_EQ(station("DEM").Activity.str(), "Restoring a Backup");
        window.press("?CLOSE");
    });
    // The list of backups opens from within the utility when ?RESTORE is pressed, so its handler
    // has to be queued before the utility is called. The two messages follow in the same way, the
    // confirmation first and the refusal after it.
    program.script.on("BrowseRestoreQ", chooseNewestBackupUnattended);
    program.messages().expect("Are you sure you want to restore this data", 1).expect("file is in use", 1);
    call("BackupBasic");
    EXPECT_EQ(station("DEM").Status, 0);
    EXPECT_EQ(station("DEM").Activity.str(), "");
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST_F(BackupWindowsTest, ADefinitionIsAddedAndOneInTheSafetyFolderRefused)
{
    program.script.on("UpdateBackups", [this](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Adding a Backup");
        EXPECT_EQ(window.control<QLineEdit>("?BAK:MAXBACKUPS")->text().toStdString(), "1");
        keepScreenshot(window.window(), "UpdateBackups");
        window.control<QLineEdit>("?BAK:Description")->setText("Offsite");
        // The safety folder is written here as DMCNAB with a separator at the end, while its own
        // name is dmcnab. It must be refused all the same, so neither capitals nor the trailing
        // separator may get round the check.
        window.control<QLineEdit>("?BAK:Directory")
            ->setText(QString::fromStdString((program.company.folders().data / "DMCNAB/").string()));
        // QLineEdit::setText does not signal that editing has finished, so the entry itself is
        // pressed before ?OK to have the new text taken up.
        window.press("?BAK:Directory");
        window.press("?OK");
        // The refusal leaves the form open, which lets the same handler correct the folder and
        // press ?OK again.
        window.control<QLineEdit>("?BAK:Directory")->setText("/srv/offsite/");
        window.press("?BAK:Directory");
        window.press("?OK");
    });
    program.messages().expect("Please select a different backup directory.", 1);
    session().thread().GLOBALREQUEST = data::InsertRecord;
    call("UpdateBackups");
    data::Table<data::BACKUPS>& table = session().access<data::BACKUPS>();
    table.setStored();
    bool found = false;
    while (table.tryNext() == 0)
        found = found || (table.rec().Description == "Offsite" && table.rec().Directory == "/srv/offsite");
    EXPECT_TRUE(found);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST_F(BackupWindowsTest, ChangingTheRestoreSourceCutsOneTrailingSeparator)
{
    // The mode is read from the module and not from JOBFIELD; R is what gives the window its
    // restore title.
    context.module->DestinationMode = "R";
    ASSERT_EQ(session().access<data::SYSTEMS>().open(), 0);
    program.script.on("ChangeBackupDestination", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Changing the Restore Source");
        window.control<QLineEdit>("?SYS:BackupDataPath")->setText("/srv/restore/");
        keepScreenshot(window.window(), "ChangeBackupDestination");
        window.press("?OK");
    });
    ChangeBackupDestination(session(), program.environment, context);
    EXPECT_EQ(context.module->BACKUPDESTINATION, "/srv/restore");
}

TEST_F(BackupWindowsTest, AGenerationIsChosenAfterItsConfirmationAndNoLeavesTheListOpen)
{
    // The second and third rows both carry generation 001, so the generation alone would not tell
    // which of them was taken. That is why RestoreKind is checked as well.
    context.module->RestoreQ = {{82563, 5000001, "Compressed", "Nightly", false, "002"},
                                {82560, 4000001, "Uncompressed", "None", false, "001"},
                                {82500, 100, "Compressed", "Safety Backup", true, "001"}};
    program.script.on("BrowseRestoreQ", [](fw::WindowBase& window) {
        keepScreenshot(window.window(), "BrowseRestoreQ");
        // The first press takes the row the list opens on, and its question is answered with
        // button 2, which is No. The list must still be open for the handler to select row 1 and
        // press again, this time answered with 1.
        window.press("?Restore");
        window.control<QTableWidget>("?List")->selectRow(1);
        window.press("?Restore");
    });
    program.messages().expect("January 15, 2027", 2).expect("Are you sure", 1);
    BrowseRestoreQ(session(), program.environment, context);
    EXPECT_EQ(context.module->RestoreKind, "Regular");
    EXPECT_EQ(context.module->BackupGeneration, "001");
}

TEST_F(BackupWindowsTest, TheGateClosesSilentlyAtTheFourthWrongPassword)
{
    program.script.on("CheckSystemsPasswordForBackups", [](fw::WindowBase& window) {
        // rfind with position 0 tests only how the title begins, since the rest of it is not fixed
        // by this test.
        EXPECT_EQ(window.window().windowTitle().toStdString().rfind("Partial Restore (", 0), 0u);
        keepScreenshot(window.window(), "CheckSystemsPasswordForBackups");
        // No message is expected and ?Cancel is never pressed, so after the fourth try the gate
        // has to close by itself.
        for (int i = 0; i < 4; ++i) {
            window.control<QLineEdit>("?Password")->setText("wrong");
            window.press("?OK");
        }
    });
    // Starts the file list empty, so that an empty list afterwards means the gate let nothing be
    // chosen.
    context.module->RestoreFileQ = {};
    CheckSystemsPasswordForBackups(session(), program.environment, context);
    EXPECT_TRUE(context.module->RestoreFileQ.empty());
    EXPECT_EQ(program.script.remaining(), 0u);
}

TEST_F(BackupWindowsTest, TheFilePickerOffersTheGenerationsTablesAndRefusesNothingTicked)
{
    const std::filesystem::path destination = program.company.folders().control / "Backups";
    std::filesystem::create_directories(destination);
    program.messages().expect("Backup Complete", 1);
    BackupRequest request;
    request.destination = destination;
    request.compressed = true;
    BackupRun run(session(), request);
    ASSERT_EQ(run.runToEnd(), BackupOutcome::Complete) << run.failure();
    // The chosen row, the generation and the destination together have to describe the backup just
    // made, as the picker gets its tables from there. The window that normally fills these fields
    // is not opened here.
    context.module->RestoreQBuffer = {82563, 1, "Compressed", "None", false, "001"};
    context.module->BackupGeneration = "001";
    context.module->BACKUPDESTINATION = destination.string();
    globals().BACKUPTYPE = 0;
    program.script.on("BackupRestorePartial", [](fw::WindowBase& window) {
        auto* list = window.control<QTableWidget>("?List");
        ASSERT_GT(list->rowCount(), 10);
        // Nothing is ticked yet, so this press has to bring the message and leave the picker open;
        // the second press, after row 0 is tagged, goes through.
        window.press("?Proceed");
        list->selectRow(0);
        window.press("?TagUntag");
        keepScreenshot(window.window(), "BackupRestorePartial");
        window.press("?Proceed");
    });
    program.messages().expect("Please tag at least one data file to be restored.", 1);
    BackupRestorePartial(session(), program.environment, context);
    ASSERT_FALSE(context.module->RestoreFileQ.empty());
    EXPECT_TRUE(context.module->RestoreFileQ.front().Tagged);
}

TEST_F(BackupWindowsTest, TheSpaceBarTicksAFileAndGoesOnToTheNextButStaysOnTheLast)
{
    const fs::path destination = program.company.folders().control / "Backups";
    fs::create_directories(destination);
    program.messages().expect("Backup Complete", 1);
    BackupRequest request;
    request.destination = destination;
    request.compressed = true;
    BackupRun run(session(), request);
    ASSERT_EQ(run.runToEnd(), BackupOutcome::Complete) << run.failure();
    context.module->RestoreQBuffer = {82563, 1, "Compressed", "None", false, "001"};
    context.module->BackupGeneration = "001";
    context.module->BACKUPDESTINATION = destination.string();
    globals().BACKUPTYPE = 0;
    // Declared outside the handler because the checks after the window has closed still need the
    // number of the last row.
    int last = 0;
    program.script.on("BackupRestorePartial", [&](fw::WindowBase& window) {
        auto* list = window.control<QTableWidget>("?List");
        last = list->rowCount() - 1;
        // With at least three rows, the first two and the last are different rows, and the later
        // check can tell them apart.
        ASSERT_GT(last, 1);
        // Keys go to the control that has the focus, so the list must have it before the space bar
        // is pressed.
        list->setFocus();
        list->selectRow(0);
        window.pressKey(Qt::Key_Space);
        EXPECT_EQ(list->currentRow(), 1);
        // The cursor has moved from row 0 to row 1, so this press ticks row 1 without a new
        // selection.
        window.pressKey(Qt::Key_Space);
        list->selectRow(last);
        window.pressKey(Qt::Key_Space);
        EXPECT_EQ(list->currentRow(), last);
        window.press("?Proceed");
    });
    BackupRestorePartial(session(), program.environment, context);
    const auto& files = context.module->RestoreFileQ;
    ASSERT_EQ(static_cast<int>(files.size()), last + 1);
    // The file list is in the order of the rows. With twelve rows last is 11, and only 0, 1 and 11
    // may be tagged.
    for (int row = 0; row <= last; ++row)
        EXPECT_EQ(files[static_cast<std::size_t>(row)].Tagged, row <= 1 || row == last) << row;
}

TEST_F(BackupWindowsTest, TheUtilitysKeysShowTheMovedSettingsCloseAndAddADefinition)
{
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool closes;
        bool adds; // opens the form for a new definition
        const char* message;
    } cases[] = {
        {"Ctrl+Alt+B", Qt::Key_B, Qt::ControlModifier | Qt::AltModifier, false, false, "Settings Have Moved"},
        {"F10", Qt::Key_F10, Qt::NoModifier, true, false, nullptr},
        {"Insert", Qt::Key_Insert, Qt::NoModifier, false, true, nullptr},
        {"Alt+I", Qt::Key_I, Qt::AltModifier, false, true, nullptr},
    };
    globals().JOBFIELD = "B";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int forms = 0;
        // The form's handler is queued only for the keys that should open it, and it cancels, so
        // no round leaves a new definition behind for the next.
        if (c.adds)
            program.script.on("UpdateBackups", [&](fw::WindowBase& form) {
                ++forms;
                EXPECT_EQ(form.window().windowTitle().toStdString(), "Adding a Backup");
                form.press("?Cancel");
            });
        if (c.message != nullptr)
            program.messages().expect("accessible in Setup > Company Information", 1);
        program.script.on("BackupEnhanced", [&](fw::WindowBase& window) {
            window.pressKey(c.key, c.modifiers);
            EXPECT_EQ(window.closing(), c.closes);
            // F10 has already closed the window at this point, so only the other keys need the
            // button.
            if (!window.closing())
                window.press("?CLOSE");
        });
        call("BackupEnhanced");
        EXPECT_EQ(forms, c.adds ? 1 : 0);
        EXPECT_EQ(program.messages().remaining(), 0u);
        if (c.message != nullptr) {
            ASSERT_FALSE(program.messages().shown().empty());
            // The expected text above matches the body of the message; the caption is compared
            // here on its own.
            EXPECT_EQ(program.messages().shown().back().caption, c.message);
        }
    }
}

TEST_F(BackupWindowsTest, TheFolderFormsLookTheFolderUpWithF2AndOpenIt)
{
    const struct {
        const char* window;
        const char* entry;
        // The two windows need different preparation, an open table for one and an insert request
        // for the other, so each case brings its own way to open.
        std::function<void()> open;
    } cases[] = {
        {"ChangeBackupDestination", "?SYS:BackupDataPath",
         [this] {
             ASSERT_EQ(session().access<data::SYSTEMS>().open(), 0);
             ChangeBackupDestination(session(), program.environment, context);
         }},
        {"UpdateBackups", "?BAK:Directory",
         [this] {
             session().thread().GLOBALREQUEST = data::InsertRecord;
             UpdateBackups(session(), program.environment, context);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        program.dialogs.folder("/srv/picked/");
        // Emptied in each round, so that the comparison at the end finds exactly the one folder
        // opened by this window.
        program.desktop.opened.clear();
        program.script.on(c.window, [&](fw::WindowBase& window) {
            auto* entry = window.control<QLineEdit>(c.entry);
            entry->setFocus();
            window.pressKey(Qt::Key_F2);
            EXPECT_EQ(entry->text().toStdString(), "/srv/picked") << "one trailing separator goes";
            window.press("?OpenFolder");
            window.press("?Cancel");
        });
        c.open();
        EXPECT_EQ(program.desktop.opened, std::vector<std::string>{"/srv/picked"});
        EXPECT_EQ(program.script.remaining(), 0u);
    }
}

TEST_F(BackupWindowsTest, TheDescriptionOfADefinitionTakesTheUsersCapitals)
{
    FixedText request(23);
    request = "UPRBAK:Description";
    // The request puts UPR before the name of the field. It has to be made before the form opens,
    // because the form already shows the description in capitals.
    GETCASE(session(), request);
    data::Table<data::BACKUPS>& table = session().access<data::BACKUPS>();
    ASSERT_EQ(table.open(), 0);
    table.clear();
    table.rec().RECORDID = 1;
    // A change works on the current record, so the definition is fetched before the request is set
    // and the form called.
    ASSERT_EQ(table.fetch(data::BACKUPS::KEYRECORDID), 0);
    program.script.on("UpdateBackups", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Changing a Backup");
        EXPECT_EQ(form.control<QLineEdit>("?BAK:Description")->text().toStdString(), "NIGHTLY");
        form.press("?Cancel");
    });
    session().thread().GLOBALREQUEST = data::ChangeRecord;
    UpdateBackups(session(), program.environment, context);
}

// Ctrl with the apostrophe key in a field of a definition brings back what that field held in the
// definition saved last, and only in the field that has the cursor.
TEST_F(BackupWindowsTest, CtrlApostropheRecallsAFieldOfTheDefinitionSavedLast)
{
    program.script.on("UpdateBackups", [](fw::WindowBase& form) {
        form.control<QLineEdit>("?BAK:Description")->setText("Monthly");
        form.control<QLineEdit>("?BAK:Directory")->setText("/srv/monthly");
        form.control<QLineEdit>("?BAK:MAXBACKUPS")->setText("12");
        form.control<QCheckBox>("?BAK:COMPRESSFILES")->setChecked(true);
        form.press("?OK");
    });
    session().thread().GLOBALREQUEST = data::InsertRecord;
    UpdateBackups(session(), program.environment, context);
    // Recall depends on a definition having been saved, so the test stops here if the insert did
    // not complete.
    ASSERT_EQ(session().thread().GLOBALRESPONSE, data::RequestCompleted);

    const auto text = [](fw::WindowBase& form, const char* equate) {
        // Asking for a QCheckBox gives null for the text entries, and that decides how the field
        // is read. A box becomes 1 or 0, so that all four fields can be compared as text.
        if (auto* box = form.control<QCheckBox>(equate); box != nullptr)
            return std::string(box->isChecked() ? "1" : "0");
        return form.control<QLineEdit>(equate)->text().toStdString();
    };
    const struct {
        const char* equate;
        const char* recalled;
    } fields[] = {
        {"?BAK:Description", "Monthly"},
        {"?BAK:Directory", "/srv/monthly"},
        {"?BAK:MAXBACKUPS", "12"},
        {"?BAK:COMPRESSFILES", "1"},
    };
    program.script.on("UpdateBackups", [&](fw::WindowBase& form) {
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            SCOPED_TRACE(fields[i].equate);
            form.control(fields[i].equate)->setFocus();
            // Another Ctrl key comes first and must not recall anything. It also shows that the
            // field of the new form does not hold the saved value already; the number of backups,
            // for example, starts at 1 and not at 12.
            form.pressKey(Qt::Key_H, Qt::ControlModifier);
            EXPECT_NE(text(form, fields[i].equate), fields[i].recalled);
            form.pressKey(Qt::Key_Apostrophe, Qt::ControlModifier);
            EXPECT_EQ(text(form, fields[i].equate), fields[i].recalled);
            // Only the later fields are checked, since the earlier ones were recalled in previous
            // rounds. When the directory is recalled, for instance, the number of backups and the
            // box must still be untouched.
            for (std::size_t later = i + 1; later < std::size(fields); ++later)
                EXPECT_NE(text(form, fields[later].equate), fields[later].recalled) << fields[later].equate;
        }
        form.press("?Cancel");
    });
    session().thread().GLOBALREQUEST = data::InsertRecord;
    UpdateBackups(session(), program.environment, context);
    EXPECT_EQ(program.script.remaining(), 0u);
}

TEST_F(BackupWindowsTest, TickingTheBoxAndSkippingSwitchesTheOfferOffWithoutABackup)
{
    program.script.on("PrePostBackup", [](fw::WindowBase& window) {
        keepScreenshot(window.window(), "PrePostBackup");
        window.control<QCheckBox>("?DontPrompt")->setChecked(true);
        window.press("?SkipBackup");
    });
    globals().JOBFIELD = "";
    call("PrePostBackup");
    // The constructor stored a 1 for this user, so the 0 can only come from the ticked box, even
    // though the backup was skipped.
    EXPECT_EQ(storedPrompt(), 0);
    EXPECT_EQ(globals().JOBFIELD.str(), "");
}

} // namespace
} // namespace corlane::cormisc::backup
