// One posting from start to end through the test source routine: the journal it writes, the
// balances it fills, its run log, and what a rollback keeps and undoes. Also the company's
// setup record as the posting windows read it.

#include "PostingTestCompany.h"
#include "TestJournalPosting.h"

#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/engine/MemoryStatus.h"
#include "cormisc/posting/engine/RunLog.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

// TestJournalPosting takes a few journal lines through a whole posting, and the tests read back
// what it left: the journal, the period balances, the run log, POSTTYPE and the messages. The
// company already holds one earlier line with a zero amount, so new ids have something to continue
// from and the balances still start at zero. RunEnding stands in for the user's choice to finish
// or undo. The tests at the end need no posting and call the set-up readers, the machine facts and
// the table of posting names directly.
class PostingRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        posting.setUp();
        posting.addHistoryLine(41, 7, "1000", "D", "0.00");
    }

    PostingCompany posting;
};

TEST_F(PostingRunTest, PostsBalancedLinesWithTheJournalNumbersIdsAndLineNumbers)
{
    auto run = posting.newRun();
    TestJournalPosting(*run, BalancedLines, RunEnding::Finish);

    EXPECT_EQ(posting.globals().POSTTYPE, PostType::Committed);
    const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
    ASSERT_EQ(lines.size(), 4u); // the earlier posting's line and three new ones
    // Index 0 is the earlier line with id 41, so the new ones get 42, 43 and 44, while LineNo
    // starts again at 1. BalancedLines has no earlier line, hence the index one lower.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].RecordID, static_cast<std::int32_t>(41 + i));
        EXPECT_EQ(lines[i].JournalNo, Decimal(11));
        EXPECT_EQ(lines[i].LineNo, Decimal(static_cast<int>(i)));
        EXPECT_EQ(lines[i].UserID, "ABC");
        EXPECT_EQ(lines[i].AccountNumber, BalancedLines[i - 1].account);
    }
    EXPECT_EQ(run->JournalList, "11");
    EXPECT_EQ(run->OutOfBalance, Decimal(0));

    // The record is read again, so that the journal number checked is the stored one.
    ASSERT_EQ(ReadSystemsRecord(posting.session()), 0);
    EXPECT_EQ(posting.session().rec<data::SYSTEMS>().LastJournalNo, 11u);
}

// The lines belong to period 3. For account 1000 Balance is 250.00 in period 3 and zero in the
// others; RunningBalance is zero in periods 1 and 2 and 250.00 from period 3 on. Credits count as
// negative, so the three accounts add up to zero.
TEST_F(PostingRunTest, FillsTheBalancesOfThePeriodAndTheLaterPeriods)
{
    auto run = posting.newRun();
    TestJournalPosting(*run, BalancedLines, RunEnding::Finish);

    struct Case {
        const char* account;
        const char* activity;
    };
    for (const Case& c : {Case{"1000", "250.00"}, Case{"4000", "-200.00"}, Case{"2000", "-50.00"}}) {
        for (int period = 1; period <= LastPeriod; ++period) {
            const data::GLBAL::Record balance = posting.balance(c.account, period);
            EXPECT_EQ(balance.Balance, period == 3 ? dec(c.activity) : Decimal(0)) << c.account << " " << period;
            EXPECT_EQ(balance.RunningBalance, period >= 3 ? dec(c.activity) : Decimal(0))
                << c.account << " " << period;
        }
    }
}

TEST_F(PostingRunTest, WritesItsRunLogInTheLineFormat)
{
    auto run = posting.newRun();
    // The second line has no account, so it is logged and posted to the Missing Accounts account
    // 9999 instead of being dropped.
    TestJournalPosting(*run, {{"1000", "D", "10.00"}, {"", "C", "10.00"}}, RunEnding::Finish);

    EXPECT_EQ(posting.runLog(),
              (std::vector<std::string>{
                  "0001  Start Test Journal Posting 2:07 PM 11/05/24   (2.0 01/02/24 09:15)   RAM used 37%",
                  "0002 14:07:33  Error! Missing Journal Line -  Used: 9999.",
                  "0003  Test Journal posting Completed 2:07 PM 11/05/24 RAM 8,000 <JN>11</JN>",
              }));
    // The header, the error and the closing line each count as one.
    EXPECT_EQ(run->LogErrorCount, 3);
}

