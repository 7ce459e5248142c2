// DistributeAccount: what a journal posts to a distribution account moves on to its
// sub-accounts by their percentages, with one reversal line on the distribution account.

#include "PostingTestCompany.h"
#include "TestJournalPosting.h"

#include "cordata/RowText.h"
#include "cordata/tables/GLMASTER.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

// One written line as the tests compare it.
struct Posted {
    std::string account;
    std::string creditDebit;
    // Held as text with two decimals, so an expected value must be written in full: "50.00"
    // matches, "50" does not.
    std::string amount;
    std::string description;
    // Lets whole lists of lines be compared at once, in order and field by field.
    bool operator==(const Posted&) const = default;
};

void PrintTo(const Posted& line, std::ostream* out)
{
    *out << line.account << " " << line.creditDebit << " " << line.amount << " \"" << line.description << "\"";
}

class PostingDistributionTest : public ::testing::Test {
protected:
    // Ends with the GLTRANS buffer primed for the journal just started. The tests then post lines
    // that continue from it, so the first one takes RecordID 1 and LineNo 1.
    void SetUp() override
    {
        posting.setUp();
        run = posting.newRun();
        ASSERT_EQ(StartRunLog(*run, "Start Test Posting"), 0);
        ASSERT_EQ(StartTestJournal(*run), 0);
        PrimeGLTrans(*run);
    }

    // Writes a journal line of the run.
    void post(const char* account, const char* creditDebit, const char* amount, int period = 3,
              const char* quantity = "0")
    {
        // This is the session's own buffer, not a copy. Values set here stay for the next line and
        // are what PostGLTransLine writes.
        data::GLTRANS::Record& line = posting.session().rec<data::GLTRANS>();
        line.AccountNumber = account;
        line.CreditDebit = creditDebit;
        line.Amount = dec(amount);
        line.SubsidiaryQuantity = dec(quantity);
        line.FiscalPeriod = Decimal(period);
        // The label stays the same whatever period is passed. Tests that post to period 4 look at
        // FiscalPeriod instead.
        line.FiscalPeriodLabel = "P03";
        line.JournalID = "G/J";
        line.Description = "journal line";
        // Ids and line numbers count on from whatever the buffer holds, so a test that disturbs
        // the buffer between lines also changes the numbers of the lines that follow.
        line.RecordID += 1;
        line.LineNo = line.LineNo + Decimal(1);
        ASSERT_EQ(PostGLTransLine(*run), 0);
    }

    // The lines DistributeAccount added after the `written` lines of the journal.
    std::vector<Posted> distributionLines(std::size_t written)
    {
        std::vector<Posted> result;
        const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
        // `written` is the number of lines the test posted itself. The list is empty when the
        // journal holds no more than those.
        for (std::size_t i = written; i < lines.size(); ++i)
            result.push_back({lines[i].AccountNumber.str(), lines[i].CreditDebit.str(),
                              lines[i].Amount.toString(2), lines[i].Description.str()});
        return result;
    }

    PostingCompany posting;
    std::unique_ptr<PostingRun> run;
};

struct ShareCase {
    std::string name;
    // The order matters, because the last sub-account takes what the rounded shares before it
    // leave over.
    std::vector<std::pair<const char*, const char*>> subAccounts; // sub-account, percent
    const char* amount;
    std::vector<Posted> lines;
};

void PrintTo(const ShareCase& c, std::ostream* out) { *out << c.name; }

class DistributionSharesTest : public PostingDistributionTest,
                               public ::testing::WithParamInterface<ShareCase> {};

TEST_P(DistributionSharesTest, WritesTheReversalAndTheShares)
{
    const ShareCase& c = GetParam();
    // The sub-accounts are in place before any line is posted. A case with an empty list leaves
    // 5000 a distribution account with nowhere to send its balance.
    for (const auto& [subAccount, percent] : c.subAccounts)
        posting.addSubAccount("5000", subAccount, percent);
    post("5000", "D", c.amount);
    // The other side of the entry goes to a plain account, which must not be distributed. The
    // journal thus holds two lines before the distribution.
    post("1000", "C", c.amount);

    DistributeAccount(*run);

    EXPECT_EQ(distributionLines(2), c.lines);
}

