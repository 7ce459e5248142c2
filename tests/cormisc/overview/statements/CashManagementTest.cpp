/*
 * Checks the cash management figures in two layers: plain calculations that take amounts and
 * dates, and loading from the tables of a small company. Open amounts are sorted by due date into
 * five columns, and the columns of both sides feed the summary rows. On the table side a job
 * selection, with an optional list of jobs, becomes a filter, and the filter decides which
 * invoices are loaded into the rows and totals of a CashSide. The selection itself is also saved
 * and read back, with its job list tied to it by the limit id.
 */
#include "cormisc/overview/statements/CashManagement.h"

#include "StatementCompany.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/LIMLIST.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using statementtest::money;
using statementtest::StatementCompany;
using statementtest::Today;

// The offset keeps the cases independent of the calendar. The marker -100000 is turned into date 0
// by the test, since an offset alone cannot express a missing date.
struct DueCase {
    const char* name;
    int offset; // days from today; -100000 for no due date
    CashDueColumn column;
};

class CashDueColumnTest : public ::testing::TestWithParam<DueCase> {};

TEST_P(CashDueColumnTest, TheOpenAmountGoesIntoOneColumnByItsDueDate)
{
    const Date due = GetParam().offset == -100000 ? 0 : Today + GetParam().offset;
    EXPECT_EQ(cashDueColumn(due, Today), GetParam().column);
}

// The cases sit on both edges of the columns: days 1 and 7, 8 and 14, 15 and 21, then 22 as the
// first day of the open-ended one. Overdue, today and undated amounts share DueNow.
INSTANTIATE_TEST_SUITE_P(Days, CashDueColumnTest,
                         ::testing::Values(DueCase{"Yesterday", -1, DueNow}, DueCase{"Today", 0, DueNow},
                                           DueCase{"NoDate", -100000, DueNow}, DueCase{"Tomorrow", 1, Due1To7},
                                           DueCase{"InSeven", 7, Due1To7}, DueCase{"InEight", 8, Due8To14},
                                           DueCase{"InFourteen", 14, Due8To14}, DueCase{"InFifteen", 15, Due15To21},
                                           DueCase{"InTwentyOne", 21, Due15To21}, DueCase{"InTwentyTwo", 22, Due22Plus}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Each side takes its own set of amounts and returns the open amount in a single column, with the
// open retention kept apart from the columns.
TEST(CashFiguresTest, OpenAmountsAndOpenRetentionOfEachSide)
{
    const CashDueFigures payable =
        payableDueFigures({money("1000"), money("100"), money("20"), money("300"), money("40")}, Today + 3, Today);
    // 1000 less 100, 20 and 300 leaves 580, and a due date three days ahead puts it into Due1To7.
    EXPECT_EQ(payable.due[Due1To7], money("580.00"));
    EXPECT_EQ(payable.openRetention, money("60.00"));
    const CashDueFigures receivable =
        receivableDueFigures({money("1000"), money("100"), money("300"), money("40"), money("10")}, 0, Today);
    // Due date 0 means no date, so the amount lands in DueNow.
    EXPECT_EQ(receivable.due[DueNow], money("640.00"));
    EXPECT_EQ(receivable.openRetention, money("50.00"));
}

TEST(CashFiguresTest, TheSummaryTotalsItsFiveTimeFramesWithoutRetention)
{
    CashDueFigures in;
    CashDueFigures out;
    // Incoming gets 100 to 500 and outgoing 10 to 50, a different amount in each column, so a
    // swapped or skipped column would show.
    for (int column = 0; column < 5; ++column) {
        in.due[static_cast<std::size_t>(column)] = Decimal(100 * (column + 1));
        out.due[static_cast<std::size_t>(column)] = Decimal(10 * (column + 1));
    }
    // Large enough to be obvious if retention slipped into the total of 1500.
    in.openRetention = Decimal(9999);
    const std::vector<CashSummaryRow> rows = cashSummary(in, out, makeDate(7, 15, 2024));
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].timeFrame, "Due Today (07/15/24)");
    // The ranges follow the column edges: 07/16 to 07/22 is 1 to 7 days after 07/15, and 08/05 is
    // day 21, after which the last column begins.
    EXPECT_EQ(rows[1].timeFrame, "Coming Due This Week (07/16/24 - 07/22/24)");
    EXPECT_EQ(rows[4].timeFrame, "Coming Due Thereafter (After 08/05/24)");
    // The sixth row is the total: 100 + 200 + 300 + 400 + 500 = 1500 in and 10 + 20 + 30 + 40 + 50
    // = 150 out.
    EXPECT_EQ(rows[5].incoming, Decimal(1500));
    EXPECT_EQ(rows[5].outgoing, Decimal(150));
    EXPECT_EQ(rows[5].difference, Decimal(1350));
    EXPECT_EQ(cashRecordCountText(0), "0 Records");
    EXPECT_EQ(cashRecordCountText(1), "1 Record");
}

// The test framework builds a new fixture for each test, so invoices added by one test are not
// seen by another.
class CashCompanyTest : public ::testing::Test {
protected:
    void addReceivable(std::uint32_t id, const char* job, const char* status = "O")
    {
        data::ARINV::Record row{};
        row.InvoiceID = id;
        row.JobID = job;
        row.PayStatusFlag = status;
        row.Amount = money("100");
        row.DueDate = Today + 8;
        statementtest::insertStatementRow<data::ARINV>(company.session(), row);
    }

