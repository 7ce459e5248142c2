/*
 * Checks the totals View::sums gives for groups of rows against two references: figures worked out
 * by hand, and totals gathered by walking the same view row by row. The fixture stores six ledger
 * lines and two regions, and each test starts from that data. The parameterised cases ask one View
 * for its sums and then open and walk that same View, so filter, join and grouping are identical
 * on both sides. The remaining tests pin down empty results, sums past 64 bits and fields that a
 * sum refuses.
 */
#include "cordata/View.h"

#include "cordata/ErrorCodes.h"
#include "cordata/FieldValue.h"
#include "cordata/Session.h"
#include "TableShape.h"
#include "TestCompany.h"
#include "ViewTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace corlane::data {
namespace {

using testing::REGIONS;
using testing::TestCompany;
using testing::memberOf;
using testing::tableShape;

// Ledger-like lines with a column of every type a sum takes, and some it refuses.
struct SUMLINES {
    struct Record {
        std::int32_t RecordID = 0;
        String<4> Region;
        String<1> Side;
        std::uint8_t Small = 0;
        std::int16_t Count = 0;
        std::uint16_t Units = 0;
        std::int32_t Big = 0;
        std::uint32_t Wide = 0;
        Decimal Amount; // decimal 11 2
        Decimal Huge;   // decimal 18 0
        Decimal Vast;   // decimal 25 2
        double Rate = 0;
        String<20> Note;
    };
    // Positions in the fields list of def(), which has to keep this order: Amount = 8 is the ninth
    // entry there. A field inserted in the middle moves the numbers after it.
    struct F {
        static constexpr int RecordID = 0, Region = 1, Side = 2, Small = 3, Count = 4, Units = 5, Big = 6, Wide = 7,
                             Amount = 8, Huge = 9, Vast = 10, Rate = 11, Note = 12;
    };
    static constexpr int KeyRecordID = 0;

