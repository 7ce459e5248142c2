// The journal of the job close and re-open posting: the billings line, a cost line per cost row
// with cost, a line per cost type on the closed-job accounts and the closed billings line, each
// on its side; the fields of each kind of line; negative amounts; a re-open that cancels the
// close; the department split of the billings and of the closed-job accounts; a cost type
// outside the six and its adjustment line; amounts beyond eleven digits.

#include "JobCloseCompany.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// A run ends by showing one of these texts. The tests script the text they expect before calling
// postJobs, so a run that ends with another outcome fails on its message as well as on its lines.
constexpr const char* JobCloseCompleted = "Job Close posting process is completed.";
constexpr const char* JobReopenCompleted = "Job Re-Open posting process is completed.";
// Expected where the run logs an error but still keeps its posting; those tests then script a
// second question about a backup.
constexpr const char* JobCloseWithErrors = "Job Close posting process is completed with ERROR(S).";

// One expected ledger line. The amount is written without a sign, because the side (D or C)
// carries it, and as text, so that dec() turns it into an exact decimal.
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

// Compares by position, so the order of the lines is part of what is expected, not just their
// content.
void expectJobLines(const std::vector<data::GLTRANS::Record>& lines, const std::vector<ExpectedJobLine>& expected)
{
    // A wrong count stops here, before the loop can index past the shorter list. The assertion
    // returns from this helper alone; the calling test goes on.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Numbered from 1, as the ledger's own LineNo is, so a failure can be matched to the
        // journal directly.
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + expected[i].description);
        EXPECT_EQ(lines[i].AccountNumber.str(), expected[i].account);
        EXPECT_EQ(lines[i].CreditDebit.str(), expected[i].side);
        EXPECT_EQ(lines[i].Amount, dec(expected[i].amount));
        EXPECT_EQ(lines[i].Description.str(), expected[i].description);
    }
}

// Needed once two runs have written to the same ledger: it copies out one journal's lines and
// keeps their order, so two journals can be compared index by index.
std::vector<data::GLTRANS::Record> jobLinesOfJournal(JobCloseCompany& posting, int journalNo)
{
    std::vector<data::GLTRANS::Record> found;
    for (const data::GLTRANS::Record& line : posting.journalLines())
        if (line.JournalNo == Decimal(journalNo))
            found.push_back(line);
    return found;
}

// GoogleTest builds a new fixture for each test, so a test starts from an untouched company and
// its first run takes journal number 11.
class JobClosePostingLinesTest : public ::testing::Test {
protected:
    // A scripted answer left over means the run stopped before its closing message, or skipped a
    // question, even if its lines look right.
    void TearDown() override { EXPECT_EQ(posting.port().remaining(), 0u) << "questions the run did not ask"; }

    JobCloseCompany posting;
};

// Follows one close through the places it writes to: the ledger lines, the job's Closed flag, the
// journal number, the globals, the account balances and the run log.
TEST_F(JobClosePostingLinesTest, ClosingAJobMovesItsBillingsAndEachCostTypeToTheClosedJobAccounts)
{
    posting.tag(FinishedJobId);
    // Taken before the run to show later that a close reads the job cost rows but leaves them
    // unchanged.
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
        // The two dates differ by a day on purpose of the check: a run that swapped them would
        // fail here.
        EXPECT_EQ(lines[i].TransDate, makeDate(11, 4, 2024));
        EXPECT_EQ(lines[i].PostingDate, makeDate(11, 5, 2024));
        EXPECT_EQ(lines[i].Posted, 1);
        EXPECT_EQ(lines[i].JobID.str(), FinishedJob);
        EXPECT_EQ(lines[i].SubsidiaryID.str(), "J");
        EXPECT_EQ(lines[i].ClearedStatus.str(), "N");
        EXPECT_EQ(lines[i].UserID.str(), "ABC");
    }
    EXPECT_EQ(posting.job(FinishedJob).Closed, 1);
    EXPECT_EQ(posting.rows(data::JCCOST::def()), costRows);
    EXPECT_EQ(posting.lastJournalNo(), 11u);
    EXPECT_EQ(posting.run->JournalList.str(), "11");
    EXPECT_EQ(posting.globals().LATESTJOURNALNO, 11);
    EXPECT_EQ(posting.globals().POSTTYPE, PostType::Committed);
    // Debits raise a balance and credits lower it, so the same 118500.00 stands positive on the
    // income control account and negative on the closed-job account.
    EXPECT_EQ(posting.balance(JobIncomeControl, 3).Balance, dec("118500.00"));
    EXPECT_EQ(posting.balance(ClosedJobIncome, 3).Balance, dec("-118500.00"));
    // Two labor lines meet in one balance: 24310.50 + 8115.00 = 32425.50, credited and therefore
    // negative. The 5400 line debits the same sum.
    EXPECT_EQ(posting.balance("1410", 3).Balance, dec("-32425.50"));
    // The posting is in period 3, so reading period 12 shows that the running balance is carried
    // forward through the later periods.
    EXPECT_EQ(posting.balance("5400", 12).RunningBalance, dec("32425.50"));
    EXPECT_EQ(posting.runLog().size(), 2u); // the header and the closing line
}

