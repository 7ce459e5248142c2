/*
 * Builds a small company in a test database, runs BuildStatement over it for period 6 and compares
 * the rows, totals and problems that come back with figures worked out by hand. The fixture enters
 * a common set of lines, and a test adds its own before it calls build(). Rows hold figures with
 * the ledger's signs, debits positive and credits negative. The later tests cover heading tokens,
 * the first period of a fiscal year and the choice of the statement to show, which need no build.
 */
#include "cormisc/overview/statements/StatementBuild.h"
#include "cormisc/overview/statements/StatementChoice.h"
#include "cormisc/overview/statements/StatementHeadings.h"

#include "StatementCompany.h"
#include "runtime/IniFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using statementtest::LineRow;
using statementtest::money;
using statementtest::Period;
using statementtest::StatementCompany;

// Returns the first match in row order, or nullptr when there is none. An empty department matches
// any sheet, so with departments in use the argument is needed to tell the copies of a line apart.
// The pointer leads into statement.rows, so the statement must outlive it.
const StatementRow* findRow(const FinancialStatement& statement, const std::string& type, std::uint16_t group,
                            const std::string& department = {})
{
    for (const StatementRow& row : statement.rows)
        if (row.type == type && row.groupId == group && (department.empty() || row.department == department))
            return &row;
    return nullptr;
}

std::vector<std::string> codes(const FinancialStatement& statement)
{
    std::vector<std::string> result;
    for (const StatementRow& row : statement.rows)
        result.push_back(row.type + ":" + std::to_string(row.groupId) + ":" + row.department);
    return result;
}

// A balance sheet with cash, a credit line and the current-earnings account; an income part
// with job income (a credit) and costs (a debit).
class StatementBuildTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.addAccount("1000", "Cash");
        company.addAccount("2000", "Accounts payable");
        company.addAccount("3900", "Current earnings");
        company.addAccount("4000", "Job income");
        company.addAccount("5000", "Job costs");
        company.addBalance("1000", "-1500.00", "-1500.00");
        company.addBalance("2000", "-1500.00", "-1500.00");
        company.addBalance("3900", "100.00", "700.00");
        company.addBalance("4000", "-2000.00", "-8000.00");
        company.addBalance("5000", "1200.00", "3000.00");
        company.addLine({.id = 1, .type = "H", .description = "Balance Sheet [Date]", .headingType = "C"});
        company.addLine({.id = 2, .type = "S", .description = "Cash", .creditDebit = "D"});
        company.addAccountMember(2, "1000");
        company.addLine({.id = 3, .type = "S", .description = "Payables", .creditDebit = "C"});
        company.addAccountMember(3, "2000");
        company.addLine({.id = 4, .type = "M", .description = "Equity", .creditDebit = "C"});
        company.addAccountMember(4, "3900");
        company.addLine({.id = 5, .type = "H", .description = "Income [Heading] x", .statementStart = 1});
        company.addLine({.id = 6, .type = "M", .description = "Revenue", .creditDebit = "C"});
        company.addAccountMember(6, "4000");
        company.addLine({.id = 7, .type = "M", .description = "Costs", .creditDebit = "D"});
        company.addAccountMember(7, "5000");
    }

    FinancialStatement build(std::uint32_t statementId = 1)
    {
        FinancialStatement statement;
        // EXPECT is used because ASSERT needs a function that returns void. After a failed build
        // the test goes on with whatever the statement holds.
        EXPECT_EQ(BuildStatement(company.session(), statementId, Period, statement), 0);
        return statement;
    }

    StatementCompany company;
};

