#include "framework/BrowseColumnFormat.h"
#include "framework/core/BrowseRecordCount.h"
#include "framework/BrowseValueText.h"

#include "cordata/FieldValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::fw {
namespace {

TEST(BrowseColumnFormat, ReadsEveryPartOfAColumnAsTheImportPreviewWritesIt)
{
    const ParsedColumnFormat parsed = parseColumnFormat("40L(2)M|*~Cost Code~L(2)@s10@");
    ASSERT_TRUE(parsed.columns) << parsed.problem;
    ASSERT_EQ(parsed.columns->size(), 1u);
    const BrowseColumnFormat& column = parsed.columns->front();
    EXPECT_EQ(column.width, 40);
    EXPECT_EQ(column.alignment, ColumnAlignment::Left);
    EXPECT_EQ(column.indent, 2);
    EXPECT_TRUE(column.resizable);
    EXPECT_TRUE(column.rightLine);
    EXPECT_TRUE(column.rowColours);
    EXPECT_EQ(column.header, "Cost Code");
    EXPECT_EQ(column.headerAlignment, ColumnAlignment::Left);
    EXPECT_EQ(column.headerIndent, 2);
    EXPECT_EQ(column.picture, "s10");
    EXPECT_EQ(column.field, 0);
}

TEST(BrowseColumnFormat, ReadsColumnsOneAfterAnother)
{
    struct Expected {
        int width;
        ColumnAlignment alignment;
        std::string header;
        ColumnAlignment headerAlignment;
        std::string picture;
        int field;
    };
    const ParsedColumnFormat parsed =
        parseColumnFormat("40L(2)M|*~Cost Code~L(2)@s10@55R(1)M|*~Reorder Level~L(2)@n9.2@30C~Date~@d1@#5#20D@n-7.2@");
    ASSERT_TRUE(parsed.columns) << parsed.problem;
    const std::vector<Expected> expected = {
        {40, ColumnAlignment::Left, "Cost Code", ColumnAlignment::Left, "s10", 0},
        {55, ColumnAlignment::Right, "Reorder Level", ColumnAlignment::Left, "n9.2", 0},
        // A header without an alignment of its own takes the column's.
        {30, ColumnAlignment::Center, "Date", ColumnAlignment::Center, "d1", 5},
        {20, ColumnAlignment::Decimal, "", ColumnAlignment::Decimal, "n-7.2", 0},
    };
    ASSERT_EQ(parsed.columns->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const BrowseColumnFormat& column = (*parsed.columns)[i];
        EXPECT_EQ(column.width, expected[i].width) << i;
        EXPECT_EQ(column.alignment, expected[i].alignment) << i;
        EXPECT_EQ(column.header, expected[i].header) << i;
        EXPECT_EQ(column.headerAlignment, expected[i].headerAlignment) << i;
        EXPECT_EQ(column.picture, expected[i].picture) << i;
        EXPECT_EQ(column.field, expected[i].field) << i;
    }
}

TEST(BrowseColumnFormat, SkipsTheModifiersItDoesNotShow)
{
    const ParsedColumnFormat parsed = parseColumnFormat("80L(2)|M_FYZ(3)S(200)P~Note~@s80@ 12R");
    ASSERT_TRUE(parsed.columns) << parsed.problem;
    ASSERT_EQ(parsed.columns->size(), 2u);
    EXPECT_TRUE((*parsed.columns)[0].fixed);
    EXPECT_TRUE((*parsed.columns)[0].rowStyle);
    EXPECT_EQ((*parsed.columns)[0].picture, "s80");
    EXPECT_EQ((*parsed.columns)[1].width, 12);
}

TEST(BrowseColumnFormat, RefusesATextItCannotReadAndSaysWhere)
{
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"L(2)@s10@", "must begin with its width at position 1"},
        {"40@s10@", "alignment letter is missing"},
        {"40L(2~Head~", "closing parenthesis"},
        {"40L~Head", "closing mark of the header"},
        {"40L@s10", "closing mark of the picture"},
        {"40L#x#", "a number is missing"},
        {"40L%@s5@", "'%' is not understood at position 4"},
    };
    for (const auto& [text, problem] : refused) {
        const ParsedColumnFormat parsed = parseColumnFormat(text);
        EXPECT_FALSE(parsed.columns) << text;
        EXPECT_NE(parsed.problem.find(problem), std::string::npos) << text << ": " << parsed.problem;
    }
}

TEST(BrowseColumnFormat, WritesAColumnBackAsItWasRead)
{
    for (const std::string text : {"40L(2)M|*~Cost Code~L(2)@s10@", "55R(1)M|*~Reorder Level~L(2)@n9.2@",
                                   "30C~Date~C@d1@#5#", "12R(-1)I@n_5@"}) {
        const ParsedColumnFormat parsed = parseColumnFormat(text);
        ASSERT_TRUE(parsed.columns) << parsed.problem;
        EXPECT_EQ(parsed.columns->front().text(), text);
    }
}

TEST(BrowseRecordCount, IsTheCountWithSeparatorsAndRecordOrRecords)
{
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "0 Records"}, {1, "1 Record"}, {2, "2 Records"}, {1234567, "1,234,567 Records"}};
    for (const auto& [count, text] : cases)
        EXPECT_EQ(recordCountText(count), text);
}

TEST(BrowseValueText, ShowsValuesThroughPicturesWithoutThePaddingBlanks)
{
    const std::vector<std::tuple<data::FieldValue, std::string, std::string>> cases = {
        {Decimal::fromScaled(-123450, 2), "@n-14.2", "-1,234.50"},
        {Decimal::fromScaled(0, 2), "n-10.2b", ""},
        {std::int64_t{42}, "n_5", "42"},
        {std::string("Cash in bank"), "@s4", "Cash"},
        {std::string("  indented"), "s12", "  indented"},
        {std::int64_t{4}, "d1", "1/01/01"},
        {std::string("plain"), "", "plain"},
    };
    for (const auto& [value, picture, text] : cases)
        EXPECT_EQ(formatFieldValue(value, picture), text) << picture;
}

TEST(BrowseValueText, StoresTypedTextThroughThePictureAndRefusesWhatDoesNotFit)
{
    // A field whose record is the decimal itself.
    Decimal stored;
    const data::FieldDef boundAmount{.name = "Amount",
                                     .type = data::FieldType::Decimal,
                                     .digits = 7,
                                     .places = 2,
                                     .member = [](void* record, int) -> void* { return record; }};
    EXPECT_TRUE(storeFieldText(boundAmount, &stored, 0, "1,234.5", "@n-10.2"));
    EXPECT_EQ(stored, Decimal::fromScaled(123450, 2));
    EXPECT_TRUE(storeFieldText(boundAmount, &stored, 0, "(12.00)", "@n-10.2"));
    EXPECT_EQ(stored, Decimal(-12));
    // More whole digits than the field holds: refused, the field keeps its value.
    EXPECT_FALSE(storeFieldText(boundAmount, &stored, 0, "123,456,789.00", "@n-15.2"));
    EXPECT_EQ(stored, Decimal(-12));
    EXPECT_EQ(defaultPicture(boundAmount), "@n-10.2");
}

} // namespace
} // namespace corlane::fw
