// Tables filled from row files and read back: rows added by field name with their counters drawn,
// rows that match a stored row by key changing only the fields they name, and files refused whole
// before a row is written, or undone whole when a write fails.

#include "TestCompany.h"

#include "cordata/ErrorCodes.h"
#include "cordata/RowFiles.h"
#include "cordata/RowText.h"
#include "cordata/tables/APHIST.h"
#include "cordata/tables/GLBATCH.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/SYSTEMS.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace corlane::data::testing {
namespace {

// Loads small row texts into a company made for the test and compares whole tables as text. Tests
// pass pairs of file name and text through load() to loadRowFiles, then read back with text(), so
// one string comparison covers columns, values and row order. An empty string there means the
// table holds no row, which is how refused and undone loads are checked. The last test needs no
// company and reads a temporary folder instead.
class RowFilesTest : public ::testing::Test {
protected:
    int load(const std::vector<RowFile>& files)
    {
        // Some tests load twice, so a message from the earlier load must not remain to be
        // compared.
        errorText.clear();
        return loadRowFiles(company.session(), files, errorText);
    }

    // The table's rows as the row text gives them.
    std::string text(const TableDef& table)
    {
        std::vector<StoredRow> stored;
        EXPECT_EQ(readStoredRows(company.session(), table, stored), 0);
        std::vector<std::vector<std::string>> rows;
        for (const StoredRow& row : stored)
            rows.push_back(row.values);
        return writeTableText(table, rows);
    }

