// A check run started again on the demonstration company, from the command line: once its checks
// are posted, a second run posts nothing, prints no second register and writes no second
// reconciliation or bank file, and ends as "nothing to post"; after a run that was undone the
// checks are still there to post; and two stations that start the same run at once post it once.

#include "DemoCheckRuns.h"
#include "HostTestProgram.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/POSTLOG.h"
#include "host/CommandLine.h"
#include "support/FileBytes.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace corlane::host {
namespace check_run_repeat_test {

using testing::HostTestProgram;
namespace fs = std::filesystem;

constexpr const char* NothingToPost = "There was nothing to post.\n";

class CheckRunRepeatTest : public ::testing::Test {
protected:
    std::pair<int, std::string> call(const QStringList& arguments)
    {
        return testing::call(test.dataFolder(), arguments);
    }

    std::int64_t journalRows()
    {
        data::Table<data::GLTRANS>& journal = test.program.session().access<data::GLTRANS>();
        EXPECT_EQ(journal.tryOpen(), 0);
        return journal.records();
    }

    // The journals that carry `checkNo` on a line.
    std::vector<std::int64_t> journalsOfCheck(const std::string& checkNo)
    {
        std::vector<std::int64_t> journals;
        data::Table<data::GLTRANS>& journal = test.program.session().access<data::GLTRANS>();
        EXPECT_EQ(journal.tryOpen(), 0);
        EXPECT_EQ(journal.setStored(), 0);
        while (journal.tryNext() == 0)
            if (journal.rec().CheckNo.clip() == checkNo)
                journals.push_back(Decimal(journal.rec().JournalNo).toInt());
        return journals;
    }

    // The postings the posting log keeps, each by its confirmation number: the lines of a run's
    // log, its closing line and its merged reports are rows under one number.
    std::size_t postings()
    {
        std::set<std::string> numbers;
        data::Table<data::POSTLOG>& log = test.program.session().access<data::POSTLOG>();
        EXPECT_EQ(log.tryOpen(), 0);
        EXPECT_EQ(log.setStored(), 0);
        while (log.tryNext() == 0)
            numbers.insert(std::string(log.rec().ConfirmationNo.clip()));
        return numbers.size();
    }

    // The files of the bank folder, names and contents.
    std::vector<std::string> bankFolder() const
    {
        std::vector<std::string> files;
        for (const std::string& name : testsupport::entriesOf(test.dataFolder() / "Bank"))
            files.push_back(name + ": " + testsupport::readBytes(test.dataFolder() / "Bank" / name));
        std::sort(files.begin(), files.end());
        return files;
    }

    void postPayroll()
    {
        const auto [status, output] = call(testing::payrollPosting());
        ASSERT_EQ(status, ExitDone) << output;
    }