// Half of 100.01 is 50.005 and rounds to 50.01. Rounding both halves would give 100.02, so the
// last share is the rest, 50.00. With 60% and 30% the reversal covers just 90% of 200.00, and
// 20.00 stays on account 5000. A share of 0% writes no line, and without sub-accounts there is no
// reversal either.
INSTANTIATE_TEST_SUITE_P(
    Percentages, DistributionSharesTest,
    ::testing::Values(
        ShareCase{"HalfAndHalfAddUpToTheAmount",
                  {{"5100", "50"}, {"5200", "50"}},
                  "100.01",
                  {{"5000", "C", "100.01", "Distribution Reversal"},
                   {"5100", "D", "50.01", "50% from Acc# 5000"},
                   {"5200", "D", "50.00", "50% from Acc# 5000"}}},
        ShareCase{"SixtyAndThirtyLeaveTenPercent",
                  {{"5100", "60"}, {"5200", "30"}},
                  "200.00",
                  {{"5000", "C", "180.00", "Distribution Reversal"},
                   {"5100", "D", "120.00", "60% from Acc# 5000"},
                   {"5200", "D", "60.00", "30% from Acc# 5000"}}},
        ShareCase{"ThirdsTakeTheRestOnTheLast",
                  {{"5100", "33.33"}, {"5200", "33.33"}, {"5300", "33.34"}},
                  "100.00",
                  {{"5000", "C", "100.00", "Distribution Reversal"},
                   {"5100", "D", "33.33", "33.33% from Acc# 5000"},
                   {"5200", "D", "33.33", "33.33% from Acc# 5000"},
                   {"5300", "D", "33.34", "33.34% from Acc# 5000"}}},
        ShareCase{"ZeroPercentIsSkipped",
                  {{"5100", "0"}, {"5200", "100"}},
                  "80.00",
                  {{"5000", "C", "80.00", "Distribution Reversal"},
                   {"5200", "D", "80.00", "100% from Acc# 5000"}}},
        ShareCase{"NoSubAccountsWriteNothing", {}, "80.00", {}}),
    [](const ::testing::TestParamInfo<ShareCase>& param) { return param.param.name; });

TEST_F(PostingDistributionTest, PercentagesAboveAHundredAreAnErrorAndNothingIsDistributed)
{
    posting.addSubAccount("5000", "5100", "70");
    posting.addSubAccount("5000", "5200", "40");
    post("5000", "D", "100.00");

    DistributeAccount(*run);

    // 70% and 40% make 110%, and the total is checked before anything is written, so even the
    // reversal is absent.
    EXPECT_EQ(distributionLines(1), std::vector<Posted>{});
    EXPECT_EQ(posting.runLog().back(),
              "0002 14:07:33  Error - Percentages in Sub-Accounts under distribution account 5000 exceed 100%, "
              "Total=110%");
}

TEST_F(PostingDistributionTest, ACreditBalanceIsDistributedOnTheCreditSide)
{
    posting.addSubAccount("5000", "5100", "100");
    post("5000", "D", "30.00");
    post("5000", "C", "50.00");

    DistributeAccount(*run);

    // 30.00 debit less 50.00 credit leaves a credit of 20.00. The reversal therefore goes on the
    // debit side and the share on the credit side, each with a positive amount.
    EXPECT_EQ(distributionLines(2), (std::vector<Posted>{{"5000", "D", "20.00", "Distribution Reversal"},
                                                         {"5100", "C", "20.00", "100% from Acc# 5000"}}));
}

TEST_F(PostingDistributionTest, QuantitiesAloneAreDistributedWithLinesOfNoAmount)
{
    posting.addSubAccount("5000", "5100", "60");
    posting.addSubAccount("5000", "5200", "40");
    // The quantities come to 5 and the amounts to zero. The account still counts as having
    // something to distribute because either total is enough.
    post("5000", "D", "80.00", 3, "5");
    post("5000", "C", "80.00", 3, "0"); // the amounts cancel out, the hours stay

    DistributeAccount(*run);

    EXPECT_EQ(distributionLines(2), (std::vector<Posted>{{"5000", "C", "0.00", "Distribution Reversal"},
                                                         {"5100", "D", "0.00", "60% from Acc# 5000"},
                                                         {"5200", "D", "0.00", "40% from Acc# 5000"}}));
    for (const data::GLTRANS::Record& line : posting.journalLines()) {
        // Skips the two lines posted above, the first of which does carry a quantity of 5.
        if (line.RecordID > 2) {
            EXPECT_EQ(line.SubsidiaryQuantity, Decimal(0)); // the lines carry no quantity
        }
    }
}

