// "Move" of the one-job overview through `corlane --data DIR --user DEM call OVViewJCHeader --row
// JCHEADER:1 --window-script F` on the demonstration company: a what-if figure entered on the
// Financial tab becomes job 2701's stored latest cost estimate, its other figures untouched;
// killed at the write or at the commit, the move leaves the company as it was.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "host/JobRowDifferences.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include "cordata/Session.h"
#include "cordata/tables/JCHEADER.h"
#include "runtime/Decimal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corlane::host {
namespace job_overview_move_kill_test {

using testing::HostTestProgram;
using testing::jobOnFile;
using testsupport::differencesText;

const testsupport::Programs& programs()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

class JobOverviewMoveKillTest : public ::testing::Test {
protected:
    // The what-if figure entered on the Financial tab, "Move" pressed and its question answered
    // with Yes, the window closed.
    std::vector<std::string> moveCall(const std::filesystem::path& dataFolder) const
    {
        const std::filesystem::path script = work.path() / "move.txt";
        std::ofstream(script) << "tab Financial\n"
                                 "set LATESTCOSTWHATIF 412345.67\n"
                                 "press MOVELATESTCOST\n"
                                 "expect JCH:ESTIMATEDTOTALCOST 412,345.67\n"
                                 "press CANCEL\n";
        return {"--data", dataFolder.string(), "--user", "DEM", "call", "OVViewJCHeader", "--row", "JCHEADER:1",
                "--answer", "1", "--window-script", script.string()};
    }

    testsupport::TempFolder work;
};

TEST_F(JobOverviewMoveKillTest, MoveStoresTheWhatIfFigureAsTheJobsEstimateAndNothingElse)
{
    HostTestProgram company;
    const std::optional<Decimal> whatIf = Decimal::parse("412345.67");
    ASSERT_TRUE(whatIf.has_value());
    ASSERT_NE(Decimal(jobOnFile(company, "2701").EstimatedTotalCost), *whatIf);
    const testsupport::Dump before = testsupport::dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    std::vector<std::string> arguments = moveCall(company.dataFolder());
    arguments.insert(arguments.begin(), programs().corlane.string());
    const testsupport::ProgramRun ran = testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
    ASSERT_EQ(ran.exitCode, ExitDone) << ran.output;

    EXPECT_EQ(Decimal(jobOnFile(company, "2701").EstimatedTotalCost), *whatIf);
    const testsupport::Dump after = testsupport::dumpRows(programs(), company.dataFolder(), work.path() / "after");
    ASSERT_EQ(after.run.exitCode, 0) << after.run.output;
    const std::map<std::string, std::string> changed =
        testsupport::differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    ASSERT_EQ(changed.size(), 1U) << differencesText(changed);
    ASSERT_EQ(changed.begin()->first, "JCHEADER");
    // One row, the job's, went out and came back with the new estimate in one column, the
    // others as they were.
    const std::map<std::string, std::string> written =
        testing::writtenFields(before.rows.at("JCHEADER"), after.rows.at("JCHEADER"));
    EXPECT_EQ(written, (std::map<std::string, std::string>{{"1:EstimatedTotalCost", "412345.67"}}))
        << changed.begin()->second;
}

TEST_F(JobOverviewMoveKillTest, KilledAtTheWriteOrTheCommitTheMoveLeavesTheCompanyAsItWas)
{
    for (const char* point : {"update:JCHEADER:1", "commit:company"}) {
        HostTestProgram fresh;
        const testsupport::KillPlan plan{programs(),
                                         fresh.dataFolder(),
                                         work.path() / point,
                                         moveCall(fresh.dataFolder()),
                                         point,
                                         {"--data", fresh.dataFolder().string(), "--user", "DEM", "call",
                                          "EDITACCOUNTNUM", "1000"},
                                         testsupport::killedRunLogAndStation()};
        const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
        ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
        EXPECT_EQ(outcome.killed.signal, SIGKILL) << point << outcome.killed.output;
        EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
        EXPECT_EQ(differencesText(outcome.changed), "") << point;
    }
}

} // namespace job_overview_move_kill_test
} // namespace corlane::host
