// Backup and restore run unattended from the command line on the demonstration company
// (`corlane --data DIR --user DEM call BACKUPENHANCED --set JOBFIELD=B --row BACKUPS:1`): the
// generation is an archive `unzip -t` finds sound, a restore gives back the rows backed up, and a
// restore killed in any of its phases leaves the company, once it is opened again, as it was.

#include "host/CommandLine.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

namespace fs = std::filesystem;

const testsupport::Programs& programs()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

class BackupCallTest : public ::testing::Test {
protected:
    BackupCallTest()
    {
        const testsupport::ProgramRun demo = testsupport::makeDemoCompany(data());
        EXPECT_EQ(demo.exitCode, 0) << demo.output;
    }

    fs::path data() const { return folder.path() / "company"; }

    testsupport::ProgramRun call(std::vector<std::string> arguments, std::vector<std::string> environment = {})
    {
        std::vector<std::string> command{programs().corlane.string(), "--data", data().string(), "--user", "DEM",
                                          "call"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        environment.push_back("QT_QPA_PLATFORM=offscreen");
        if (environment.size() == 1)
            environment.push_back("CORLANE_TEST_FAULT=");
        return testsupport::runProgram(command, environment);
    }

    testsupport::ProgramRun backUp()
    {
        return call({"BACKUPENHANCED", "--set", "JOBFIELD=B", "--row", "BACKUPS:1", "--answer", "1"});
    }

    std::vector<std::string> restoreCall() const
    {
        return {"BACKUPENHANCED", "--set", "JOBFIELD=R", "--row", "BACKUPS:1", "--answer", "1", "--answer", "1"};
    }

    testsupport::ProgramRun postJournal()
    {
        return call({"POSTINGCONTROL", "--set", "POSTTYPE=24", "--tag", "1", "--answer", "1"});
    }

    testsupport::RowsDump dump(const char* name)
    {
        const testsupport::Dump rows = testsupport::dumpRows(programs(), data(), folder.path() / name);
        EXPECT_EQ(rows.run.exitCode, 0) << rows.run.output;
        return rows.rows;
    }

    testsupport::TempFolder folder;
};

// A backup and a restore each add their row to the posting log, and the enhanced utility opened
// for a restore renews its "Safety Backup" definition; the stations' rows are the
// installation's, which a restore leaves alone.
const testsupport::LeftOut backupRows{{data::Store::Installation}, {"POSTLOG", "BACKUPS"}};
// A killed program never logs its station off and has renewed the safety definition; every
// other row, the journal store's too, is as it was.
const testsupport::LeftOut killedRestore{{}, {"NETUSER", "BACKUPS"}};

TEST_F(BackupCallTest, ABackupByCallIsASoundArchiveAndARestoreGivesItsRowsBack)
{
    const testsupport::RowsDump backedUp = dump("before");
    const testsupport::ProgramRun backup = backUp();
    ASSERT_EQ(backup.exitCode, 0) << backup.output;
    EXPECT_NE(backup.output.find("Backup Complete"), std::string::npos) << backup.output;
    const testsupport::ProgramRun check =
        testsupport::runProgram({"unzip", "-t", (data() / "Backups" / "CNBackup.001").string()});
    EXPECT_EQ(check.exitCode, 0) << check.output;
    EXPECT_NE(check.output.find("Corlane.sqlite"), std::string::npos);

    const testsupport::ProgramRun posting = postJournal();
    ASSERT_EQ(posting.exitCode, 0) << posting.output;
    ASSERT_FALSE(testsupport::differences(backedUp, dump("posted"), backupRows).empty());

    const testsupport::ProgramRun restore = call(restoreCall());
    ASSERT_EQ(restore.exitCode, 0) << restore.output;
    EXPECT_NE(restore.output.find("Restore Complete"), std::string::npos) << restore.output;
    EXPECT_EQ(testsupport::differencesText(testsupport::differences(backedUp, dump("restored"), backupRows)), "");
}

// The posting log's rows of a dump by their first fields (id, type, text), which stand the same
// whatever columns the dump leaves out; the lines of one that the other lacks.
std::vector<std::string> logRowsNotIn(const std::string& text, const std::string& other)
{
    const auto rowsOf = [](const std::string& dump) {
        std::vector<std::string> rows;
        std::istringstream in(dump);
        for (std::string line; std::getline(in, line);) {
            std::size_t cut = 0;
            for (int field = 0; field < 3 && cut != std::string::npos; ++field)
                cut = line.find('|', cut == 0 ? 0 : cut + 1);
            rows.push_back(line.substr(0, cut));
        }
        return rows;
    };
    const std::vector<std::string> others = rowsOf(other);
    std::vector<std::string> lines;
    for (const std::string& row : rowsOf(text))
        if (std::find(others.begin(), others.end(), row) == others.end())
            lines.push_back(row);
    return lines;
}

// The generation holds the log row of its own backup: restored, the company keeps it beside the
// restore's row.
TEST_F(BackupCallTest, ARestoreKeepsTheLogRowOfTheBackupItRestores)
{
    const testsupport::RowsDump before = dump("before");
    ASSERT_EQ(backUp().exitCode, 0);
    const testsupport::RowsDump backedUp = dump("backed-up");
    const std::vector<std::string> backupRow = logRowsNotIn(backedUp.at("POSTLOG"), before.at("POSTLOG"));
    ASSERT_EQ(backupRow.size(), 1u) << backedUp.at("POSTLOG");
    EXPECT_NE(backupRow.front().find("|B|Compressed Data File Backup #001 to "), std::string::npos) << backupRow.front();
    ASSERT_EQ(postJournal().exitCode, 0);
    const testsupport::ProgramRun restore = call(restoreCall());
    ASSERT_EQ(restore.exitCode, 0) << restore.output;
    const testsupport::RowsDump restored = dump("restored");
    EXPECT_TRUE(logRowsNotIn(backupRow.front(), restored.at("POSTLOG")).empty()) << restored.at("POSTLOG");
    const std::vector<std::string> added = logRowsNotIn(restored.at("POSTLOG"), backedUp.at("POSTLOG"));
    ASSERT_EQ(added.size(), 1u) << restored.at("POSTLOG");
    EXPECT_NE(added.front().find("|R|Data File"), std::string::npos) << added.front();
}

// A data file the backup cannot read is named, the call ends as a failure, and the log keeps no
// row of a generation that was not written. (Run as root, the program gets no right to read past
// a file's mode.)
TEST_F(BackupCallTest, ABackupThatCannotReadAFileNamesItAndFails)
{
    std::string unreadable;
    for (const fs::directory_entry& entry : fs::directory_iterator(data()))
        if (entry.path().filename().string().rfind("Doc", 0) == 0 && entry.path().extension() == ".tps")
            unreadable = entry.path().filename().string();
    if (unreadable.empty()) {
        unreadable = "Doc000099.tps";
        std::ofstream(data() / unreadable) << "an attachment archive";
    }
    const testsupport::RowsDump before = dump("before");
    fs::permissions(data() / unreadable, fs::perms::none);
    std::vector<std::string> command;
    if (::geteuid() == 0)
        command = {"setpriv", "--bounding-set", "-dac_override,-dac_read_search"};
    for (const std::string& argument : {programs().corlane.string(), std::string("--data"), data().string(),
                                        std::string("--user"), std::string("DEM"), std::string("call"),
                                        std::string("BACKUPENHANCED"), std::string("--set"), std::string("JOBFIELD=B"),
                                        std::string("--row"), std::string("BACKUPS:1"), std::string("--answer"),
                                        std::string("1")})
        command.push_back(argument);
    const testsupport::ProgramRun failed =
        testsupport::runProgram(command, {"QT_QPA_PLATFORM=offscreen", "CORLANE_TEST_FAULT="});
    fs::permissions(data() / unreadable, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(failed.exitCode, 3) << failed.output;
    EXPECT_NE(failed.output.find("Backup Failed\n  " + unreadable + ": Permission denied\n"), std::string::npos)
        << failed.output;
    EXPECT_FALSE(fs::exists(data() / "Backups" / "CNBackup.001"));
    EXPECT_EQ(dump("after").at("POSTLOG"), before.at("POSTLOG"));
}

TEST_F(BackupCallTest, ABackupKilledOnTheWayLeavesTheFormerGenerationsAndTheNextRunClearsItsWork)
{
    ASSERT_EQ(backUp().exitCode, 0);
    const fs::path backups = data() / "Backups";
    const auto workFolders = [&] {
        int count = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(backups))
            count += entry.path().filename().string().rfind(".CNBackup-", 0) == 0 ? 1 : 0;
        return count;
    };
    for (const char* point : {"step:SnapshotsTaken", "step:ArchiveWritten"}) {
        SCOPED_TRACE(point);
        const testsupport::ProgramRun killed = call(
            {"BACKUPENHANCED", "--set", "JOBFIELD=B", "--row", "BACKUPS:1", "--answer", "1"},
            {std::string("CORLANE_TEST_FAULT=kill:") + point});
        EXPECT_EQ(killed.signal, SIGKILL) << killed.output;
        EXPECT_EQ(workFolders(), 1);
        EXPECT_FALSE(fs::exists(backups / "CNBackup.002")) << "a generation appears only once whole";
        EXPECT_FALSE(fs::exists(backups / "CNBackup.zip"));
        EXPECT_EQ(testsupport::runProgram({"unzip", "-t", (backups / "CNBackup.001").string()}).exitCode, 0);
    }
    const testsupport::ProgramRun next = backUp();
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(workFolders(), 0);
    EXPECT_EQ(testsupport::runProgram({"unzip", "-t", (backups / "CNBackup.002").string()}).exitCode, 0);
}

TEST_F(BackupCallTest, OpeningTheCompanyClearsTheWorkOfAKilledBackupButNotThatOfALivingOne)
{
    ASSERT_EQ(backUp().exitCode, 0);
    const fs::path backups = data() / "Backups";
    const auto workFolders = [&] {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(backups))
            if (entry.path().filename().string().rfind(".CNBackup-", 0) == 0)
                names.push_back(entry.path().filename().string());
        return names;
    };
    // A run at work on another station: its folder's owner file is locked.
    const fs::path living = backups / ".CNBackup-living";
    fs::create_directory(living);
    const int owner = ::open((living / ".owner").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(owner, 0);
    ASSERT_EQ(::flock(owner, LOCK_EX | LOCK_NB), 0);
    for (const char* point : {"step:SnapshotsTaken", "step:ArchiveWritten"}) {
        SCOPED_TRACE(point);
        const testsupport::ProgramRun killed = call(
            {"BACKUPENHANCED", "--set", "JOBFIELD=B", "--row", "BACKUPS:1", "--answer", "1"},
            {std::string("CORLANE_TEST_FAULT=kill:") + point});
        ASSERT_EQ(killed.signal, SIGKILL) << killed.output;
        ASSERT_EQ(workFolders().size(), 2u);

        // Any program opening the company, here one that only shows an account.
        const testsupport::ProgramRun opened = call({"EDITACCOUNTNUM", "1000"});
        EXPECT_EQ(opened.exitCode, 0) << opened.output;
        EXPECT_EQ(workFolders(), std::vector<std::string>{".CNBackup-living"});
        EXPECT_FALSE(fs::exists(backups / "CNBackup.002"));
        EXPECT_EQ(testsupport::runProgram({"unzip", "-t", (backups / "CNBackup.001").string()}).exitCode, 0);
    }
    ::close(owner);
}

TEST_F(BackupCallTest, ARestoreKilledInAnyPhaseLeavesTheCompanyAsItWasOnceItOpensAgain)
{
    ASSERT_EQ(backUp().exitCode, 0);
    ASSERT_EQ(postJournal().exitCode, 0);
    const testsupport::RowsDump posted = dump("posted");
    for (const char* point : {"step:StorePagesCopied:1", "commit:journal", "committed:journal", "commit:company",
                              "committed:company", "insert:POSTLOG:1"}) {
        SCOPED_TRACE(point);
        const testsupport::ProgramRun killed = call(restoreCall(), {std::string("CORLANE_TEST_FAULT=kill:") + point});
        EXPECT_EQ(killed.signal, SIGKILL) << killed.output;
        // The next program to open the company settles the cut-off restore first.
        const testsupport::ProgramRun reopened = call({"EDITACCOUNTNUM", "1000"});
        EXPECT_EQ(reopened.exitCode, 0) << reopened.output;
        EXPECT_EQ(testsupport::differencesText(
                      testsupport::differences(posted, dump("after"), killedRestore)),
                  "");
        EXPECT_FALSE(fs::exists(data() / "RestoreInProgress.ini"));
    }
}

TEST_F(BackupCallTest, ACutOffRestoreKeepsTheCompanyClosedUntilNoOtherStationHasItOpen)
{
    ASSERT_EQ(backUp().exitCode, 0);
    ASSERT_EQ(postJournal().exitCode, 0);
    const testsupport::RowsDump posted = dump("posted");
    const testsupport::ProgramRun killed =
        call(restoreCall(), {"CORLANE_TEST_FAULT=kill:committed:company"});
    ASSERT_EQ(killed.signal, SIGKILL) << killed.output;

    // Another station has the company open: it holds the company's lock shared.
    const int station = ::open((data() / "Corlane.lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(station, 0);
    ASSERT_EQ(::flock(station, LOCK_SH | LOCK_NB), 0);
    const testsupport::ProgramRun refused = call({"EDITACCOUNTNUM", "1000"});
    EXPECT_NE(refused.exitCode, 0) << refused.output;
    EXPECT_NE(refused.output.find("cannot be settled while another station has the company open"),
              std::string::npos)
        << refused.output;
    EXPECT_TRUE(fs::exists(data() / "RestoreInProgress.ini"));
    ::close(station);

    const testsupport::ProgramRun reopened = call({"EDITACCOUNTNUM", "1000"});
    EXPECT_EQ(reopened.exitCode, 0) << reopened.output;
    EXPECT_EQ(testsupport::differencesText(testsupport::differences(posted, dump("after"), killedRestore)), "");
    EXPECT_FALSE(fs::exists(data() / "RestoreInProgress.ini"));
}

TEST_F(BackupCallTest, APostingByCallFirstOffersABackupUntilTheUserSwitchesTheOfferOff)
{
    const fs::path backups = data() / "Backups";
    const auto generations = [&] {
        int count = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(backups))
            count += entry.path().filename().string()[0] != '.' ? 1 : 0;
        return count;
    };
    // Unanswered, the offer is skipped and the posting goes on.
    const testsupport::ProgramRun skipped = postJournal();
    ASSERT_EQ(skipped.exitCode, 0) << skipped.output;
    EXPECT_EQ(skipped.output.find("Backup Complete"), std::string::npos) << skipped.output;
    EXPECT_EQ(generations(), 0);

    const fs::path script = folder.path() / "backup-first.txt";
    std::ofstream(script) << "window PrePostBackup\nset DontPrompt on\npress \"Backup Now\"\n";
    const std::vector<std::string> posting{"POSTINGCONTROL", "--set",   "POSTTYPE=24",     "--tag", "1",
                                           "--answer",       "1",       "--answer",        "1",     "--window-script",
                                           script.string()};
    // The batch went with the first posting: this one finds nothing to post, after the backup.
    const testsupport::ProgramRun backedUp = call(posting);
    ASSERT_NE(backedUp.output.find("There was nothing to post."), std::string::npos) << backedUp.output;
    const std::size_t complete = backedUp.output.find("Backup Complete");
    EXPECT_NE(complete, std::string::npos) << backedUp.output;
    EXPECT_LT(complete, backedUp.output.find("POSTINGCONTROL ran to its end")) << "the backup comes first";
    EXPECT_GT(generations(), 0);

    // The box was ticked: the next posting offers nothing, and the script's block finds no window.
    const testsupport::ProgramRun unoffered = call(posting);
    EXPECT_EQ(unoffered.exitCode, 3) << unoffered.output;
    EXPECT_NE(unoffered.output.find("PrePostBackup"), std::string::npos) << unoffered.output;
}

// The list of backups to restore waits for a user's choice when nothing can be restored from
// it: called with nobody there, it ends the call as a failure, with nothing changed, instead of
// waiting. So it does when its list is empty, when its restore is not confirmed, and when the
// basic utility finds no backup in its folder.
TEST_F(BackupCallTest, ARestoreWithNothingToRestoreOrNotConfirmedEndsTheCallAsAFailure)
{
    const testsupport::RowsDump before = dump("before");
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        const char* told;
    } cases[] = {
        {"the list alone, empty", {"BrowseRestoreQ"}, "corlane: BrowseRestoreQ failed: no backup was found"},
        {"no backup in the basic utility's folder", {"BACKUPBASIC", "--set", "JOBFIELD=R", "--answer", "1"},
         "corlane: BACKUPBASIC did not end well: No Valid Data: The selected Restore Source Folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::ProgramRun run = call(c.arguments);
        EXPECT_EQ(run.exitCode, ExitNotFinished) << run.output;
        EXPECT_NE(run.output.find(c.told), std::string::npos) << run.output;
    }
    EXPECT_EQ(testsupport::differencesText(testsupport::differences(before, dump("unchanged"), backupRows)), "");

    const testsupport::ProgramRun made = call({"BACKUPBASIC", "--set", "JOBFIELD=B", "--answer", "1", "--answer", "1"});
    ASSERT_EQ(made.exitCode, ExitDone) << made.output;
    const testsupport::RowsDump backedUp = dump("backed-up");
    // No to "Confirm Data Restore".
    const testsupport::ProgramRun declined = call({"BACKUPBASIC", "--set", "JOBFIELD=R", "--answer", "2"});
    EXPECT_EQ(declined.exitCode, ExitNotFinished) << declined.output;
    EXPECT_NE(declined.output.find("corlane: BACKUPBASIC failed: the restore of the newest backup was not confirmed"),
              std::string::npos)
        << declined.output;
    EXPECT_EQ(testsupport::differencesText(testsupport::differences(backedUp, dump("declined"), backupRows)), "");
}

} // namespace
} // namespace corlane::host
