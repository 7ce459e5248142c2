// A backup of the demonstration company and its restore, whole or in part: the restored company
// holds exactly what was backed up, and every restore that cannot go through (a station holding
// the company, a damaged, cut or incomplete archive, a newer schema, a failing write) leaves the
// company as it was, with a message that says why.

#include "BackupCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/backup/BackupNames.h"
#include "cormisc/backup/BackupRun.h"
#include "cormisc/backup/BackupWorkFolder.h"
#include "cormisc/backup/RestoreRecord.h"
#include "cormisc/backup/RestoreRun.h"
#include "cormisc/backup/RestoreSources.h"
#include "cormisc/backup/RestoredSettings.h"
#include "cormisc/backup/StoreSnapshot.h"
#include "cormisc/frame/attachments/AttachmentNames.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "framework/kits/ZipArchive.h"
#include "runtime/Strings.h"

#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>

namespace corlane::cormisc::backup {
namespace {

namespace fs = std::filesystem;
using testing::BackupCompany;
using testing::orderedDump;

using Dump = std::map<std::string, std::string>;
using testing::withoutLog;


// Most tests here follow one pattern: dump the company, back it up, change it, restore, and
// compare dumps. The helpers carry that pattern, and each test has its own demonstration company
// and destination folder.
class BackupRestoreTest : public ::testing::Test {
protected:
    // Up to three generations are kept, so successive backups in one test are numbered 001, 002,
    // 003.
    BackupRequest backupRequest(bool compressed = true)
    {
        BackupRequest request;
        request.utility = BackupUtility::Basic;
        request.destination = company.destination();
        request.maxBackups = 3;
        request.compressed = compressed;
        request.description = "Nightly";
        return request;
    }

    // A whole backup of the company as it stands; answers the dump it was taken of.
    Dump backUp(bool compressed = true)
    {
        // Dumped before the run, because the backup adds its own row to the posting log when it is
        // done.
        const Dump before = orderedDump(session());
        port().expect("Backup Complete", 1);
        BackupRun run(session(), backupRequest(compressed));
        EXPECT_EQ(run.runToEnd(), BackupOutcome::Complete) << run.failure();
        // Kept because a second backup in the same test gets the next number, and the restore must
        // name that one.
        lastGeneration = run.generation();
        return before;
    }

    // An empty file list asks for a whole restore; naming tables asks for a partial one. The
    // scripted answers must be set by the caller beforehand, as they differ with the outcome
    // expected.
    RestoreOutcome restore(std::vector<std::string> files = {}, bool compressed = true, const char* generation = "001")
    {
        RestoreRequest request;
        request.source = company.destination();
        request.generation = generation;
        request.compressed = compressed;
        request.files = std::move(files);
        RestoreRun run(session(), request);
        lastFailure = run.failure();
        return run.runToEnd();
    }

    // Changes the company after its backup: a ledger line goes, another's amount changes.
    void changeLedger()
    {
        // Takes the first line in stored order away and rewrites the description of the one after
        // it, so a restore has to bring back a missing row as well as undo an altered one.
        data::Table<data::GLTRANS>& lines = session().access<data::GLTRANS>();
        ASSERT_EQ(lines.open(), 0);
        lines.setStored();
        ASSERT_EQ(lines.next(), 0);
        ASSERT_EQ(lines.remove(), 0);
        ASSERT_EQ(lines.next(), 0);
        lines.rec().Description = "changed after the backup";
        ASSERT_EQ(lines.update(), 0);
    }

    // Counts the posting log's rows of one type, "B" for a backup and "R" for a restore. The
    // demonstration company has rows of its own, so callers compare with a count taken earlier.
    int logRows(const char* type)
    {
        data::Table<data::POSTLOG>& log = session().access<data::POSTLOG>();
        EXPECT_EQ(log.open(), 0);
        int count = 0;
        // Goes back to the start of the table, so repeated calls count the whole log again.
        log.setStored();
        while (log.tryNext() == 0)
            count += log.rec().Type == type ? 1 : 0;
        return count;
    }

    // The first backup into an empty destination is generation 001; tests that use this path must
    // not have made another one before.
    fs::path archive() const { return company.destination() / "CNBackup.001"; }
    data::Session& session() { return company.session(); }
    ScriptedMessagePort& port() { return company.company.port; }