    void addPayable(std::uint32_t id, const char* job, const char* status = "O")
    {
        // No due date is set, so it stays zero and the payable counts as due now. Receivables get
        // one eight days ahead.
        data::APINV::Record row{};
        row.InvoiceID = id;
        row.JobID = job;
        row.PayStatusFlag = status;
        row.ApprovedAmount = money("40");
        statementtest::insertStatementRow<data::APINV>(company.session(), row);
    }

    // Returns the ids in the order they were loaded. The tests compare against rising ids, so they
    // check that order as well as the choice of rows.
    std::vector<std::uint32_t> receivables(const CashSelection& selection, const std::vector<std::string>& jobs)
    {
        CashSide side;
        EXPECT_EQ(loadCashReceivables(company.session(), receivablesFilter(selection, jobs), side), 0);
        std::vector<std::uint32_t> ids;
        for (const CashInvoiceRow& row : side.rows)
            ids.push_back(row.invoiceId);
        return ids;
    }

    StatementCompany company;
};

// The second value of the selection is the job mode: 0 takes all jobs, 1 the range From to To, and
// 2 the jobs in the list. Receivable 5 has status P and appears in none of the results.
TEST_F(CashCompanyTest, TheJobSelectionNarrowsBothSides)
{
    addReceivable(1, "2701");
    addReceivable(2, "2702");
    addReceivable(3, "");
    addReceivable(4, "2703");
    addReceivable(5, "2701", "P");
    addReceivable(6, "'; DROP");
    EXPECT_EQ(receivables({0, 0, "", ""}, {}), (std::vector<std::uint32_t>{1, 2, 3, 4, 6})) << "all open";
    EXPECT_EQ(receivables({0, 1, "2702", "2702"}, {}), (std::vector<std::uint32_t>{2}));
    // Invoice 6 is included because an apostrophe sorts before the digits, which puts its job id
    // between blank and 2702.
    EXPECT_EQ(receivables({0, 1, "", "2702"}, {}), (std::vector<std::uint32_t>{1, 2, 3, 6}))
        << "a blank From takes the invoices without a job";
    // A blank To sets no upper bound. Taken as a value it would leave only invoice 3, the one
    // without a job.
    EXPECT_EQ(receivables({0, 1, "", ""}, {}), (std::vector<std::uint32_t>{1, 2, 3, 4, 6}));
    EXPECT_EQ(receivables({0, 2, "", ""}, {}), (std::vector<std::uint32_t>{1, 2, 3, 4, 6})) << "an empty list";
    std::vector<std::string> many;
    // These 22 jobs match no invoice, so a result can only come from the entry added after them.
    for (int job = 0; job < 22; ++job)
        many.push_back("J" + std::to_string(job));
    many.push_back("2703");
    EXPECT_EQ(receivables({0, 2, "", ""}, many), (std::vector<std::uint32_t>{4})) << "the 23rd job of the list";
    EXPECT_EQ(receivables({0, 2, "", ""}, {"'; DROP"}), (std::vector<std::uint32_t>{6})) << "a job id is a value";

    addPayable(1, "2701");
    addPayable(2, "2702", "R");
    addPayable(3, "2702", "P");
    CashSide payables;
    // Payable 1 is of another job and payable 3 has status P. Status R still counts as open, which
    // leaves payable 2.
    ASSERT_EQ(loadCashPayables(company.session(), payablesFilter({0, 1, "2702", "2702"}, {}), payables), 0);
    ASSERT_EQ(payables.rows.size(), 1u);
    EXPECT_EQ(payables.rows[0].invoiceId, 2u);
    EXPECT_EQ(payables.totals.due[DueNow], money("40")) << "no due date is due now";
}

TEST_F(CashCompanyTest, TheSelectionIsKeptInOneSettingsRowWithItsJobList)
{
    CashSelection first;
    ASSERT_EQ(readCashSelection(company.session(), first), 0);
    // Nothing was saved before this read, yet it already supplies a row id, which the job list
    // below needs as its key.
    EXPECT_NE(first.limitId, 0u);
    EXPECT_EQ(first.selectedJobs, 0);
    first.selectedJobs = 1;
    first.jobFrom = "2701";
    first.jobTo = "2705";
    ASSERT_EQ(saveCashSelection(company.session(), first), 0);
    // The job row is tied to the selection by LimitID, with LimitFile and LimitType telling what
    // kind of list it belongs to.
    data::LIMLIST::Record job{};
    job.RECORDID = 1;
    job.LimitFile = "JCLimits";
    job.LimitID = first.limitId;
    job.LimitType = "JobID";
    job.StringValue = "2702";
    statementtest::insertStatementRow<data::LIMLIST>(company.session(), job);

    // A new object, so the values checked can only have come from the table.
    CashSelection again;
    ASSERT_EQ(readCashSelection(company.session(), again), 0);
    EXPECT_EQ(again.limitId, first.limitId) << "the same row, not a second one";
    EXPECT_EQ(again.selectedJobs, 1);
    EXPECT_EQ(again.jobFrom, "2701");
    EXPECT_EQ(again.jobTo, "2705");
    std::vector<std::string> jobs;
    // The list is read by its limit id alone; the stored mode is 1, a range, and the list is
    // returned all the same.
    ASSERT_EQ(readCashJobList(company.session(), again.limitId, jobs), 0);
    EXPECT_EQ(jobs, std::vector<std::string>{"2702"});
}

} // namespace
} // namespace corlane::cormisc
