/*
 * Builds a statement from a fixed layout, exports it as a workbook or text file, then reads the
 * result back and compares cells, formulas, merged ranges and sheet names with figures worked out
 * by hand. BuildStatement has to run first, and the workbook export then notes in the statement's
 * rows the cells where their figures landed, so the statement carries state from one export to the
 * next. Sheets show credit lines turned, while the rows and the text lines keep the ledger's
 * signs.
 */
#include "cormisc/overview/statements/StatementBuild.h"
#include "cormisc/overview/statements/StatementExport.h"
#include "cormisc/overview/statements/StatementWorkbook.h"

#include "StatementCompany.h"
#include "support/TempFolder.h"
#include "support/XlsxFormulas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using statementtest::Period;
using statementtest::StatementCompany;

// A layout with every kind of row: a balance sheet with an indented credit line, and an income
// part with two master lines, a credit total over them placed above a member, and an account
// member of a total.
void addLayout(StatementCompany& company)
{
    // To date the two income accounts make -8000.00 and the two cost accounts 4000.00, so the net
    // is -4000.00; for the month it is -2500.00 + 1000.00 = -1500.00.
    company.addAccount("1000", "Cash");
    company.addAccount("2000", "Payables");
    company.addAccount("4000", "Contract income");
    company.addAccount("4100", "Change orders");
    company.addAccount("5000", "Materials");
    company.addAccount("5100", "Labour");
    company.addBalance("1000", "250.00", "9000.00");
    company.addBalance("2000", "-50.00", "-1500.00");
    company.addBalance("4000", "-2000.00", "-7000.00");
    company.addBalance("4100", "-500.00", "-1000.00");
    company.addBalance("5000", "700.00", "2500.00");
    company.addBalance("5100", "300.00", "1500.00");
    company.addLine({.id = 1, .type = "H", .description = "Balance Sheet [Date]", .headingType = "C"});
    company.addLine({.id = 2, .type = "S", .description = "Cash", .creditDebit = "D"});
    company.addAccountMember(2, "1000");
    company.addLine({.id = 3, .type = "S", .description = "Payables", .creditDebit = "C", .indent = 2});
    company.addAccountMember(3, "2000");
    company.addLine({.id = 4, .type = "H", .description = "Income [Heading]", .statementStart = 1, .headingType = "L"});
    company.addLine({.id = 5, .type = "M", .description = "Revenue", .creditDebit = "C"});
    company.addAccountMember(5, "4000");
    company.addAccountMember(5, "4100");
    company.addLine({.id = 9, .type = "T", .description = "Net income", .creditDebit = "C"});
    company.addLineMember(9, 5);
    company.addLineMember(9, 6);
    company.addLine({.id = 6, .type = "M", .description = "Costs", .creditDebit = "D"});
    company.addAccountMember(6, "5000");
    company.addAccountMember(6, "5100");
    company.addLine({.id = 7, .type = "T", .description = "Materials check", .creditDebit = "D"});
    company.addAccountMember(7, "5000");
    company.addLine({.id = 8, .type = "M", .description = "Empty", .creditDebit = "D"});
}

// Throws when the row is missing, so it can return a reference; GoogleTest reports the exception
// as a failure of that test. The reference leads into the statement's rows and lives no longer
// than they do.
const StatementRow& rowOf(const FinancialStatement& statement, const std::string& type, std::uint16_t group)
{
    const auto found = std::find_if(statement.rows.begin(), statement.rows.end(), [&](const StatementRow& row) {
        return row.type == type && row.groupId == group;
    });
    if (found == statement.rows.end())
        throw std::runtime_error("no row " + type + " of line " + std::to_string(group));
    return *found;
}

class StatementWorkbookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        addLayout(company);
        ASSERT_EQ(BuildStatement(company.session(), 1, Period, statement), 0);
    }

    // A failed write is recorded, but the path is returned all the same. With expand set, the
    // accounts of a master line get rows of their own; the text Period 6 becomes the heading of
    // the month column.
    std::filesystem::path exportTo(const std::string& name, bool expand, bool formulas)
    {
        const std::filesystem::path file = folder.path() / name;
        std::string why;
        EXPECT_TRUE(writeStatementWorkbookFile(statement, {expand, formulas, "Period 6"}, file, why)) << why;
        return file;
    }

    StatementCompany company;
    FinancialStatement statement;
    testsupport::TempFolder folder;
};