    BackupCompany company;
    std::string lastFailure;
    std::string lastGeneration;
};

// Opens the finished archive on its own, without a restore, and checks its members, the soundness
// of the stores inside and the log row of the backup.
TEST_F(BackupRestoreTest, ACompressedGenerationHoldsEverySnapshotSoundAndLogsItsBackupRow)
{
    const int demoBackups = logRows("B"); // the demonstration's own
    backUp();
    kits::ZipArchive zip;
    ASSERT_EQ(zip.open(archive(), kits::ZipOpenMode::Read), 0);
    std::vector<kits::ZipMember> members;
    ASSERT_EQ(zip.members(members), 0);
    std::vector<std::string> names;
    for (const kits::ZipMember& member : members)
        names.push_back(member.name);
    for (const char* wanted : {"Corlane.sqlite", "Journal.sqlite", "Installation.sqlite", "BackupInfo.tps"})
        EXPECT_NE(std::find(names.begin(), names.end(), wanted), names.end()) << wanted;
    testsupport::TempFolder out;
    for (const char* store : {"Corlane.sqlite", "Journal.sqlite", "Installation.sqlite"}) {
        // The stores are unpacked to a folder of their own and checked there as databases; an
        // empty answer means no problem was found.
        ASSERT_EQ(zip.extract(store, out.path()), 0);
        EXPECT_EQ(integrityProblems(out.path() / store), "") << store;
    }
    // The archive's name without a number must be gone, or a later look at the folder would meet a
    // stray archive.
    EXPECT_FALSE(fs::exists(company.destination() / "CNBackup.zip"));
    EXPECT_EQ(logRows("B"), demoBackups + 1);
    data::Table<data::POSTLOG>& log = session().access<data::POSTLOG>();
    // The row of this backup is the last of its type, since the log is read in stored order and
    // the demonstration's rows came first.
    log.setStored();
    data::POSTLOG::Record logged{};
    while (log.tryNext() == 0)
        if (log.rec().Type == "B")
            logged = log.rec(); // the last one added
    // These 36 characters end just before the folder, which is a temporary one and differs from
    // run to run.
    EXPECT_EQ(logged.Error.str().substr(0, 36), "Compressed Data File Backup #001 to ");
    EXPECT_EQ(logged.Error.str().substr(220), "Nightly");
    EXPECT_EQ(logged.UserID.str(), "DEM");
}

// Sets up three leftover folders, runs a backup, and checks which survive. What tells them apart
// is the owner file and whether a process still holds its lock.
TEST_F(BackupRestoreTest, ABackupRemovesTheWorkFoldersOfKilledRunsAndLeavesThoseOfLivingOnes)
{
    const fs::path destination = company.destination();
    // A killed run's folder: its owner file is there, its lock gone with the process.
    const fs::path killed = destination / ".CNBackup-killed";
    fs::create_directories(killed);
    // The file is written and closed at once, so no lock is held on it, as after the death of its
    // process.
    std::ofstream(killed / BackupWorkOwner) << "";
    std::ofstream(killed / "Corlane.sqlite") << "half a snapshot";
    std::ofstream(killed / "CNBackup.zip") << "half an archive";
    // A folder without an owner file is not one a run of ours abandoned.
    const fs::path unowned = destination / ".CNBackup-unowned";
    fs::create_directories(unowned);
    // A run at work elsewhere holds its folder's lock.
    BackupWorkFolder living;
    std::string why;
    // Making the folder takes its lock, and the object holds it to the end of the test, so the
    // backup below meets a run that is still alive.
    ASSERT_TRUE(living.make(destination, why)) << why;

    backUp();
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(unowned));
    // The living run's owner file must still be there: removing it would pull the folder from
    // under that run.
    EXPECT_TRUE(fs::exists(living.path() / BackupWorkOwner));
    EXPECT_TRUE(fs::exists(archive()));
    EXPECT_FALSE(fs::exists(destination / ArchiveWorkName));
    int workFolders = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(destination))
        workFolders += entry.path().filename().string().rfind(BackupWorkPrefix, 0) == 0 ? 1 : 0;
    // The two are the folder without an owner and the living run's.
    EXPECT_EQ(workFolders, 2) << "the run's own folder went at its end";
}

// The basic utility's list: its own folder's generations newest first, whatever their numbers,
// then the safety folder's, also when one of those is newer than all of them.
TEST_F(BackupRestoreTest, TheGenerationsAreListedNewestFirstWithTheSafetyFoldersAfterThem)
{
    // The safety folder's file gets the latest date of the four, so a plain sort by date would put
    // it first and fail.
    testsupport::TempFolder source;
    testsupport::TempFolder safety;
    // Writes a file and dates it to noon on a day of January 2027 in local time; noon keeps the
    // date clear of the day's edges.
    const auto write = [](const fs::path& file, int day) {
        std::ofstream(file) << "an archive";
        std::tm local{};
        // The C library counts years from 1900 and months from 0.
        local.tm_year = 2027 - 1900;
        local.tm_mon = 0;
        local.tm_mday = day;
        local.tm_hour = 12;
        // Lets mktime work out whether daylight saving applies on that day.
        local.tm_isdst = -1;
        // Set after the file is written, since writing would replace the time. The file clock may
        // count from another epoch than the system clock, hence the conversion.
        fs::last_write_time(file, fs::file_time_type::clock::from_sys(
                                      std::chrono::system_clock::from_time_t(std::mktime(&local))));
    };
    write(source.path() / "CNBackup.001", 1);
    write(source.path() / "CNBackup.002", 3);
    write(source.path() / "CNBackup.003", 2);
    write(safety.path() / "CNBackup.001", 5);
    const std::vector<RestoreQEntry> rows = findGenerations(session(), source.path(), safety.path());
    std::vector<std::string> listed;
    for (const RestoreQEntry& row : rows)
        listed.push_back(row.Generation + (row.SafetyBackup ? " safety" : "") + " " + std::to_string(row.BackupDate));
    const auto day = [](int d) { return " " + std::to_string(makeDate(1, d, 2027)); };
    // By date the source folder gives 002 (day 3), 003 (day 2), 001 (day 1); the safety file of
    // day 5 follows them.
    EXPECT_EQ(listed, (std::vector<std::string>{"002" + day(3), "003" + day(2), "001" + day(1),
                                                "001 safety" + day(5)}));
    EXPECT_EQ(rows.back().Description, "Safety Backup");
}