// The row keeps -1500.00 for both lines, and shownFigure turns the sign by the line's side.
// Payables, a C line, shows 1500.00, while cash, a D line, stays at -1500.00.
TEST_F(StatementBuildTest, ACreditLineShowsItsLedgerFigureTurnedAndADebitLineAsItIs)
{
    const FinancialStatement statement = build();
    const StatementRow* payables = findRow(statement, "SA", 3);
    const StatementRow* cash = findRow(statement, "SA", 2);
    ASSERT_NE(payables, nullptr);
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(payables->yearToDate, money("-1500.00"));
    EXPECT_EQ(shownFigure(*payables, payables->yearToDate), money("1500.00"));
    EXPECT_EQ(shownFigure(*cash, cash->yearToDate), money("-1500.00"));
}

// Account 3900 is the one the setup row names as CurrentEarnings. Its year-to-date figure is
// replaced by the profit, -8000.00 + 3000.00 = -5000.00, and its month figure is zero although its
// balance row holds 100.00.
TEST_F(StatementBuildTest, TheCurrentEarningsAccountShowsTheProfitToDateAndNothingForTheMonth)
{
    const FinancialStatement statement = build();
    EXPECT_EQ(statement.profit, money("-5000.00")) << "income -8,000.00 and costs 3,000.00 to date";
    const StatementRow* earnings = findRow(statement, "MD", 4);
    ASSERT_NE(earnings, nullptr);
    EXPECT_EQ(earnings->yearToDate, money("-5000.00")) << "not its own balance row's 700.00";
    EXPECT_EQ(earnings->monthToDate, Decimal(0));
    EXPECT_EQ(findRow(statement, "MA", 4)->yearToDate, money("-5000.00"));
}

TEST_F(StatementBuildTest, RowsOfTheBalanceSheetAndTheIncomePartCarryTheirLineAndDepartment)
{
    const FinancialStatement statement = build();
    // An S line gives an SA row followed by an SD row for its account, an M line gives MA and MD,
    // and a heading gives one CH row. Rows before the line with statementStart carry BAL; from
    // that line on the department is empty, because this company does not use departments.
    EXPECT_EQ(codes(statement),
              (std::vector<std::string>{"CH:1:BAL", "SA:2:BAL", "SD:2:BAL", "SA:3:BAL", "SD:3:BAL", "MA:4:BAL",
                                        "MD:4:BAL", "CH:5:", "MA:6:", "MD:6:", "MA:7:", "MD:7:"}))
        << "the heading that starts the income part belongs to it";
    EXPECT_EQ(findRow(statement, "SD", 2)->description, "1000 Cash");
    EXPECT_EQ(findRow(statement, "CH", 1)->description, "Balance Sheet  06/30/24");
    EXPECT_EQ(findRow(statement, "CH", 5)->description, "Income");
    EXPECT_EQ(findRow(statement, "CH", 5)->statementHeading, 1);
    // The title takes the period's number in brackets and then its Description, Period 6, not its
    // Label, P6.
    EXPECT_EQ(statement.title, "Financial Statement Overview for Fiscal Period (6) Period 6");
}

TEST_F(StatementBuildTest, EveryRowOfALineCarriesTheHeadingMarkOfThatLinesOwnDescription)
{
    company.addAccount("6000", "Overhead");
    company.addAccount("7000", "Other income");
    company.addLine({.id = 8, .type = "M", .description = "[heading] Overhead", .creditDebit = "D"});
    company.addAccountMember(8, "6000");
    company.addLine({.id = 9, .type = "T", .description = "Totals [HEADING]", .creditDebit = "D"});
    company.addAccountMember(9, "7000");
    company.addLine({.id = 10, .type = "M", .description = "Other", .creditDebit = "C"});
    company.addAccountMember(10, "7000");
    const FinancialStatement statement = build();
    struct RowHeading {
        const char* type;
        std::uint16_t group;
        std::uint8_t heading;
    };
    for (const RowHeading& e : {RowHeading{"MA", 7, 0}, RowHeading{"MD", 7, 0}, RowHeading{"MA", 8, 1}, RowHeading{"MD", 8, 1},
                              RowHeading{"TO", 9, 1}, RowHeading{"TA", 9, 1}, RowHeading{"MA", 10, 0}, RowHeading{"MD", 10, 0},
                              RowHeading{"CH", 5, 1}, RowHeading{"MA", 6, 0}}) {
        const StatementRow* row = findRow(statement, e.type, e.group);
        ASSERT_NE(row, nullptr) << e.type << e.group;
        EXPECT_EQ(row->statementHeading, e.heading) << e.type << e.group;
    }
}