// The kinds of line differ in their job cost fields: the billings line names the job and a cost
// code of zeros, a cost line names its cost row, and the closed-job lines leave these fields
// blank.
TEST_F(JobClosePostingLinesTest, EachKindOfLineCarriesItsJobCostFields)
{
    posting.tag(FinishedJobId);
    posting.port().expect(JobCloseCompleted, "Finish");

    posting.postJobs();

    const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
    // The fixed indexes below, up to 14, depend on this count.
    ASSERT_EQ(lines.size(), finishedJobClose.size());
    const data::GLTRANS::Record& billings = lines[0];
    EXPECT_EQ(billings.SubsidiaryCode.str(), FinishedJob);
    EXPECT_EQ(billings.CostCode.str(), "0000000000");
    EXPECT_TRUE(billings.CodeTypeGroup.empty());
    EXPECT_EQ(billings.SubsidiaryQuantity, Decimal(0));

    const data::GLTRANS::Record& cost = lines[1];
    // The expected key comes from the helper that builds a cost row's ID out of job, cost code and
    // cost type, so the ledger line can be traced back to that row.
    EXPECT_EQ(cost.SubsidiaryCode.str(), String<24>(jobCostRecordId(FinishedJob, "01-100", "L", "")).str());
    EXPECT_EQ(cost.CostCode.str(), "01-100");
    EXPECT_EQ(cost.CostType.str(), "L");
    // The group is the cost code followed directly by the type: "01-100" and "L" give "01-100L".
    EXPECT_EQ(cost.CodeTypeGroup.str(), "01-100L");
    EXPECT_EQ(cost.SubsidiaryQuantity, dec("812.5"));

    // Index 8 is the labor line, the first after the billings line and seven cost lines; index 14
    // is the closed billings line at the end.
    for (const data::GLTRANS::Record* closing : {&lines[8], &lines[14]}) {
        EXPECT_TRUE(closing->SubsidiaryCode.empty());
        EXPECT_TRUE(closing->CostCode.empty());
        EXPECT_TRUE(closing->CostType.empty());
        EXPECT_EQ(closing->SubsidiaryQuantity, Decimal(0));
    }
}

// Closes and re-opens the same job in two runs, then pairs the journals line by line: account and
// amount must agree, the side must differ.
TEST_F(JobClosePostingLinesTest, AReopenPostsTheSameLinesOnTheOtherSidesAndCancelsTheClose)
{
    posting.tag(FinishedJobId);
    // Taken before the close, so that the comparison at the end covers both runs together.
    const std::vector<std::string> balances = posting.rows(data::GLBAL::def());
    // The answers are scripted in the order of the runs; the close must finish before the re-open
    // can ask for its own.
    posting.port().expect(JobCloseCompleted, "Finish").expect(JobReopenCompleted, "Finish");

    posting.postJobs(PostType::JobClose);
    posting.postJobs(PostType::JobReopen);

    const std::vector<data::GLTRANS::Record> closing = jobLinesOfJournal(posting, 11);
    const std::vector<data::GLTRANS::Record> reopening = jobLinesOfJournal(posting, 12);
    ASSERT_EQ(closing.size(), finishedJobClose.size());
    ASSERT_EQ(reopening.size(), closing.size());
    for (std::size_t i = 0; i < closing.size(); ++i) {
        SCOPED_TRACE(closing[i].Description.str());
        EXPECT_EQ(reopening[i].AccountNumber, closing[i].AccountNumber);
        EXPECT_EQ(reopening[i].Amount, closing[i].Amount);
        EXPECT_NE(reopening[i].CreditDebit, closing[i].CreditDebit);
        std::string description = closing[i].Description.str();
        // Swaps the five letters of "CLOSE" at the start and keeps the rest: "CLOSE (2603) -
        // Labor" becomes "ReOPEN (2603) - Labor".
        description.replace(0, 5, "ReOPEN");
        EXPECT_EQ(reopening[i].Description.str(), description);
    }
    // Compares whole balance rows, so the two runs must cancel to the cent in all periods and may
    // not leave a new row behind.
    EXPECT_EQ(posting.rows(data::GLBAL::def()), balances);
    EXPECT_EQ(posting.job(FinishedJob).Closed, 0);
    EXPECT_EQ(posting.globals().LATESTJOURNALNO, 12);
    // The first line of the log is the re-open's header, so the second run has begun its log
    // afresh. The text starts after six leading characters.
    EXPECT_EQ(posting.runLog().front().find("Start Job Re-Open Posting"), 6u);
}