TEST_F(StatementWorkbookTest, ExpandedMasterLinesShowTheirAccountsInColumnCAndATotalRowSummingExactlyThem)
{
    const std::filesystem::path file = exportTo("Financial.xlsx", true, true);
    const testsupport::XlsxBook book = testsupport::xlsxBook(file);
    ASSERT_EQ(testsupport::xlsxSheetNames(file), (std::vector<std::string>{"Balance Sheet", "Income Statement"}));
    const testsupport::XlsxSheet& income = book.at("Income Statement");
    EXPECT_EQ(income.at("B1").text, "Income") << "the income part starts at row 1";
    EXPECT_EQ(income.at("D1").text, "Period 6");
    EXPECT_EQ(income.at("E1").text, "Year to Date");
    // Expanded, Revenue takes four rows: its name in row 2, accounts 4000 and 4100 in rows 3 and
    // 4, and its total in row 5. Costs fill rows 7 to 10 the same way, which puts Materials check
    // in row 11.
    EXPECT_EQ(income.at("B2").text, "Revenue");
    EXPECT_EQ(income.at("C3").text, "4000 Contract income");
    EXPECT_EQ(income.at("C4").text, "4100 Change orders");
    EXPECT_EQ(income.at("B5").text, "Total Revenue");
    EXPECT_EQ(income.at("D5").formula, "SUM(D3:D4)");
    EXPECT_EQ(income.at("E5").formula, "SUM(E3:E4)");
    EXPECT_TRUE(income.at("D3").number) << "figures are numbers";
    EXPECT_EQ(income.at("D3").text, "2000");
    EXPECT_EQ(income.at("B6").text, "Net income");
    EXPECT_EQ(income.at("E6").formula.rfind("-SUM(", 0), 0u) << income.at("E6").formula;
    EXPECT_EQ(income.at("B11").text, "Materials check");
    EXPECT_EQ(income.at("B12").text, "Empty");
    EXPECT_EQ(income.at("B13").text, "Total Empty");
    EXPECT_EQ(income.at("D13").formula, "") << "a master line without accounts sums nothing";
    EXPECT_EQ(income.at("D13").text, "0");
}

TEST_F(StatementWorkbookTest, EveryFormulaComputesTheTreesFigure)
{
    for (const bool expand : {true, false}) {
        const std::filesystem::path file = exportTo(expand ? "Expanded.xlsx" : "Collapsed.xlsx", expand, true);
        const testsupport::XlsxBook book = testsupport::xlsxBook(file);
        const testsupport::XlsxSumEvaluator evaluate(book);
        int formulas = 0;
        for (const StatementRow& row : statement.rows) {
            // Headings have no figure cell, and neither do accounts left out of a collapsed
            // export.
            if (row.mtdCell.empty() && row.ytdCell.empty())
                continue;
            for (const auto& [reference, ledger] : {std::pair{row.mtdCell, row.monthToDate}, {row.ytdCell, row.yearToDate}}) {
                if (reference.empty())
                    continue;
                // A reference that starts with a minus marks a cell showing the turned figure, and
                // the value read is turned back before it is compared. Revenue collapsed shows
                // 8000 in E2, so -E2 gives the ledger's -8000.00.
                const bool negative = reference.front() == '-';
                const std::string sheet = row.department == "BAL" ? "Balance Sheet" : "Income Statement";
                const double computed = evaluate.value(sheet, reference.substr(negative ? 1 : 0)) * (negative ? -1 : 1);
                // Half a cent of slack, because the sums are worked out in binary floating point.
                EXPECT_NEAR(computed, ledger.toDouble(), 0.005)
                    << row.type << " " << row.description << " at " << reference << (expand ? " expanded" : "");
                formulas += book.at(sheet).at(reference.substr(negative ? 1 : 0)).formula.empty() ? 0 : 1;
            }
        }
        // Two total lines with a month and a year figure each make four even when collapsed.
        EXPECT_GE(formulas, 4) << "the totals are formulas";
    }
    EXPECT_EQ(rowOf(statement, "TO", 9).yearToDate, Decimal::parse("-4000.00").value());
    EXPECT_EQ(rowOf(statement, "TO", 7).yearToDate, Decimal::parse("2500.00").value());
}

