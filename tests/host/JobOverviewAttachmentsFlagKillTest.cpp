// Closing the one-job overview through `corlane --data DIR --user DEM call OVViewJCHeader --row
// JCHEADER:1 --window-script F` on the demonstration company, after a document was attached to
// Maple Street (2701) at another station while its attachments flag stayed 0: the close sets the
// flag and writes nothing else; killed at the write or before its commit the job is as it was,
// killed once the commit is in the store the flag is set and nothing else changed.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "host/JobRowDifferences.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include "cordata/Session.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/JCHEADER.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace corlane::host {
namespace job_overview_attachments_flag_kill_test {

using testing::HostTestProgram;
using testing::jobOnFile;
using testsupport::differencesText;

// Each test makes its own HostTestProgram, inserts an image row for job 2701 through that
// program's session, then runs the built corlane as a separate process driven by a window script.
// Row dumps from before and after the run are compared, leaving out what killedRunLogAndStation
// names. One test lets the call finish, twice; the others hand the same call to killAndReopen with
// a point to die at. The attachment must be inserted before the first dump, or its own row would
// count as a change.
const testsupport::Programs& programs()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

class JobOverviewAttachmentsFlagKillTest : public ::testing::Test {
protected:
    // The pour schedule attached to job 2701 at another station, the job's flag not kept.
    static void attachElsewhere(HostTestProgram& company)
    {
        // The flag has to start at 0: with 1 already stored, the close would have no difference to
        // write and the tests would prove nothing.
        ASSERT_EQ(jobOnFile(company, "2701").Attachments, 0);
        data::Table<data::IMAGES>& images = company.program.session().access<data::IMAGES>();
        ASSERT_EQ(images.open(), 0);
        // Clearing comes before the fields are filled, since a later clear would wipe them.
        images.clear();
        ASSERT_EQ(images.primeAutoInc(), 0);
        // Type and StringID tie the picture to the job by its job number, 2701, not by the row id
        // 1 that --row JCHEADER:1 uses. JCHEADER itself is not written here, so the flag stays
        // behind.
        images.rec().Type = "JCHeader";
        images.rec().StringID = "2701";
        images.rec().Caption = "Maple Street pour schedule";
        images.rec().ImageType = "Other";
        images.rec().Filename = "Maple Street pour schedule.csv";
        ASSERT_EQ(images.insert(), 0) << company.program.session().errorText();
    }

    // The Attachments tab looked at, its picture kept, and the window closed with "Close".
    std::vector<std::string> closeCall(const std::filesystem::path& dataFolder) const
    {
        const std::filesystem::path script = work.path() / "close.txt";
        // The unnamed stream is destroyed at the end of this statement, so the script is flushed
        // and closed before a program reads it.
        std::ofstream(script) << "tab Attachments\n"
                                 "shot " + (work.path() / "attachments.png").string() + "\n"
                                 "press CANCEL\n";
        // The program's own path is not in this list: the first test puts it in front, while a
        // kill plan carries it through programs().
        return {"--data", dataFolder.string(), "--user", "DEM", "call", "OVViewJCHeader", "--row", "JCHEADER:1",
                "--window-script", script.string()};
    }

    testsupport::KillPlan killPlan(HostTestProgram& company, const char* point) const
    {
        // The point serves twice, as the place to die and as the name of the run's own work
        // folder. The EDITACCOUNTNUM call is the one that opens the company again after the kill.
        return {programs(),
                company.dataFolder(),
                work.path() / point,
                closeCall(company.dataFolder()),
                point,
                {"--data", company.dataFolder().string(), "--user", "DEM", "call", "EDITACCOUNTNUM", "1000"},
                testsupport::killedRunLogAndStation()};
    }

    testsupport::TempFolder work;
};

TEST_F(JobOverviewAttachmentsFlagKillTest, CloseSetsTheJobsAttachmentsFlagAndWritesNothingElse)
{
    HostTestProgram company;
    attachElsewhere(company);
    const testsupport::Dump before = testsupport::dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    std::vector<std::string> arguments = closeCall(company.dataFolder());
    arguments.insert(arguments.begin(), programs().corlane.string());
    const testsupport::ProgramRun ran = testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
    ASSERT_EQ(ran.exitCode, ExitDone) << ran.output;
    EXPECT_TRUE(std::filesystem::exists(work.path() / "attachments.png"));

    EXPECT_EQ(jobOnFile(company, "2701").Attachments, 1);
    const testsupport::Dump after = testsupport::dumpRows(programs(), company.dataFolder(), work.path() / "after");
    ASSERT_EQ(after.run.exitCode, 0) << after.run.output;
    const std::map<std::string, std::string> changed =
        testsupport::differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    // Exactly one table may differ. The fatal check also guards the begin() below, which must not
    // be read on an empty map.
    ASSERT_EQ(changed.size(), 1U) << differencesText(changed);
    ASSERT_EQ(changed.begin()->first, "JCHEADER");
    // The key is row id and column name, so 1:Attachments is that column of row 1. The whole map
    // is compared, so one more written field fails the test.
    EXPECT_EQ(testing::writtenFields(before.rows.at("JCHEADER"), after.rows.at("JCHEADER")),
              (std::map<std::string, std::string>{{"1:Attachments", "1"}}))
        << changed.begin()->second;

    // Closed again, the flag is as the tab shows it: nothing is written.
    const testsupport::ProgramRun again = testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
    ASSERT_EQ(again.exitCode, ExitDone) << again.output;
    const testsupport::Dump last = testsupport::dumpRows(programs(), company.dataFolder(), work.path() / "last");
    ASSERT_EQ(last.run.exitCode, 0) << last.run.output;
    // Compared with the dump after the first close, not the one before it, which would show the
    // first run's change again.
    EXPECT_EQ(differencesText(testsupport::differences(after.rows, last.rows, testsupport::killedRunLogAndStation())),
              "");
}

TEST_F(JobOverviewAttachmentsFlagKillTest, KilledAtTheWriteOrBeforeTheCommitTheJobIsAsItWas)
{
    // Each point gets a fresh company, so nothing a killed run leaves behind reaches the next one.
    for (const char* point : {"update:JCHEADER:1", "commit:company"}) {
        HostTestProgram fresh;
        attachElsewhere(fresh);
        const testsupport::KillOutcome outcome = testsupport::killAndReopen(killPlan(fresh, point));
        ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
        // The signal shows that the run died at the point and did not end by itself.
        EXPECT_EQ(outcome.killed.signal, SIGKILL) << point << outcome.killed.output;
        EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
        EXPECT_EQ(differencesText(outcome.changed), "") << point;
    }
}

TEST_F(JobOverviewAttachmentsFlagKillTest, KilledOnceTheCommitIsInTheStoreTheFlagIsSetAndNothingElse)
{
    HostTestProgram company;
    attachElsewhere(company);
    // This point lies past the commit, unlike commit:company, so the same kill must now keep the
    // change.
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(killPlan(company, "committed:company"));
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    ASSERT_EQ(outcome.changed.size(), 1U) << differencesText(outcome.changed);
    ASSERT_EQ(outcome.changed.begin()->first, "JCHEADER");
    EXPECT_EQ(testing::writtenFields(outcome.before.rows.at("JCHEADER"), outcome.after.rows.at("JCHEADER")),
              (std::map<std::string, std::string>{{"1:Attachments", "1"}}))
        << outcome.changed.begin()->second;
}

} // namespace job_overview_attachments_flag_kill_test
} // namespace corlane::host