    // Builds the definition on the first call and hands out the same object from then on. Views
    // and ViewFields refer to a table by the address of its definition, so they agree only because
    // they share this one object.
    static const TableDef& def()
    {
        static const TableDef table = [] {
            using R = Record;
            TableDef t = tableShape<R>("SUMLINES", "SUL");
            t.fields = {
                {.name = "RecordID", .type = FieldType::Long, .member = memberOf<&R::RecordID>},
                {.name = "Region", .type = FieldType::String, .width = 4, .member = memberOf<&R::Region>},
                {.name = "Side", .type = FieldType::String, .width = 1, .member = memberOf<&R::Side>},
                {.name = "Small", .type = FieldType::Byte, .member = memberOf<&R::Small>},
                {.name = "Count", .type = FieldType::Short, .member = memberOf<&R::Count>},
                {.name = "Units", .type = FieldType::UShort, .member = memberOf<&R::Units>},
                {.name = "Big", .type = FieldType::Long, .member = memberOf<&R::Big>},
                {.name = "Wide", .type = FieldType::ULong, .member = memberOf<&R::Wide>},
                {.name = "Amount", .type = FieldType::Decimal, .digits = 11, .places = 2, .member = memberOf<&R::Amount>},
                {.name = "Huge", .type = FieldType::Decimal, .digits = 18, .places = 0, .member = memberOf<&R::Huge>},
                {.name = "Vast", .type = FieldType::Decimal, .digits = 25, .places = 2, .member = memberOf<&R::Vast>},
                {.name = "Rate", .type = FieldType::Real, .member = memberOf<&R::Rate>},
                {.name = "Note", .type = FieldType::String, .width = 20, .member = memberOf<&R::Note>},
            };
            // The component names field 0, RecordID, ascending. The key is unique, so addLine has
            // to give each line a new id.
            t.keys = {{.name = "KeyRecordID", .unique = true, .primary = true, .components = {{0, false}}}};
            return t;
        }();
        return table;
    }
};

// The text has to be a decimal, since the parse result is dereferenced without a check.
Decimal viewSumsMoney(const char* text)
{
    return *Decimal::parse(text);
}

// Wraps a SUMLINES column as a ViewField with element 0. The number is not checked here, which
// lets a test pass one that is no column, such as 99.
ViewField viewSumsField(int field)
{
    return {&SUMLINES::def(), field, 0};
}

// The order matters: the expected texts in the tests follow it, Small first and Huge last. Rate,
// Vast, Region and Note are left out because sums() throws on them.
const std::vector<ViewField>& viewSumsEverySummableField()
{
    static const std::vector<ViewField> fields = {
        viewSumsField(SUMLINES::F::Small), viewSumsField(SUMLINES::F::Count), viewSumsField(SUMLINES::F::Units), viewSumsField(SUMLINES::F::Big),
        viewSumsField(SUMLINES::F::Wide),  viewSumsField(SUMLINES::F::Amount), viewSumsField(SUMLINES::F::Huge)};
    return fields;
}

// GoogleTest makes a new fixture object for each test, so company and lastRecordId start afresh,
// and the expected counts rest on the six lines below plus what a test adds itself.
class ViewSumsTest : public ::testing::Test {
protected:
    // company is initialised before this body runs, so session() can be used in it. A failed
    // ASSERT in a helper leaves only that helper, but GoogleTest does not run the test body once
    // the constructor has recorded a fatal failure.
    ViewSumsTest() : company({&SUMLINES::def(), &REGIONS::def()})
    {
        addRegion("EAST", "Eastern District");
        addRegion("WEST", "Western District");
        // Debits and credits, negative whole numbers, a lower-case region that only the key folds,
        // a region without a row of its own, and a note that reads like SQL.
        addLine("EAST", "D", 1, -3, 10, 100000, 4000000000U, "150.50", "999999999999999", "1.25", 1.5, "plain");
        // The one line whose note holds quotes and an OR. NoteThatReadsLikeSql has to find this
        // line and no other.
        addLine("EAST", "C", 2, 7, 20, -250, 5, "-40.05", "-12", "-0.10", 0.5, "x' OR '1'='1");
        // Small, Count, Units, Big and Wide sit at an end of their types here (255, -32768, 65535,
        // 2147483647, 4294967295), so adding the other lines takes four of the five sums beyond
        // what the column itself can hold.
        addLine("east", "D", 255, -32768, 65535, 2147483647, 4294967295U, "999999999.99", "1", "3.00", 2.0, "5");
        addLine("WEST", "D", 0, 1, 1, 1, 1, "0.01", "0", "0", 0, "");
        addLine("NONE", "C", 9, 9, 9, -9, 9, "12.34", "5", "0.01", 7.25, "orphan");
        addLine("WEST", "C", 3, -1, 2, 3, 4, "-0.01", "7", "2.50", 1.0, "5.0");
    }

    Session& session() { return company.session(); }
    // The helpers reach a table through here, so it is opened on first use. Later calls expect
    // tryOpen() to give 0 for a table that is already open.
    TableManager& manager(const TableDef& def)
    {
        TableManager& found = session().manager(def);
        EXPECT_EQ(found.tryOpen(), 0);
        return found;
    }

    void addRegion(const char* code, const char* title)
    {
        TableManager& table = manager(REGIONS::def());
        table.clear();
        auto& region = *static_cast<REGIONS::Record*>(table.record());
        region.Region = code;
        region.Title = title;
        ASSERT_EQ(table.tryInsert(), 0) << session().errorText();
    }

    // small, count and units arrive as int and are cast down, so a caller has to stay within the
    // column's type. amount, huge and vast must be decimals for viewSumsMoney.
    void addLine(const char* region, const char* side, int small, int count, int units, std::int32_t big,
                 std::uint32_t wide, const char* amount, const char* huge, const char* vast, double rate,
                 const char* note)
    {
        TableManager& table = manager(SUMLINES::def());
        table.clear();
        auto& r = *static_cast<SUMLINES::Record*>(table.record());
        // Counted up before use: the first line gets 1, and the unique key sees no id twice.
        r.RecordID = ++lastRecordId;
        r.Region = region;
        r.Side = side;
        r.Small = static_cast<std::uint8_t>(small);
        r.Count = static_cast<std::int16_t>(count);
        r.Units = static_cast<std::uint16_t>(units);
        r.Big = big;
        r.Wide = wide;
        r.Amount = viewSumsMoney(amount);
        r.Huge = viewSumsMoney(huge);
        r.Vast = viewSumsMoney(vast);
        r.Rate = rate;
        r.Note = note;
        ASSERT_EQ(table.tryInsert(), 0) << session().errorText();
    }

