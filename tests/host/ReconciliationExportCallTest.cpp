// The reconciliation export from the command line after the demonstration's check runs: for the
// posting a call tags by its posting log row, it writes account 1000's file and a dated copy,
// line for line the file the check run itself wrote for the same checks; a posting that is no
// check run is refused and writes nothing; and the file name test answers from the command line.

#include "DemoCheckRuns.h"
#include "HostTestProgram.h"

#include "cordata/Session.h"
#include "cordata/tables/POSTLOG.h"
#include "host/CommandLine.h"
#include "support/FileBytes.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

namespace fs = std::filesystem;
using testing::HostTestProgram;

class ReconciliationExportCallTest : public ::testing::Test {
protected:
    std::pair<int, std::string> call(const QStringList& arguments)
    {
        return testing::call(test.dataFolder(), arguments);
    }

    fs::path bank() const { return test.dataFolder() / "Bank"; }

    // The closing row of the newest check posting.
    std::int32_t lastCheckPosting()
    {
        std::int32_t row = 0;
        data::Table<data::POSTLOG>& log = test.program.session().access<data::POSTLOG>();
        EXPECT_EQ(log.tryOpen(), 0);
        EXPECT_EQ(log.setStored(), 0);
        while (log.tryNext() == 0)
            if (std::string(log.rec().Error.clip()).find("Check Posting Completed") != std::string::npos)
                row = log.rec().RecordID;
        return row;
    }

    // The dated copies in the bank's folder.
    std::vector<std::string> datedCopies() const
    {
        std::vector<std::string> copies;
        for (const std::string& name : testsupport::entriesOf(bank()))
            if (name.rfind("20", 0) == 0)
                copies.push_back(name);
        return copies;
    }

    // The check run's own file, taken away with its dated copy; then the export of that run.
    void exportMatchesTheCheckRunsFile(const std::string& what)
    {
        SCOPED_TRACE(what);
        const std::string ownFile = testsupport::readBytes(bank() / "Checks1000.txt");
        ASSERT_FALSE(ownFile.empty());
        fs::remove(bank() / "Checks1000.txt");
        for (const std::string& copy : datedCopies())
            fs::remove(bank() / copy);

        const auto [status, output] =
            call({"EXPORTACCOUNTRECONCILIATION", "--tag", QString::number(lastCheckPosting()), "--answer", "1"});

        ASSERT_EQ(status, ExitDone) << output;
        EXPECT_NE(output.find("Export file has been created."), std::string::npos) << output;
        EXPECT_EQ(testsupport::readBytes(bank() / "Checks1000.txt"), ownFile);
        const std::vector<std::string> copies = datedCopies();
        ASSERT_EQ(copies.size(), 1U);
        EXPECT_EQ(testsupport::readBytes(bank() / copies.front()), ownFile);
    }

    HostTestProgram test;
};

TEST_F(ReconciliationExportCallTest, TheExportOfEachCheckRunIsTheFileTheRunWrote)
{
    const auto [apStatus, apOutput] = call(testing::answered(testing::apCheckRun(), {1}));
    ASSERT_EQ(apStatus, ExitDone) << apOutput;
    exportMatchesTheCheckRunsFile("the AP check run");

    const auto [postStatus, postOutput] = call(testing::payrollPosting());
    ASSERT_EQ(postStatus, ExitDone) << postOutput;
    const auto [prStatus, prOutput] = call(testing::answered(testing::payrollCheckRun(), {1}));
    ASSERT_EQ(prStatus, ExitDone) << prOutput;
    exportMatchesTheCheckRunsFile("the payroll check run");
}

// Killed once the file is in place and before its dated copy is: the file stands whole, and the
// next open of the company removes the staged copy, so no partial or stray file stays.
TEST_F(ReconciliationExportCallTest, AnExportKilledBetweenItsTwoFilesLeavesTheFirstWholeAndNoStrayFile)
{
    const auto [apStatus, apOutput] = call(testing::answered(testing::apCheckRun(), {1}));
    ASSERT_EQ(apStatus, ExitDone) << apOutput;
    const std::string ownFile = testsupport::readBytes(bank() / "Checks1000.txt");
    fs::remove(bank() / "Checks1000.txt");
    for (const std::string& copy : datedCopies())
        fs::remove(bank() / copy);

    const testsupport::ProgramRun killed = testsupport::runProgram(
        {std::string(CORLANE_BUILD_DIR) + "/host/corlane", "--data", test.dataFolder().string(), "--user", "DEM", "call",
         "EXPORTACCOUNTRECONCILIATION", "--tag", std::to_string(lastCheckPosting()), "--answer", "1"},
        {"CORLANE_TEST_FAULT=kill:step:FilePlaced:1", "QT_QPA_PLATFORM=offscreen"});
    EXPECT_EQ(killed.signal, SIGKILL) << killed.output;
    EXPECT_EQ(testsupport::readBytes(bank() / "Checks1000.txt"), ownFile);

    // Any call opens the company again.
    const auto [status, output] = call({"TESTACCOUNTRECONCILIATIONSETUP", "/"});
    ASSERT_EQ(status, ExitDone) << output;
    std::vector<std::string> left;
    for (const std::string& name : testsupport::entriesOf(bank()))
        if (name != "EFT.TXT" && name != "ACH.TXT")
            left.push_back(name);
    EXPECT_EQ(left, std::vector<std::string>{"Checks1000.txt"});
}

TEST_F(ReconciliationExportCallTest, ATagThatNamesNoCheckPostingWritesNothing)
{
    const auto [status, output] = call({"EXPORTACCOUNTRECONCILIATION", "--tag", "999999", "--answer", "1"});
    EXPECT_EQ(status, ExitNotFinished) << output;
    EXPECT_NE(output.find("Posting log row 999999 is not a check posting"), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(bank() / "Checks1000.txt"));
}

TEST_F(ReconciliationExportCallTest, TheFileNameTestAnswersOnTheCommandLine)
{
    const auto [status, output] =
        call({"TESTACCOUNTRECONCILIATIONSETUP", QString::fromStdString((bank() / "checks").string())});
    ASSERT_EQ(status, ExitDone) << output;
    EXPECT_NE(output.find("AddExtension"), std::string::npos) << output;
}

} // namespace
} // namespace corlane::host
