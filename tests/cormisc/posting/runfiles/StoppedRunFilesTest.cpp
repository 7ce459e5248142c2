// A check run that stops between its commit and the hand-over of its files, as a killed program
// stops: the next open of the company puts the bank's EFT file and the account reconciliation
// file (with its dated copy) in place byte for byte, says so, and leaves nothing staged; a run
// stopped before its commit leaves no file at all; a staged file that is gone or changed is
// reported at every open and its row kept; a run still at work is left to finish its own.

#include "cormisc/posting/engine/OtherStation.h"
#include "cormisc/posting/sources/payables/APCheckCompany.h"

#include "cordata/tables/PENDFILE.h"
#include "cormisc/posting/runfiles/FinishPendingPostingFiles.h"
#include "cormisc/posting/runfiles/PostingRunLock.h"
#include "cormisc/posting/runfiles/RunFiles.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;
using testsupport::entriesOf;
using testsupport::readBytes;

// Thrown from the step watch where the test stops the run.
struct StoppedAtStep {};

const char* const ReconciliationLines = "EFT00012340000150000\r\n"
                                        "EFT00012350000098040\r\n"
                                        "5001      0000225000\r\n"
                                        "5002      0000050000\r\n"
                                        "7001      0000012500\r\n";

fs::path goldenEftFile() { return fs::path(CORLANE_TEST_FIXTURES) / "nacha" / "ap_check_eft.txt"; }

bool mentions(const std::vector<std::string>& notices, const std::string& text)
{
    return std::any_of(notices.begin(), notices.end(),
                       [&](const std::string& notice) { return notice.find(text) != std::string::npos; });
}

class StoppedCheckRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.addCheckRun();
        reconciliation = company.addReconciliationLayout();
        company.port().expect(APCheckCompleted, "Finish");
    }

    // Posts the check run and stops it as a killed program stops, the `count`-th time it
    // reaches `step`: its open transaction rolls back, its objects are gone, what it left on the
    // disk stays.
    void postStoppingAt(RunFileStep step, int count = 1)
    {
        int seen = 0;
        company.stepWatch = [&](RunFileStep reached, const std::string&) {
            if (reached != step || ++seen < count)
                return;
            company.run->files.stopAsKilled();
            throw StoppedAtStep{};
        };
        EXPECT_THROW(company.postChecks(), StoppedAtStep);
        if (company.session().transactionActive())
            company.session().rollback();
        company.checkEndings.bankFile.reset();
        company.run.reset();
    }

    // The program opens the company again.
    std::vector<std::string> reopen()
    {
        OtherStation next(company);
        return FinishPendingPostingFiles(next.session());
    }

    fs::path eftFile() const { return company.exportFolder() / "EFT.TXT"; }
    fs::path stagedEftFile()
    {
        for (const std::string& name : entriesOf(company.exportFolder()))
            if (name.rfind(".EFT.TXT.", 0) == 0)
                return company.exportFolder() / name;
        return {};
    }
    std::vector<data::PENDFILE::Record> pendingRows()
    {
        std::vector<data::PENDFILE::Record> rows;
        data::Table<data::PENDFILE>& pending = company.session().access<data::PENDFILE>();
        EXPECT_EQ(pending.tryOpen(), 0);
        pending.setFirst(data::PENDFILE::KeyRecordID);
        while (pending.tryNext() == 0)
            rows.push_back(pending.rec());
        return rows;
    }
    // The names in the export folder and in the reconciliation file's folder; hidden (staged)
    // names included.
    std::vector<std::string> bankFolders()
    {
        std::vector<std::string> names = entriesOf(company.exportFolder());
        for (const std::string& name : entriesOf(reconciliation.parent_path()))
            names.push_back("recon/" + name);
        return names;
    }

    APCheckCompany company;
    fs::path reconciliation;
};

TEST_F(StoppedCheckRunTest, ARunStoppedAfterItsCommitHasItsFilesPutInPlaceAtTheNextOpen)
{
    postStoppingAt(RunFileStep::Committed);
    ASSERT_FALSE(fs::exists(eftFile()));
    ASSERT_FALSE(fs::exists(reconciliation));

    const std::vector<std::string> notices = reopen();

    EXPECT_EQ(readBytes(eftFile()), readBytes(goldenEftFile()));
    EXPECT_EQ(readBytes(reconciliation), ReconciliationLines);
    const std::vector<std::string> names = bankFolders();
    EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& name) { return name[0] == '.'; }), 0)
        << ::testing::PrintToString(names);
    EXPECT_EQ(entriesOf(reconciliation.parent_path()).size(), 2u) << "the file and its dated copy";
    EXPECT_TRUE(mentions(notices, "the EFT file in place; it is in place now: " + eftFile().string()))
        << ::testing::PrintToString(notices);
    EXPECT_TRUE(mentions(notices, "the account reconciliation file of checking account 1000"))
        << ::testing::PrintToString(notices);
    EXPECT_TRUE(pendingRows().empty());
    EXPECT_TRUE(PostingRunLock::runsIn(company.dataFolder()).empty());
    EXPECT_TRUE(reopen().empty()) << "nothing is finished twice";
}