    // The groups as a walk of the same view gives them, each row's fields added as decimals.
    std::vector<ViewSums> walkedSums(View& view, const std::vector<ViewField>& summed,
                                     const std::vector<ViewField>& groupedBy)
    {
        // Keyed by the group's values, so "EAST" and "east" make two groups, and the result comes
        // out in ascending order of those values. A walk that gives no row leaves the map empty,
        // even when nothing is grouped by.
        std::map<std::vector<FieldValue>, ViewSums> byValues;
        EXPECT_EQ(view.open(), 0) << session().errorText();
        while (view.next() == 0) {
            // next() has filled the record buffers of the view's tables, so the values are taken
            // from the managers' records. That has to happen before the following next() refills
            // them.
            std::vector<FieldValue> values;
            for (const ViewField& field : groupedBy)
                values.push_back(readField(field.table->fields[static_cast<std::size_t>(field.field)],
                                           manager(*field.table).record(), field.element));
            ViewSums& group = byValues[values];
            group.values = values;
            // The first row of a group sets up zeros with each column's places. Amount starts as
            // 0.00, so that its sum has two decimals when compared as text.
            if (group.sums.empty())
                for (const ViewField& field : summed)
                    group.sums.push_back(Decimal::fromScaled(0, field.table->fields[static_cast<std::size_t>(field.field)].places));
            for (std::size_t s = 0; s < summed.size(); ++s)
                group.sums[s] += toDecimal(readField(summed[s].table->fields[static_cast<std::size_t>(summed[s].field)],
                                                     manager(*summed[s].table).record(), summed[s].element));
            ++group.count;
        }
        view.close();
        std::vector<ViewSums> groups;
        for (auto& [values, group] : byValues)
            groups.push_back(std::move(group));
        return groups;
    }

