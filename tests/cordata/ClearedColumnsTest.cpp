// The check a narrowed walk makes of the columns it leaves out: on every column of every table
// of the dictionary, each kind of value a caller can leave there is seen, through a column's
// place in the record and through its member function alike; and the clear of a record it
// relies on leaves every column as a new record holds it.

#include "cordata/ClearedColumns.h"

#include "cordata/ColumnAccess.h"
#include "cordata/ColumnCodec.h"
#include "cordata/tables/AllTables.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"
#include "DictionaryLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace corlane::data {
namespace {

using testing::clearedRecordOf;
using testing::TestRecord;

// Whether the columns but `chosen` are seen cleared, asked both ways; they must agree.
bool leftOutCleared(const ColumnLayout& layout, const std::vector<int>& chosen, void* record)
{
    LeftOutColumns leftOut;
    leftOut.choose(layout, chosen);
    const bool cleared = leftOut.cleared(layout, record);
    EXPECT_EQ(cleared, otherColumnsCleared(layout, chosen, record));
    return cleared;
}

// A value that clear() does not leave, stored as a row's value would be.
void setOne(const Column& column, void* record)
{
    Cell cell;
    cell.integer = 1;
    cell.real = 1.5;
    cell.text = "1";
    EXPECT_TRUE(storeCell(cell, column, record)) << column.name;
}

// Values that read as zero but are not what clear() leaves: a real of minus zero, a decimal zero
// of two places.
bool hasLookAlike(const Column& column)
{
    return column.codec == Codec::Real || column.codec == Codec::ScaledDecimal || column.codec == Codec::TextDecimal;
}

void setLookAlike(const Column& column, void* record)
{
    if (column.codec == Codec::Real)
        column_access::at<double>(column, record) = -0.0;
    else
        column_access::at<Decimal>(column, record) = Decimal::fromScaled(0, 2);
}

std::vector<int> allBut(std::size_t columns, std::size_t left)
{
    std::vector<int> chosen;
    for (std::size_t column = 0; column < columns; ++column)
        if (column != left)
            chosen.push_back(static_cast<int>(column));
    return chosen;
}

// Every column set in turn on a cleared record: not cleared while it is left out, cleared once
// it is the chosen one, whether the column is found at its place or through its member.
TEST(LeftOutColumns, EveryKindOfValueInAColumnLeftOutIsSeenAndAChosenColumnIsPassedOver)
{
    std::set<Codec> codecsMet;
    testing::forEachDictionaryLayout([&](const TableDef& table, const ColumnLayout& layout, bool throughMembers) {
        const std::size_t count = layout.columns.size();
        TestRecord record = clearedRecordOf(table);
        ASSERT_TRUE(leftOutCleared(layout, {}, record.get())) << table.name;
        for (std::size_t at = 0; at < count; ++at) {
            const Column& column = layout.columns[at];
            codecsMet.insert(column.codec);
            const std::vector<int> only = {static_cast<int>(at)};
            const std::vector<int> others = allBut(count, at);
            const int kinds = hasLookAlike(column) ? 2 : 1;
            for (int kind = 0; kind < kinds; ++kind) {
                table.clearRecord(record.get());
                if (kind == 0)
                    setOne(column, record.get());
                else
                    setLookAlike(column, record.get());
                const std::string what = std::string(table.name) + "." + column.name + " kind " + std::to_string(kind) +
                                         (throughMembers ? " through its member" : "");
                EXPECT_FALSE(leftOutCleared(layout, {}, record.get())) << what;
                EXPECT_FALSE(leftOutCleared(layout, others, record.get())) << what;
                EXPECT_TRUE(leftOutCleared(layout, only, record.get())) << what;
            }
        }
    });
    EXPECT_EQ(codecsMet.size(), static_cast<std::size_t>(CodecCount)) << "the dictionary has a column of every codec";
}

// One choice made ready once answers for record after record as the record now holds it.
TEST(LeftOutColumns, AChoiceMadeOnceFollowsTheRecordAsItChanges)
{
    const TableDef* table = allTables().front();
    const ColumnLayout layout = layoutOf(*table);
    ASSERT_GE(layout.columns.size(), 2u);
    LeftOutColumns leftOut;
    leftOut.choose(layout, {0});
    TestRecord record = clearedRecordOf(*table);
    EXPECT_TRUE(leftOut.cleared(layout, record.get()));
    setOne(layout.columns[1], record.get());
    EXPECT_FALSE(leftOut.cleared(layout, record.get()));
    table->clearRecord(record.get());
    EXPECT_TRUE(leftOut.cleared(layout, record.get()));
    setOne(layout.columns[0], record.get());
    EXPECT_TRUE(leftOut.cleared(layout, record.get()));
}

// CLEAR of a record that holds something in every column at once, texts too long to sit inside
// their string, figures that read as zero but are not what a new record holds: every column of
// every table ends as a new record holds it, and each text keeps its width.
TEST(RecordClear, EveryColumnOfEveryTableEndsAsInANewRecordWhateverItHeld)
{
    testing::forEachDictionaryLayout([&](const TableDef& table, const ColumnLayout& layout, bool throughMembers) {
        const TestRecord fresh(table.newRecord(), table.deleteRecord);
        ASSERT_TRUE(leftOutCleared(layout, {}, fresh.get())) << table.name;
        for (const bool lookAlikes : {false, true}) {
            TestRecord record(table.newRecord(), table.deleteRecord);
            for (const Column& column : layout.columns) {
                if (lookAlikes && hasLookAlike(column)) {
                    setLookAlike(column, record.get());
                    continue;
                }
                Cell cell;
                cell.integer = 1;
                cell.real = 1.5;
                cell.text = column.codec == Codec::TextDecimal
                                ? std::string("1")
                                : std::string(static_cast<std::size_t>(std::max(column.width, 40)), '7');
                EXPECT_TRUE(storeCell(cell, column, record.get())) << column.name;
            }
            ASSERT_FALSE(leftOutCleared(layout, {}, record.get())) << table.name;
            table.clearRecord(record.get());
            const std::string what = std::string(table.name) + (lookAlikes ? " with look-alikes" : "") +
                                     (throughMembers ? " through its members" : "");
            EXPECT_TRUE(leftOutCleared(layout, {}, record.get())) << what;
            for (const Column& column : layout.columns) {
                if (column.codec == Codec::Text) {
                    EXPECT_EQ(column_access::at<FixedText>(column, record.get()).width(),
                              column_access::at<FixedText>(column, fresh.get()).width())
                        << what << " " << column.name;
                }
            }
        }
    });
}

} // namespace
} // namespace corlane::data