    HostTestProgram test;
};

// The demonstration's AP check run: checks 10041 and 10042 and the EFT payments EFT0000101 and
// EFT0000102 from account 1000.
TEST_F(CheckRunRepeatTest, AnAPCheckRunRunAgainPostsNothing)
{
    const auto [posted, postedOutput] = call(testing::answered(testing::apCheckRun(), {1}));
    ASSERT_EQ(posted, ExitDone) << postedOutput;
    const std::int64_t journal = journalRows();
    const std::size_t log = postings();
    const std::vector<std::string> bank = bankFolder();

    const auto [status, output] = call(testing::answered(testing::apCheckRun(), {1}));

    EXPECT_EQ(status, ExitNothingToPost) << output;
    EXPECT_NE(output.find("Nothing to post; selected batches are empty."), std::string::npos) << output;
    EXPECT_EQ(output.substr(output.size() - std::string(NothingToPost).size()), NothingToPost) << output;
    EXPECT_EQ(output.find("MUST"), std::string::npos) << "the run printed no check to destroy\n" << output;
    EXPECT_EQ(journalRows(), journal);
    EXPECT_EQ(postings(), log) << "no second posting and no second register";
    EXPECT_EQ(bankFolder(), bank) << "no second reconciliation file, the EFT file as it was";
    EXPECT_EQ(journalsOfCheck("10041").size(), 1u);
}

// An undone run posted nothing: the checks wait, and the next run posts them, once.
TEST_F(CheckRunRepeatTest, AnUndoneAPCheckRunLeavesItsChecksToTheNextRun)
{
    const std::int64_t journal = journalRows();
    const auto [undone, undoneOutput] = call(testing::answered(testing::apCheckRun(), {2, 1}));
    ASSERT_EQ(undone, ExitPostingUndone) << undoneOutput;
    ASSERT_EQ(journalRows(), journal);

    const auto [status, output] = call(testing::answered(testing::apCheckRun(), {1}));

    EXPECT_EQ(status, ExitDone) << output;
    EXPECT_EQ(journalsOfCheck("10041").size(), 1u);
    EXPECT_EQ(journalsOfCheck("EFT0000101").size(), 1u);
    EXPECT_TRUE(fs::exists(test.dataFolder() / "Bank" / "EFT.TXT"));
    const auto [again, againOutput] = call(testing::answered(testing::apCheckRun(), {1}));
    EXPECT_EQ(again, ExitNothingToPost) << againOutput;
}

// The payroll check run prints and posts the week's paychecks; run again, nothing waits.
TEST_F(CheckRunRepeatTest, APayrollCheckRunRunAgainPostsNothing)
{
    postPayroll();
    const auto [posted, postedOutput] = call(testing::answered(testing::payrollCheckRun(), {1}));
    ASSERT_EQ(posted, ExitDone) << postedOutput;
    const std::int64_t journal = journalRows();
    const std::size_t log = postings();
    const std::vector<std::string> bank = bankFolder();

    const auto [status, output] = call(testing::answered(testing::payrollCheckRun(), {1}));

    EXPECT_EQ(status, ExitNothingToPost) << output;
    EXPECT_NE(output.find("There are no payroll checks to print."), std::string::npos) << output;
    EXPECT_EQ(output.substr(output.size() - std::string(NothingToPost).size()), NothingToPost) << output;
    EXPECT_EQ(journalRows(), journal);
    EXPECT_EQ(postings(), log);
    EXPECT_EQ(bankFolder(), bank) << "no second ACH file, no second reconciliation file";
}

// The payroll check posting started on its own, with every paycheck posted already.
TEST_F(CheckRunRepeatTest, APayrollCheckPostingWithNoCheckWaitingPostsNothing)
{
    postPayroll();
    const auto [posted, postedOutput] = call(testing::answered(testing::payrollCheckRun(), {1}));
    ASSERT_EQ(posted, ExitDone) << postedOutput;
    const std::int64_t journal = journalRows();
    const std::size_t log = postings();

    const auto [status, output] =
        call({"POSTINGCONTROL", "--set", "POSTTYPE=27", "--set", "ACCOUNTFIELD=1000", "--set", "DDCASHACCOUNT=1010",
              "--set", "GLOBALDATE=82563", "--set", "OFFSETDATE=82563", "--set", "SEPARATEPOSTINGREPORTS=1",
              "--answer", "1"});

    EXPECT_EQ(status, ExitNothingToPost) << output;
    EXPECT_NE(output.find("Nothing to post; selected batches are empty."), std::string::npos) << output;
    EXPECT_EQ(output.find("MUST"), std::string::npos) << output;
    EXPECT_EQ(journalRows(), journal);
    EXPECT_EQ(postings(), log);
}

// An undone payroll check run leaves the paychecks waiting; the next run posts them.
TEST_F(CheckRunRepeatTest, AnUndonePayrollCheckRunLeavesItsPaychecksToTheNextRun)
{
    postPayroll();
    const std::int64_t journal = journalRows();
    const auto [undone, undoneOutput] = call(testing::answered(testing::payrollCheckRun(), {2, 1}));
    ASSERT_EQ(undone, ExitPostingUndone) << undoneOutput;
    ASSERT_EQ(journalRows(), journal);

    const auto [status, output] = call(testing::answered(testing::payrollCheckRun(), {1}));

    EXPECT_EQ(status, ExitDone) << output;
    EXPECT_GT(journalRows(), journal);
    EXPECT_TRUE(fs::exists(test.dataFolder() / "Bank" / "ACH.TXT"));
}

// Two stations start one check run at once: one posts it, the other finds nothing left (or
// cannot take the tables while the first holds them). One posting, one register, one
// reconciliation file.
struct TwoStationsCase {
    const char* name;
    bool payroll;
};

// A case is named by its name in test output.
void PrintTo(const TwoStationsCase& c, std::ostream* out)
{
    *out << c.name;
}

class CheckRunTwoStationsTest : public CheckRunRepeatTest,
                                public ::testing::WithParamInterface<TwoStationsCase> {};

TEST_P(CheckRunTwoStationsTest, PostTheRunOnce)
{
    if (GetParam().payroll)
        postPayroll();
    const std::size_t log = postings();
    const QStringList run =
        testing::answered(GetParam().payroll ? testing::payrollCheckRun() : testing::apCheckRun(), {1, 1});

    std::array<QProcess, 2> stations;
    for (QProcess& station : stations)
        testing::startCall(station, test.dataFolder(), run);
    std::vector<int> statuses;
    std::string outputs;
    for (QProcess& station : stations) {
        const auto [status, output] = testing::callEnd(station);
        statuses.push_back(status);
        outputs += output + "\n----\n";
    }

    std::sort(statuses.begin(), statuses.end());
    ASSERT_EQ(statuses.front(), ExitDone) << outputs;
    EXPECT_TRUE(statuses.back() == ExitNothingToPost || statuses.back() == ExitTablesHeld) << outputs;
    EXPECT_EQ(postings(), log + 1) << "one posting, one register\n" << outputs;
    const fs::path bank = test.dataFolder() / "Bank";
    std::size_t reconciliationFiles = 0;
    for (const std::string& name : testsupport::entriesOf(bank))
        if (name != "EFT.TXT" && name != "ACH.TXT")
            ++reconciliationFiles;
    EXPECT_EQ(reconciliationFiles, 2u) << "Checks1000.txt and its dated copy\n" << outputs;
    if (!GetParam().payroll) {
        EXPECT_EQ(journalsOfCheck("10041").size(), 1u) << outputs;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, CheckRunTwoStationsTest,
                         ::testing::Values(TwoStationsCase{"APChecks", false}, TwoStationsCase{"PayrollChecks", true}),
                         [](const ::testing::TestParamInfo<TwoStationsCase>& caseInfo) { return std::string(caseInfo.param.name); });

} // namespace check_run_repeat_test
} // namespace corlane::host
