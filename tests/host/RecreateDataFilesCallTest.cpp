// The re-creation of the payables tables through `corlane ... call RECREATEDATAFILES` on a
// demonstration company that no other program has open: every row comes back. Killed midway in a
// table or at a table's commit, every table is as it was before or after (the same rows), and the
// company opens again.

#include "host/CommandLine.h"
#include "support/CommandOutput.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace recreate_data_files_call_test {

using testsupport::differencesText;

const testsupport::Programs& programs()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

// A demonstration company in `folder`/data, made by the program itself and closed again.
std::filesystem::path closedDemo(const std::filesystem::path& folder)
{
    const std::filesystem::path data = folder / "data";
    const testsupport::ProgramRun demo = testsupport::runProgram({programs().corlane.string(), "--demo", data.string()},
                                                                 testsupport::harmlessEnvironment());
    EXPECT_EQ(demo.exitCode, 0) << demo.output;
    return data;
}

std::vector<std::string> recreateCall(const std::filesystem::path& data, const std::filesystem::path& folder)
{
    const std::filesystem::path script = folder / "recreate.txt";
    std::ofstream(script) << "press PROCEED\nclose\n";
    return {"--data", data.string(), "--user", "DEM", "call", "RECREATEDATAFILES", "--answer", "1", "--window-script",
            script.string()};
}

TEST(RecreateDataFilesCallTest, EveryPayablesTableIsRecreatedWithAllItsRows)
{
    testsupport::TempFolder folder;
    const std::filesystem::path data = closedDemo(folder.path());
    const testsupport::KillPlan plan{programs(),
                                     data,
                                     folder.path() / "run",
                                     recreateCall(data, folder.path()),
                                     "step:NoSuchStep",
                                     {"--data", data.string(), "--user", "DEM", "call", "EDITACCOUNTNUM", "1000"},
                                     testsupport::killedRunLogAndStation()};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    EXPECT_EQ(outcome.killed.exitCode, ExitDone) << outcome.killed.output;
    EXPECT_NE(outcome.killed.output.find("Process Complete"), std::string::npos) << outcome.killed.output;
    EXPECT_EQ(outcome.killed.output.find("could not be added again"), std::string::npos) << outcome.killed.output;
    EXPECT_EQ(differencesText(outcome.changed), "");
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
}

TEST(RecreateDataFilesCallTest, KilledMidwayEveryTableIsAsBeforeOrAfter)
{
    testsupport::TempFolder work;
    for (const char* point : {"step:TableRecreated:1", "step:TableRecreated:3", "commit:company:2", "commit:company:6"}) {
        testsupport::TempFolder folder;
        const std::filesystem::path data = closedDemo(folder.path());
        const testsupport::KillPlan plan{programs(),
                                         data,
                                         work.path() / std::to_string(std::hash<std::string>{}(point)),
                                         recreateCall(data, folder.path()),
                                         point,
                                         {"--data", data.string(), "--user", "DEM", "call", "EDITACCOUNTNUM", "1000"},
                                         testsupport::killedRunLogAndStation()};
        const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
        ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
        EXPECT_EQ(outcome.killed.signal, SIGKILL) << point << outcome.killed.output;
        EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << point << outcome.reopened.output;
        EXPECT_EQ(differencesText(outcome.changed), "") << point;
    }
}

} // namespace recreate_data_files_call_test
} // namespace corlane::host