// Runs the same round for an archive and for plain copies, on one company, so the second round
// begins with what the first restore left.
TEST_F(BackupRestoreTest, AWholeRestoreGivesBackExactlyWhatWasBackedUpAndLogsItsRestoreRow)
{
    const int demoRestores = logRows("R"); // the demonstration's own
    for (const bool compressed : {true, false}) {
        SCOPED_TRACE(compressed ? "compressed" : "plain copies");
        const Dump backedUp = backUp(compressed);
        changeLedger();
        // Shows that the change is visible in the dump; otherwise the equality after the restore
        // would prove nothing.
        ASSERT_NE(withoutLog(orderedDump(session())), withoutLog(backedUp));
        port().expect("Restore Complete", 1);
        // The generation is passed on because the second round's backup is 002, not the default
        // 001.
        EXPECT_EQ(restore({}, compressed, lastGeneration.c_str()), RestoreOutcome::Restored)
            << lastFailure;
        // The log is left out on both sides: the dump was taken before the backup's row was added,
        // and the restore adds one more.
        EXPECT_EQ(withoutLog(orderedDump(session())), withoutLog(backedUp));
        EXPECT_EQ(logRows("R"), demoRestores + (compressed ? 1 : 2))
            << "the first restore's row was backed up with the second generation";
        // The record is what marks a restore as unfinished, so it must be gone once the restore is
        // complete.
        EXPECT_FALSE(fs::exists(company.dataFolder() / RestoreRecordName));
        EXPECT_EQ(port().remaining(), 0u);
    }
}

// The restore's log row names the chosen generation's description only when the basic utility
// restored it; the other utilities have no description to give.
TEST_F(BackupRestoreTest, OnlyTheBasicUtilitysRestoreRowCarriesTheDescription)
{
    // Both requests carry the same description, so a difference in the log row can come from the
    // utility alone.
    for (const BackupUtility utility : {BackupUtility::Basic, BackupUtility::Enhanced}) {
        backUp();
        RestoreRequest request;
        request.utility = utility;
        request.source = company.destination();
        request.generation = lastGeneration;
        request.description = "Nightly";
        port().expect("Restore Complete", 1);
        RestoreRun run(session(), request);
        ASSERT_EQ(run.runToEnd(), RestoreOutcome::Restored) << run.failure();
        data::Table<data::POSTLOG>& log = session().access<data::POSTLOG>();
        ASSERT_EQ(log.open(), 0);
        log.setStored();
        // Overwritten by each restore row met, so it ends with the newest; in the second round the
        // first round's row is still in the log.
        data::POSTLOG::Record restored{};
        while (log.tryNext() == 0)
            if (log.rec().Type == "R")
                restored = log.rec(); // the last one added
        const std::string text = restored.Error.str();
        // The position must be 0: the text has to begin with this, with the generation just
        // restored in it.
        EXPECT_EQ(text.rfind("Data File Restore #" + lastGeneration + " From ", 0), 0u) << text;
        const bool described = text.find("Nightly") != std::string::npos;
        EXPECT_EQ(described, utility == BackupUtility::Basic) << text;
    }
}

// The data folder is given back as the generation holds it: a report layout made after the
// backup goes, one the generation holds comes back.
TEST_F(BackupRestoreTest, AWholeRestoreRemovesAReportLayoutItsGenerationLacks)
{
    // Written before the backup so that the generation holds it; the second layout below is made
    // afterwards and is unknown to the generation.
    std::ofstream(company.dataFolder() / "Checks.rpt") << "the layout as backed up";
    backUp();
    std::ofstream(company.dataFolder() / "Checks.rpt") << "changed after the backup";
    std::ofstream(company.dataFolder() / "Extra.rpt") << "made after the backup";
    port().expect("Restore Complete", 1);
    ASSERT_EQ(restore(), RestoreOutcome::Restored) << lastFailure;
    EXPECT_FALSE(fs::exists(company.dataFolder() / "Extra.rpt"));
    // The old text must be back: a restore that merely left existing files alone would keep the
    // changed one.
    EXPECT_EQ(testsupport::readBytes(company.dataFolder() / "Checks.rpt"), "the layout as backed up");
}

