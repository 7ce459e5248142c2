// The general-ledger primitives: journal numbers and record ids, the prepared line, account validation with
// its fallbacks, the department segment, the balances of a written line and the
// out-of-balance line.

#include "PostingTestCompany.h"

#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

// Runs the ledger primitives one at a time against a test company built anew for each test. Their
// input is mostly the GLTRANS line in the session's buffer and fields of the run, and their
// results show in those same places, in the written lines and balances, or in the run log. A test
// therefore fills buffer and run first, calls, then reads back. The log must be started before
// that; its header is entry one, so a log of size 1 means nothing was reported and the first
// message is numbered 0002.
class PostingGeneralLedgerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        posting.setUp();
        run = posting.newRun();
        ASSERT_EQ(StartRunLog(*run, "Start Test Posting"), 0);
    }

    data::GLTRANS::Record& line() { return posting.session().rec<data::GLTRANS>(); }

    // A prepared line of `amount` on `account` in `period`, not yet written.
    void buildLine(const char* account, const char* creditDebit, const char* amount, int period)
    {
        line().AccountNumber = account;
        line().CreditDebit = creditDebit;
        line().Amount = dec(amount);
        line().FiscalPeriod = Decimal(period);
        // Id and line number continue from whatever the buffer holds, so lines built in a row do
        // not collide. Fields not set here, such as JournalNo, keep their old values.
        line().RecordID += 1;
        line().LineNo = line().LineNo + Decimal(1);
    }

    std::string lastLogLine() { return posting.runLog().back(); }

    PostingCompany posting;
    std::unique_ptr<PostingRun> run;
};

// Takes the larger of the setup's last number and the highest journal in the ledger, then adds
// one: 10 and 25 give 26, 10 and 7 give 11, and with neither the first journal is 1.
TEST_F(PostingGeneralLedgerTest, TheJournalNumberIsTheLargerOfSetupAndJournal)
{
    struct Case {
        std::uint32_t lastJournalNo;
        int highestJournal; // 0: no earlier lines
        int expected;
    };
    const std::vector<Case> cases{{10, 0, 11}, {10, 7, 11}, {10, 25, 26}, {0, 0, 1}};
    for (const Case& c : cases) {
        PostingCompany company;
        company.setUp();
        company.session().rec<data::SYSTEMS>().LastJournalNo = c.lastJournalNo;
        if (c.highestJournal != 0)
            company.addHistoryLine(40, c.highestJournal, "1000", "D", "1.00");
        company.session().rec<data::GLTRANS>().Description = "the line being built";
        auto journalRun = company.newRun();
        std::int64_t journalNo = 0;
        // Starts at -1 so that the 0 expected for an empty ledger has to come from the call.
        std::int32_t recordId = -1;
        ASSERT_EQ(NextJournalNo(*journalRun, journalNo), 0);
        ASSERT_EQ(LastGLRecordId(*journalRun, recordId), 0);
        EXPECT_EQ(journalNo, c.expected) << c.lastJournalNo << " " << c.highestJournal;
        EXPECT_EQ(recordId, c.highestJournal != 0 ? 40 : 0);
        // Read beside the line being built, not into its buffer.
        EXPECT_EQ(company.session().rec<data::GLTRANS>().Description.str(), "the line being built");
    }
}

// The stale description shows that the buffer is emptied before the stamp. The id is copied from
// the run as it stands, 41 staying 41; the step to a free id comes when a line is built.
TEST_F(PostingGeneralLedgerTest, PrimeGLTransClearsTheLineAndStampsTheJournal)
{
    line().Description = "left from before";
    run->GLTransRecordID = 41;
    run->JournalNo = Decimal(11);
    run->JournalLineNo = Decimal(0);
    PrimeGLTrans(*run);
    EXPECT_EQ(line().RecordID, 41);
    EXPECT_EQ(line().LineNo, Decimal(0));
    EXPECT_EQ(line().JournalNo, Decimal(11));
    EXPECT_EQ(line().UserID, "ABC");
    EXPECT_TRUE(line().Description.empty());
}

