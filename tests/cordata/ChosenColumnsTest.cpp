// The columns of a narrowed walk sorted by codec: a row's cells go into the record exactly as a
// store column by column in column order puts them there, on every table of the dictionary,
// through a column's place in the record and through its member function alike.

#include "cordata/ColumnCodec.h"

#include "cordata/ColumnAccess.h"
#include "cordata/tables/AllTables.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"
#include "DictionaryLayouts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
namespace chosen_columns_test {
namespace {

using testing::clearedRecordOf;
using testing::TestRecord;

// A value of its own for each column, as the store would give it back: no two columns of a
// codec take the same value, and none is what clear() leaves.
Cell cellFor(const Column& column, std::size_t at)
{
    Cell cell;
    const auto n = static_cast<std::int64_t>(at % 100) + 1;
    cell.integer = n;
    cell.real = static_cast<double>(n) + 0.25;
    cell.text = column.codec == Codec::TextDecimal ? std::to_string(n) + ".5" : "v" + std::to_string(n);
    return cell;
}

// The column's member in the record, as text: the whole value whatever its kind.
std::string valueText(const Column& column, void* record)
{
    using namespace column_access;
    switch (column.codec) {
    case Codec::Byte: return std::to_string(at<std::uint8_t>(column, record));
    case Codec::Short: return std::to_string(at<std::int16_t>(column, record));
    case Codec::UShort: return std::to_string(at<std::uint16_t>(column, record));
    case Codec::Long: return std::to_string(at<std::int32_t>(column, record));
    case Codec::ULong: return std::to_string(at<std::uint32_t>(column, record));
    case Codec::Real: return std::to_string(at<double>(column, record));
    case Codec::ScaledDecimal:
    case Codec::TextDecimal: {
        const Decimal& value = at<Decimal>(column, record);
        return value.toString() + " at " + std::to_string(value.places());
    }
    case Codec::Text: return std::string(at<FixedText>(column, record).clip());
    case Codec::Bytes: return at<Blob>(column, record);
    }
    return {};
}

void expectSameRecords(const ColumnLayout& layout, void* expected, void* actual, const std::string& what)
{
    for (const Column& column : layout.columns)
        EXPECT_EQ(valueText(column, actual), valueText(column, expected)) << what << " " << column.name;
}

// Every other column of each table stored both ways into a cleared record, and every column of
// it into a record holding the other choice's values: the records agree column by column.
TEST(ChosenColumns, EveryTableTakesItsChosenColumnsAsAStoreColumnByColumnGivesThem)
{
    testing::forEachDictionaryLayout([](const TableDef& table, const ColumnLayout& layout, bool throughMembers) {
        const std::size_t count = layout.columns.size();
        std::vector<Cell> cells(count);
        for (std::size_t at = 0; at < count; ++at)
            cells[at] = cellFor(layout.columns[at], at);
        std::array<std::vector<int>, 3> choices;
        for (std::size_t at = 0; at < count; ++at) {
            choices[at % 2].push_back(static_cast<int>(at));
            choices[2].push_back(static_cast<int>(at));
        }
        TestRecord expected = clearedRecordOf(table);
        TestRecord actual = clearedRecordOf(table);
        for (const std::vector<int>& stored : choices) {
            const std::string what = std::string(table.name) + " of " + std::to_string(stored.size()) + " columns" +
                                     (throughMembers ? " through their members" : "");
            ChosenColumns chosen;
            chosen.choose(layout.columns, {}, stored);
            ASSERT_EQ(storeColumns(cells.data(), layout.columns, stored, expected.get()), -1) << what;
            ASSERT_EQ(chosen.store(cells.data(), layout.columns, actual.get()), -1) << what;
            expectSameRecords(layout, expected.get(), actual.get(), what);
            for (Cell& cell : cells) {
                cell.integer += 7;
                cell.real += 7;
                cell.text += "7";
            }
        }
    });
}

// A wide decimal whose stored text is no number is answered as the column that cannot be read
// back, the first such column in column order, as storeColumns answers it.
TEST(ChosenColumns, TheFirstWideDecimalThatCannotBeReadBackIsAnswered)
{
    bool met = false;
    for (const TableDef* table : allTables()) {
        if (table->newRecord == nullptr)
            continue;
        const ColumnLayout layout = layoutOf(*table);
        std::vector<int> wide;
        for (std::size_t at = 0; at < layout.columns.size(); ++at)
            if (layout.columns[at].codec == Codec::TextDecimal)
                wide.push_back(static_cast<int>(at));
        if (wide.size() < 2)
            continue;
        met = true;
        std::vector<int> stored;
        for (std::size_t at = 0; at < layout.columns.size(); ++at)
            stored.push_back(static_cast<int>(at));
        std::vector<Cell> cells(layout.columns.size());
        for (std::size_t at = 0; at < cells.size(); ++at)
            cells[at] = cellFor(layout.columns[at], at);
        cells[static_cast<std::size_t>(wide[1])].text = "no number";
        cells[static_cast<std::size_t>(wide.back())].text = "nor this";
        TestRecord record = clearedRecordOf(*table);
        ChosenColumns chosen;
        chosen.choose(layout.columns, {}, stored);
        EXPECT_EQ(chosen.store(cells.data(), layout.columns, record.get()), wide[1]) << table->name;
        EXPECT_EQ(storeColumns(cells.data(), layout.columns, stored, record.get()), wide[1]) << table->name;
    }
    EXPECT_TRUE(met) << "a table of the dictionary has two wide decimals";
}

} // namespace
} // namespace chosen_columns_test
} // namespace corlane::data
