// The time-off accruals and the fiscal period insertion run through `corlane ... call` on the
// demonstration company: each writes what it should, and a run killed before its commit leaves
// the company as it was.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PREMPHST.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace corlane::host {
namespace rebuild_call_test {

using testing::HostTestProgram;
using testsupport::differencesText;

const testsupport::Programs& programs()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

// A year-end period after December 2027: the warning, the confirmation and the closing note
// answered.
std::vector<std::string> insertionCall(const HostTestProgram& company)
{
    const std::filesystem::path script = company.folder.path() / "insert.txt";
    // The expect line stands between the set and the press, so the label END27 is checked before
    // Proceed is pressed.
    std::ofstream(script) << "set AFTERPERIOD \"13  DEC 2027\"\nexpect LOC:LABEL END27\npress Proceed\n";
    return {"--data",   company.dataFolder().string(), "--user", "DEM", "call", "INSERTFISCALPERIOD", "--answer", "1",
            "--answer", "1", "--answer", "1", "--window-script", script.string()};
}

// Needs no script and no answers. It keeps the same signature as insertionCall so that a
// KilledCase can point to either.
std::vector<std::string> accrualsCall(const HostTestProgram& company)
{
    return {"--data", company.dataFolder().string(), "--user", "DEM", "call", "PAYROLLACCRUALS"};
}

// Takes the list by value because it puts the program's path in front. The exit code is handed
// back unchecked, so each caller asserts it before reading any table.
testsupport::ProgramRun runCall(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), programs().corlane.string());
    return testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
}

// Holds a function instead of a finished argument list, because the arguments contain the data
// folder of a company that does not exist until the fixture is constructed, after the parameter
// values are made.
struct KilledCase {
    const char* name;
    std::vector<std::string> (*call)(const HostTestProgram&);
    const char* killPoint;
};

// GoogleTest finds this through the namespace of KilledCase and prints the case's name in place of
// the struct's bytes, so it must stay in that namespace.
void PrintTo(const KilledCase& c, std::ostream* out)
{
    *out << c.name;
}

// GoogleTest constructs the fixture anew for each case, so no case sees a company that another has
// killed a run on.
class RebuildKilledCallTest : public ::testing::TestWithParam<KilledCase> {
protected:
    HostTestProgram company;
    testsupport::TempFolder work;
};

TEST_P(RebuildKilledCallTest, KilledBeforeItsCommitLeavesTheCompanyAsItWas)
{
    const testsupport::KillPlan plan{programs(),
                                     company.dataFolder(),
                                     work.path(),
                                     GetParam().call(company),
                                     GetParam().killPoint,
                                     {"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                      "EDITACCOUNTNUM", "1000"},
                                     testsupport::killedRunLogAndStation()};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    // Without this signal an unchanged company would prove nothing, since the run might never have
    // come to the write named by the kill point.
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    // Both dumps must have succeeded, or the comparison below would rest on incomplete rows.
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    EXPECT_EQ(differencesText(outcome.changed), "");
}

// The accruals stop at their first PRTOTRAN insert. The insertion stops at its third GLBAL update,
// so two earlier ones are already written and must not survive.
INSTANTIATE_TEST_SUITE_P(Calls, RebuildKilledCallTest,
                         ::testing::Values(KilledCase{"PayrollAccruals", accrualsCall, "insert:PRTOTRAN:1"},
                                           KilledCase{"InsertFiscalPeriod", insertionCall, "update:GLBAL:3"}),
                         [](const ::testing::TestParamInfo<KilledCase>& caseInfo) {
                             // Becomes the end of the test's name, as in
                             // "Calls/RebuildKilledCallTest.KilledBeforeItsCommitLeavesTheCompanyAsItWas/PayrollAccruals",
                             // so names must be unique and free of spaces and punctuation.
                             return std::string(caseInfo.param.name);
                         });

TEST(RebuildCallTest, TheAccrualsWriteTheDueKindsIntoTheEmployeesHistory)
{
    HostTestProgram company;
    const testsupport::ProgramRun run = runCall(accrualsCall(company));
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    data::Table<data::PREMPHST>& history = company.program.session().access<data::PREMPHST>();
    ASSERT_EQ(history.open(), 0);
    std::vector<std::string> descriptions;
    history.setStored();
    // Reads the whole table and keeps a row whose memo contains either text. The two rows expected
    // below are the total over both texts.
    while (history.next() == 0)
        if (std::string(history.rec().Memo.clip()).find("11/15/26 8 hr") != std::string::npos ||
            std::string(history.rec().Memo.clip()).find("accrual annual reset") != std::string::npos)
            descriptions.push_back(std::string(history.rec().Description.clip()));
    EXPECT_EQ(descriptions.size(), 2u) << run.output;
}

TEST(RebuildCallTest, TheInsertionPutsAYearEndPeriodAfterDecember)
{
    HostTestProgram company;
    data::Table<data::GLFISCAL>& calendar = company.program.session().access<data::GLFISCAL>();
    ASSERT_EQ(calendar.open(), 0);
    // Taken before the run, so the check for one more period does not depend on how many the
    // demonstration holds.
    const std::int64_t periods = calendar.records();
    const testsupport::ProgramRun run = runCall(insertionCall(company));
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    EXPECT_EQ(calendar.records(), periods + 1);
    calendar.clear();
    // The script inserts after period 13, so the new row must be number 14, and the row labelled
    // YREND must follow at 15.
    calendar.rec().FiscalPeriod = 14;
    ASSERT_EQ(calendar.fetch(data::GLFISCAL::KeyFiscalPeriodUp), 0);
    EXPECT_EQ(calendar.rec().Label.clip(), "END27");
    // The buffer still holds the row just read; only the period is changed before the next fetch.
    calendar.rec().FiscalPeriod = 15;
    ASSERT_EQ(calendar.fetch(data::GLFISCAL::KeyFiscalPeriodUp), 0);
    EXPECT_EQ(calendar.rec().Label.clip(), "YREND");
}

TEST(RebuildCallTest, TheDistributionEditorTakesAJobLineOffItsJob)
{
    HostTestProgram company;
    const std::filesystem::path script = company.folder.path() / "distribution.txt";
    std::ofstream(script) << "set GLT:SUBSIDIARYID:RADIO1 on\npress OK\n";
    const testsupport::ProgramRun run =
        runCall({"--data", company.dataFolder().string(), "--user", "DEM", "call", "EDITTRANSACTIONDIST", "--row",
                 "GLTRANS:5", "--window-script", script.string()});
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    data::Table<data::GLTRANS>& lines = company.program.session().access<data::GLTRANS>();
    ASSERT_EQ(lines.open(), 0);
    lines.clear();
    lines.rec().RecordID = 5;
    ASSERT_EQ(lines.fetch(data::GLTRANS::KeyRecordID), 0);
    // All three fields are checked because a line set to "N" that kept its code or its JobID would
    // still point to the job.
    EXPECT_EQ(lines.rec().SubsidiaryID.clip(), "N");
    EXPECT_EQ(lines.rec().SubsidiaryCode.clip(), "");
    EXPECT_EQ(lines.rec().JobID.clip(), "");
}

} // namespace rebuild_call_test
} // namespace corlane::host
