// The workbook kit: text cells read back from the saved file, column letters, cells outside the
// sheet refused, and a workbook that is not closed leaving no file (and an older file alone).

#include "framework/kits/XlsxWorkbook.h"

#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/XlsxCells.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace corlane::kits {
namespace {

using testsupport::TempFolder;

TEST(XlsxWorkbook, SavedTextCellsReadBackAsWritten)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "Checks.xlsx";
    XlsxWorkbook book(file, folder.path());
    ASSERT_TRUE(book.writeText(1, 1, "000123")) << book.lastError();
    ASSERT_TRUE(book.writeText(1, 2, "Smith & \"Sons\" <Ltd>"));
    ASSERT_TRUE(book.writeText(3, 28, "-12.50"));
    ASSERT_TRUE(book.selectCell(1, 1));
    ASSERT_TRUE(book.close()) << book.lastError();

    const std::map<std::string, std::string> expected{
        {"A1", "000123"}, {"B1", "Smith & \"Sons\" <Ltd>"}, {"AB3", "-12.50"}};
    EXPECT_EQ(testsupport::xlsxTextCells(file), expected);
}

TEST(XlsxWorkbook, ColumnLettersRunFromAToXfd)
{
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
    EXPECT_NE(book.lastError().find("XFE1"), std::string::npos) << book.lastError();
    EXPECT_FALSE(book.selectCell(1048577, 1));
}

TEST(XlsxWorkbook, AWorkbookNotClosedLeavesAnOlderFileAsItWas)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "Checks.xlsx";
    testsupport::writeBytes(file, "older");
    {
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
    book.writeText(1, 1, "x");
    EXPECT_FALSE(book.close());
    EXPECT_NE(book.lastError().find(file.string()), std::string::npos) << book.lastError();
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace
} // namespace corlane::kits