TEST_F(StatementWorkbookTest, ACollapsedExportShowsAccountsWithoutNumbersAndRefersOnlyToItsOwnRows)
{
    // After this expanded export the rows already hold cells from another layout; the second
    // export must replace or clear them, or its formulas would point at the wrong rows.
    exportTo("First.xlsx", true, true);
    const std::filesystem::path file = exportTo("Second.xlsx", false, true);
    const testsupport::XlsxSheet income = testsupport::xlsxBook(file).at("Income Statement");
    EXPECT_EQ(income.at("B2").text, "Revenue");
    EXPECT_EQ(income.at("E2").text, "8000");
    EXPECT_EQ(income.at("B3").text, "Net income");
    // Worked through, E2 shows 8000 and E4 shows 4000, so the sum is -8000 + 4000 = -4000, and the
    // leading minus makes the cell show 4000.
    EXPECT_EQ(income.at("E3").formula, "-SUM(-E2,E4)");
    EXPECT_EQ(income.at("E5").formula, "SUM(2500.00)") << "its account has no row of its own here";
    const testsupport::XlsxSheet balance = testsupport::xlsxBook(file).at("Balance Sheet");
    EXPECT_EQ(balance.at("B2").text, "Cash") << "without its account number";
}

TEST_F(StatementWorkbookTest, BalanceSheetFiguresStandFurtherRightTheDeeperTheLineIsIndented)
{
    const std::filesystem::path file = exportTo("Financial.xlsx", true, false);
    const std::vector<std::string> merged = testsupport::xlsxMergedRanges(file, 1);
    // Row 3 is Payables with an indent of 2, whose figure sits in D3 and is merged to column F.
    EXPECT_NE(std::find(merged.begin(), merged.end(), "D3:F3"), merged.end());
    EXPECT_NE(std::find(merged.begin(), merged.end(), "A1:M1"), merged.end()) << "the centred heading";
    const testsupport::XlsxSheet balance = testsupport::xlsxBook(file).at("Balance Sheet");
    EXPECT_EQ(balance.at("A1").text, "Balance Sheet  06/30/24");
    EXPECT_EQ(balance.at("D3").text, "1500") << "a credit line's figure turned";
    EXPECT_EQ(balance.count("E2"), 0u) << "no month-to-date figure on the balance sheet";
}

TEST_F(StatementWorkbookTest, TheTextFileHoldsEveryRowWithLedgerSignedFigures)
{
    // One line for each row, headings included, with tabs between description, month and year to
    // date. Payables stays at -1,500.00 here, where the workbook shows 1500.
    const std::vector<std::string> lines = statementTextLines(statement);
    ASSERT_EQ(lines.size(), statement.rows.size());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Payables\t-50.00\t-1,500.00"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Net income\t-1,500.00\t-4,000.00"), lines.end());
}

TEST_F(StatementWorkbookTest, TheProgressRisesFromNothingToTheWholeFileForBothKindsOfFile)
{
    struct Case {
        bool workbook;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        std::vector<int> told;
        StatementExportOptions options{true, true, "Period 6"};
        // The callback captures told by reference, so it must not be called after this round of
        // the loop.
        options.progress = [&](int percent) { told.push_back(percent); };
        const std::filesystem::path file = folder.path() / (c.workbook ? "Progress.xlsx" : "Progress.xls");
        std::string why;
        const bool written = c.workbook ? writeStatementWorkbookFile(statement, options, file, why)
                                        : writeStatementTextFile(statement, file, why, options.progress);
        ASSERT_TRUE(written) << why;
        // At least one step must lie between 0 and 100; together with the sorted check, the search
        // for equal neighbours proves that the values strictly rise.
        ASSERT_GE(told.size(), 3u) << c.workbook;
        EXPECT_EQ(told.front(), 0) << c.workbook;
        EXPECT_EQ(told.back(), 100) << c.workbook;
        EXPECT_TRUE(std::is_sorted(told.begin(), told.end())) << c.workbook;
        EXPECT_EQ(std::adjacent_find(told.begin(), told.end()), told.end()) << "each percent is told once";
    }
}