TEST_F(StatementBuildTest, AMasterLineWithoutBalanceRowsShowsNothing)
{
    company.addAccount("6000", "Overhead");
    company.addLine({.id = 8, .type = "M", .description = "Overhead", .creditDebit = "D"});
    company.addAccountMember(8, "6000");
    const FinancialStatement statement = build();
    EXPECT_EQ(findRow(statement, "MA", 8)->monthToDate, Decimal(0));
    EXPECT_EQ(findRow(statement, "MA", 8)->yearToDate, Decimal(0));
}

TEST_F(StatementBuildTest, ACompanyWithOneStatementAlwaysBuildsStatementOne)
{
    company.addLine({.id = 20, .type = "S", .description = "Other statement", .statement = 2});
    const FinancialStatement statement = build(2);
    EXPECT_EQ(statement.statementId, 1u);
    EXPECT_EQ(findRow(statement, "SA", 20), nullptr);
}

// Totaling lines: their members are summed in the order they need, so a member placed below a
// total counts; a cycle is reported instead of followed.
TEST_F(StatementBuildTest, ATotalingLineCountsAMemberPlacedBelowIt)
{
    company.addLine({.id = 10, .type = "T", .description = "Gross profit", .creditDebit = "C"});
    company.addLineMember(10, 11);
    company.addLineMember(10, 7);
    company.addLine({.id = 11, .type = "T", .description = "Income total", .creditDebit = "C"});
    company.addLineMember(11, 6);
    const FinancialStatement statement = build();
    EXPECT_EQ(findRow(statement, "TO", 11)->yearToDate, money("-8000.00"));
    EXPECT_EQ(findRow(statement, "TO", 10)->yearToDate, money("-5000.00")) << "the forward member counts";
    EXPECT_EQ(findRow(statement, "TO", 10)->monthToDate, money("-800.00"));
    EXPECT_TRUE(statement.problems.empty());
}

TEST_F(StatementBuildTest, ACycleOfTotalingLinesIsReportedAndEnds)
{
    company.addLine({.id = 10, .type = "T", .description = "First", .creditDebit = "C"});
    company.addLineMember(10, 11);
    company.addLineMember(10, 6);
    company.addLine({.id = 11, .type = "T", .description = "Second", .creditDebit = "C"});
    company.addLineMember(11, 10);
    const FinancialStatement statement = build();
    ASSERT_EQ(statement.problems.size(), 1u);
    EXPECT_NE(statement.problems.front().find("First"), std::string::npos) << statement.problems.front();
    EXPECT_EQ(findRow(statement, "TO", 10)->yearToDate, money("-8000.00"));
}

TEST_F(StatementBuildTest, AnAccountMemberOfATotalingLineCarriesAndAddsItsAccountsFigures)
{
    company.addLine({.id = 10, .type = "T", .description = "Net", .creditDebit = "C"});
    company.addAccountMember(10, "4000");
    company.addLineMember(10, 7);
    const FinancialStatement statement = build();
    const StatementRow* account = findRow(statement, "TA", 10);
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->yearToDate, money("-8000.00"));
    EXPECT_EQ(findRow(statement, "TO", 10)->yearToDate, money("-5000.00"));
    ASSERT_EQ(statement.totals.size(), 2u);
    EXPECT_EQ(statement.totals[0].memberRecord, findRow(statement, "MD", 6)->id) << "the account's own row";
    EXPECT_EQ(statement.totals[1].memberRecord, findRow(statement, "MA", 7)->id);
}