// Changes two tables after the backup but restores one, so the other shows whether anything
// outside the choice was touched.
TEST_F(BackupRestoreTest, APartialRestoreReplacesOnlyTheChosenTables)
{
    const Dump backedUp = backUp();
    changeLedger();
    data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
    systems.setStored();
    ASSERT_EQ(systems.next(), 0);
    // This also makes the company's name differ from the one in the backup, which is why the
    // restore asks about another company below.
    systems.rec().CompanyName = "Renamed after the backup";
    ASSERT_EQ(systems.update(), 0);
    const Dump changed = orderedDump(session());

    // The list offered to the user holds table files of this company; the installation's store and
    // the control and user tables must not be in it.
    const std::vector<std::string> offered = restorableFiles(session(), company.destination(), "001", true);
    EXPECT_NE(std::find(offered.begin(), offered.end(), "GLTRANS.TPS"), offered.end());
    for (const std::string& file : offered) {
        EXPECT_NE(file, "Installation.sqlite");
        EXPECT_NE(file, "CONTROL.TPS");
        EXPECT_NE(file, "NETUSER.TPS");
    }

    port().expect("This backup holds the company", 1);
    port().expect("Restore Complete", 1);
    // The table is named in small letters although it is offered in capitals, so the match must
    // not depend on letter case.
    ASSERT_EQ(restore({"gltrans.tps"}), RestoreOutcome::Restored) << lastFailure;
    const Dump after = orderedDump(session());
    EXPECT_EQ(after.at("GLTRANS"), backedUp.at("GLTRANS"));
    // Compared with the changed state, not the backed-up one: the renamed company must keep its
    // new name.
    EXPECT_EQ(after.at("SYSTEMS"), changed.at("SYSTEMS"));
}

// A backup of another company: its setup record names it and the data folder its full names were
// stored in, its attachment's source file and its bank's export folder lie in that folder.
class AnotherCompanysBackupTest : public BackupRestoreTest {
protected:
    // The company is dressed up as the other one, backed up, and then given its own name and
    // folder again. The archive thus holds the other company's setup while the live company has
    // its own.
    void SetUp() override
    {
        // Both folders hold a file of the same name with different text, so a later read shows
        // which folder a restored name leads to.
        for (const auto& [folder, text] : {std::pair{other.path(), "the other company's ticket"},
                                           std::pair{company.dataFolder(), "this company's ticket"}}) {
            fs::create_directories(folder / "Scans");
            std::ofstream(folder / "Scans" / "Delivery ticket 48812.txt") << text;
        }
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        ASSERT_EQ(systems.open(), 0);
        systems.setStored();
        ASSERT_EQ(systems.next(), 0);
        // Saved before the setup record is overwritten; it is needed to put the name back and to
        // find it in the question.
        ownName = clip(systems.rec().CompanyName.str());
        setSetup("Other Company LLC", other.path().string());
        data::Table<data::IMAGES>& images = session().access<data::IMAGES>();
        ASSERT_EQ(images.open(), 0);
        images.clear();
        // Gives the new row its record number, which is kept below to find the attachment again
        // after the restore.
        ASSERT_EQ(images.primeAutoInc(), 0);
        images.rec().Type = "GLTransGroup";
        images.rec().NumericID = 1;
        images.rec().ImageType = "TXT";
        // A full path into the other company's folder, as that company would have stored it.
        images.rec().Filename = (other.path() / "Scans" / "Delivery ticket 48812.txt").string();
        ASSERT_EQ(images.insert(), 0);
        imageId = images.rec().RecordID;
        data::Table<data::GLBANK>& banks = session().access<data::GLBANK>();
        ASSERT_EQ(banks.open(), 0);
        banks.setStored();
        ASSERT_EQ(banks.next(), 0);
        banks.rec().EFTFolder = (other.path() / "Bank").string();
        ASSERT_EQ(banks.update(), 0);
        // Must come before the setup is put back, or the archive would name this company and the
        // question would not be asked.
        backUp();
        setSetup(ownName, company.dataFolder().string());
    }

    // Rewrites the first setup record. The caller must have opened the table already.
    void setSetup(const std::string& name, const std::string& folder)
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.setStored();
        ASSERT_EQ(systems.next(), 0);
        systems.rec().CompanyName = name;
        systems.rec().DataFolder = folder;
        ASSERT_EQ(systems.update(), 0);
    }

    // Reads a table's first row in stored order and returns a copy, so the answer stays valid when
    // the table moves on.
    template <class T>
    typename T::Record firstRow()
    {
        data::Table<T>& table = session().access<T>();
        EXPECT_EQ(table.open(), 0);
        table.clear();
        table.setStored();
        EXPECT_EQ(table.next(), 0);
        return table.rec();
    }

    testsupport::TempFolder other;
    std::string ownName;
    std::int32_t imageId = 0;
};