struct ValidateCase {
    std::string current;
    std::string alternate;
    std::string expectedAccount;
    std::string logged; // empty: nothing logged
    bool warning;
};

// GoogleTest finds this through the type's namespace and uses it to print a failing case, so it
// has to stay in the same namespace as ValidateCase.
void PrintTo(const ValidateCase& c, std::ostream* out)
{
    *out << "account \"" << c.current << "\" alternate \"" << c.alternate << "\"";
}

class ValidateAccountTest : public PostingGeneralLedgerTest,
                            public ::testing::WithParamInterface<ValidateCase> {};

TEST_P(ValidateAccountTest, UsesTheAccountOrItsFallback)
{
    const ValidateCase& c = GetParam();
    run->CurrentAccount = c.current;
    run->AlternateAccount = c.alternate;
    run->AccountLabel = "Labor Account";
    run->AccountReference = "Inv# 17";

    ValidateAccount(*run);

    EXPECT_EQ(run->CurrentAccount, c.expectedAccount);
    if (c.logged.empty()) {
        EXPECT_EQ(posting.runLog().size(), 1u);
    } else {
        EXPECT_EQ(lastLogLine(), "0002 14:07:33  " + c.logged);
        // The log header already counts as one error, so a warning leaves the error count at 1 and
        // an error brings it to 2.
        EXPECT_EQ(run->LogWarningCount, c.warning ? 1 : 0);
        EXPECT_EQ(run->LogErrorCount, c.warning ? 1 : 2);
    }
    // The call uses up alternate, label and reference, on the valid path as well, so a caller sets
    // them anew before each account.
    EXPECT_TRUE(run->AlternateAccount.empty());
    EXPECT_TRUE(run->AccountLabel.empty());
    EXPECT_TRUE(run->AccountReference.empty());
}

// The fallback order is the account, then the alternate if it is itself usable, then 9999. A blank
// account with a good alternate is only a warning; a malformed or unknown account is an error even
// when the alternate stands in. Account 3333 has the right form but is not in the chart, so as an
// alternate it is passed over.
INSTANTIATE_TEST_SUITE_P(
    Accounts, ValidateAccountTest,
    ::testing::Values(
        ValidateCase{"1000", "", "1000", "", false},
        ValidateCase{"", "2000", "2000", "Warning! Missing Labor Account -  Used: 2000. Inv# 17", true},
        ValidateCase{"", "", "9999", "Error! Missing Labor Account -  Used: 9999. Inv# 17", false},
        ValidateCase{"", "3333", "9999", "Error! Missing Labor Account -  Used: 9999. Inv# 17", false},
        ValidateCase{"100", "2000", "2000", "Error! Labor Account, 100 must be 4 digits - Used: 2000. Inv# 17",
                     false},
        ValidateCase{"10A0", "", "9999", "Error! Labor Account, 10A0 must be numeric - Used: 9999. Inv# 17",
                     false},
        ValidateCase{"3333", "2000", "2000",
                     "Error35 - Labor Account, 3333 not in GLMaster; Used: 2000. Inv# 17", false}));

TEST_F(PostingGeneralLedgerTest, AValidAccountIsDescribed)
{
    run->CurrentAccount = "4000";
    ValidateAccount(*run);
    EXPECT_EQ(run->AccountDescription, "Account 4000 - Sales");
}

// With 10A0 in the chart a lookup would succeed, so the refusal has to come from the digit check.
// With no reference set, the text ends at the account used.
TEST_F(PostingGeneralLedgerTest, AnAccountWithALetterIsRefusedEvenWhenTheChartHoldsIt)
{
    posting.addAccount("10A0", "Odd");
    run->CurrentAccount = "10A0";
    run->AccountLabel = "Labor Account";
    ValidateAccount(*run);
    EXPECT_EQ(run->CurrentAccount, "9999");
    EXPECT_EQ(lastLogLine(), "0002 14:07:33  Error! Labor Account, 10A0 must be numeric - Used: 9999.");
}

