// The rows of an import kept in their work file: every kind of value read back as it was
// added, and the rows put in the order they are written a part at a time, the same order, equal
// rows included, as sorting them all in memory gives.

#include "cormisc/transfer/import/ImportRowStore.h"

#include "cormisc/transfer/import/WriteImportRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

void expectSameRow(const ImportRow& read, const ImportRow& added, const std::string& what)
{
    EXPECT_EQ(read.line, added.line) << what;
    for (int at = 0; at < ImportFieldCount; ++at) {
        const auto field = static_cast<ImportField>(at);
        EXPECT_EQ(read.text(field), added.text(field)) << what << " " << importFieldDef(field).name;
        EXPECT_EQ(read.whole(field), added.whole(field)) << what << " " << importFieldDef(field).name;
        EXPECT_EQ(read.amount(field).toString(), added.amount(field).toString())
            << what << " " << importFieldDef(field).name;
    }
}

TEST(ImportRowStoreTest, EveryKindOfValueIsReadBackAsItWasAdded)
{
    std::vector<ImportRow> rows(3);
    rows[0].line = 2;
    rows[0].setText(ImportField::IQVENDOR, "Caf\xC3\xA9 \"Nord\", Ltd");
    rows[0].setWhole(ImportField::IQINTERNALID, 4294967295LL);
    rows[0].setAmount(ImportField::IQSTANDARDCOST, *Decimal::parse("-1234.5600"));
    rows[0].setDate(ImportField::IQBIRTHDATE, 80000);
    rows[1].line = 7; // a row with no field set
    rows[2].line = 9;
    rows[2].setText(ImportField::IQCITY, "");
    rows[2].setAmount(ImportField::IQREORDERLEVEL, *Decimal::parse("0.5"));
    ImportRowStore store;
    for (const ImportRow& row : rows)
        ASSERT_TRUE(store.add(row)) << store.failure();
    ASSERT_EQ(store.size(), rows.size());
    // Read out of order, and again: each read stands by itself.
    for (const std::size_t at : {2u, 0u, 1u, 0u}) {
        ImportRow read;
        ASSERT_TRUE(store.read(at, read)) << store.failure();
        expectSameRow(read, rows[at], "row " + std::to_string(at));
    }
    ImportRow past;
    EXPECT_FALSE(store.read(rows.size(), past));
}

// Rows of several sort parts in no order, many of them equal in the sort fields: the store's
// order is the order of a stable sort of them all, so equal rows keep their file order.
TEST(ImportRowStoreTest, RowsAreSortedAPartAtATimeAsAllAtOnce)
{
    struct Case {
        const char* what;
        std::size_t rows;
    };
    for (const Case& c : {Case{"one part", 500}, Case{"three parts and a row", 2 * ImportRowStore::SortPartRows + 1}}) {
        std::mt19937 random(20260917);
        std::vector<ImportRow> rows(c.rows);
        for (std::size_t at = 0; at < rows.size(); ++at) {
            ImportRow& row = rows[at];
            row.line = static_cast<int>(at) + 1;
            row.setWhole(ImportField::IQINTERNALID, static_cast<std::int64_t>(random() % 40));
            row.setText(ImportField::IQLAST, std::string(1, static_cast<char>('A' + random() % 5)));
            row.setText(ImportField::IQVENDOR, "Supplier " + std::to_string(random() % 30));
            if (random() % 4 == 0)
                row.setText(ImportField::IQCUSTOMER, "Customer " + std::to_string(random() % 3));
        }
        ImportRowStore store;
        for (const ImportRow& row : rows)
            ASSERT_TRUE(store.add(row)) << store.failure();
        ASSERT_TRUE(store.sortForImport()) << store.failure();
        sortImportRows(rows);
        ASSERT_EQ(store.size(), rows.size()) << c.what;
        ImportRow read;
        for (std::size_t at = 0; at < rows.size(); ++at) {
            ASSERT_TRUE(store.read(at, read)) << store.failure();
            ASSERT_EQ(read.line, rows[at].line) << c.what << ", row " << at;
        }
        expectSameRow(read, rows.back(), c.what);
    }
}

} // namespace
} // namespace corlane::cormisc