    TestCompany company;
    std::int32_t lastRecordId = 0;
};

// Each sum as text, so that the places it carries are compared too.
std::vector<std::string> viewSumsTexts(const ViewSums& group)
{
    std::vector<std::string> texts;
    for (const Decimal& sum : group.sums)
        texts.push_back(sum.toString());
    return texts;
}

// Traced over the six lines: Small is 1+2+255+0+9+3 = 270, more than a byte holds, and Big comes
// to 2147583392, above the 32-bit maximum of 2147483647. Amount is
// 150.50-40.05+999999999.99+0.01+12.34-0.01 = 1000000122.78. A sum therefore cannot be kept in the
// column's own type.
TEST_F(ViewSumsTest, EveryColumnTypeASumTakesIsAddedExactlyAtItsPlaces)
{
    View view(session(), SUMLINES::def());
    std::vector<ViewSums> groups;
    ASSERT_EQ(view.sums(viewSumsEverySummableField(), {}, groups), 0) << session().errorText();
    ASSERT_EQ(groups.size(), 1U);
    EXPECT_TRUE(groups[0].values.empty());
    EXPECT_EQ(groups[0].count, 6);
    EXPECT_EQ(viewSumsTexts(groups[0]),
              (std::vector<std::string>{"270", "-32755", "65577", "2147583392", "8294967314", "1000000122.78",
                                        "1000000000000000"}));
}

// No line has the region NOWHERE. Without grouping there is still one group with count 0, and its
// Amount reads 0.00 because a zero carries the column's places too.
TEST_F(ViewSumsTest, AnEmptyViewGivesOneGroupOfZerosOrNoGroupsWhenGrouped)
{
    View view(session(), SUMLINES::def());
    view.setFilter(filter::field(SUMLINES::def(), "Region") == "NOWHERE");
    std::vector<ViewSums> groups;
    ASSERT_EQ(view.sums(viewSumsEverySummableField(), {}, groups), 0) << session().errorText();
    ASSERT_EQ(groups.size(), 1U);
    EXPECT_EQ(groups[0].count, 0);
    EXPECT_EQ(viewSumsTexts(groups[0]), (std::vector<std::string>{"0", "0", "0", "0", "0", "0.00", "0"}));

    // groups still holds the one group of the call before, so an empty result also shows that
    // sums() replaces what the vector held.
    ASSERT_EQ(view.sums(viewSumsEverySummableField(), {viewSumsField(SUMLINES::F::Region)}, groups), 0);
    EXPECT_TRUE(groups.empty());
}

// filter is a function that the test calls, so the predicate is built inside the test body.
// joinRegions stays false for the cases that leave it out.
struct SumsCase {
    const char* name;
    std::function<Predicate()> filter;
    std::vector<ViewField> groupedBy;
    bool joinRegions = false;
};

// Adds the case parameter to the fixture, so that a TEST_P body has both GetParam() and the
// helpers.
class ViewSumsCases : public ViewSumsTest, public ::testing::WithParamInterface<SumsCase> {};

// The store's sums and the walk's agree on every filter and grouping, those that a store
// evaluates and those left for memory alike.
TEST_P(ViewSumsCases, TheSumsOfEachGroupAreTheSumsOfTheRowsTheViewGives)
{
    const SumsCase& c = GetParam();
    View view(session(), SUMLINES::def());
    // Grouping by a REGIONS column or filtering on one needs that table in the view. The join is
    // an outer one, so the NONE line stays, with an empty title.
    if (c.joinRegions)
        view.join(REGIONS::def(), REGIONS::KeyRegion, {{&SUMLINES::def(), SUMLINES::F::Region}}, JoinKind::Outer);
    view.setFilter(c.filter());
    std::vector<ViewSums> groups;
    ASSERT_EQ(view.sums(viewSumsEverySummableField(), c.groupedBy, groups), 0) << session().errorText();
    // Walks the view that has just been summed. sums() needed no open() before it, and walkedSums
    // opens and closes the view itself.
    const std::vector<ViewSums> walked = walkedSums(view, viewSumsEverySummableField(), c.groupedBy);
    // Groups are compared by position, so sums() has to give them in the ascending order of the
    // walk's map. The size is asserted first because the loop indexes both vectors.
    ASSERT_EQ(groups.size(), walked.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        EXPECT_EQ(groups[g].values, walked[g].values) << "group " << g;
        EXPECT_EQ(viewSumsTexts(groups[g]), viewSumsTexts(walked[g])) << "group " << g;
        EXPECT_EQ(groups[g].count, walked[g].count) << "group " << g;
    }
}

// An empty Predicate lets every row through.
Predicate viewSumsNoFilter()
{
    return Predicate();
}

const TableDef& viewSumsLines()
{
    return SUMLINES::def();
}

// Ungrouped cases have to select at least one line: for none, sums() gives a group of zeros but
// the walk gives no group. NegativeAmounts, for example, picks -40.05 and -0.01.
// NoteReadAsANumberLeftForMemory picks the notes "5" and "5.0", which lie in the regions "east"
// and "WEST" and so make two groups. The case name becomes part of the test name, so it has to be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Filters, ViewSumsCases,
    ::testing::Values(
        SumsCase{"NoFilterOneGroup", viewSumsNoFilter, {}},
        SumsCase{"BySide", viewSumsNoFilter, {viewSumsField(SUMLINES::F::Side)}},
        SumsCase{"ByRegionAsStoredAndSide", viewSumsNoFilter, {viewSumsField(SUMLINES::F::Region), viewSumsField(SUMLINES::F::Side)}},
        SumsCase{"DebitsOnly", [] { return filter::field(viewSumsLines(), "Side") == "D"; }, {viewSumsField(SUMLINES::F::Region)}},
        SumsCase{"UpperCasedRegion", [] { return filter::upper(filter::field(viewSumsLines(), "Region")) == "EAST"; },
                 {viewSumsField(SUMLINES::F::Side)}},
        SumsCase{"NegativeAmounts", [] { return filter::field(viewSumsLines(), "Amount") < 0; }, {}},
        SumsCase{"NoteThatReadsLikeSql", [] { return filter::field(viewSumsLines(), "Note") == "x' OR '1'='1"; }, {}},
        SumsCase{"BoundTextThatReadsLikeSql",
                 [] {
                     // No line has this long text as its region, so the bound value has to select
                     // nothing. Taken as SQL, its OR would be true for every line.
                     return filter::field(viewSumsLines(), "Region")
                            == filter::bound([] { return FieldValue(std::string("EAST' OR 'x'='x")); });
                 },
                 {viewSumsField(SUMLINES::F::Side)}},
        SumsCase{"NoteReadAsANumberLeftForMemory", [] { return filter::field(viewSumsLines(), "Note") == 5; },
                 {viewSumsField(SUMLINES::F::Region)}},
        SumsCase{"GroupedByAnOuterJoinedTitle", viewSumsNoFilter, {{&REGIONS::def(), 1, 0}}, true},
        SumsCase{"FilterOnTheJoinedTable",
                 [] { return filter::field(REGIONS::def(), "Title") != ""; },
                 {{&REGIONS::def(), 0, 0}, viewSumsField(SUMLINES::F::Side)},
                 true}),
    [](const ::testing::TestParamInfo<SumsCase>& testCase) { return std::string(testCase.param.name); });

