// The journal of the job close and re-open posting: the journal of closing the finished job with
// the run's journal number, and a re-open that cancels the close. The lines of other jobs
// (negative amounts, nothing billed or no cost, departments, a cost type outside the six,
// amounts beyond eleven digits, a period without a label) are kept as posting cases under
// tests/fixtures/postings/jobclose/.

#include "JobCloseCompany.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

constexpr const char* JobCloseCompleted = "Job Close posting process is completed.";
constexpr const char* JobReopenCompleted = "Job Re-Open posting process is completed.";

// One expected journal line, held as plain text. The amount goes through dec() before it is
// compared, so amounts are matched as decimals and not by their spelling.
struct ExpectedJobLine {
    const char* account;
    const char* side;
    const char* amount;
    const char* description;
};

// The journal of closing job 2603: its billings, its cost rows in key order (the row without cost
// writes nothing), the six cost types, the closed billings.
const std::vector<ExpectedJobLine> finishedJobClose = {
    {"4000", "D", "118500.00", "CLOSE (2603) - Oakwood Library Parking Lot"},
    {"1410", "C", "24310.50", "CLOSE (2603) - Site labor"},
    {"1410", "C", "8115.00", "CLOSE (2603) - Paving crew"},
    {"1420", "C", "31250.75", "CLOSE (2603) - Asphalt"},
    {"1430", "C", "6400.00", "CLOSE (2603) - Striping subcontract"},
    {"1440", "C", "9870.00", "CLOSE (2603) - Paver and roller"},
    {"1450", "C", "1215.25", "CLOSE (2603) - Permits"},
    {"1460", "C", "3640.00", "CLOSE (2603) - Labor burden"},
    {"5400", "D", "32425.50", "CLOSE (2603) - Labor"},
    {"5500", "D", "31250.75", "CLOSE (2603) - Material"},
    {"5600", "D", "6400.00", "CLOSE (2603) - Subcontract"},
    {"5700", "D", "9870.00", "CLOSE (2603) - Equipment"},
    {"5800", "D", "1215.25", "CLOSE (2603) - General"},
    {"5900", "D", "3640.00", "CLOSE (2603) - Burden"},
    {"4100", "C", "118500.00", "CLOSE - Job Billings"},
};

// Compares line by line, so the order of the journal is part of the expectation. A wrong count
// ends this helper only; the calling test goes on, and must not rely on the sizes being equal
// afterwards.
void expectJobLines(const std::vector<data::GLTRANS::Record>& lines, const std::vector<ExpectedJobLine>& expected)
{
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Names the line in a failure message, counted from 1 as LineNo is.
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + expected[i].description);
        EXPECT_EQ(lines[i].AccountNumber.str(), expected[i].account);
        EXPECT_EQ(lines[i].CreditDebit.str(), expected[i].side);
        EXPECT_EQ(lines[i].Amount, dec(expected[i].amount));
        EXPECT_EQ(lines[i].Description.str(), expected[i].description);
    }
}

// Picks the lines of one journal number and keeps their order, so that two runs in the same table
// can be compared index by index. An unknown number gives an empty list.
std::vector<data::GLTRANS::Record> jobLinesOfJournal(JobCloseCompany& posting, int journalNo)
{
    std::vector<data::GLTRANS::Record> found;
    for (const data::GLTRANS::Record& line : posting.journalLines())
        if (line.JournalNo == Decimal(journalNo))
            found.push_back(line);
    return found;
}

// Each test gets a new company, so journal numbers start again at 11 and record ids at 1.
class JobClosePostingLinesTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(posting.port().remaining(), 0u) << "questions the run did not ask"; }

    JobCloseCompany posting;
};