TEST_F(StoppedCheckRunTest, AFilePutInPlaceBeforeTheStopIsNotPutThereAgain)
{
    postStoppingAt(RunFileStep::FilePlaced); // the EFT file, the first of three
    ASSERT_EQ(readBytes(eftFile()), readBytes(goldenEftFile()));
    ASSERT_FALSE(fs::exists(reconciliation));

    const std::vector<std::string> notices = reopen();

    EXPECT_EQ(readBytes(eftFile()), readBytes(goldenEftFile()));
    EXPECT_EQ(readBytes(reconciliation), ReconciliationLines);
    EXPECT_EQ(entriesOf(company.exportFolder()), (std::vector<std::string>{"EFT.TXT", "recon"}))
        << "no second EFT file beside the first";
    EXPECT_FALSE(mentions(notices, "EFT file")) << ::testing::PrintToString(notices);
    EXPECT_TRUE(pendingRows().empty());
}

TEST_F(StoppedCheckRunTest, ARunStoppedBeforeItsCommitLeavesNoFileOnceTheCompanyOpens)
{
    const std::vector<std::string> before = company.checkTables();
    postStoppingAt(RunFileStep::PendingRowsWritten);
    ASSERT_FALSE(stagedEftFile().empty()) << "the staged file the stop left";

    EXPECT_TRUE(reopen().empty());

    EXPECT_EQ(bankFolders(), (std::vector<std::string>{"recon"})) << "no bank file, nothing staged";
    EXPECT_EQ(company.checkTables(), before);
    EXPECT_TRUE(pendingRows().empty());
    EXPECT_TRUE(PostingRunLock::runsIn(company.dataFolder()).empty());
}

struct SpoiledCase {
    const char* name;
    bool removed;           // the staged file is gone; else its bytes changed
    const char* found;      // what the notice says of it
    const char* state;
};

void PrintTo(const SpoiledCase& c, std::ostream* os) { *os << c.name; }

class SpoiledStagedFileTest : public StoppedCheckRunTest, public ::testing::WithParamInterface<SpoiledCase> {};

TEST_P(SpoiledStagedFileTest, IsNotPutInPlaceAndIsReportedAtEveryOpen)
{
    const SpoiledCase& c = GetParam();
    postStoppingAt(RunFileStep::Committed);
    const fs::path staged = stagedEftFile();
    ASSERT_FALSE(staged.empty());
    if (c.removed)
        fs::remove(staged);
    else
        testsupport::writeBytes(staged, "not the file the posting wrote\r\n");

    const std::vector<std::string> notices = reopen();

    EXPECT_FALSE(fs::exists(eftFile()));
    EXPECT_EQ(readBytes(reconciliation), ReconciliationLines) << "the run's other files reach their places";
    const std::string expected = "stopped before it put the EFT file in place, and the copy that waited beside " +
                                 eftFile().string() + " (" + staged.string() + ") " + c.found;
    EXPECT_TRUE(mentions(notices, expected)) << ::testing::PrintToString(notices);
    const std::vector<data::PENDFILE::Record> rows = pendingRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].State.str(), c.state);
    EXPECT_EQ(rows[0].FinalFile.str(), eftFile().string());
    EXPECT_TRUE(mentions(reopen(), expected)) << "told again at the next open";
    EXPECT_EQ(fs::exists(staged), !c.removed) << "a changed file is left as it is";
}

INSTANTIATE_TEST_SUITE_P(Spoiled, SpoiledStagedFileTest,
                         ::testing::Values(SpoiledCase{"gone", true, "is gone", "G"},
                                           SpoiledCase{"changed", false, "is no longer the file the posting wrote",
                                                       "D"}));

TEST_F(StoppedCheckRunTest, ARunStillAtWorkIsLeftToFinishItsOwnFiles)
{
    std::vector<std::string> noticesMeanwhile{"not opened"};
    company.stepWatch = [&](RunFileStep reached, const std::string&) {
        if (reached == RunFileStep::Committed)
            noticesMeanwhile = reopen(); // another station opens the company at that moment
    };

    company.postChecks();

    EXPECT_TRUE(noticesMeanwhile.empty()) << ::testing::PrintToString(noticesMeanwhile);
    EXPECT_EQ(readBytes(eftFile()), readBytes(goldenEftFile()));
    EXPECT_EQ(readBytes(reconciliation), ReconciliationLines);
    EXPECT_EQ(entriesOf(company.exportFolder()), (std::vector<std::string>{"EFT.TXT", "recon"}));
    EXPECT_TRUE(pendingRows().empty());
}

} // namespace
} // namespace corlane::cormisc::testing