TEST_F(PostingDistributionTest, EachFiscalPeriodIsDistributedApart)
{
    posting.addSubAccount("5000", "5100", "100");
    post("5000", "D", "10.00", 3);
    post("5000", "D", "20.00", 4);

    DistributeAccount(*run);

    const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
    // Two posted lines, then a reversal and a share for period 3, then the same pair for period 4.
    // The count has to hold before the lines are taken by index.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2].FiscalPeriod, Decimal(3));
    EXPECT_EQ(lines[3].FiscalPeriod, Decimal(3));
    EXPECT_EQ(lines[4].FiscalPeriod, Decimal(4));
    EXPECT_EQ(lines[5].Amount, dec("20.00"));
    EXPECT_EQ(posting.balance("5100", 4).Balance, dec("20.00"));
    // The debit of 20.00 and its reversal cancel out within period 4. A single reversal for both
    // periods would leave a remainder in each.
    EXPECT_EQ(posting.balance("5000", 4).Balance, Decimal(0));
}

TEST_F(PostingDistributionTest, DistributionLinesContinueTheJournalAndReachTheBalances)
{
    posting.addSubAccount("5000", "5100", "100");
    post("5000", "D", "75.00");

    DistributeAccount(*run);

    const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
    ASSERT_EQ(lines.size(), 3u);
    // The posted line, its reversal and the share are numbered 1, 2 and 3 without a gap, all under
    // the same journal number.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].RecordID, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(lines[i].LineNo, Decimal(static_cast<int>(i + 1)));
        EXPECT_EQ(lines[i].JournalNo, Decimal(11));
    }
    EXPECT_EQ(lines[2].TransDate, makeDate(11, 4, 2024));
    EXPECT_EQ(lines[2].Posted, 2); // a general-ledger journal run
    EXPECT_EQ(lines[2].ClearedStatus, "N");
    EXPECT_TRUE(lines[2].SubsidiaryID.empty());
    EXPECT_EQ(posting.balance("5000", 3).Balance, Decimal(0));
    EXPECT_EQ(posting.balance("5100", 3).Balance, dec("75.00"));
    // The share was posted in period 3, and its amount is carried into the running balance of each
    // later period up to the last.
    EXPECT_EQ(posting.balance("5100", 12).RunningBalance, dec("75.00"));
}

TEST_F(PostingDistributionTest, ASubAccountMissingFromTheChartTakesTheMissingAccountsAccount)
{
    posting.addSubAccount("5000", "5900", "100");
    post("5000", "D", "40.00");

    DistributeAccount(*run);

    // The replacement is reported in the log but does not stop the distribution. The full share
    // goes to account 9999, and its description still names the distribution account.
    EXPECT_EQ(posting.runLog().back(),
              "0002 14:07:33  Error35 - 5900 is not in GLMaster; Used: 9999, DistributeAccount03");
    EXPECT_EQ(distributionLines(1), (std::vector<Posted>{{"5000", "C", "40.00", "Distribution Reversal"},
                                                         {"9999", "D", "40.00", "100% from Acc# 5000"}}));
}

TEST_F(PostingDistributionTest, ADistributionAccountAsSubAccountIsAnErrorButStillTheTarget)
{
    posting.addAccount("5500", "Second Distribution", true);
    // The new account needs its balance rows. Posting to an account without them logs read errors,
    // which would come after the message this test expects last.
    posting.addBalances("5500");
    posting.addSubAccount("5000", "5500", "100");
    post("5000", "D", "40.00");

    DistributeAccount(*run);

    EXPECT_EQ(posting.runLog().back(),
              "0002 14:07:33  Error - 5500 is designated as a distribution account and must not be used as a "
              "sub-account (under account# 5000), DistributeAccount04");
    // The error is only a report. The share is still written to 5500.
    EXPECT_EQ(distributionLines(1).back().account, "5500");
}

TEST_F(PostingDistributionTest, ALineWhoseAccountIsNotInTheChartIsLogged)
{
    post("4444", "D", "1.00"); // logs a balance read error for each of its periods too
    DistributeAccount(*run);
    // The first 15 characters are the entry's number, the time and the spaces after them. They are
    // left out because the number depends on how many balance errors came before.
    EXPECT_EQ(posting.runLog().back().substr(15), "GLMaster Read Error35 on account 4444, DistributeAccount01");
}

