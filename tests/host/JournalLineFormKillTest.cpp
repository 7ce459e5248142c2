// One journal line changed in the line list's form through `corlane ... call BROWSEGLTRANS` on
// the demonstration company: the site-work labour of job 2603 moved to job 2701. The saved line
// and its job-cost request commit together; the list's close rebuilds the jobs. Killed before the
// save commits, the company is as it was; killed after it (before the rebuild), the next opening
// of the list runs the rebuild the request asked for, and the company ends as a whole run leaves it.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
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
namespace journal_line_form_kill_test {

using testing::HostTestProgram;
using testsupport::differencesText;

const testsupport::Programs& programs()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

// The list finds line 5, its form takes job 2701, the list closes.
std::vector<std::string> changeCall(const std::filesystem::path& data, const std::filesystem::path& folder)
{
    const std::filesystem::path script = folder / "change-line.txt";
    std::ofstream(script) << "set LookerUpper 5\n"
                             "press Change:2\n"
                             "press Close\n"
                             "window UpdateGLTransUT\n"
                             "expect GLT:JobID 2603\n"
                             "set GLT:JobID 2701\n"
                             "press OK\n";
    return {"--data", data.string(), "--user", "DEM", "call", "BROWSEGLTRANS", "--window-script", script.string()};
}

// Opening the list and closing it again: what a killed change left to rebuild is rebuilt.
std::vector<std::string> reopenCall(const std::filesystem::path& data, const std::filesystem::path& folder)
{
    const std::filesystem::path script = folder / "close-list.txt";
    std::ofstream(script) << "press Close\n";
    return {"--data", data.string(), "--user", "DEM", "call", "BROWSEGLTRANS", "--window-script", script.string()};
}

// What a whole change changes, table by table, run on a fresh demonstration company of its own.
std::string wholeChange(const std::filesystem::path& work)
{
    HostTestProgram fresh;
    const testsupport::Dump before = testsupport::dumpRows(programs(), fresh.dataFolder(), work / "whole-before");
    std::vector<std::string> arguments = changeCall(fresh.dataFolder(), fresh.folder.path());
    arguments.insert(arguments.begin(), programs().corlane.string());
    const testsupport::ProgramRun ran = testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
    EXPECT_EQ(ran.exitCode, ExitDone) << ran.output;
    const testsupport::Dump after = testsupport::dumpRows(programs(), fresh.dataFolder(), work / "whole-after");
    return differencesText(testsupport::differences(before.rows, after.rows, testsupport::killedRunLogAndStation()));
}

struct KillCase {
    const char* point;
    bool committed; // the save had committed when the program died
};

TEST(JournalLineFormKillTest, KilledAnywhereTheChangeIsUndoneOrWholeWithItsJobTotalsAfterTheNextOpening)
{
    testsupport::TempFolder work;
    const std::string whole = wholeChange(work.path());
    ASSERT_NE(whole.find("GLTRANS"), std::string::npos) << whole;
    ASSERT_NE(whole.find("JCHEADER"), std::string::npos) << "the change rebuilds the jobs' totals\n" << whole;
    ASSERT_EQ(whole.find("RECALCREQ"), std::string::npos) << "a whole change leaves no request\n" << whole;
    const std::vector<KillCase> cases = {
        {"update:GLTRANS:1", false},
        {"insert:RECALCREQ:1", false},
        {"commit:company", false},
        {"committed:company", true},
    };
    for (const KillCase& c : cases) {
        HostTestProgram fresh;
        const std::filesystem::path folder = work.path() / c.point;
        const testsupport::KillPlan plan{programs(),
                                         fresh.dataFolder(),
                                         folder,
                                         changeCall(fresh.dataFolder(), fresh.folder.path()),
                                         c.point,
                                         reopenCall(fresh.dataFolder(), fresh.folder.path()),
                                         testsupport::killedRunLogAndStation()};
        const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
        ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
        EXPECT_EQ(outcome.killed.signal, SIGKILL) << c.point << outcome.killed.output;
        EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << c.point << outcome.reopened.output;
        const testsupport::Dump reopened = testsupport::dumpRows(programs(), fresh.dataFolder(), folder / "reopened");
        ASSERT_EQ(reopened.run.exitCode, 0) << reopened.run.output;
        const std::string changed = differencesText(
            testsupport::differences(outcome.before.rows, reopened.rows, testsupport::killedRunLogAndStation()));
        EXPECT_EQ(changed, c.committed ? whole : std::string()) << c.point;
        if (c.committed) {
            EXPECT_NE(differencesText(outcome.changed).find("RECALCREQ"), std::string::npos)
                << "killed before the rebuild, the request waits in the company";
        }
    }
}

} // namespace journal_line_form_kill_test
} // namespace corlane::host
