// The demonstration company's general journal posting (`corlane ... call POSTINGCONTROL --set
// POSTTYPE=24 --tag 1`) under a fault of the data layer: a journal line or the commit that fails
// as a failure of the storage leaves every table as it was and ends the call with a failing
// status; a run killed at a journal line or at its commit leaves a company that opens again as
// it was; one killed just after its commit reached the store holds the whole posting, as a run
// that ended by itself does. The company's tables are compared as corlane_rows writes them.

#include "host/CommandLine.h"
#include "host/CallPrograms.h"
#include "host/HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace corlane::host {
namespace posting_fault_test {

using testing::HostTestProgram;
using testing::programs;
using testing::withProgram;
using testsupport::differences;
using testsupport::differencesText;
using testsupport::dumpRows;
using testsupport::normalised;
// The demonstration company's general journal batch posted, Finish answered first; more answers
// follow for the questions of a run that fails.
std::vector<std::string> journalPosting(const HostTestProgram& company, const std::vector<std::string>& answers)
{
    std::vector<std::string> arguments{"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                       "POSTINGCONTROL", "--set", "POSTTYPE=24", "--tag", "1"};
    for (const std::string& answer : answers) {
        arguments.push_back("--answer");
        arguments.push_back(answer);
    }
    return arguments;
}
// A call that reads and writes nothing of the company's: it opens the company as every call does.
std::vector<std::string> harmlessCall(const HostTestProgram& company)
{
    return {"--data", company.dataFolder().string(), "--user", "DEM", "call", "EDITACCOUNTNUM", "1000"};
}

// ---- a failure injected ----------------------------------------------------------------------

struct FailureCase {
    const char* name;
    const char* fault;
    std::vector<std::string> answers;
    // The call's exit status, where the run's end says it.
    std::optional<int> status;
    const char* printed; // part of what the call prints; empty: nothing asked of it
    const char* logged;  // part of the run log's line of the failure; empty: the log holds none
    bool undone = false; // undone after the user's Finish
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class FailedPostingTest : public ::testing::TestWithParam<FailureCase> {
protected:
    HostTestProgram company;
    testsupport::TempFolder work;
};

TEST_P(FailedPostingTest, LeavesEveryTableAsItWasAndEndsTheCallWithAFailingStatus)
{
    const testsupport::Dump before = dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;

    const testsupport::ProgramRun run =
        testsupport::runProgram(withProgram(journalPosting(company, GetParam().answers)),
                                {std::string("CORLANE_TEST_FAULT=") + GetParam().fault, "QT_QPA_PLATFORM=offscreen"});

    EXPECT_EQ(run.signal, 0) << run.output;
    EXPECT_NE(run.exitCode, ExitDone) << run.output;
    EXPECT_GT(run.exitCode, ExitDone) << run.output;
    if (GetParam().status) {
        EXPECT_EQ(run.exitCode, *GetParam().status) << run.output;
    }
    EXPECT_NE(run.output.find(GetParam().printed), std::string::npos) << run.output;
    const testsupport::Dump after = dumpRows(programs(), company.dataFolder(), work.path() / "after");
    ASSERT_EQ(after.run.exitCode, 0) << after.run.output;
    std::map<std::string, std::string> changed = differences(before.rows, after.rows, testsupport::rolledBackRunLog());
    // A run undone after its Finish leaves the row its reports are archived under.
    if (GetParam().undone) {
        EXPECT_TRUE(testsupport::takeAbandonedPostingRow(changed)) << differencesText(changed);
    }
    EXPECT_EQ(differencesText(changed), "");
    // The run log, which outlives the rollback, tells what failed.
    if (*GetParam().logged != '\0') {
        ASSERT_EQ(after.rows.count("CONVERTLOG"), 1U);
        EXPECT_NE(after.rows.at("CONVERTLOG").find(GetParam().logged), std::string::npos) << after.rows.at("CONVERTLOG");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FailedPostingTest,
    ::testing::Values(
        // The third journal line cannot be written: the run logs the error, Abort, and the run
        // is halted.
        FailureCase{"ThirdJournalLine", "insert:GLTRANS:3", {"1", "1"}, ExitPostingHalted,
                    "Error90 - Cannot create a GLTrans Record", "Error90 - Cannot create a GLTrans Record"},
        // The run log's first line cannot be written: the run does not start, and is not taken
        // for a run held up by another station.
        FailureCase{"RunLogStart", "insert:CONVERTLOG:1", {"1"}, ExitPostingNotStarted, "CVTLOG Problem", ""},
        // Finish, and the commit fails: the run is undone, and the call closes the list of its
        // errors and ends as an undone posting.
        FailureCase{"Commit", "commit", {"1", "1"}, ExitPostingUndone, "The posting was undone.",
                    "Database Error: disk I/O error", true}),
    [](const ::testing::TestParamInfo<FailureCase>& caseInfo) { return std::string(caseInfo.param.name); });

// ---- a kill ----------------------------------------------------------------------------------

class KilledPostingTest : public ::testing::Test {
protected:
    testsupport::KillPlan plan(HostTestProgram& of, const std::string& point)
    {
        return {programs(), of.dataFolder(), work.path(), journalPosting(of, {"1"}), point, harmlessCall(of),
                testsupport::killedRunLogAndStation()};
    }

    HostTestProgram company;
    testsupport::TempFolder work;
};

struct KillCase {
    const char* name;
    const char* point;
};

void PrintTo(const KillCase& c, std::ostream* out)
{
    *out << c.name;
}

class KilledBeforeCommitTest : public KilledPostingTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KilledBeforeCommitTest, LeavesACompanyThatReopensAsItWas)
{
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan(company, GetParam().point));

    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << "exit status " << outcome.killed.exitCode << "\n"
                                              << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    EXPECT_EQ(differencesText(outcome.changed), "");
}

INSTANTIATE_TEST_SUITE_P(
    Points, KilledBeforeCommitTest,
    ::testing::Values(KillCase{"AtTheThirdJournalLine", "insert:GLTRANS:3"},
                      KillCase{"AtTheSecondBatchLineRemoved", "delete:GLTRANSB:2"},
                      KillCase{"AtTheCommit", "commit:company"}),
    [](const ::testing::TestParamInfo<KillCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(KilledPostingTest, JustAfterItsCommitReachedTheStoreLeavesTheWholePosting)
{
    const std::vector<std::string> days = testsupport::dayTexts(std::chrono::system_clock::now());
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan(company, "committed:company"));

    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    // The harness sees the posting: the batch's lines went to the ledger.
    EXPECT_EQ(outcome.changed.count("GLTRANS"), 1U) << differencesText(outcome.changed);
    EXPECT_EQ(outcome.changed.count("GLTRANSB"), 1U) << differencesText(outcome.changed);

    // The same posting on a twin company, to its end.
    HostTestProgram twin;
    const testsupport::ProgramRun posted =
        testsupport::runProgram(withProgram(journalPosting(twin, {"1"})), testsupport::harmlessEnvironment());
    ASSERT_EQ(posted.exitCode, ExitDone) << posted.output;
    const testsupport::Dump whole = dumpRows(programs(), twin.dataFolder(), work.path() / "twin");
    ASSERT_EQ(whole.run.exitCode, 0) << whole.run.output;

    // The killed run had not merged its reports: the program's open of the company merged them,
    // and its row of the merge still to do went with it.
    const testsupport::Dump reopened = dumpRows(programs(), company.dataFolder(), work.path() / "reopened");
    ASSERT_EQ(reopened.run.exitCode, 0) << reopened.run.output;
    std::vector<std::string> runDays = testsupport::dayTexts(std::chrono::system_clock::now());
    runDays.insert(runDays.end(), days.begin(), days.end());
    EXPECT_EQ(differencesText(differences(normalised(whole.rows, twin.dataFolder(), runDays),
                                          normalised(reopened.rows, company.dataFolder(), runDays),
                                          testsupport::killedRunLogAndStation())),
              "");
}

} // namespace posting_fault_test
} // namespace corlane::host