struct DepartmentCase {
    std::uint8_t useDepartments;
    std::uint8_t departmentSegment;
    std::string account;
    std::string department;
    std::string expected;
};

TEST_F(PostingGeneralLedgerTest, TheDepartmentGoesIntoASegmentOfZeros)
{
    data::SYSTEMS::Record& setup = posting.session().rec<data::SYSTEMS>();
    // Lengths 4, 2 and 4 make a ten-digit account: 5100005000 is 5100, 00, 5000. The department is
    // padded to the segment's width, so 7 becomes 07 in segment 2 and gives 5100075000, while 42
    // becomes 0042 in segment 3.
    setup.AccountSegment1Length = 4;
    setup.AccountSegment2Length = 2;
    setup.AccountSegment3Length = 4;
    const std::vector<DepartmentCase> cases{
        {1, 2, "5100005000", "7", "5100075000"},
        {1, 2, "5100005000", "12", "5100125000"},
        {1, 3, "5100010000", "42", "5100010042"},
        {1, 2, "5100015000", "7", "5100015000"}, // segment not zeros
        {0, 2, "5100005000", "7", "5100005000"}, // departments not used
        {1, 1, "5100005000", "7", "5100005000"}, // no department segment 1
        {1, 2, "510000500", "7", "510000500"},   // wrong length
        {1, 2, "51000050A0", "7", "51000050A0"}, // not numeric
    };
    for (const DepartmentCase& c : cases) {
        setup.UseDepartments = c.useDepartments;
        setup.DepartmentSegment = c.departmentSegment;
        run->CurrentAccount = c.account;
        run->AlternateAccount = "";
        run->Department = c.department;
        ApplyDepartmentSegment(*run);
        EXPECT_EQ(run->CurrentAccount, c.expected) << c.account << " dept " << c.department;
        // A replaced account is kept as the alternate, the fallback ValidateAccount tries when the
        // new number is not in the chart.
        EXPECT_EQ(run->AlternateAccount, c.expected == c.account ? "" : c.account);
    }
}

// Balance belongs to one period while RunningBalance carries forward: a credit of 100.00 in period
// 3 leaves periods 1 and 2 at zero, sets both figures to -100.00 in 3, and changes just the
// running one from 4 on.
TEST_F(PostingGeneralLedgerTest, ACreditLowersItsPeriodAndTheRunningBalanceOfEveryLaterPeriod)
{
    buildLine("2000", "C", "100.00", 3);
    ASSERT_EQ(PostGLTransLine(*run), 0);

    for (int period = 1; period <= LastPeriod; ++period) {
        const data::GLBAL::Record balance = posting.balance("2000", period);
        EXPECT_EQ(balance.Balance, period == 3 ? dec("-100.00") : Decimal(0)) << period;
        EXPECT_EQ(balance.RunningBalance, period >= 3 ? dec("-100.00") : Decimal(0)) << period;
    }
    EXPECT_EQ(posting.runLog().size(), 1u);
}

TEST_F(PostingGeneralLedgerTest, ALineInTheLastPeriodUpdatesOneRow)
{
    buildLine("1000", "D", "25.50", LastPeriod);
    ASSERT_EQ(PostGLTransLine(*run), 0);
    EXPECT_EQ(posting.balance("1000", LastPeriod).Balance, dec("25.50"));
    EXPECT_EQ(posting.balance("1000", LastPeriod).RunningBalance, dec("25.50"));
    EXPECT_EQ(posting.balance("1000", LastPeriod - 1).RunningBalance, Decimal(0));
}

