/*
 * Builds a flat financial statement from a small chart of accounts and checks its rows, totals,
 * headings, schedules and clean-up of member rows. The fixture stores the accounts, balances and
 * lines in SetUp; a test may add further lines and then calls build, which runs
 * BuildFinancialStatement on statement 1. The result holds separate rows for the balance sheet,
 * the income statement and the subsidiary schedules. Lines must be stored before build is called,
 * since the rows are made from what the tables hold at that moment.
 */
#include "cormisc/overview/statements/FlatStatement.h"

#include "StatementCompany.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using statementtest::money;
using statementtest::Period;
using statementtest::StatementCompany;

// Returns a reference into the given vector, so the statement must outlive its use. The first row
// with the description wins. A missing row throws, which fails the test with the name looked for.
const FlatStatementRow& rowNamed(const std::vector<FlatStatementRow>& rows, const std::string& description)
{
    for (const FlatStatementRow& row : rows)
        if (row.description == description)
            return row;
    throw std::runtime_error("no row " + description);
}

class FlatStatementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Longer than a row's description can hold, so that the heading has to be cut.
        company.company.globals.COMPANYNAME = "Darnmoor Demonstration Builders Incorporated";
        // Credit balances are negative. The account number doubles as the description, and one
        // amount serves for both balance arguments.
        for (const auto& [account, running] : {std::pair{"1000", "100.00"}, {"2000", "-40.00"}, {"4000", "-100.00"},
                                               {"5000", "60.00"}, {"6000", "30.00"}, {"6100", "20.00"}}) {
            company.addAccount(account, account);
            company.addBalance(account, running, running, Period);
        }
        company.addLine({.id = 1, .type = "H", .description = "[Company] [Heading]", .headingType = "C"});
        company.addLine({.id = 2, .type = "S", .description = "Cash", .creditDebit = "D"});
        company.addAccountMember(2, "1000");
        company.addLine({.id = 3, .type = "S", .description = "Payables", .creditDebit = "C"});
        company.addAccountMember(3, "2000");
        company.addLine({.id = 4, .type = "T", .description = "Balance total", .creditDebit = "D"});
        company.addLineMember(4, 2);
        company.addLineMember(4, 3);
        // statementStart marks the first line of the income statement; the lines before it go to
        // the balance sheet.
        company.addLine({.id = 5, .type = "M", .description = "Revenue", .creditDebit = "C", .statementStart = 1});
        company.addAccountMember(5, "4000");
        company.addLine({.id = 6, .type = "M", .description = "Costs", .creditDebit = "D"});
        company.addAccountMember(6, "5000");
        company.addLine({.id = 7, .type = "T", .description = "Gross profit", .creditDebit = "C"});
        company.addLineMember(7, 5);
        company.addLineMember(7, 6);
        company.addLine({.id = 8, .type = "S", .description = "Rent", .creditDebit = "D"});
        company.addAccountMember(8, "6000");
        company.addLine({.id = 9, .type = "S", .description = "Power", .creditDebit = "D"});
        company.addAccountMember(9, "6100");
        company.addLine({.id = 10, .type = "T", .description = "Overhead", .creditDebit = "D"});
        company.addLineMember(10, 8);
        company.addLineMember(10, 9);
        // Must be the period the balances were stored under.
        company.session().globals().CURRENTFISCALPERIOD = Period;
    }

    FlatStatement build()
    {
        FlatStatement statement;
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_EQ(BuildFinancialStatement(company.session(), 1, "", statement), 0);
        return statement;
    }

    StatementCompany company;
};

// On the balance sheet, the debit line's 100.00 and the credit line's 40.00 add up to 140.00 as
// shown. On the income statement, the debit costs are taken from the credit revenue: 100.00 -
// 60.00 = 40.00. Overhead has two debit lines, so 30.00 + 20.00 = 50.00.
TEST_F(FlatStatementTest, TotalsTakeTheirMemberLinesBySign)
{
    const FlatStatement statement = build();
    EXPECT_EQ(rowNamed(statement.balanceSheet, "Balance total").monthToDate, money("140.00"));
    EXPECT_EQ(rowNamed(statement.incomeStatement, "Gross profit").yearToDate, money("40.00"));
    EXPECT_EQ(rowNamed(statement.incomeStatement, "Overhead").yearToDate, money("50.00"));
    EXPECT_EQ(statement.profit, money("-10.00")) << "income 100 less costs 110";
}

TEST_F(FlatStatementTest, ATotalCountsAMemberLinePlacedBelowIt)
{
    company.addLine({.id = 11, .type = "T", .description = "Early total", .creditDebit = "D"});
    company.addLineMember(11, 12);
    company.addLine({.id = 12, .type = "S", .description = "Late line", .creditDebit = "D"});
    company.addAccountMember(12, "6000");
    const FlatStatement statement = build();
    EXPECT_EQ(rowNamed(statement.incomeStatement, "Early total").yearToDate, money("30.00"));
}

TEST_F(FlatStatementTest, AHeadingIsSetInAndCutTo35AndKeepsItsHeadingTokenOnTheBalanceSheet)
{
    const FlatStatement statement = build();
    ASSERT_FALSE(statement.balanceSheet.empty());
    // Eleven blanks and 24 characters of the company name make 35.
    EXPECT_EQ(statement.balanceSheet.front().description, "           Darnmoor Demonstration B");
    EXPECT_EQ(statement.balanceSheet.front().description.size(), 35u);
    // With the flag set, the text from the heading token onward is dropped, along with the blank
    // before it.
    EXPECT_EQ(flatHeadingText("Income [Heading] x", "L", true, "6/30/24", "", ""), "    Income");
    // The date takes the token's place with a blank of its own in front, hence the two blanks
    // after "of".
    EXPECT_EQ(flatHeadingText("As of [Date]", "L", false, "6/30/24", "", ""), "    As of  6/30/24");
}

TEST_F(FlatStatementTest, TheSubsidiarySchedulesListEveryMasterLinesAccountsWithTheirTotal)
{
    const FlatStatement statement = build();
    ASSERT_EQ(statement.subsidiarySchedules.size(), 8u);
    EXPECT_EQ(statement.subsidiarySchedules[0].description, "    Revenue");
    EXPECT_EQ(statement.subsidiarySchedules[1].yearToDate, money("100.00")) << "a credit line's sign turned";
    EXPECT_EQ(statement.subsidiarySchedules[2].description, "    Total Revenue");
}

TEST_F(FlatStatementTest, MemberLinesOfALineThatIsGoneAreDeleted)
{
    company.addLineMember(99, 2);
    company.addLineMember(98, 3);
    build();
    data::Table<data::GLGRPMEM>& members = company.session().access<data::GLGRPMEM>();
    ASSERT_EQ(members.tryOpen(), 0);
    int left = 0;
    int code = members.setStored();
    // The record is read only after tryNext returned 0, and any other code ends the walk.
    while (code == 0 && (code = members.tryNext()) == 0)
        left += members.rec().GroupID >= 98 ? 1 : 0;
    EXPECT_EQ(left, 0);
    // SetUp adds six account members and six line members, twelve rows that must survive.
    EXPECT_GT(members.records(), 10) << "the members of existing lines stay";
}

} // namespace
} // namespace corlane::cormisc