    TestCompany company;
    std::string errorText;
};

TEST_F(RowFilesTest, RowsAreAddedByFieldNameWithTheirCountersDrawnAndReadBackInKeyOrder)
{
    // The second row leaves RecordID blank and gets 8, one past the 7 before it; the third brings
    // its own 3 and so reads back first.
    ASSERT_EQ(load({{"GLTRANSB.rows", "RecordID|GroupID|AccountNumber|CreditDebit|Amount|TransDate\n"
                                      "7|1|1000|D|100.00|2024-11-04\n"
                                      "|1|4000|C|100|2024-11-04\n"
                                      "3|2|1000|D|0.5|\n"}}),
              0)
        << errorText;

    EXPECT_EQ(text(GLTRANSB::def()), "RecordID|GroupID|AccountNumber|TransDate|CreditDebit|Amount\n"
                                     "3|2|1000||D|0.50\n"
                                     "7|1|1000|2024-11-04|D|100.00\n"
                                     "8|1|4000|2024-11-04|C|100.00\n");
}

TEST_F(RowFilesTest, ARowThatMatchesAStoredRowByKeyChangesOnlyTheFieldsItNames)
{
    ASSERT_EQ(load({{"GLFISCAL.rows", "FiscalPeriod|Label|Status\n2|P02|O\n3|P03|O\n"},
                    {"SYSTEMS.rows", "CompanyName|LastJournalNo|COSTCODEDIGITS\nTest Contracting|10|6\n"}}),
              0)
        << errorText;

    // Period 3 is found and keeps its label P03, period 4 is new and gets a blank one, and period
    // 2, not named here, stays as it was.
    ASSERT_EQ(load({{"GLFISCAL.rows", "FiscalPeriod|Status\n3|C\n4|O\n"},
                    {"SYSTEMS.rows", "CompanyName|COSTCODEDIGITS\nTest Contracting|4\n"}}),
              0)
        << errorText;

    EXPECT_EQ(text(GLFISCAL::def()), "FiscalPeriod|Status|Label\n2|O|P02\n3|C|P03\n4|O|\n");
    EXPECT_EQ(text(SYSTEMS::def()), "CompanyName|LastJournalNo|COSTCODEDIGITS\nTest Contracting|10|4\n");
}

TEST_F(RowFilesTest, AFaultInAnyFileIsRefusedBeforeARowIsWritten)
{
    struct Case {
        const char* name;
        RowFile file;
        int code;
        const char* errorText;
    };
    for (const Case& c :
         {Case{"BadValue", {"GLTRANSB.rows", "GroupID|Amount\n1|5.00\n1|5.001\n"}, ErrorCode::ValueDoesNotFit,
               "GLTRANSB.rows, line 3, field Amount: takes a number of at most 13 digits before the point and 2 "
               "after it, not \"5.001\""},
          Case{"NoSuchTable", {"GLTRANSX.rows", "GroupID\n1\n"}, ErrorCode::FileNotFound,
               "GLTRANSX.rows: no table is named GLTRANSX"}}) {
        SCOPED_TRACE(c.name);

        // The good file goes first: a loader that wrote file by file would leave batch 1 behind.
        EXPECT_EQ(load({{"GLBATCH.rows", "BatchID\n1\n"}, c.file}), c.code);

        EXPECT_EQ(errorText, c.errorText);
        EXPECT_EQ(text(GLBATCH::def()), "");
    }
}

TEST_F(RowFilesTest, AWriteThatFailsUndoesTheRowsWrittenBeforeIt)
{
    // The rows match stored ones by their record ids; the second vendor year is taken twice.
    EXPECT_EQ(load({{"GLBATCH.rows", "BatchID\n1\n"},
                    {"APHIST.rows", "RecordID|VendorID|Year|Amount\n1|300|2024|5.00\n2|300|2024|6.00\n"}}),
              ErrorCode::DuplicateKey);

    // Every value fits its field, so the fault shows only when the second row is written, after
    // batch 1 and the first history row.
    EXPECT_EQ(errorText, "APHIST.rows, line 3: the row cannot be added: Creates Duplicate Key");
    EXPECT_EQ(text(GLBATCH::def()), "");
    EXPECT_EQ(text(APHIST::def()), "");
}

TEST_F(RowFilesTest, ALaterRowWithTheSameKeyChangesTheRowBeforeIt)
{
    // The second row finds the row added by the first within the same load. A field named but left
    // blank is cleared, unlike one not named.
    ASSERT_EQ(load({{"GLTRANSB.rows", "RecordID|Amount|Description\n1|5.00|First\n1|7.00|\n"}}), 0) << errorText;

    EXPECT_EQ(text(GLTRANSB::def()), "RecordID|Amount\n1|7.00\n"); // the blank description too
}

TEST_F(RowFilesTest, InsideTheCallersTransactionTheCallerDecides)
{
    Session& session = company.session();
    // The transaction is open before the load, which must neither commit it nor roll it back.
    ASSERT_EQ(session.logout(1, {&GLBATCH::def()}), 0);

    ASSERT_EQ(load({{"GLBATCH.rows", "BatchID\n1\n"}}), 0) << errorText;

    EXPECT_TRUE(session.transactionActive());
    // Had the load committed by itself, this rollback could not take the batch away.
    ASSERT_EQ(session.rollback(), 0);
    EXPECT_EQ(text(GLBATCH::def()), "");
}

TEST(RowFolder, HoldsTheRowFilesInNameOrder)
{
    testsupport::TempFolder folder;
    // Each file holds its own name, so the checks show that texts stay with their names. They are
    // created out of order, and README.md must be passed over.
    for (const char* name : {"SYSTEMS.rows", "GLBATCH.rows", "README.md"})
        std::ofstream(folder.path() / name) << name;
    std::vector<RowFile> files;
    std::string errorText;

    ASSERT_TRUE(readRowFolder(folder.path(), files, errorText)) << errorText;

    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].name, "GLBATCH.rows");
    EXPECT_EQ(files[0].text, "GLBATCH.rows");
    EXPECT_EQ(files[1].name, "SYSTEMS.rows");
    EXPECT_FALSE(readRowFolder(folder.path() / "missing", files, errorText));
    EXPECT_EQ(errorText, "Cannot read " + (folder.path() / "missing").string() + ": No such file or directory");
}

} // namespace
} // namespace corlane::data::testing
