// A stored value the data layer cannot read back (a wide decimal whose text is no number, left by
// another program) ends a read with DatabaseError naming the column, and the record then holds the
// row's values of the columns before that one and its own values of the columns after it, by
// fetch and by walk alike.

#include "TestCompany.h"

#include "cordata/ColumnLayout.h"
#include "cordata/ErrorCodes.h"
#include "cordata/FieldValue.h"
#include "cordata/tables/PRDETAIL.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace corlane::data::testing::unreadable_value_test {
namespace {

// Every field set to a value of its own, `base` apart from another filling.
void fill(PRDETAIL::Record& row, std::int64_t base)
{
    const TableDef& def = PRDETAIL::def();
    for (std::size_t index = 0; index < def.fields.size(); ++index) {
        const FieldDef& field = def.fields[index];
        if (field.gap)
            continue;
        for (int element = 0; element < std::max(1, field.dim); ++element)
            writeField(field, &row, element, FieldValue(static_cast<std::int64_t>(index % 90) + base));
    }
    row.DetailID = 7;
}

std::string textOf(const Column& column, const PRDETAIL::Record& row)
{
    const FieldDef& field = PRDETAIL::def().fields[static_cast<std::size_t>(column.field)];
    return toText(readField(field, &row, column.element));
}

TEST(UnreadableValue, ARowWithAValueThatCannotBeReadLeavesTheColumnsAfterItAlone)
{
    if (!testsupport::testServer().empty())
        GTEST_SKIP() << "another program writing a SQLite store's file";
    TestCompany company({&PRDETAIL::def()});
    Table<PRDETAIL>& lines = company.session().access<PRDETAIL>();
    ASSERT_EQ(lines.open(), 0);
    PRDETAIL::Record stored;
    fill(stored, 1);
    lines.rec() = stored;
    ASSERT_EQ(lines.insert(), 0);
    ASSERT_EQ(lines.fetch(PRDETAIL::KeyDetailID), 0);
    stored = lines.rec();

    const ColumnLayout layout = layoutOf(PRDETAIL::def());
    for (const char* unreadable : {"WCGross", "SDIWages"}) {
        SCOPED_TRACE(unreadable);
        sqlite3* program = nullptr;
        const std::string file = (company.folders().data / Company::CompanyFile).string();
        ASSERT_EQ(sqlite3_open(file.c_str(), &program), SQLITE_OK);
        const std::string sql = std::string("UPDATE \"PRDETAIL\" SET \"") + unreadable + "\" = 'no number'";
        EXPECT_EQ(sqlite3_exec(program, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(program);
        int failed = -1;
        for (std::size_t column = 0; column < layout.columns.size(); ++column)
            if (layout.columns[column].name == unreadable)
                failed = static_cast<int>(column);
        ASSERT_GT(failed, 0);

        for (const bool byWalk : {false, true}) {
            SCOPED_TRACE(byWalk ? "walk" : "fetch");
            PRDETAIL::Record before;
            fill(before, 100);
            lines.rec() = before;
            if (byWalk) {
                ASSERT_EQ(lines.setFirst(PRDETAIL::KeyDetailID), 0);
                EXPECT_EQ(lines.tryNext(), ErrorCode::DatabaseError);
            } else {
                EXPECT_EQ(lines.tryFetch(PRDETAIL::KeyDetailID), ErrorCode::DatabaseError);
            }
            EXPECT_NE(company.session().errorText().find(std::string("PRDETAIL.") + unreadable), std::string::npos)
                << company.session().errorText();
            for (std::size_t column = 0; column < layout.columns.size(); ++column) {
                const PRDETAIL::Record& expected = static_cast<int>(column) < failed ? stored : before;
                EXPECT_EQ(textOf(layout.columns[column], lines.rec()), textOf(layout.columns[column], expected))
                    << layout.columns[column].name;
            }
        }
        // Readable again, for the next column.
        ASSERT_EQ(sqlite3_open(file.c_str(), &program), SQLITE_OK);
        const std::string repair = std::string("UPDATE \"PRDETAIL\" SET \"") + unreadable + "\" = '1'";
        EXPECT_EQ(sqlite3_exec(program, repair.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(program);
        lines.rec() = stored;
        ASSERT_EQ(lines.fetch(PRDETAIL::KeyDetailID), 0);
        stored = lines.rec();
    }
}

} // namespace
} // namespace corlane::data::testing::unreadable_value_test
