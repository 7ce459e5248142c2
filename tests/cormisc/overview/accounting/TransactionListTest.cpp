// The transaction list: the period's lines with their sides, the sales-only mode, the running
// balance and posting marks, the out-of-balance scan by journal id and number with its messages,
// and the record search.

#include "cormisc/overview/accounting/TransactionList.h"
#include "tests/cormisc/overview/accounting/DrillDownCompany.h"

#include <gtest/gtest.h>

#include <vector>

namespace corlane::cormisc::drilldowntest {

namespace {

// Builds a row in memory, so the marking and message functions can be tested without a stored
// company. All rows share period 3 with label P3, which the messages print as "(3) P3"; the
// running balance and posting mark stay at their defaults.
TransactionListRow listRow(std::int32_t id, const char* journalId, std::int64_t journalNo, const char* debit,
                           const char* credit)
{
    TransactionListRow row;
    row.recordId = id;
    row.fiscalPeriod = 3;
    row.fiscalPeriodLabel = "P3";
    row.journalId = journalId;
    row.journalNo = journalNo;
    row.debit = money(debit);
    row.credit = money(credit);
    return row;
}

} // namespace

// The order of the members matters: rows is constructed from company, so company has to be
// declared first.
class TransactionListTest : public ::testing::Test {
protected:
    data::testing::TestCompany company;
    DrillDownCompany rows{company};
};

TEST_F(TransactionListTest, ListsThePeriodsLinesWithTheirSidesAndSalesOnlyTheSalesAccounts)
{
    rows.addLine({.id = 1, .account = "1000", .side = "D", .amount = "300.00"});
    rows.addLine({.id = 2, .account = "4000", .side = "C", .amount = "300.00"});
    // A side that is neither D nor C still puts the line in the list, but its amount counts as
    // neither debit nor credit.
    rows.addLine({.id = 3, .account = "1000", .side = "X", .amount = "5.00"});
    // Lines without a period fall in period 3. This one is on a sales account but in period 4, so
    // both loads must leave it out.
    rows.addLine({.id = 4, .period = 4, .account = "4000", .side = "C", .amount = "9.00"});
    std::vector<TransactionListRow> list;
    ASSERT_EQ(loadTransactionList(company.session(), 3, false, list), 0);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].debit, money("300.00"));
    EXPECT_TRUE(list[1].debit.isZero());
    EXPECT_EQ(list[1].credit, money("300.00"));
    EXPECT_TRUE(list[2].debit.isZero());
    EXPECT_TRUE(list[2].credit.isZero());

    // The same vector is passed again and ends with one row, so a load replaces the earlier
    // content instead of adding to it.
    ASSERT_EQ(loadTransactionList(company.session(), 3, true, list), 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].recordId, 2);
}

TEST_F(TransactionListTest, TheBalanceRunsDownTheListAndTheLastLineOfEachPostingIsMarked)
{
    // Both journals use number 7, so only the change of journal id separates the two postings.
    std::vector<TransactionListRow> list = {listRow(1, "G/J", 7, "100.00", "0"), listRow(2, "G/J", 7, "0", "100.00"),
                                            listRow(3, "A/P", 7, "40.00", "0"), listRow(4, "A/P", 7, "0", "40.00")};
    // The balance adds debits and subtracts credits from row to row: 100, 0, 40, 0. The mark shows
    // where a posting ends, not that it is out of balance: row 1 closes a balanced posting and
    // gets 1, while the last row, with none after it, keeps 0.
    markTransactionList(list);
    EXPECT_EQ(list[0].runningBalance, money("100.00"));
    EXPECT_TRUE(list[1].runningBalance.isZero());
    EXPECT_EQ(list[2].runningBalance, money("40.00"));
    EXPECT_TRUE(list[3].runningBalance.isZero());
    EXPECT_EQ(list[0].outBalance, 0);
    EXPECT_EQ(list[1].outBalance, 1); // the same number, another journal
    EXPECT_EQ(list[3].outBalance, 0);
}

TEST_F(TransactionListTest, BalancedPostingsAreNotFound)
{
    // Journal number 0 is a posting like any other: 5.00 less 5.00 is zero, as is 1.00 less 1.00
    // for number 8. An empty list gets the same answer.
    const Message message = outOfBalanceMessage(
        {listRow(1, "G/J", 0, "5.00", "0"), listRow(2, "G/J", 0, "0", "5.00"), listRow(3, "G/J", 8, "1.00", "0"),
         listRow(4, "G/J", 8, "0", "1.00")});
    EXPECT_EQ(message.caption, "Not Found");
    EXPECT_EQ(message.text, "No Out of Balance Postings were found.");
    EXPECT_EQ(message.icon, MessageIcon::None);
    EXPECT_EQ(outOfBalanceMessage({}).text, "No Out of Balance Postings were found.");
}

