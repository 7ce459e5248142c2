// The support toolbox's repairs from a backup through `corlane ... call` on the demonstration
// company: its earlier backup picked in the list of backups, the questions answered. The merge
// brings back the vendor note deleted since the backup, once; the links are found as they were.
// Killed before its commit, the merge leaves the company as it was.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "support/CommandOutput.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include "cordata/Session.h"
#include "cordata/tables/NOTES.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace backup_repairs_call_test {

using testing::HostTestProgram;
using testsupport::differencesText;

// The paths are built on the first call and kept for the whole run, so the returned reference
// stays valid wherever it is passed on.
const testsupport::Programs& programs()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

// Writes the window script into `folder` as a side effect and returns the arguments without the
// program's own path: runBackupRepair puts that in front, while the kill plan gets the programs
// separately. The arguments hold just the script's path, so `folder` must outlive the run.
std::vector<std::string> backupRepairCall(const std::filesystem::path& data, const std::filesystem::path& folder,
                                          const char* procedure)
{
    const std::filesystem::path script = folder / "pick.txt";
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before another process reads it.
    std::ofstream(script) << "window SelectBackupGeneration\nselect List 1\npress Select\n";
    return {"--data", data.string(), "--user", "DEM", "call", procedure, "--answer", "1", "--answer", "1",
            "--window-script", script.string()};
}

testsupport::ProgramRun runBackupRepair(HostTestProgram& company, const char* procedure)
{
    std::vector<std::string> arguments = backupRepairCall(company.dataFolder(), company.folder.path(), procedure);
    arguments.insert(arguments.begin(), programs().corlane.string());
    return testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
}

// The notes of vendor 1 as "id text".
std::vector<std::string> vendorNotes(data::Session& session)
{
    std::vector<std::string> notes;
    data::Table<data::NOTES>& rows = session.access<data::NOTES>();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns a vector.
    EXPECT_EQ(rows.open(), 0);
    rows.clear();
    // The prefix of two key fields takes its values from the record, so both are filled in before
    // setPrefix, after the clear has emptied what an earlier read left there.
    rows.rec().Filename = "APVendor";
    rows.rec().EntityID = "1";
    EXPECT_EQ(rows.setPrefix(data::NOTES::KeyEntityID, 2), 0);
    // Notes of this vendor without the phrase in their body are passed over, so an empty result
    // means that this one note is absent, not that the vendor has none. A match is given as
    // heading, space, description: "Phone call Winter pour pricing".
    while (rows.tryNext() == 0)
        if (rows.rec().Note.clip().find("Prairie Ready Mix holds") != std::string_view::npos)
            notes.push_back(std::string(rows.rec().Heading.clip()) + " " + std::string(rows.rec().Description.clip()));
    return notes;
}

TEST(BackupRepairsCallTest, TheDeletedNoteComesBackFromTheDemonstrationsBackupOnce)
{
    HostTestProgram company;
    // Shows that the note is missing at the start, so that finding it later is the merge's doing.
    EXPECT_TRUE(vendorNotes(company.program.session()).empty());
    const testsupport::ProgramRun merged = runBackupRepair(company, "MERGEBACKEDUPNOTES");
    ASSERT_EQ(merged.exitCode, ExitDone) << merged.output;
    EXPECT_NE(merged.output.find("There was 1 note in the restored Notes file that was"), std::string::npos)
        << merged.output;
    EXPECT_EQ(vendorNotes(company.program.session()), (std::vector<std::string>{"Phone call Winter pour pricing"}));
    // The same call on the company as merged: the note is there now, so a second copy would raise
    // the count below to 2.
    const testsupport::ProgramRun again = runBackupRepair(company, "MERGEBACKEDUPNOTES");
    ASSERT_EQ(again.exitCode, ExitDone) << again.output;
    EXPECT_NE(again.output.find("None of the notes in the restored Notes file were merged"), std::string::npos)
        << again.output;
    EXPECT_EQ(vendorNotes(company.program.session()).size(), 1u);
}

TEST(BackupRepairsCallTest, TheLinksOfTheDemonstrationNeedNoRepair)
{
    HostTestProgram company;
    const testsupport::ProgramRun ran = runBackupRepair(company, "REPAIRARINVRECFROMBACKUP");
    ASSERT_EQ(ran.exitCode, ExitDone) << ran.output;
    EXPECT_NE(ran.output.find("The program did not find any records in need of repair."), std::string::npos)
        << ran.output;
}

TEST(BackupRepairsCallTest, TheDemonstrationsAttachmentsAreStoredAgainInArchivesThatTestWhole)
{
    HostTestProgram company;
    // Spelled out here because this call picks no backup and so takes no window script.
    const std::vector<std::string> arguments{programs().corlane.string(), "--data", company.dataFolder().string(),
                                             "--user", "DEM", "call", "REFRESHATTACHMENTS", "--answer", "1",
                                             "--answer", "1"};
    const testsupport::ProgramRun ran = testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
    ASSERT_EQ(ran.exitCode, ExitDone) << ran.output;
    EXPECT_NE(ran.output.find("Attachments have been refreshed."), std::string::npos) << ran.output;
    int archives = 0;
    for (const auto& entry : std::filesystem::directory_iterator(company.dataFolder())) {
        const std::string name = entry.path().filename().string();
        // rfind from position 0 matches at the start of the name alone: "Doc000099.tps" is tested,
        // a .tps file with another beginning is skipped.
        if (name.rfind("Doc", 0) != 0 || entry.path().extension() != ".tps")
            continue;
        ++archives;
        const testsupport::ProgramRun tested = testsupport::runProgram({"/usr/bin/unzip", "-t", entry.path().string()});
        EXPECT_EQ(tested.exitCode, 0) << name << tested.output;
    }
    // Without this a folder holding no archives would pass, as the loop would have checked
    // nothing.
    EXPECT_GT(archives, 0);
}

TEST(BackupRepairsCallTest, KilledBeforeItsCommitTheMergeLeavesTheCompanyAsItWas)
{
    testsupport::TempFolder work;
    for (const char* point : {"insert:NOTES:1", "commit:company"}) {
        // A new company for each point, so that nothing left by one kill reaches the next; the
        // work folder is shared, with a subfolder named after the point.
        HostTestProgram fresh;
        const testsupport::KillPlan plan{programs(),
                                         fresh.dataFolder(),
                                         work.path() / point,
                                         backupRepairCall(fresh.dataFolder(), fresh.folder.path(), "MERGEBACKEDUPNOTES"),
                                         point,
                                         {"--data", fresh.dataFolder().string(), "--user", "DEM", "call",
                                          "EDITACCOUNTNUM", "1000"},
                                         testsupport::killedRunLogAndStation()};
        const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
        ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
        // A run that never reached the point would end by itself without this signal, and the
        // comparison below would then say nothing about a kill.
        EXPECT_EQ(outcome.killed.signal, SIGKILL) << point << outcome.killed.output;
        EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
        EXPECT_EQ(differencesText(outcome.changed), "") << point;
    }
}

} // namespace backup_repairs_call_test
} // namespace corlane::host