TEST(StatementDepartmentsTest, DepartmentSheetsTakeTheirLinesAndTheConsolidatedSheetItsTotals)
{
    StatementCompany company({.departments = 1});
    company.addDepartment("B", "Department B");
    company.addDepartment("CON", "Consolidated");
    company.addDepartment("A", "Department A");
    company.addAccount("1000", "Cash");
    company.addAccount("4000", "Income A");
    company.addAccount("4100", "Income B");
    company.addAccount("5000", "Shared costs");
    company.addBalance("1000", "10.00", "10.00");
    company.addBalance("4000", "-100.00", "-100.00");
    company.addBalance("4100", "-60.00", "-60.00");
    company.addBalance("5000", "30.00", "30.00");
    company.addLine({.id = 1, .type = "S", .description = "Cash"});
    company.addAccountMember(1, "1000");
    company.addLine({.id = 2, .type = "S", .description = "Income A", .creditDebit = "C", .statementStart = 1,
                     .department = "A"});
    company.addAccountMember(2, "4000");
    company.addLine({.id = 3, .type = "S", .description = "Income B", .creditDebit = "C", .department = "B"});
    company.addAccountMember(3, "4100");
    company.addLine({.id = 4, .type = "S", .description = "Costs", .everyDepartment = 1});
    company.addAccountMember(4, "5000");
    company.addLine({.id = 5, .type = "T", .description = "Net", .creditDebit = "C", .everyDepartment = 1});
    company.addLineMember(5, 4);
    company.addDepartmentMember(5, 2);
    company.addDepartmentMember(5, 3);

    FinancialStatement statement;
    ASSERT_EQ(BuildStatement(company.session(), 1, Period, statement), 0);
    EXPECT_EQ(statement.departments, (std::vector<std::string>{"A", "B", "CON"}));
    EXPECT_EQ(codes(statement),
              (std::vector<std::string>{"SA:1:BAL", "SD:1:BAL",                                     //
                                        "SA:2:A", "SD:2:A", "SA:4:A", "SD:4:A", "TO:5:A", "TI:5:A", //
                                        "SA:3:B", "SD:3:B", "SA:4:B", "SD:4:B", "TO:5:B", "TI:5:B", //
                                        "SA:4:CON", "SD:4:CON", "CT:5:CON", "CI:5:CON", "CI:5:CON"}));
    EXPECT_EQ(findRow(statement, "SA", 4, "A")->yearToDate, money("30.00")) << "its own sheet's rows only";
    EXPECT_EQ(findRow(statement, "TO", 5, "A")->yearToDate, money("30.00"));
    EXPECT_EQ(findRow(statement, "CT", 5, "CON")->yearToDate, money("-160.00")) << "income A and B";
}

struct HeadingCase {
    const char* description;
    const char* expected;
};

class HeadingTokensTest : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(HeadingTokensTest, TokensAreReplacedAtTheirFirstOccurrence)
{
    const HeadingValues values{makeDate(6, 30, 2024), "Darnmoor Demonstration Builders Incorporated", makeDate(7, 4, 2024)};
    EXPECT_EQ(applyHeadingTokens(GetParam().description, values), GetParam().expected);
}

// In the first case the text from [Heading] on is dropped, and in the third the second [Date] is
// left as it stands. The last case shows the limit of 50 characters: the company name takes 44,
// two spaces make 46, and four letters of the next word still fit.
INSTANTIATE_TEST_SUITE_P(
    Headings, HeadingTokensTest,
    ::testing::Values(HeadingCase{"Income [Heading] x", "Income"},
                      HeadingCase{"Balance Sheet [Date]", "Balance Sheet  06/30/24"},
                      HeadingCase{"[Date] and [Date]", "06/30/24  and [Date]"},
                      HeadingCase{"Printed [Today]", "Printed  07/04/24"},
                      HeadingCase{"[Company] Statement of Income Here",
                                  "Darnmoor Demonstration Builders Incorporated  Stat"}));