TEST_F(PostingGeneralLedgerTest, AMissingBalanceRowIsLoggedAndTheOtherPeriodsStillPost)
{
    posting.addAccount("1500", "No balances yet");
    data::Table<data::GLBAL>& balances = posting.session().access<data::GLBAL>();
    balances.clear();
    balances.rec().RecordID = 9001;
    balances.rec().AccountNumber = "1500";
    balances.rec().FiscalPeriod = 12;
    ASSERT_EQ(balances.insert(), 0);

    buildLine("1500", "D", "10.00", 11);
    ASSERT_EQ(PostGLTransLine(*run), 0);

    // The row read at or after (1500, 11) is (1500, 12): a row of another period, so no error text.
    EXPECT_EQ(posting.runLog().at(1), "0002 14:07:33  GLBal Read Error, FillGLBal02 Account: 1500 FP:11");
    // The miss does not end the posting: period 12 still takes the 10.00 into its running balance,
    // while its own Balance stays zero because the line belongs to period 11.
    EXPECT_EQ(posting.balance("1500", 12).RunningBalance, dec("10.00"));
    EXPECT_EQ(posting.balance("1500", 12).Balance, Decimal(0));
}

// The line has to be inserted before the balances move; otherwise a refused line would leave
// 100.00 on the account with no line behind it.
TEST_F(PostingGeneralLedgerTest, ALineThatIsNotWrittenNeverReachesTheBalances)
{
    posting.addHistoryLine(41, 7, "1000", "D", "5.00");
    buildLine("1000", "D", "100.00", 3);
    line().RecordID = 41;

    EXPECT_EQ(PostGLTransLine(*run), data::ErrorCode::DuplicateKey);
    for (int period = 1; period <= LastPeriod; ++period)
        EXPECT_EQ(posting.balance("1000", period).RunningBalance, Decimal(0)) << period;
}

// A journal is noted once its line is inserted. Journal 20 has two lines but one entry, 22 has
// none because its line was refused, and 7 is in the ledger but was not written by this run.
TEST_F(PostingGeneralLedgerTest, TheRunNotesEachJournalItWritesOnceInTheOrderFirstWritten)
{
    posting.addHistoryLine(41, 7, "1000", "D", "5.00");
    const struct {
        int journal;
        std::int32_t recordId;
    } lines[] = {{20, 50}, {21, 51}, {20, 52}, {22, 41}}; // record 41 exists: journal 22 is never written
    for (const auto& written : lines) {
        buildLine("1000", "D", "1.00", 3);
        line().JournalNo = Decimal(written.journal);
        line().RecordID = written.recordId;
        (void)PostGLTransLine(*run);
    }

    EXPECT_EQ(run->runJournals.numbers, (std::vector<std::int64_t>{20, 21}));
    EXPECT_TRUE(run->runJournals.contains(21));
    EXPECT_FALSE(run->runJournals.contains(7));
    EXPECT_EQ(run->runJournals.only(20).numbers, (std::vector<std::int64_t>{20}));
    EXPECT_TRUE(run->runJournals.only(22).empty());
}

// A run that hangs a watch on its frame is told of every line it tries to add, with the line in
// the buffer and the insert's answer; the lines tried before it hung one are not told.
TEST_F(PostingGeneralLedgerTest, TheRunsLedgerLineWatchIsToldOfEveryTryWithItsAnswer)
{
    struct Watch final : LedgerLineWatch {
        std::vector<std::pair<std::int32_t, int>> tries; // the line's record id, the answer
        void lineWritten(data::Session& session, int code) override
        {
            tries.emplace_back(session.rec<data::GLTRANS>().RecordID, code);
        }
    } watch;
    posting.addHistoryLine(41, 7, "1000", "D", "5.00");
    const auto post = [&](std::int32_t recordId) {
        buildLine("1000", "D", "1.00", 3);
        line().RecordID = recordId;
        return PostGLTransLine(*run);
    };
    ASSERT_EQ(post(50), 0);

    // The run outlives this local watch, so nothing may be posted through the run after the test
    // body ends.
    run->ledgerLineWatch = &watch;
    EXPECT_EQ(post(51), 0);
    EXPECT_EQ(post(41), data::ErrorCode::DuplicateKey);
    EXPECT_EQ(post(52), 0);

    EXPECT_EQ(watch.tries, (std::vector<std::pair<std::int32_t, int>>{
                               {51, 0}, {41, data::ErrorCode::DuplicateKey}, {52, 0}}));
}