// A negative amount changes side rather than sign: billings of -500.00 would normally be a debit
// on 4000 and become a credit of 500.00 there, with the closed billings line turned round to
// match.
TEST_F(JobClosePostingLinesTest, NegativeBillingsAndCostPostTheirAbsoluteValueOnTheOtherSide)
{
    posting.addClosableJob(4, "2610", "Credit job", "-500.00");
    posting.addCost("2610", "01-100", "L", "Credited labor", "-200.00", "-8");
    posting.tag(4);
    posting.port().expect(JobCloseCompleted, "Finish");

    posting.postJobs();

    expectJobLines(posting.journalLines(), {
                                               {"4000", "C", "500.00", "CLOSE (2610) - Credit job"},
                                               {"1410", "D", "200.00", "CLOSE (2610) - Credited labor"},
                                               {"5400", "C", "200.00", "CLOSE (2610) - Labor"},
                                               {"4100", "D", "500.00", "CLOSE - Job Billings"},
                                           });
    // The quantity loses its sign with the amount: cost -200.00 with quantity -8 is posted as a
    // debit of 200.00 with quantity 8.
    EXPECT_EQ(posting.journalLines()[1].SubsidiaryQuantity, dec("8"));
}

// Billings of 0.00 give neither a billings line nor a closed billings line, yet the job's income
// account is still looked up, and 4999 does not exist.
TEST_F(JobClosePostingLinesTest, AJobWithNothingBilledWritesNoBillingsLineButItsIncomeAccountIsChecked)
{
    // Set before the run because the unknown account makes it end with an error, and the posting
    // is expected to be kept all the same.
    posting.setFinishRight(MayFinishWithErrors);
    posting.addClosableJob(4, "2611", "Unbilled job", "0.00", "", "4999");
    posting.addCost("2611", "02-100", "M", "Gravel", "75.00", "3");
    posting.tag(4);
    // Two answers in the order they are asked: first to finish in spite of the error, then the
    // backup question.
    posting.port().expect(JobCloseWithErrors, "Finish").expect("Did you backup prior to this posting?", "Yes");

    posting.postJobs();

    expectJobLines(posting.journalLines(), {
                                               {"1420", "C", "75.00", "CLOSE (2611) - Gravel"},
                                               {"5500", "D", "75.00", "CLOSE (2611) - Material"},
                                           });
    // The lookup is reported once and names the substitute 9999, although no line is posted to
    // that account.
    EXPECT_EQ(posting.logged("Error35 - JCH:IncomeControl, 4999 not in GLMaster; Used: 9999. JCH:JobID=2611").size(),
              1u);
}

// A cost row of 0.00 writes no line and adds nothing to its cost type, so 1410 and 5400 do not
// appear; the job is closed on its billings alone.
TEST_F(JobClosePostingLinesTest, AJobWhoseCostRowsHaveNoCostWritesOnlyItsBillingsAndIsClosed)
{
    posting.addClosableJob(4, "2612", "Design only", "900.00");
    posting.addCost("2612", "01-100", "L", "Not started", "0.00", "0");
    posting.tag(4);
    posting.port().expect(JobCloseCompleted, "Finish");

    posting.postJobs();

    expectJobLines(posting.journalLines(), {
                                               {"4000", "D", "900.00", "CLOSE (2612) - Design only"},
                                               {"4100", "C", "900.00", "CLOSE - Job Billings"},
                                           });
    EXPECT_EQ(posting.job("2612").Closed, 1);
}