TEST_F(JobClosePostingLinesTest, ClosingAJobMovesItsBillingsAndEachCostTypeToTheClosedJobAccounts)
{
    posting.tag(FinishedJobId);
    // Closing reads the cost rows but must not change them; this copy is compared after the run.
    const std::vector<std::string> costRows = posting.rows(data::JCCOST::def());
    posting.port().expect(JobCloseCompleted, "Finish");

    posting.postJobs();

    const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
    expectJobLines(lines, finishedJobClose);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].RecordID, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(lines[i].LineNo, Decimal(static_cast<int>(i + 1)));
        EXPECT_EQ(lines[i].JournalNo, Decimal(11));
        EXPECT_EQ(lines[i].JournalID.str(), "J/C");
        EXPECT_EQ(lines[i].FiscalPeriod, Decimal(3));
        EXPECT_EQ(lines[i].FiscalPeriodLabel.str(), "P03");
        EXPECT_EQ(lines[i].TransDate, makeDate(11, 4, 2024));
        // The posting date is a day later than the transaction date, so a mix-up of the two fields
        // would show.
        EXPECT_EQ(lines[i].PostingDate, makeDate(11, 5, 2024));
        EXPECT_EQ(lines[i].Posted, 1);
        EXPECT_EQ(lines[i].JobID.str(), FinishedJob);
        EXPECT_EQ(lines[i].SubsidiaryID.str(), "J");
        EXPECT_EQ(lines[i].ClearedStatus.str(), "N");
        EXPECT_EQ(lines[i].UserID.str(), "ABC");
    }
    EXPECT_EQ(posting.job(FinishedJob).Closed, 1);
    EXPECT_EQ(posting.rows(data::JCCOST::def()), costRows);
    // The run's number has to agree in each place that keeps it: the last number given out, the
    // journal list of the run and LATESTJOURNALNO.
    EXPECT_EQ(posting.lastJournalNo(), 11u);
    EXPECT_EQ(posting.run->JournalList.str(), "11");
    EXPECT_EQ(posting.globals().LATESTJOURNALNO, 11);
    EXPECT_EQ(posting.globals().POSTTYPE, PostType::Committed);
    // Debits raise a balance and credits lower it. The debit that clears the job's billings leaves
    // 4000 at 118,500.00, and the matching credit leaves 4100 at -118,500.00.
    EXPECT_EQ(posting.balance(JobIncomeControl, 3).Balance, dec("118500.00"));
    EXPECT_EQ(posting.balance(ClosedJobIncome, 3).Balance, dec("-118500.00"));
    // Both labor rows are credited to 1410: 24,310.50 + 8,115.00 = 32,425.50.
    EXPECT_EQ(posting.balance("1410", 3).Balance, dec("-32425.50"));
    // The lines are posted in period 3, and the running balance has to carry them forward to
    // period 12.
    EXPECT_EQ(posting.balance("5400", 12).RunningBalance, dec("32425.50"));
    EXPECT_EQ(posting.runLog().size(), 2u); // the header and the closing line
}

TEST_F(JobClosePostingLinesTest, AReopenPostsTheSameLinesOnTheOtherSidesAndCancelsTheClose)
{
    posting.tag(FinishedJobId);
    // Taken before the close, not between the runs, because the two postings together must leave
    // the balances as they were at the start.
    const std::vector<std::string> balances = posting.rows(data::GLBAL::def());
    posting.port().expect(JobCloseCompleted, "Finish").expect(JobReopenCompleted, "Finish");

    posting.postJobs(PostType::JobClose);
    posting.postJobs(PostType::JobReopen);

    // The close takes journal 11 and the re-open 12, which is how the two sets of lines are told
    // apart.
    const std::vector<data::GLTRANS::Record> closing = jobLinesOfJournal(posting, 11);
    const std::vector<data::GLTRANS::Record> reopening = jobLinesOfJournal(posting, 12);
    // Both counts are fatal checks, since the loop uses one index for both lists.
    ASSERT_EQ(closing.size(), finishedJobClose.size());
    ASSERT_EQ(reopening.size(), closing.size());
    for (std::size_t i = 0; i < closing.size(); ++i) {
        SCOPED_TRACE(closing[i].Description.str());
        EXPECT_EQ(reopening[i].AccountNumber, closing[i].AccountNumber);
        EXPECT_EQ(reopening[i].Amount, closing[i].Amount);
        // A debit of the close comes back as a credit and a credit as a debit, with account and
        // amount unchanged.
        EXPECT_NE(reopening[i].CreditDebit, closing[i].CreditDebit);
        std::string description = closing[i].Description.str();
        // "CLOSE" is five characters long, so only that word is exchanged: "CLOSE (2603) - Labor"
        // becomes "ReOPEN (2603) - Labor", and the last line becomes "ReOPEN - Job Billings".
        description.replace(0, 5, "ReOPEN");
        EXPECT_EQ(reopening[i].Description.str(), description);
    }
    EXPECT_EQ(posting.rows(data::GLBAL::def()), balances);
    EXPECT_EQ(posting.job(FinishedJob).Closed, 0);
    EXPECT_EQ(posting.globals().LATESTJOURNALNO, 12);
    // The title must begin at position 6, after exactly six leading characters; a missing title
    // would give npos and fail as well.
    EXPECT_EQ(posting.runLog().front().find("Start Job Re-Open Posting"), 6u);
}

} // namespace
} // namespace corlane::cormisc::testing