TEST_F(PostingGeneralLedgerTest, OutOfBalanceCounterAddsDebitsAndSubtractsCredits)
{
    buildLine("1000", "D", "100.005", 3);
    addToOutOfBalance(*run);
    buildLine("2000", "C", "40.00", 3);
    addToOutOfBalance(*run);
    EXPECT_EQ(run->OutOfBalance, dec("60.01"));
}

// A negative difference means credits exceed debits, so the balancing line is a debit; a positive
// one takes a credit. The amount is written without its sign.
TEST_F(PostingGeneralLedgerTest, ANegativeDifferenceBecomesADebitOnTheMissingAccountsAccount)
{
    struct Case {
        const char* outOfBalance;
        const char* creditDebit;
        const char* amount;
    };
    for (const Case& c : {Case{"-12.34", "D", "12.34"}, Case{"5.00", "C", "5.00"}}) {
        PostingCompany company;
        company.setUp();
        auto adjusted = company.newRun();
        ASSERT_EQ(StartRunLog(*adjusted, "Start"), 0);
        data::GLTRANS::Record& last = company.session().rec<data::GLTRANS>();
        last.RecordID = 50;
        last.LineNo = Decimal(4);
        last.JobID = "100";
        last.JournalNo = Decimal(11);
        adjusted->OutOfBalance = dec(c.outOfBalance);

        OutOfBalanceAdjustment(*adjusted);

        const std::vector<data::GLTRANS::Record> lines = company.journalLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].RecordID, 51);
        EXPECT_EQ(lines[0].LineNo, Decimal(5));
        EXPECT_EQ(lines[0].JournalNo, Decimal(11));
        EXPECT_EQ(lines[0].AccountNumber, MissingAccount);
        EXPECT_EQ(lines[0].CreditDebit, c.creditDebit);
        EXPECT_EQ(lines[0].Amount, dec(c.amount));
        EXPECT_EQ(lines[0].Description, "Out of Balance Posting Adjustment");
        EXPECT_EQ(lines[0].FiscalPeriod, Decimal(3));
        EXPECT_EQ(lines[0].FiscalPeriodLabel, "P03");
        EXPECT_EQ(lines[0].TransDate, makeDate(11, 4, 2024));
        EXPECT_EQ(lines[0].SubsidiaryID, "N");
        EXPECT_TRUE(lines[0].JobID.empty());
        const Decimal signedAmount = std::string(c.creditDebit) == "D" ? dec(c.amount) : -dec(c.amount);
        EXPECT_EQ(company.balance(MissingAccount, 3).Balance, signedAmount);
        // The adjustment balances the run; it does not change the running difference itself.
        EXPECT_EQ(adjusted->OutOfBalance, dec(c.outOfBalance));
    }
}

// The adjustment takes id 51, one past the 50 in the buffer, and that id is already used. The
// failure text ends with the previous log line, number and time included, so a known warning is
// logged first.
TEST_F(PostingGeneralLedgerTest, AFailedAdjustmentIsLoggedAndLeavesTheBalancesAlone)
{
    posting.addHistoryLine(51, 7, "1000", "D", "5.00");
    logWarning(*run, "the last logged line");
    line().RecordID = 50;
    run->OutOfBalance = dec("-12.34");

    OutOfBalanceAdjustment(*run);

    EXPECT_EQ(lastLogLine(), "0003 14:07:33  GLTrans Write Error40, 0002 14:07:33  the last logged line");
    for (int period = 1; period <= LastPeriod; ++period)
        EXPECT_EQ(posting.balance(MissingAccount, period).RunningBalance, Decimal(0)) << period;
}

} // namespace
} // namespace corlane::cormisc::testing
