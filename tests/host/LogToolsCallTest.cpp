// The posting log's tools that change data run through `corlane ... call` on the demonstration
// company: the conversion of archived documents into their rows and the restore of the AP
// invoice batches from their automatic backup. Each changes the company when it runs to its end,
// and a run killed before its commit leaves the company as it was.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include "cordata/Session.h"
#include "cordata/tables/APINVB.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace corlane::host {
namespace log_tools_call_test {

using testing::HostTestProgram;
using testsupport::differences;
using testsupport::differencesText;
using testsupport::dumpRows;

const testsupport::Programs& programs()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

struct LogToolCase {
    const char* name;
    std::vector<std::string> arguments; // after "call"; SCRIPT stands for the window script
    const char* script;                 // the window script's lines
    const char* printed;                // part of what the call prints
    const char* changedTable;           // a table the run changes
    const char* killPoint;
};

void PrintTo(const LogToolCase& c, std::ostream* out)
{
    *out << c.name;
}

class LogToolsCallTest : public ::testing::TestWithParam<LogToolCase> {
protected:
    void SetUp() override
    {
        // An AP invoice batch row lost after the automatic backup: the restore brings it back.
        data::Session& session = company.program.session();
        data::Table<data::APINVB>& invoices = session.access<data::APINVB>();
        ASSERT_EQ(invoices.open(), 0);
        invoices.setStored();
        ASSERT_EQ(invoices.next(), 0);
        ASSERT_EQ(invoices.remove(), 0);
    }

    std::vector<std::string> call() const
    {
        std::vector<std::string> arguments{"--data", company.dataFolder().string(), "--user", "DEM", "call"};
        for (const std::string& argument : GetParam().arguments) {
            if (argument != "SCRIPT") {
                arguments.push_back(argument);
                continue;
            }
            const std::filesystem::path script = company.folder.path() / "script.txt";
            std::ofstream(script) << GetParam().script;
            arguments.push_back(script.string());
        }
        return arguments;
    }

    HostTestProgram company;
    testsupport::TempFolder work;
};

TEST_P(LogToolsCallTest, RunsToItsEndAndChangesTheCompany)
{
    const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    std::vector<std::string> arguments = call();
    arguments.insert(arguments.begin(), programs().corlane.string());
    const testsupport::ProgramRun run = testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    EXPECT_NE(run.output.find(GetParam().printed), std::string::npos) << run.output;
    const testsupport::Dump after = dumpRows(programs(), company.dataFolder(), work.path() / "after");
    const auto changed = differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    EXPECT_TRUE(changed.count(GetParam().changedTable) == 1) << differencesText(changed);
}

TEST_P(LogToolsCallTest, KilledBeforeItsCommitLeavesTheCompanyAsItWas)
{
    const testsupport::KillPlan plan{programs(),
                                     company.dataFolder(),
                                     work.path(),
                                     call(),
                                     GetParam().killPoint,
                                     {"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                      "EDITACCOUNTNUM", "1000"},
                                     testsupport::killedRunLogAndStation()};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    EXPECT_EQ(differencesText(outcome.changed), "");
}

INSTANTIATE_TEST_SUITE_P(
    Calls, LogToolsCallTest,
    ::testing::Values(LogToolCase{"ConvertToBlob", {"CONVERTTOBLOB"}, "", "ran to its end", "POSTLOG",
                                  "commit:company"},
                      LogToolCase{"RecoverBatchFiles",
                                  {"RECOVERBATCHFILES", "--answer", "1", "--answer", "1", "--window-script", "SCRIPT"},
                                  "press \"Recover Accounts Payable Invoices\"\n",
                                  "Process Complete.",
                                  "APINVB",
                                  "commit:company"}),
    [](const ::testing::TestParamInfo<LogToolCase>& caseInfo) { return std::string(caseInfo.param.name); });

} // namespace log_tools_call_test
} // namespace corlane::host
