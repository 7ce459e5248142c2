// A check run started from the command line whose bank folder is gone (the folder of the bank's
// "EFT.TXT" or "ACH.TXT" and of the reconciliation file): the user finishes it, the bank's file
// cannot be put in place, and the run is undone. The call says why, closes the list of the run's
// errors that it cannot read to anybody, and ends as an undone posting ends (9); the company's
// tables are as they were, and no work file holding bank account numbers is left, in the data
// folder or in the temporary folder the program was given.

#include "host/CommandLine.h"
#include "host/DemoCheckRuns.h"
#include "host/CallPrograms.h"
#include "host/HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace corlane::host {
namespace failed_check_run_finish_test {

namespace fs = std::filesystem;
using testing::programs;
using testing::withProgram;
using testing::HostTestProgram;
std::vector<std::string> callOf(const HostTestProgram& company, const QStringList& arguments)
{
    std::vector<std::string> call{programs().corlane.string(), "--data", company.dataFolder().string(), "--user",
                                  "DEM", "call"};
    for (const QString& argument : arguments)
        call.push_back(argument.toStdString());
    return call;
}

// The work files of a check run, wherever they are.
std::vector<std::string> workFilesIn(const fs::path& folder)
{
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name == "Post1.TXT" || name == "Post2.TXT" || name == "Post3.TXT" || name.rfind("corlane-run-", 0) == 0)
            found.push_back(entry.path().string());
    }
    return found;
}

struct RunCase {
    const char* name;
    bool payroll;
};

void PrintTo(const RunCase& c, std::ostream* out)
{
    *out << c.name;
}

class FailedCheckRunFinishTest : public ::testing::TestWithParam<RunCase> {
protected:
    HostTestProgram company;
    testsupport::TempFolder work;
};

TEST_P(FailedCheckRunFinishTest, IsUndoneWithItsReasonAndEndsTheCallAsAnUndonePosting)
{
    const std::vector<std::string> environment{"CORLANE_TEST_FAULT=", "QT_QPA_PLATFORM=offscreen",
                                               "TMPDIR=" + (work.path() / "tmp").string()};
    fs::create_directories(work.path() / "tmp");
    if (GetParam().payroll) {
        const testsupport::ProgramRun posted =
            testsupport::runProgram(callOf(company, testing::payrollPosting()), environment);
        ASSERT_EQ(posted.exitCode, ExitDone) << posted.output;
    }
    fs::remove_all(company.dataFolder() / "Bank");
    const testsupport::Dump before = testsupport::dumpRows(programs(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;

    // OK to the reconciliation file that cannot be copied, Finish, OK to the run's failure.
    const QStringList run = GetParam().payroll ? testing::payrollCheckRun() : testing::apCheckRun();
    const testsupport::ProgramRun failed =
        testsupport::runProgram(callOf(company, testing::answered(run, {1, 1, 1, 1})), environment);

    EXPECT_EQ(failed.exitCode, ExitPostingUndone) << failed.output;
    EXPECT_NE(failed.output.find("could not be finished"), std::string::npos) << failed.output;
    EXPECT_NE(failed.output.find("The posting has been undone."), std::string::npos) << failed.output;
    EXPECT_NE(failed.output.find("The posting was undone."), std::string::npos) << failed.output;
    EXPECT_EQ(failed.output.find("nobody can work"), std::string::npos) << failed.output;

    const testsupport::Dump after = testsupport::dumpRows(programs(), company.dataFolder(), work.path() / "after");
    ASSERT_EQ(after.run.exitCode, 0) << after.run.output;
    std::map<std::string, std::string> changed =
        testsupport::differences(before.rows, after.rows, testsupport::rolledBackRunLog());
    EXPECT_TRUE(testsupport::takeAbandonedPostingRow(changed)) << testsupport::differencesText(changed);
    EXPECT_EQ(testsupport::differencesText(changed), "");
    EXPECT_EQ(workFilesIn(company.dataFolder()), std::vector<std::string>());
    EXPECT_EQ(workFilesIn(work.path() / "tmp"), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Runs, FailedCheckRunFinishTest,
                         ::testing::Values(RunCase{"APChecks", false}, RunCase{"PayrollChecks", true}),
                         [](const ::testing::TestParamInfo<RunCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

} // namespace failed_check_run_finish_test
} // namespace corlane::host