TEST_F(StatementWorkbookTest, AnExportThatCannotBeWrittenLeavesNoFile)
{
    // The folder named missing is not created, so the file cannot be opened for writing.
    const std::filesystem::path file = folder.path() / "missing" / "Financial.xlsx";
    std::string why;
    EXPECT_FALSE(writeStatementWorkbookFile(statement, {}, file, why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(StatementWorkbookTest, TheExportNamesTheUsersWorkbookInTheTemporaryFolder)
{
    // The file name is the user id DEM followed by Financial.xlsx, in the folder held by
    // GLO_TEMPPATH; the same path is left in PDFFILENAME.
    company.company.globals.GLO_TEMPPATH = folder.path().string();
    // The unnamed stream is closed at the end of this statement, so the old file is not held open
    // when the export removes it.
    std::ofstream(folder.path() / "DEMFinancial.xls") << "old";
    const StatementExportResult result = ExportFinancialStatement(company.session(), statement, {});
    EXPECT_TRUE(result.workbook) << result.message;
    EXPECT_EQ(result.file, folder.path() / "DEMFinancial.xlsx");
    EXPECT_EQ(company.company.globals.PDFFILENAME.str(), (folder.path() / "DEMFinancial.xlsx").string());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "DEMFinancial.xls")) << "an earlier file is removed";
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string().find(".writing"), std::string::npos) << "no work file is left";
}

TEST(StatementWorkbookDepartmentsTest, SheetsStandInDepartmentOrderBetweenBalanceSheetAndConsolidated)
{
    StatementCompany company({.departments = 1});
    company.addDepartment("CON", "Consolidated");
    company.addDepartment("B", "Department B");
    company.addDepartment("A", "Department A");
    company.addAccount("4000", "Income");
    company.addBalance("4000", "-100.00", "-100.00");
    // The very first line starts the income part, so no line belongs to the balance sheet, yet its
    // sheet is still written as the first one.
    company.addLine({.id = 1, .type = "S", .description = "Income", .creditDebit = "C", .statementStart = 1,
                     .everyDepartment = 1});
    company.addAccountMember(1, "4000");
    company.addLine({.id = 2, .type = "T", .description = "Total", .creditDebit = "C", .everyDepartment = 1});
    company.addLineMember(2, 1);
    company.addDepartmentMember(2, 1);
    FinancialStatement statement;
    ASSERT_EQ(BuildStatement(company.session(), 1, Period, statement), 0);
    testsupport::TempFolder folder;
    const std::filesystem::path file = folder.path() / "Departments.xlsx";
    std::string why;
    ASSERT_TRUE(writeStatementWorkbookFile(statement, {true, true, "Period 6"}, file, why)) << why;
    EXPECT_EQ(testsupport::xlsxSheetNames(file),
              (std::vector<std::string>{"Balance Sheet", "Department A Statement", "Department B Statement",
                                        "Consolidated Statement"}));
    const testsupport::XlsxBook book = testsupport::xlsxBook(file);
    EXPECT_EQ(book.at("Department A Statement").at("B1").text, "4000 Income");
    EXPECT_EQ(book.at("Consolidated Statement").at("B2").text, "Total") << "the CT row";
    // Row 2 is the total and row 3 its one department member. D3 shows 100, which is taken back to
    // -100 inside the sum, and the outer minus makes the total show 100 again.
    EXPECT_EQ(book.at("Consolidated Statement").at("D2").formula, "-SUM(-D3)") << "a sum over its CI cells";
}

} // namespace
} // namespace corlane::cormisc
