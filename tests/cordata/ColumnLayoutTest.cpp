// The columns of a declaration as the data layer reads and writes them: the place of each
// column's member in the record, measured once on one record, must be where the member's own
// accessor finds it in any record (array elements and strings included), and each column's codec
// must match its field's type and storage.

#include "TestTables.h"

#include "cordata/ColumnLayout.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTRANS.h"

#include <gtest/gtest.h>

#include <memory>

namespace corlane::data::testing::column_layout_test {
namespace {

void expectOffsetsFindTheMembers(const TableDef& table)
{
    const ColumnLayout layout = layoutOf(table);
    // A record other than the one the offsets were measured on, and a second one beside it.
    const std::unique_ptr<void, void (*)(void*)> first(table.newRecord(), table.deleteRecord);
    const std::unique_ptr<void, void (*)(void*)> second(table.newRecord(), table.deleteRecord);
    for (const Column& column : layout.columns) {
        ASSERT_GE(column.offset, 0) << table.name << "." << column.name;
        for (void* record : {first.get(), second.get()})
            EXPECT_EQ(static_cast<char*>(record) + column.offset, column.member(record, column.element))
                << table.name << "." << column.name;
    }
}

TEST(ColumnLayout, EveryColumnsOffsetFindsItsMemberInAnyRecord)
{
    expectOffsetsFindTheMembers(PEOPLE::def());
    expectOffsetsFindTheMembers(PREMP::def());
    expectOffsetsFindTheMembers(PRTRANS::def());
}

TEST(ColumnLayout, ADeclarationWithoutRecordsLeavesTheMembersToFindTheValues)
{
    TableDef table = PEOPLE::def();
    table.newRecord = nullptr;
    table.deleteRecord = nullptr;
    for (const Column& column : layoutOf(table).columns)
        EXPECT_EQ(column.offset, -1) << column.name;
}

TEST(ColumnLayout, EachColumnsCodecFollowsItsFieldsTypeAndStorage)
{
    struct Case {
        FieldDef field;
        Codec codec;
    };
    const Case cases[] = {
        {{.name = "B", .type = FieldType::Byte}, Codec::Byte},
        {{.name = "S", .type = FieldType::Short}, Codec::Short},
        {{.name = "U", .type = FieldType::UShort}, Codec::UShort},
        {{.name = "L", .type = FieldType::Long}, Codec::Long},
        {{.name = "UL", .type = FieldType::ULong}, Codec::ULong},
        {{.name = "D", .type = FieldType::Date}, Codec::Long},
        {{.name = "T", .type = FieldType::Time}, Codec::Long},
        {{.name = "R", .type = FieldType::Real}, Codec::Real},
        {{.name = "M", .type = FieldType::Decimal, .digits = 18, .places = 2}, Codec::ScaledDecimal},
        {{.name = "W", .type = FieldType::Decimal, .digits = 19, .places = 2}, Codec::TextDecimal},
        {{.name = "N", .type = FieldType::String, .width = 10}, Codec::Text},
        {{.name = "P", .type = FieldType::Blob}, Codec::Bytes},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codecOf(c.field), c.codec) << c.field.name;
}

} // namespace
} // namespace corlane::data::testing::column_layout_test