struct YearStartCase {
    const char* name;
    int endPeriod;      // the period labelled "END", 0 none
    int closingPeriod;  // the period flagged as closing a year, 0 none
    int selected;
    int expected;
};

class YearStartTest : public ::testing::TestWithParam<YearStartCase> {};

TEST_P(YearStartTest, TheYearStartsAfterTheLastClosingPeriod)
{
    StatementCompany company;
    // The company already has periods 1 to 12; these add 13 to 20. Day 0 of a month is the last
    // day of the month before, so period 13 ends on 31 January 2025.
    for (int period = 13; period <= 20; ++period)
        company.addPeriod(period, "P" + std::to_string(period), makeDate(period - 11, 0, 2025));
    data::Table<data::GLFISCAL>& periods = company.session().access<data::GLFISCAL>();
    for (const int marked : {GetParam().endPeriod, GetParam().closingPeriod}) {
        if (marked == 0)
            continue;
        periods.clear();
        periods.rec().FiscalPeriod = static_cast<std::uint16_t>(marked);
        ASSERT_EQ(periods.fetch(data::GLFISCAL::KeyFiscalPeriodUp), 0);
        if (marked == GetParam().endPeriod)
            periods.rec().Label = "END";
        else
            periods.rec().ClosingPeriod = 1;
        ASSERT_EQ(periods.update(), 0);
    }
    // With the mark on period 12 and 15 selected, the year starts at 13. A selected period that is
    // marked itself, or has no marked period before it, comes back as it is: 12 gives 12, 14 gives
    // 14 and 5 gives 5.
    EXPECT_EQ(findYearStart(company.session(), GetParam().selected), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Periods, YearStartTest,
                         ::testing::Values(YearStartCase{"AfterEnd", 12, 0, 15, 13},
                                           YearStartCase{"EndIsItsOwnStart", 12, 0, 12, 12},
                                           YearStartCase{"ClosingFlagIsItsOwnStart", 0, 14, 14, 14},
                                           YearStartCase{"FirstYear", 0, 0, 5, 5}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(StatementChoiceTest, OneStatementKeptIsStatementOneWhateverTheSettingsSay)
{
    StatementCompany company;
    // Statement 4 exists and is the saved setting, yet MultipleStatements is 0 and that decides:
    // the answer is 1 and no list is offered.
    company.addStatement(4, "Fourth");
    ASSERT_TRUE(IniFile(company.company.folders().data / "CNSetup.ini").set("Darnmoor Corlane", "OverviewStatementFormat", "4"));
    const StatementChoice choice = chooseStatement(company.session());
    EXPECT_EQ(choice.statementId, 1u);
    EXPECT_FALSE(choice.showStatementList);
}

TEST(StatementChoiceTest, SeveralStatementsTakeTheSavedOneAndAFirstIsAddedWhenNoneExists)
{
    StatementCompany company({.multipleStatements = 1});
    company.addLine({.id = 1, .type = "H", .description = "Heading"});
    // With no GLSTMT row in the table, choosing also writes one, number 1, so this call changes
    // the database; the fetch below finds the new row by its key.
    StatementChoice choice = chooseStatement(company.session());
    EXPECT_TRUE(choice.message.empty()) << choice.message;
    EXPECT_EQ(choice.statementId, 1u);
    data::Table<data::GLSTMT>& statements = company.session().access<data::GLSTMT>();
    statements.clear();
    statements.rec().StatementID = 1;
    ASSERT_EQ(statements.fetch(data::GLSTMT::KeyStatementID), 0);
    EXPECT_EQ(statements.rec().Description.str(), "Standard Financial Statement");

    company.addStatement(3, "Consolidating", 1);
    company.addStatement(5, "Fifth");
    saveStatementChoice(company.session(), 5);
    choice = chooseStatement(company.session());
    EXPECT_EQ(choice.statementId, 5u);
    EXPECT_TRUE(choice.showStatementList);
}

} // namespace
} // namespace corlane::cormisc
