// The change-order form of the job overview through `corlane --data DIR --user DEM call
// OVViewChangeOrders --row JCCOH:2 --window-script F` on the demonstration company: a description
// typed over and OK pressed writes that one column of CO-002, nothing else; killed at the write or
// at the commit, the company is left as it was.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace job_change_order_kill_test {

using testing::HostTestProgram;
using testsupport::differencesText;

// Both paths hang on CORLANE_BUILD_DIR, which the build must define as a string. The static is
// built on the first call, so the returned reference stays valid for both tests.
const testsupport::Programs& changeOrderPrograms()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

// With one row changed, index 0 of the result is the old row and index 1 the new one. The
// partition is stable, so each group keeps its own order, and empty text gives an empty vector.
std::vector<std::string> changeOrderLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line))
        lines.push_back(line);
    // The rows that went ("- ") before those that came ("+ ").
    std::stable_partition(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("- ", 0) == 0; });
    return lines;
}

// An empty column in the middle is kept, but getline yields nothing after a final separator:
// "a||b" gives three columns, "a|b|" only two.
std::vector<std::string> changeOrderColumns(const std::string& line)
{
    std::vector<std::string> columns;
    std::istringstream stream(line);
    std::string column;
    while (std::getline(stream, column, '|'))
        columns.push_back(column);
    return columns;
}

class JobChangeOrderKillTest : public ::testing::Test {
protected:
    // The result leaves out the program's path: the first test inserts it in front, while the kill
    // plan carries the programs separately.
    std::vector<std::string> saveCall(const std::filesystem::path& dataFolder) const
    {
        const std::filesystem::path script = work.path() / "change-order.txt";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the script before a run can read it.
        std::ofstream(script) << "expect JCCOH:CHANGEORDERID:2 CO-002\n"
                                 "set JCCOH:DESCRIPTION \"Site lighting along the north drive and the lot\"\n"
                                 "press OK\n";
        return {"--data", dataFolder.string(), "--user", "DEM", "call", "OVViewChangeOrders", "--row", "JCCOH:2",
                "--set", "GLOBALREQUEST=2", "--window-script", script.string()};
    }

    testsupport::TempFolder work;
};

TEST_F(JobChangeOrderKillTest, OkWritesTheTypedDescriptionOfTheChangeOrderAndNothingElse)
{
    HostTestProgram company;
    const testsupport::Dump before =
        testsupport::dumpRows(changeOrderPrograms(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    std::vector<std::string> arguments = saveCall(company.dataFolder());
    arguments.insert(arguments.begin(), changeOrderPrograms().corlane.string());
    const testsupport::ProgramRun ran = testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
    ASSERT_EQ(ran.exitCode, ExitDone) << ran.output;

    const testsupport::Dump after = testsupport::dumpRows(changeOrderPrograms(), company.dataFolder(), work.path() / "after");
    ASSERT_EQ(after.run.exitCode, 0) << after.run.output;
    const std::map<std::string, std::string> changed =
        testsupport::differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    // Must stay an ASSERT, because begin() of an empty map may not be dereferenced below.
    ASSERT_EQ(changed.size(), 1U) << differencesText(changed);
    ASSERT_EQ(changed.begin()->first, "JCCOH");
    const std::vector<std::string> lines = changeOrderLines(changed.begin()->second);
    // One replaced row makes exactly two lines, and the indexing below relies on both being there.
    ASSERT_EQ(lines.size(), 2U) << changed.begin()->second;
    // substr(2) drops the "- " or "+ " marker; left on, it would make the first column differ in
    // every comparison.
    const std::vector<std::string> old = changeOrderColumns(lines[0].substr(2));
    const std::vector<std::string> now = changeOrderColumns(lines[1].substr(2));
    ASSERT_EQ(old.size(), now.size());
    std::vector<std::string> written;
    // Collects the new value wherever the rows differ: a|b|c against a|x|c gives just x, so a
    // second altered column would fail the check below.
    for (std::size_t column = 0; column < old.size(); ++column)
        if (old[column] != now[column])
            written.push_back(now[column]);
    EXPECT_EQ(written, std::vector<std::string>{"Site lighting along the north drive and the lot"})
        << changed.begin()->second;
}

TEST_F(JobChangeOrderKillTest, KilledAtTheWriteOrTheCommitTheChangeOrderIsAsItWas)
{
    for (const char* point : {"update:JCCOH:1", "commit:company"}) {
        // Made anew for each point, so the second kill starts from its own company. The work
        // folder is shared by both rounds, hence the subfolder named after the point.
        HostTestProgram fresh;
        const testsupport::KillPlan plan{changeOrderPrograms(),
                                         fresh.dataFolder(),
                                         work.path() / point,
                                         saveCall(fresh.dataFolder()),
                                         point,
                                         {"--data", fresh.dataFolder().string(), "--user", "DEM", "call",
                                          "EDITACCOUNTNUM", "1000"},
                                         testsupport::killedRunLogAndStation()};
        const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
        ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
        // Shows that the run really ended by the kill; without it, a run that stopped early and
        // wrote nothing would also pass the empty difference below.
        EXPECT_EQ(outcome.killed.signal, SIGKILL) << point << outcome.killed.output;
        EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
        EXPECT_EQ(differencesText(outcome.changed), "") << point;
    }
}

} // namespace job_change_order_kill_test
} // namespace corlane::host