// The user answers No, the second button, and the restore must end there.
TEST_F(AnotherCompanysBackupTest, TheRestoreNamesTheCompanyAndReplacesNothingUnlessTheUserSaysSo)
{
    const Dump before = orderedDump(session());
    port().expect("This backup holds the company \"Other Company LLC\", not \"" + ownName + "\"", 2);
    EXPECT_EQ(restore(), RestoreOutcome::Refused);
    // The whole dump is compared, the posting log included: a refused restore leaves no row of its
    // own.
    EXPECT_EQ(orderedDump(session()), before);
    EXPECT_EQ(port().shown().back().caption, "Another Company");
    EXPECT_EQ(port().shown().back().defaultButton, 2) << "No is the default";
    EXPECT_EQ(port().remaining(), 0u);
}

// The user accepts the other company's backup. Its name and rows come in, but the paths stored in
// them must point into this company's folder, not the one they were written in.
TEST_F(AnotherCompanysBackupTest, ARestoredCompanysNamesLeadIntoItsOwnFolder)
{
    // Two answers in order: the question about the company first, then the closing message.
    port().expect("This backup holds the company \"Other Company LLC\"", 1);
    port().expect("Restore Complete", 1);
    ASSERT_EQ(restore(), RestoreOutcome::Restored) << lastFailure;
    EXPECT_EQ(port().remaining(), 0u);
    const data::SYSTEMS::Record setup = firstRow<data::SYSTEMS>();
    EXPECT_EQ(clip(setup.CompanyName.str()), "Other Company LLC");
    // The folder is the one setting not taken from the backup; the name beside it is.
    EXPECT_EQ(clip(setup.DataFolder.str()), company.dataFolder().string());
    EXPECT_EQ(session().company().storedPathsFolder(), company.dataFolder());
    // The bank's folder was stored as a full path below the other company's folder; what remains
    // is the part below it, "Bank".
    EXPECT_EQ(clip(firstRow<data::GLBANK>().EFTFolder.str()), "Bank");

    data::Table<data::IMAGES>& images = session().access<data::IMAGES>();
    images.clear();
    images.rec().RecordID = imageId;
    // Besides finding the row, this makes it the current attachment record, which the storing
    // further down works from.
    ASSERT_EQ(images.fetch(data::IMAGES::KeyRecordID), 0);
    const fs::path own = company.dataFolder() / "Scans" / "Delivery ticket 48812.txt";
    // Unlike the bank's folder, the attachment's name comes back as a full path, now below this
    // company's data folder.
    EXPECT_EQ(clip(images.rec().Filename.str()), own.string());
    // Storing the attachment reads this company's file, not the other's.
    data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
    ASSERT_EQ(users.open(), 0);
    users.clear();
    users.rec().UserID = "DEM";
    // The demonstration rows may or may not hold this user, so the row is updated if found and
    // inserted if not.
    const bool known = users.tryFetch(data::USERFILE::KeyUserID) == 0;
    // Set once more so that a row to be inserted carries the ID whatever the fetch left in the
    // record.
    users.rec().UserID = "DEM";
    // The user's right to edit attachments is granted before the file is stored.
    users.rec().EditAttachments = 1;
    ASSERT_EQ(known ? users.update() : users.insert(), 0);
    ASSERT_EQ(storeImageFile(session()), 0);
    kits::ZipArchive zip;
    ASSERT_EQ(zip.open(company.dataFolder() / attachmentArchiveName(imageId), kits::ZipOpenMode::Read), 0);
    std::string bytes;
    ASSERT_EQ(zip.extractToBytes(attachmentMemberName(imageId, own.string()), bytes), 0);
    // The text tells the two files apart: reading the other company's folder would give the other
    // ticket.
    EXPECT_EQ(bytes, "this company's ticket");
}

// Runs both utilities against folders they must turn down before doing any work.
TEST_F(BackupRestoreTest, TheUtilitiesRefuseAMissingFolderAndTheDataFolder)
{
    // The folder is given as a function because the company's temporary data folder is not known
    // until the test runs. One case adds a slash to the data folder's path, which must not hide
    // that it is the same folder.
    const struct {
        bool backup;
        std::function<fs::path(BackupCompany&)> folder;
        const char* message;
    } cases[] = {
        {true, [](BackupCompany&) { return fs::path(); }, "Please specify a backup destination folder."},
        {true, [](BackupCompany& c) { return c.dataFolder(); }, "The Destination Folder cannot be the same as the Data Folder"},
        {true, [](BackupCompany& c) { return fs::path(c.dataFolder().string() + "/"); },
         "The Destination Folder cannot be the same as the Data Folder"},
        {false, [](BackupCompany&) { return fs::path(); }, "Please specify a restore source folder."},
        {false, [](BackupCompany& c) { return c.dataFolder(); }, "The Source Folder cannot be the same as the Data Folder"},
    };
    const Dump before = orderedDump(session());
    for (const auto& c : cases) {
        port().expect(c.message, 1);
        if (c.backup) {
            BackupRequest request = backupRequest();
            request.destination = c.folder(company);
            BackupRun run(session(), request);
            // A backup that is turned down answers NotStarted, a restore Refused.
            EXPECT_EQ(run.runToEnd(), BackupOutcome::NotStarted) << c.message;
        } else {
            RestoreRequest request;
            request.source = c.folder(company);
            request.generation = "001";
            RestoreRun run(session(), request);
            EXPECT_EQ(run.runToEnd(), RestoreOutcome::Refused) << c.message;
        }
    }
    // Compared after the whole loop, log included, so none of the refused runs may have written a
    // row.
    EXPECT_EQ(orderedDump(session()), before);
    EXPECT_EQ(port().remaining(), 0u);
}