TEST_F(PostingRunTest, AnUnbalancedRunIsBalancedOnTheMissingAccountsAccount)
{
    auto run = posting.newRun();
    TestJournalPosting(*run, {{"1000", "D", "100.00"}, {"4000", "C", "87.66"}}, RunEnding::Finish);

    const data::GLTRANS::Record adjustment = posting.journalLines().back();
    EXPECT_EQ(adjustment.AccountNumber, MissingAccount);
    EXPECT_EQ(adjustment.CreditDebit, "C");
    EXPECT_EQ(adjustment.Amount, dec("12.34"));
    EXPECT_EQ(adjustment.RecordID, 44);
    EXPECT_EQ(adjustment.LineNo, Decimal(3));
    EXPECT_EQ(posting.balance(MissingAccount, 12).RunningBalance, dec("-12.34"));
}

TEST_F(PostingRunTest, AnUndoneRunKeepsItsLogAndLeavesTheBusinessTablesAsTheyWere)
{
    posting.addSubAccount("5000", "5100", "60");
    posting.addSubAccount("5000", "5200", "40");
    // Taken after the sub-accounts are added, so that any difference found later comes from the
    // run.
    const std::vector<std::string> before = posting.businessTables();

    auto run = posting.newRun();
    TestJournalPosting(*run, {{"5000", "D", "300.00"}, {"1000", "C", "290.00"}, {"3333", "C", "10.00"}},
                       RunEnding::Undo);

    EXPECT_EQ(posting.globals().POSTTYPE, PostType::NotCommitted);
    // The log has grown by now, so it cannot be among these tables; its lines have to survive the
    // rollback to tell the user why the run was undone.
    EXPECT_EQ(posting.businessTables(), before);
    const std::vector<std::string> log = posting.runLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1], "0002 14:07:33  Error35 - Journal Line, 3333 not in GLMaster; Used: 9999.");
    EXPECT_EQ(log[2], "0003  Test Journal posting Aborted 2:07 PM 11/05/24 RAM 8,000 <JN>11</JN>");
    EXPECT_FALSE(posting.session().transactionActive());
}

// 60 and 40 percent of 300.00 give 180.00 and 120.00, and account 5000 returns to zero. The two
// posted lines have ids 42 and 43; the distribution adds three more, up to 46.
TEST_F(PostingRunTest, ACommittedRunWithADistributionAccountDistributesIt)
{
    posting.addSubAccount("5000", "5100", "60");
    posting.addSubAccount("5000", "5200", "40");
    auto run = posting.newRun();
    TestJournalPosting(*run, {{"5000", "D", "300.00"}, {"1000", "C", "300.00"}}, RunEnding::Finish);

    EXPECT_EQ(posting.balance("5000", 3).Balance, Decimal(0));
    EXPECT_EQ(posting.balance("5100", 3).Balance, dec("180.00"));
    EXPECT_EQ(posting.balance("5200", 3).Balance, dec("120.00"));
    EXPECT_EQ(posting.journalLines().back().RecordID, 46);
}

TEST_F(PostingRunTest, AFailedInsertIsLoggedAndLeavesTheBalancesOfItsLineUntouched)
{
    auto run = posting.newRun();
    TestJournalPosting(*run,
                       {{"1000", "D", "70.00"}, {"4000", "C", "70.00", 3, "same id again", 0}},
                       RunEnding::Finish);

    const std::vector<std::string> log = posting.runLog();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[1], "0002 14:07:33  Error Inserting GLTrans record, TestJournalPosting01");
    // Balances may change only after the insert has succeeded; otherwise account 4000 would show
    // an amount that no journal line explains.
    for (int period = 1; period <= LastPeriod; ++period)
        EXPECT_EQ(posting.balance("4000", period).RunningBalance, Decimal(0)) << period;
    EXPECT_EQ(posting.balance("1000", 3).Balance, dec("70.00"));
}

TEST_F(PostingRunTest, ARunWhoseLogCannotBeEmptiedRollsBackAndWritesNothing)
{
    PostingCompany noLog(allTablesWithout(data::CONVERTLOG::def()));
    noLog.setUp();
    // Set to a real type first, so that NotCommitted below shows that the run changed it.
    noLog.globals().POSTTYPE = PostType::GeneralLedger;
    noLog.company.port.expect("CVTLOG Problem", 1);
    const std::vector<std::string> before = noLog.businessTables();

    auto run = noLog.newRun();
    TestJournalPosting(*run, BalancedLines, RunEnding::Finish);

    EXPECT_EQ(noLog.globals().POSTTYPE, PostType::NotCommitted);
    EXPECT_FALSE(noLog.session().transactionActive());
    EXPECT_EQ(noLog.businessTables(), before);
    EXPECT_EQ(noLog.company.port.remaining(), 0u);
}

