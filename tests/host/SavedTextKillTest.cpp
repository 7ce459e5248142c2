// The saved-text order is one transaction also when the program is killed in the middle of a
// move: the demonstration's purchase order texts keep their order.

#include "HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

using testing::HostTestProgram;

TEST(SavedTextKill, AMoveKilledHalfwayLeavesTheOrderAsItWas)
{
    HostTestProgram company;
    testsupport::TempFolder work;
    const std::filesystem::path script = work.path() / "move-top.txt";
    // The second purchase order text to the top: three writes of NOTES; the second is struck.
    std::ofstream(script) << "select ?Browse:1 2\n"
                             "press ?MoveTop\n"
                             "press Close\n";
    const testsupport::Programs programs{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                         std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    const std::string data = company.dataFolder().string();
    const testsupport::KillPlan plan{programs,
                                     company.dataFolder(),
                                     work.path(),
                                     {"--data", data, "--user", "DEM", "call", "BrowseText", "--set",
                                      "REPORTFILTER=PODetail", "--window-script", script.string()},
                                     "update:NOTES:2",
                                     {"--data", data, "--user", "DEM", "call", "EDITACCOUNTNUM", "1000"},
                                     testsupport::killedRunLogAndStation()};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    EXPECT_EQ(outcome.reopened.exitCode, 0) << outcome.reopened.output;
    EXPECT_EQ(testsupport::differencesText(outcome.changed), "");
}

} // namespace
} // namespace corlane::host