// Tries the same restore twice, with a second connection open and then closed, so the station is
// the one thing that differs.
TEST_F(BackupRestoreTest, AStationHoldingTheCompanyKeepsTheRestoreOut)
{
    const Dump backedUp = backUp();
    changeLedger();
    const Dump changed = orderedDump(session());
    std::unique_ptr<data::Company> station;
    std::string errorText;
    // Opening the company a second time from the same folders stands for another station at work.
    ASSERT_EQ(data::Company::open(company.company.folders(), station, errorText), 0) << errorText;
    port().expect("file is in use, the backup cannot be", 1);
    EXPECT_EQ(restore(), RestoreOutcome::Refused);
    EXPECT_EQ(orderedDump(session()), changed);
    // Destroying the object closes the station's hold on the company.
    station.reset();
    port().expect("Restore Complete", 1);
    EXPECT_EQ(restore(), RestoreOutcome::Restored) << lastFailure;
    EXPECT_EQ(withoutLog(orderedDump(session())), withoutLog(backedUp));
}

// Unpacks an archive, lets the caller change the files, and packs them again under the same name.
// The result is a well-formed archive with wrong content, unlike the damaged and cut ones.
void rewriteArchive(const fs::path& archive, const std::function<void(const fs::path& folder)>& change)
{
    testsupport::TempFolder out;
    {
        // The inner block ends the reading archive before its file is removed.
        kits::ZipArchive zip;
        ASSERT_EQ(zip.open(archive, kits::ZipOpenMode::Read), 0);
        ASSERT_EQ(zip.extractAll(out.path()), 0);
    }
    change(out.path());
    // Removed so that the new archive starts empty; a member deleted by the change would otherwise
    // still be in it.
    fs::remove(archive);
    kits::ZipArchive zip;
    ASSERT_EQ(zip.open(archive, kits::ZipOpenMode::Update), 0);
    for (const auto& entry : fs::directory_iterator(out.path()))
        ASSERT_EQ(zip.addFile(entry.path()), 0);
    // Closed explicitly so that a failure to write the archive is reported here.
    ASSERT_EQ(zip.close(), 0);
}

// Writes the level straight into an unpacked company store, past the table layer. The text goes
// into the statement without quotes, so it must be a plain number.
void setStoredRevision(const fs::path& companyFile, const char* scaledLevel)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(companyFile.c_str(), &db), SQLITE_OK);
    const std::string sql = std::string("UPDATE \"SYSTEMS\" SET \"DATAREVISIONLEVEL\" = ") + scaledLevel;
    // Not an assertion that returns, so the database is closed even if the statement fails.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Each case spoils the archive or arms a fault, runs the restore, and expects a message, an