// With departments on, closed-job totals are gathered per department over the whole run, while the
// billings lines on 4000 stay one per job.
TEST_F(JobClosePostingLinesTest, BillingsSplitByDepartmentGiveOneLinePerDepartmentAndTheLastJobsId)
{
    posting.useDepartments();
    // The department's number takes the place of the account's last digit: 4100 becomes 4107 or
    // 4109, and 5400 becomes 5407. These accounts must exist before the run for it to finish
    // without errors.
    for (const char* account : {"4107", "4109", "5407"})
        posting.addAccountWithBalances(account);
    // Department 7 has two jobs with others between them, so its total must be gathered across the
    // run: 1000.00 + 500.00 = 1500.00 on 4107. The job without a department stays on 4100.
    posting.addClosableJob(4, "2620", "Dept 7 east", "1000.00", "7");
    posting.addCost("2620", "01-100", "L", "Crew", "400.00", "10");
    posting.addClosableJob(5, "2621", "No department", "250.00");
    posting.addClosableJob(6, "2622", "Dept 9", "300.00", "9");
    posting.addClosableJob(7, "2623", "Dept 7 west", "500.00", "7");
    posting.tag(4);
    posting.tag(5);
    posting.tag(6);
    posting.tag(7);
    posting.port().expect(JobCloseCompleted, "Finish");

    posting.postJobs();

    const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
    expectJobLines(lines, {
                              {"4000", "D", "1000.00", "CLOSE (2620) - Dept 7 east"},
                              {"1410", "C", "400.00", "CLOSE (2620) - Crew"},
                              {"5407", "D", "400.00", "CLOSE (2620) - Labor"},
                              {"4000", "D", "250.00", "CLOSE (2621) - No department"},
                              {"4000", "D", "300.00", "CLOSE (2622) - Dept 9"},
                              {"4000", "D", "500.00", "CLOSE (2623) - Dept 7 west"},
                              {"4100", "C", "250.00", "CLOSE - Job Billings"},
                              {"4107", "C", "1500.00", "CLOSE - Job Billings, Dept.7"},
                              {"4109", "C", "300.00", "CLOSE - Job Billings, Dept.9"},
                          });
    // The three billings totals are written after the last job, so they carry its ID, 2623, even
    // where none of the amount came from it.
    for (std::size_t i = 6; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].JobID.str(), "2623");
}

// Type X is credited on 1410 like a known cost, but no closed-job account takes its debit. The
// journal is then 100.00 short, and the adjustment line supplies that amount on the missing
// accounts account.
TEST_F(JobClosePostingLinesTest, ACostTypeOutsideTheSixIsBalancedOnTheMissingAccountsAccount)
{
    posting.setFinishRight(MayFinishWithErrors);
    posting.addClosableJob(4, "2630", "Odd cost type", "0.00");
    posting.addCost("2630", "01-100", "X", "Unknown type", "100.00", "1");
    posting.tag(4);
    posting.port().expect(JobCloseWithErrors, "Finish").expect("Did you backup prior to this posting?", "Yes");

    posting.postJobs();

    const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
    expectJobLines(lines, {
                              {"1410", "C", "100.00", "CLOSE (2630) - Unknown type"},
                              {MissingAccount, "D", "100.00", "Out of Balance Posting Adjustment"},
                          });
    // The adjustment must stand in the same journal as the lines it balances, or journal 11 would
    // remain uneven.
    EXPECT_EQ(lines[1].JournalID.str(), "J/C");
    EXPECT_EQ(lines[1].JournalNo, Decimal(11));
    // The search text stops before the figure, so this checks that the imbalance was reported
    // once, not how its amount is written.
    EXPECT_EQ(posting.logged("ERROR: Job Closing, Out of Balance Posting! Running Balance = ").size(), 1u);
}

// Both costs have twelve digits with their cents and the total has thirteen: 1234567890.12 +
// 9000000000.00 = 10234567890.12. A narrower total would lose its leading digit or its cents.
TEST_F(JobClosePostingLinesTest, CostBeyondElevenDigitsIsTotalledWithoutLoss)
{
    posting.addClosableJob(4, "2640", "Large job", "0.00");
    posting.addCost("2640", "01-100", "L", "Crews", "1234567890.12", "1");
    posting.addCost("2640", "01-200", "L", "More crews", "9000000000.00", "1");
    posting.tag(4);
    posting.port().expect(JobCloseCompleted, "Finish");

    posting.postJobs();

    expectJobLines(posting.journalLines(), {
                                               {"1410", "C", "1234567890.12", "CLOSE (2640) - Crews"},
                                               {"1410", "C", "9000000000.00", "CLOSE (2640) - More crews"},
                                               {"5400", "D", "10234567890.12", "CLOSE (2640) - Labor"},
                                           });
}

// A period with a label puts it on the lines, as "P03" does elsewhere; here the label is blanked
// first, and the number takes its place.
TEST_F(JobClosePostingLinesTest, ABlankPeriodLabelBecomesThePeriodNumber)
{
    data::Table<data::GLFISCAL>& periods = posting.session().access<data::GLFISCAL>();
    periods.rec().FiscalPeriod = 3;
    // The update below rewrites the row fetched here, so the test stops if period 3 is not found.
    // Both calls answer 0 on success.
    ASSERT_EQ(periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp), 0);
    periods.rec().Label = "";
    ASSERT_EQ(periods.tryUpdate(), 0);
    posting.addClosableJob(4, "2650", "Small job", "10.00");
    posting.tag(4);
    posting.port().expect(JobCloseCompleted, "Finish");

    posting.postJobs();

    // The period number is set to the right in five characters: four blanks and the 3.
    for (const data::GLTRANS::Record& line : posting.journalLines())
        EXPECT_EQ(line.FiscalPeriodLabel.str(), "    3");
}

} // namespace
} // namespace corlane::cormisc::testing