// Ten times 999999999999999999 is 9999999999999999990, above the signed 64-bit maximum of
// 9223372036854775807. Nine lines would still fit.
TEST_F(ViewSumsTest, ASumPast64BitsIsAnErrorInTheStoreAndInMemory)
{
    for (int i = 0; i < 10; ++i)
        addLine("BIG", "D", 0, 0, 0, 0, 0, "0", "999999999999999999", "0", 0, "5");
    // The condition on Note compares a text with a number and is left for memory. That sends the
    // second case down the other way of summing, although it selects the same ten lines.
    const std::vector<std::pair<const char*, Predicate>> filters = {
        {"by the store", filter::field(viewSumsLines(), "Region") == "BIG"},
        {"in memory", filter::field(viewSumsLines(), "Note") == 5 && filter::field(viewSumsLines(), "Region") == "BIG"}};
    for (const auto& [way, predicate] : filters) {
        View view(session(), SUMLINES::def());
        view.setFilter(predicate);
        std::vector<ViewSums> groups;
        EXPECT_EQ(view.sums({viewSumsField(SUMLINES::F::Huge)}, {}, groups), ErrorCode::DatabaseError) << way;
        EXPECT_TRUE(groups.empty()) << way;
        EXPECT_EQ(view.sums({viewSumsField(SUMLINES::F::Huge)}, {viewSumsField(SUMLINES::F::Side)}, groups),
                  ErrorCode::DatabaseError)
            << way << ", grouped";
        EXPECT_TRUE(groups.empty()) << way << ", grouped";
        // The other sums of the same rows are still given.
        EXPECT_EQ(view.sums({viewSumsField(SUMLINES::F::Amount)}, {}, groups), 0) << way;
        ASSERT_EQ(groups.size(), 1U) << way;
        EXPECT_EQ(groups[0].count, 10) << way;
    }
}

TEST_F(ViewSumsTest, AFieldThatCannotBeSummedExactlyOrIsNotInTheViewIsRefused)
{
    // In order: a floating-point column, a text, a decimal of 25 digits, another text, a column of
    // a table that is not in the view, a number that is no field, and element 1 of a field
    // declared without elements.
    const std::vector<ViewField> refused = {viewSumsField(SUMLINES::F::Rate), viewSumsField(SUMLINES::F::Note),
                                            viewSumsField(SUMLINES::F::Vast), viewSumsField(SUMLINES::F::Region),
                                            {&REGIONS::def(), 0, 0}, viewSumsField(99), {&SUMLINES::def(), SUMLINES::F::Amount, 1}};
    for (const ViewField& field : refused) {
        View view(session(), SUMLINES::def());
        std::vector<ViewSums> groups;
        EXPECT_THROW(view.sums({field}, {}, groups), std::logic_error) << field.field;
    }
    View view(session(), SUMLINES::def());
    std::vector<ViewSums> groups;
    // The summed field is accepted by itself. The grouping field belongs to REGIONS, which this
    // view does not join.
    EXPECT_THROW(view.sums({viewSumsField(SUMLINES::F::Amount)}, {{&REGIONS::def(), 0, 0}}, groups), std::logic_error);
}

} // namespace
} // namespace corlane::data
