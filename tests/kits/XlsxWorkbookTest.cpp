// The workbook kit: text cells read back from the saved file, column letters, cells outside the
// sheet refused, and a workbook that is not closed leaving no file (and an older file alone).

#include "framework/kits/XlsxWorkbook.h"

#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/XlsxCells.h"
#include "support/XlsxFormulas.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corlane::kits {
namespace {

using testsupport::TempFolder;

TEST(XlsxWorkbook, SavedTextCellsReadBackAsWritten)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "Checks.xlsx";
    XlsxWorkbook book(file, folder.path());
    // Digits passed as text stay text, so the leading zeros survive.
    ASSERT_TRUE(book.writeText(1, 1, "000123")) << book.lastError();
    ASSERT_TRUE(book.writeText(1, 2, "Smith & \"Sons\" <Ltd>"));
    // The row comes first and the column second: row 3, column 28 is AB3, as 28 = 1 * 26 + 2.
    ASSERT_TRUE(book.writeText(3, 28, "-12.50"));
    ASSERT_TRUE(book.selectCell(1, 1));
    ASSERT_TRUE(book.close()) << book.lastError();

    const std::map<std::string, std::string> expected{
        {"A1", "000123"}, {"B1", "Smith & \"Sons\" <Ltd>"}, {"AB3", "-12.50"}};
    EXPECT_EQ(testsupport::xlsxTextCells(file), expected);
}

TEST(XlsxWorkbook, ColumnLettersRunFromAToXfd)
{
    // Letters count from 1 to 26 with no zero digit, so Z is followed by AA and ZZ (26 * 26 + 26 =
    // 702) by AAA. The last column is 24 * 676 + 6 * 26 + 4 = 16384, or XFD. Numbers below 1 give
    // an empty name.
    const std::map<int, std::string> cases{{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"},
                                           {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}, {0, ""}, {-3, ""}};
    for (const auto& [column, letters] : cases)
        EXPECT_EQ(xlsxColumnName(column), letters) << column;
}

TEST(XlsxWorkbook, CellsOutsideTheSheetAreRefusedWithTheirAddress)
{
    TempFolder folder;
    XlsxWorkbook book(folder.path() / "Out.xlsx");
    EXPECT_FALSE(book.writeText(0, 1, "x"));
    EXPECT_FALSE(book.writeText(1, 16385, "x"));
    // Column 16385 is one past XFD, and the message names the cell in letters.
    EXPECT_NE(book.lastError().find("XFE1"), std::string::npos) << book.lastError();
    // A sheet has 1048576 rows, so this is the first row beyond the end.
    EXPECT_FALSE(book.selectCell(1048577, 1));
}

TEST(XlsxWorkbook, AWorkbookNotClosedLeavesAnOlderFileAsItWas)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "Checks.xlsx";
    testsupport::writeBytes(file, "older");
    {
        // The book is destroyed without close, and the file is read only after that.
        XlsxWorkbook book(file);
        ASSERT_TRUE(book.writeText(1, 1, "new"));
    }
    EXPECT_EQ(testsupport::readBytes(file), "older");
}

TEST(XlsxWorkbook, AFolderThatDoesNotExistFailsAtCloseWithTheFileName)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "missing" / "Checks.xlsx";
    XlsxWorkbook book(file);
    // The result is ignored because the missing folder is expected to show at close.
    book.writeText(1, 1, "x");
    EXPECT_FALSE(book.close());
    EXPECT_NE(book.lastError().find(file.string()), std::string::npos) << book.lastError();
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(XlsxWorkbook, FormulasMergesAndFiguresReadBackAsWritten)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "Statement.xlsx";
    XlsxWorkbook book(file, folder.path(), "Balance Sheet");
    ASSERT_TRUE(book.setColumnWidth(1, 2, 2)) << book.lastError();
    // The arguments are the row, then the first and last column: row 1, columns 1 to 5 is A1:E1.
    ASSERT_TRUE(book.mergeCells(1, 1, 5, "Heading", XlsxCellStyle::Centred)) << book.lastError();
    ASSERT_TRUE(book.writeNumber(2, 4, -1500.25, XlsxCellStyle::Money));
    ASSERT_TRUE(book.writeNumber(3, 4, 500, XlsxCellStyle::Money));
    // The stored result is passed along with the formula: -(-1500.25 + 500) = 1000.25. The leading
    // equals sign is not part of the formula read back.
    ASSERT_TRUE(book.writeFormula(4, 4, "=-SUM(D2:D3)", 1000.25, XlsxCellStyle::Money)) << book.lastError();
    ASSERT_TRUE(book.mergeCells(5, 4, 6, ""));
    // A refused call must not spoil the workbook, as the close after it still has to succeed.
    EXPECT_FALSE(book.setColumnWidth(0, 2, 2)) << "no column 0";
    ASSERT_TRUE(book.close()) << book.lastError();

    const testsupport::XlsxBook cells = testsupport::xlsxBook(file);
    // The sheet is found by the name given to the constructor.
    const testsupport::XlsxSheet& sheet = cells.at("Balance Sheet");
    EXPECT_EQ(sheet.at("A1").text, "Heading");
    EXPECT_TRUE(sheet.at("D2").number);
    EXPECT_EQ(sheet.at("D2").text, "-1500.25");
    EXPECT_EQ(sheet.at("D4").formula, "-SUM(D2:D3)");
    EXPECT_DOUBLE_EQ(testsupport::XlsxSumEvaluator(cells).value("Balance Sheet", "D4"), 1000.25);
    EXPECT_EQ(testsupport::xlsxMergedRanges(file, 1), (std::vector<std::string>{"A1:E1", "D5:F5"}));
}

} // namespace
} // namespace corlane::kits