// outcome and an unchanged company. A newer schema is Refused; the others begin and end as Failed.
TEST_F(BackupRestoreTest, ARestoreThatCannotGoThroughLeavesTheCompanyAsItWas)
{
    const struct {
        const char* name;
        std::function<void(const fs::path& archive)> spoil;
        const char* fault; // armed for the restore, empty for none
        const char* message;
        RestoreOutcome outcome;
        std::vector<std::string> files = {}; // a partial restore's tables; none for a whole one
    } cases[] = {
        {"damaged archive",
         [](const fs::path& a) {
             // Changes the second quarter of the file and keeps its length. XOR with a value other
             // than zero alters each byte it touches, so no part of that stretch stays as it was.
             std::string bytes = testsupport::readBytes(a);
             for (std::size_t i = bytes.size() / 4; i < bytes.size() / 2; ++i)
                 bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
             testsupport::writeBytes(a, bytes);
         },
         "", "was NOT successful", RestoreOutcome::Failed},
        {"cut archive", [](const fs::path& a) { fs::resize_file(a, fs::file_size(a) / 2); }, "",
         "was NOT successful", RestoreOutcome::Failed},
        {"missing member",
         [](const fs::path& a) { rewriteArchive(a, [](const fs::path& f) { fs::remove(f / "Journal.sqlite"); }); }, "",
         "was NOT successful", RestoreOutcome::Failed},
        {"newer schema",
         [](const fs::path& a) {
             // The archive is intact here and only the revision level in its company store is
             // raised, so the refusal comes from the version check.
             rewriteArchive(a, [](const fs::path& f) { setStoredRevision(f / "Corlane.sqlite", "99999"); });
         },
         "", "newer version", RestoreOutcome::Refused},
        // The stores have taken the generation when the restore's own log row fails.
        {"failing write", [](const fs::path&) {}, "insert:POSTLOG:1", "was NOT successful", RestoreOutcome::Failed},
        {"failing journal commit", [](const fs::path&) {}, "commit:journal", "was NOT successful",
         RestoreOutcome::Failed},
        {"failing commit", [](const fs::path&) {}, "commit:company", "was NOT successful", RestoreOutcome::Failed},
        // A partial restore replaces the chosen tables row by row.
        {"failing write of a chosen table", [](const fs::path&) {}, "insert:GLTRANS:5", "was NOT successful",
         RestoreOutcome::Failed, {"GLTRANS.TPS"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty destination gives each round generation 001 again, which archive() and
        // restore() count on.
        fs::remove_all(company.destination());
        fs::create_directories(company.destination());
        backUp();
        // Spoiled after the backup, which has to succeed first.
        c.spoil(archive());
        changeLedger();
        // Taken after the ledger changed, because a failed restore must give back this state and
        // not the backed-up one.
        const Dump changed = orderedDump(session());
        // Armed after the backup, since the backup writes to the posting log too and would use up
        // the fault itself.
        if (*c.fault) {
            data::Fault fault;
            std::string why;
            ASSERT_TRUE(data::parseFault(c.fault, fault, why)) << why;
            data::armFault(fault);
        }
        // Read after the spoiling, so it is the spoiled archive that must come through the restore
        // unaltered.
        const auto archiveBytes = testsupport::readBytes(archive());
        port().expect(c.message, 1);
        EXPECT_EQ(restore(c.files), c.outcome);
        // Disarmed before the next round's backup, which a fault that has not gone off would hit.
        data::disarmFault();
        // The full dump, log included: a restore undone at its last step may not leave its own log
        // row.
        EXPECT_EQ(orderedDump(session()), changed);
        EXPECT_EQ(testsupport::readBytes(archive()), archiveBytes) << "the source archive is read in place";
        // With the company put back, no record may remain, or the next start would take the
        // restore for one cut off.
        EXPECT_FALSE(fs::exists(company.dataFolder() / RestoreRecordName));
        EXPECT_EQ(port().remaining(), 0u);
    }
}

// Stops a run by hand between replacing the stores and finishing, then lets the settling put the
// company back from what the run left on disk.
TEST_F(BackupRestoreTest, ARestoreCutOffAfterItReplacedTheStoresIsUndoneFromItsRecord)
{
    backUp();
    changeLedger();
    const Dump changed = orderedDump(session());
    {
        RestoreRequest request;
        request.source = company.destination();
        request.generation = "001";
        RestoreRun run(session(), request);
        ASSERT_TRUE(run.start());
        // Staged, checked, held, stores replaced: then the run goes no further, as when killed.
        for (int step = 0; step < 4; ++step)
            ASSERT_TRUE(run.step()) << run.failure();
        // Makes sure the stores were really replaced; if the steps had stopped earlier, there
        // would be nothing to undo.
        ASSERT_NE(orderedDump(session()), changed);
    }
    // The run has been destroyed by now without finishing. Its record must outlast it, because the
    // settling has nothing else to go by.
    ASSERT_TRUE(fs::exists(company.dataFolder() / RestoreRecordName));
    std::string note;
    // Answers true when the matter is settled; the note then tells the user that a restore was
    // undone.
    EXPECT_TRUE(settleCutOffRestore(session(), note));
    EXPECT_NE(note.find("cut off"), std::string::npos) << note;
    EXPECT_EQ(orderedDump(session()), changed);
    EXPECT_FALSE(fs::exists(company.dataFolder() / RestoreRecordName));
    // The work folders go with the record, so none may remain in the data folder.
    for (const auto& entry : fs::directory_iterator(company.dataFolder()))
        EXPECT_NE(entry.path().filename().string().rfind(".Restore-", 0), 0u) << entry.path();
}

// A restore cut off once it had replaced the stores: its record and work folder stay behind.
void cutOffAfterTheStores(data::Session& session, const fs::path& source)
{
    // The four steps are staging, checking, holding the company and replacing the stores. If the
    // run gains or loses a step before the replacement, this count must follow.
    RestoreRequest request;
    request.source = source;
    request.generation = "001";
    RestoreRun run(session, request);
    ASSERT_TRUE(run.start());
    for (int step = 0; step < 4; ++step)
        ASSERT_TRUE(run.step()) << run.failure();
}

// Undoing means replacing the stores once more, which cannot be done under another station. The
// settling has to wait and be able to try again.
TEST_F(BackupRestoreTest, ACutOffRestoreWaitsForTheOtherStationsToCloseTheCompany)
{
    const Dump backedUp = backUp();
    changeLedger();
    const Dump changed = orderedDump(session());
    cutOffAfterTheStores(session(), company.destination());
    std::unique_ptr<data::Company> station;
    std::string errorText;
    // Opened after the cut-off, as a station would that starts work before the restore is settled.
    ASSERT_EQ(data::Company::open(company.company.folders(), station, errorText), 0) << errorText;

    std::string note;
    EXPECT_FALSE(settleCutOffRestore(session(), note));
    EXPECT_NE(note.find("another station has the company open"), std::string::npos) << note;
    EXPECT_TRUE(fs::exists(company.dataFolder() / RestoreRecordName)) << "kept for the next try";
    // The company still holds the backup's content; the log is left out because the dump was taken
    // before the backup's own row.
    EXPECT_EQ(withoutLog(orderedDump(session())), withoutLog(backedUp)) << "nothing undone meanwhile";

    station.reset();
    // The same call succeeds once the station is gone, working from the record that was kept.
    EXPECT_TRUE(settleCutOffRestore(session(), note)) << note;
    EXPECT_EQ(orderedDump(session()), changed);
    EXPECT_FALSE(fs::exists(company.dataFolder() / RestoreRecordName));
}

// The difference from the previous test is the record's done mark: the restore counts as complete,
// and what is left is to clear away its files.
TEST_F(BackupRestoreTest, ARestoreCutOffOnceDoneLosesItsLeftoversWhileAnotherStationWorks)
{
    const Dump backedUp = backUp();
    changeLedger();
    cutOffAfterTheStores(session(), company.destination());
    RestoreRecord record;
    ASSERT_TRUE(readRestoreRecord(company.dataFolder(), record));
    // Marks the record by hand, as if the run had been cut off after its last change but before
    // its clean-up.
    record.done = true;
    std::string why;
    ASSERT_TRUE(writeRestoreRecord(company.dataFolder(), record, why)) << why;
    std::unique_ptr<data::Company> station;
    ASSERT_EQ(data::Company::open(company.company.folders(), station, why), 0) << why;

    std::string note;
    // Succeeds although a station is open, since no store has to be replaced, and the note stays
    // empty because nothing was undone.
    EXPECT_TRUE(settleCutOffRestore(session(), note)) << note;
    EXPECT_EQ(note, "");
    // The restored state is kept; undoing a finished restore would lose it.
    EXPECT_EQ(withoutLog(orderedDump(session())), withoutLog(backedUp));
    EXPECT_FALSE(fs::exists(company.dataFolder() / RestoreRecordName));
    // The record names the run's work folder, which is how the settling finds it.
    EXPECT_FALSE(fs::exists(company.dataFolder() / record.stage));
}

// A run that ended before it wrote its record had not yet touched the stores, so the folder is
// removed without a note.
TEST_F(BackupRestoreTest, AWorkFolderOfARestoreCutOffBeforeItsRecordIsRemoved)
{
    fs::create_directories(company.dataFolder() / ".Restore-a1b2c3" / "copy");
    std::string note;
    EXPECT_TRUE(settleCutOffRestore(session(), note));
    EXPECT_EQ(note, "");
    EXPECT_FALSE(fs::exists(company.dataFolder() / ".Restore-a1b2c3"));
}

// Checks the reload twice: with matching revision levels for the basic utility, and with a level
// that differs for the enhanced one.
TEST_F(BackupRestoreTest, ARestoreReloadsTheCompanySettingsAndTellsTheMainProgram)
{
    backUp();
    data::Globals& globals = company.company.globals;
    port().expect("Restore Complete", 1);
    ASSERT_EQ(restore(), RestoreOutcome::Restored);
    // Set after the restore, so the new value can come from the reload alone. The 7 below is a
    // marker for a setting the basic utility must leave.
    globals.COMPANYNAME = "Before";
    globals.SEPARATEPOSTINGREPORTS = 7;
    std::string destination;
    EXPECT_TRUE(reloadRestoredSettings(session(), BackupUtility::Basic, destination));
    // The main program learns of the outcome through this global: one value for reloaded settings,
    // another for a revision mismatch.
    EXPECT_EQ(globals.TIMERBYTE, TimerSettingsReloaded);
    EXPECT_NE(globals.COMPANYNAME.str(), "Before");
    EXPECT_EQ(globals.SEPARATEPOSTINGREPORTS, 7) << "the basic utility leaves it";

    // Adds 100 to a number held with two decimals, which raises the program's level by 1.00 above
    // that of the restored data.
    globals.REVISIONLEVEL = Decimal::fromScaled(globals.REVISIONLEVEL.operator Decimal().mantissa() + 100, 2);
    port().expect("has detected that the data files you have just", 1);
    // Answers false on a mismatch, after the message scripted above has been shown.
    EXPECT_FALSE(reloadRestoredSettings(session(), BackupUtility::Enhanced, destination));
    EXPECT_EQ(globals.TIMERBYTE, TimerRevisionMismatch);
    EXPECT_EQ(port().shown().back().caption, "Revision Levels Do Not Match");
}

} // namespace
} // namespace corlane::cormisc::backup