TEST_F(PostingRunTest, TablesHeldByAnotherSessionStopTheRunWithNoExclusiveAccess)
{
    auto other = posting.company.newSession();
    // The other session holds GLTRANS in its own transaction, so the run cannot take its tables.
    // MULTIUSER selects the text that asks the user to try again.
    ASSERT_EQ(other->logout(1, {&data::GLTRANS::def()}), 0);
    posting.globals().MULTIUSER = 1;
    posting.company.port.expect("This posting process cannot gain exclusive", 1);

    auto run = posting.newRun();
    TestJournalPosting(*run, BalancedLines, RunEnding::Finish);

    EXPECT_EQ(posting.company.port.shown().back().caption, "Conflict Error");
    EXPECT_EQ(posting.globals().POSTTYPE, PostType::NotCommitted);
    // The other session's transaction must still be open and be its own to end; the journal is
    // read after it has let go of the table.
    EXPECT_EQ(other->rollback(), 0);
    EXPECT_EQ(posting.journalLines().size(), 1u);
}

TEST(CompanyRecords, ReadsTheFirstSetupRow)
{
    PostingCompany posting;
    posting.setUp();
    // The record is emptied, so that the company name can only come from the row that is read.
    posting.session().access<data::SYSTEMS>().clear();
    EXPECT_EQ(GetSystemsRecord(posting.session()), 0);
    EXPECT_EQ(posting.session().rec<data::SYSTEMS>().CompanyName, "Test Contracting");
}

// The company is not set up, so SYSTEMS has no row. The read ends with error 33, which the message
// repeats.
TEST(CompanyRecords, NoSetupRowIsASystemReadError)
{
    PostingCompany posting;
    posting.company.port.expect("System Read Error33 at GET.SYSTEM.03", 1);
    EXPECT_EQ(GetSystemsRecord(posting.session()), data::ErrorCode::RecordNotAvailable);
    EXPECT_TRUE(posting.company.port.shown().back().caption.empty());
}

TEST(CompanyRecords, ReadsTheInstallationsControlRow)
{
    PostingCompany posting;
    data::Table<data::CONTROL>& control = posting.session().access<data::CONTROL>();
    ASSERT_EQ(control.open(), 0);
    control.clear();
    control.rec().SYSTEMPASSWORD = "OPENSESAME";
    ASSERT_EQ(control.insert(), 0);
    // Emptied after the insert, so that the value checked below is the one read back from the
    // table.
    control.clear();
    EXPECT_EQ(ReadControlRecord(posting.session()), 0);
    EXPECT_EQ(control.rec().SYSTEMPASSWORD, "OPENSESAME");
}

// The values differ from machine to machine, so just their limits are checked.
TEST(EngineFacts, TheMachinesMemoryAndTheLibrarysFileAreKnown)
{
    const MemoryStatusRecord memory = systemMemoryStatus();
    EXPECT_GT(memory.TotalPhys, 0u);
    EXPECT_LE(memory.MemoryLoad, 100u);
    EXPECT_GT(libraryFileStamp().date, makeDate(1, 1, 2020));
}

TEST(PostingSourceNames, NameEachPostingType)
{
    EXPECT_EQ(postingSourceName(PostType::GeneralLedger)->sourceName, "General Ledger posting");
    EXPECT_EQ(postingSourceName(PostType::GeneralLedger)->sourceCode, "G/J");
    EXPECT_EQ(postingSourceName(PostType::JobReopen)->sourceName, "Job Re-Open posting");
    // The spelling is the one used in step tags such as APChecKVoid02, so it has to stay as it is.
    EXPECT_EQ(postingSourceName(PostType::APCheckVoid)->routine, "APChecKVoid");
    EXPECT_EQ(postingSourceName(PostType::CashSales)->sourceCode, "C/S");
    // A type outside the table gives a null pointer, which callers must test before they use a
    // name.
    EXPECT_EQ(postingSourceName(0), nullptr);
    EXPECT_EQ(postingSourceName(24), nullptr);
}

} // namespace
} // namespace corlane::cormisc::testing