TEST_F(TransactionListTest, TwoJournalsThatShareANumberAreTwoPostings)
{
    // Each journal is out by its own amount; read as one posting they would balance.
    const Message message =
        outOfBalanceMessage({listRow(1, "G/J", 9, "25.00", "0"), listRow(2, "A/P", 9, "0", "25.00")});
    EXPECT_EQ(message.caption, "Out of Balance Postings Found!");
    EXPECT_EQ(message.icon, MessageIcon::Exclamation);
    // The postings keep the order of the list, and a balance is debit less credit, so the A/P
    // credit shows as -25.00. Balances are right-aligned in 15 characters, which keeps the column
    // straight under the tabs.
    EXPECT_EQ(message.text, "The following 2 postings are out of balance:||Fiscal Period\tJournal\t\tRunning Balance"
                            "|(3) P3   \tG/J 9\t          25.00"
                            "|(3) P3   \tA/P 9\t         -25.00");
}

TEST_F(TransactionListTest, OnePostingOutOfBalanceIsNamedWithItsLastLine)
{
    // A difference of one cent is enough: 10.00 less 9.99 leaves 0.01. Number 5 balances and is
    // left out, and a single find switches caption and text to the singular.
    const Message message = outOfBalanceMessage(
        {listRow(1, "G/J", 4, "10.00", "0"), listRow(2, "G/J", 4, "0", "9.99"), listRow(3, "G/J", 5, "1.00", "0"),
         listRow(4, "G/J", 5, "0", "1.00")});
    EXPECT_EQ(message.caption, "Out of Balance Posting Found!");
    EXPECT_EQ(message.text, "The following posting is out of balance:||Fiscal Period\tJournal\t\tRunning Balance"
                            "|(3) P3   \tG/J 4\t           0.01");
}

TEST_F(TransactionListTest, TwentyPostingsAreAllListedTwentyOneAreMoreThanTwenty)
{
    // Tests both sides of the limit: 20 postings are still listed, while 21 give one sentence with
    // no list.
    for (int postings : {20, 21}) {
        std::vector<TransactionListRow> list;
        // A new journal number for each row makes it a posting of its own, out of balance by its
        // single debit of 1.00.
        for (int i = 1; i <= postings; ++i)
            list.push_back(listRow(i, "G/J", i, "1.00", "0"));
        const Message message = outOfBalanceMessage(list);
        if (postings == 20) {
            // Searching backwards from position 0 can match only at the start, so this tests how
            // the text begins.
            EXPECT_EQ(message.text.rfind("The following 20 postings are out of balance:", 0), 0u);
            // Every posting is listed, however long the text grows.
            EXPECT_NE(message.text.find("|(3) P3   \tG/J 20\t"), std::string::npos) << message.text;
        } else {
            EXPECT_EQ(message.text, "More than 20 postings were found which are out of balance.");
            EXPECT_EQ(message.caption, "Out of Balance Postings Found!");
        }
    }
}

TEST_F(TransactionListTest, ARecordOfAnotherPeriodIsNotFoundInThisOne)
{
    // Record 5000 exists in the company but in period 4, so the load for period 3 does not bring
    // it into the list that is searched.
    rows.addLine({.id = 5000, .period = 4});
    rows.addLine({.id = 12});
    std::vector<TransactionListRow> list;
    ASSERT_EQ(loadTransactionList(company.session(), 3, false, list), 0);
    // The result is the position in the list, not the record id: record 12 is the only row, at 0.
    // A miss is an empty optional, which keeps it apart from position 0.
    EXPECT_EQ(findRecordNumber(list, 12), std::optional<std::size_t>(0));
    EXPECT_FALSE(findRecordNumber(list, 5000));
    const Message message = recordNotFoundMessage(5000);
    EXPECT_EQ(message.caption, "Record Not Found");
    EXPECT_EQ(message.icon, MessageIcon::Information);
    EXPECT_EQ(message.text, "Record number 5000 does not exist in this fiscal period.");
}

} // namespace corlane::cormisc::drilldowntest