TEST_F(PostingDistributionTest, AFailedDistributionLineIsLoggedAndLeavesTheBalancesAlone)
{
    posting.addSubAccount("5000", "5100", "100");
    posting.addHistoryLine(3, 7, "1000", "D", "1.00"); // takes the id of the sub-account line
    // Primed again after the history row was added, so that the journal's numbering starts as in
    // the other tests: the posted line takes id 1, the reversal 2, and the share runs into the
    // taken id 3.
    PrimeGLTrans(*run);
    post("5000", "D", "40.00");

    DistributeAccount(*run);

    EXPECT_EQ(posting.runLog().back(), "0002 14:07:33  GLTrans Write Error40, Account# 5100 - DistributeAccount06");
    // The balances follow only a line that was written. The share failed, so 5100 stays at zero,
    // while the reversal brings 5000 from 40.00 back to zero.
    EXPECT_EQ(posting.balance("5100", 3).Balance, Decimal(0));
    EXPECT_EQ(posting.balance("5000", 3).Balance, Decimal(0)); // the reversal was written
}

// However DistributeAccount learns that a journal has nothing to distribute, it leaves the
// buffers as its walk over the journal leaves them: GLTRANS on the journal's last line (the one
// the new lines are built over) and GLMASTER on the account the lines named last for the first
// time. A line written into the journal past PostGLTransLine is seen as well.
struct JournalEndCase {
    std::string name;
    std::vector<const char*> posted; // accounts of debits of 1.00 written through PostGLTransLine
    // Null when the case adds no such line. The line gets the next id in the same journal, so it
    // becomes the journal's last one.
    const char* straight;            // the account of a line then inserted into the journal itself
    std::string lastLineAccount;     // the GLTRANS buffer's account afterwards
    std::string lastAccountRead;     // the GLMASTER buffer's account afterwards
    std::size_t linesAdded;
};

void PrintTo(const JournalEndCase& c, std::ostream* out) { *out << c.name; }

class DistributionJournalEndTest : public PostingDistributionTest,
                                   public ::testing::WithParamInterface<JournalEndCase> {};

TEST_P(DistributionJournalEndTest, LeavesTheBuffersAsTheWalkOverTheJournal)
{
    const JournalEndCase& c = GetParam();
    posting.addSubAccount("5000", "5100", "100");
    for (const char* account : c.posted)
        post(account, "D", "1.00");
    data::GLTRANS::Record& line = posting.session().rec<data::GLTRANS>();
    if (c.straight != nullptr) {
        const int journalNo = static_cast<int>(line.JournalNo.toInt());
        // Goes around PostGLTransLine, so anything that only took note of lines as they were
        // posted would not know of it. DistributeAccount has to find it in the stored journal.
        posting.addHistoryLine(line.RecordID + 1, journalNo, c.straight, "D", "10.00");
    }
    // Counted after the inserted line, so the expected number of added lines covers only what the
    // distribution writes.
    const std::size_t written = posting.journalLines().size();
    // Whatever the buffers held before, the end of the walk decides.
    line.Description = "not a stored line";
    line.Amount = dec("999.99");
    posting.session().rec<data::GLMASTER>().AccountNumber = "none";

    DistributeAccount(*run);

    const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
    ASSERT_EQ(lines.size(), written + c.linesAdded);
    EXPECT_EQ(line.AccountNumber.str(), c.lastLineAccount);
    // `line` still refers to the session's buffer, so this compares every field of the buffer with
    // the last stored line. The false description and amount set above must be gone.
    EXPECT_EQ(data::rowTexts(data::GLTRANS::def(), &line), data::rowTexts(data::GLTRANS::def(), &lines.back()));
    EXPECT_EQ(posting.session().rec<data::GLMASTER>().AccountNumber.str(), c.lastAccountRead);
}

// With 1000, 6000, 1000 the last line is on 1000, yet GLMASTER stays on 6000 because an account
// already read is not read again. In the last case the inserted line on 5000 adds a reversal and a
// share, so both buffers end on sub-account 5100.
INSTANTIATE_TEST_SUITE_P(
    Journals, DistributionJournalEndTest,
    ::testing::Values(
        JournalEndCase{"PlainAccountsEndOnTheLastLine", {"1000", "6000", "1000", "4000"}, nullptr, "4000", "4000", 0},
        JournalEndCase{"AnAccountNamedAgainIsNotReadAgain", {"1000", "6000", "1000"}, nullptr, "1000", "6000", 0},
        JournalEndCase{"ALineWrittenStraightIsTheLastLine", {"1000", "6000"}, "4000", "4000", "4000", 0},
        JournalEndCase{"ALineWrittenStraightOnADistributionAccountIsDistributed", {"1000"}, "5000", "5100", "5100", 2}),
    [](const ::testing::TestParamInfo<JournalEndCase>& param) { return param.param.name; });

} // namespace
} // namespace corlane::cormisc::testing
