/*
 * Checks copying between records of two tables that pair their fields by name, both with
 * copyByName and with a RecordCopyPlan prepared ahead. Hand-made definitions describe plain
 * structs through functions that return a field's address, and readField reads results back
 * through those same definitions. The fixture fills one source record with values that have to be
 * cut, rounded or converted; the tests compare the target with written-out values, or the two ways
 * of copying with each other. Each test runs twice, with the field names indexed and without.
 */
#include "cordata/RecordCopy.h"

#include "cordata/FieldValue.h"
#include "runtime/FixedText.h"
#include "support/ValuePrinters.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
namespace {

// A batch line and the posted line it becomes, written by hand in the generator's shape.
struct BatchLine {
    std::int32_t RecordID = 0;
    String<12> Account;
    Decimal Amount;                 // decimal 15.4
    String<40> Description;
    // Three elements here face two in the posted line, so a copy in either direction meets arrays
    // of unequal length.
    std::array<Decimal, 3> Hours{}; // decimal 9.2 dim 3
    double Rate = 0;
    Decimal Quantity;               // decimal 11.3
    Decimal Units;                  // decimal 11.2
    std::int32_t Big = 0;
    String<10> CostCode;
    std::uint8_t Posted = 0;
    Blob Note;
    std::int32_t BatchOnly = 0;
    String<5> Reserved;
};

// Nearly every name shared with BatchLine has another type, width, scale or length here, so its
// value must change on the way; RecordID and Note alone are declared alike in both.
struct PostedLine {
    std::int32_t RecordID = 0;
    String<8> Account;
    Decimal Amount;                 // decimal 15.2
    String<20> Description;
    std::array<Decimal, 2> Hours{}; // decimal 9.2 dim 2
    Decimal Rate;                   // decimal 9.2
    std::int32_t Quantity = 0;
    std::int16_t Units = 0;
    std::uint8_t Big = 0;
    Decimal CostCode;               // decimal 7.2
    String<3> Posted;
    Blob Note;
    std::int32_t PostedOnly = 0;
};

// Gives a field's address inside an untyped record, in the form FieldDef::member expects. The
// member is a template argument, so each field gets its own plain function and no offset has to be
// written down. The record must really be a Record, as the cast checks nothing.
template <class Record, auto Member>
void* copyMember(void* record, int index)
{
    auto& member = static_cast<Record*>(record)->*Member;
    // An array yields the address of one element, counted from 0 and without a bounds check, so
    // callers stay below the field's dim. Blob is ruled out by type and yields the address of the
    // whole object; for such single members the index is ignored.
    if constexpr (requires { member.size(); member[0]; } && !std::is_same_v<std::remove_reference_t<decltype(member)>, Blob>)
        return &member[static_cast<std::size_t>(index)];
    else
        return &member;
}

// Makes a record with its members at their defaults. The caller owns it and has to hand it to
// deleteRecordOf for the same Record type.
template <class Record>
void* newRecordOf()
{
    return new Record();
}

template <class Record>
void deleteRecordOf(void* record)
{
    // The cast restores the real type, without which the destructors of the members would not run;
    // deleting through a void pointer is undefined.
    delete static_cast<Record*>(record);
}

// The table as a declared table has it, with records the plan can measure.
template <class Record>
TableDef measured(TableDef def)
{
    // The definition came in by value, so the caller's own stays without these two functions. That
    // lets one test build a plan from both forms of the same table.
    def.newRecord = newRecordOf<Record>;
    def.deleteRecord = deleteRecordOf<Record>;
    return def;
}

// Builds one field description. Width matters for text, places for decimals and dim for arrays;
// the defaults describe a single value that needs none of them.
FieldDef fieldOf(std::string_view name, FieldType type, void* (*member)(void*, int), int width = 0,
               int places = 0, int dim = 1)
{
    FieldDef def{.name = name, .type = type};
    def.width = width;
    // Decimals all get 15 digits here, so between two decimal fields it is the number of places
    // that makes the difference.
    def.digits = type == FieldType::Decimal ? 15 : 0;
    def.places = places;
    def.dim = dim;
    def.member = member;
    return def;
}

// Describes BatchLine. Width, places and dim are repeated by hand, so a change to the struct has
// to be made here too.
TableDef batchLineDef()
{
    TableDef def;
    def.name = "APDETAILB";
    def.prefix = "APDB";
    using R = BatchLine;
    def.fields = {
        fieldOf("RecordID", FieldType::Long, copyMember<R, &R::RecordID>),
        fieldOf("Account", FieldType::String, copyMember<R, &R::Account>, 12),
        fieldOf("Amount", FieldType::Decimal, copyMember<R, &R::Amount>, 0, 4),
        fieldOf("Description", FieldType::String, copyMember<R, &R::Description>, 40),
        fieldOf("Hours", FieldType::Decimal, copyMember<R, &R::Hours>, 0, 2, 3),
        fieldOf("Rate", FieldType::Real, copyMember<R, &R::Rate>),
        fieldOf("Quantity", FieldType::Decimal, copyMember<R, &R::Quantity>, 0, 3),
        fieldOf("Units", FieldType::Decimal, copyMember<R, &R::Units>, 0, 2),
        fieldOf("Big", FieldType::Long, copyMember<R, &R::Big>),
        fieldOf("CostCode", FieldType::String, copyMember<R, &R::CostCode>, 10),
        fieldOf("Posted", FieldType::Byte, copyMember<R, &R::Posted>),
        fieldOf("Note", FieldType::Blob, copyMember<R, &R::Note>),
        fieldOf("BatchOnly", FieldType::Long, copyMember<R, &R::BatchOnly>),
        fieldOf("Reserved", FieldType::String, copyMember<R, &R::Reserved>, 5),
    };
    return def;
}

// Describes PostedLine. Two names are spelled RECORDID and account, while the batch line has
// RecordID and Account: these pairs are copied just when names match without regard to case.
TableDef postedLineDef()
{
    TableDef def;
    def.name = "APDETAIL";
    def.prefix = "APD";
    using R = PostedLine;
    // A gap takes up width under a name but has no member function, so code that walks the fields
    // must test gap before it reads or writes one.
    FieldDef gap{.name = "Reserved", .type = FieldType::String};
    gap.width = 5;
    gap.gap = true;
    def.fields = {
        fieldOf("RECORDID", FieldType::Long, copyMember<R, &R::RecordID>),
        fieldOf("account", FieldType::String, copyMember<R, &R::Account>, 8),
        fieldOf("Amount", FieldType::Decimal, copyMember<R, &R::Amount>, 0, 2),
        fieldOf("Description", FieldType::String, copyMember<R, &R::Description>, 20),
        fieldOf("Hours", FieldType::Decimal, copyMember<R, &R::Hours>, 0, 2, 2),
        fieldOf("Rate", FieldType::Decimal, copyMember<R, &R::Rate>, 0, 2),
        fieldOf("Quantity", FieldType::Long, copyMember<R, &R::Quantity>),
        fieldOf("Units", FieldType::Short, copyMember<R, &R::Units>),
        fieldOf("Big", FieldType::Byte, copyMember<R, &R::Big>),
        fieldOf("CostCode", FieldType::Decimal, copyMember<R, &R::CostCode>, 0, 2),
        fieldOf("Posted", FieldType::String, copyMember<R, &R::Posted>, 3),
        fieldOf("Note", FieldType::Blob, copyMember<R, &R::Note>),
        fieldOf("PostedOnly", FieldType::Long, copyMember<R, &R::PostedOnly>),
        gap,
    };
    return def;
}

// Run with the tables' names indexed (as every declared table has them) and without (a table
// made by hand): the two ways of finding namesakes copy alike.
class RecordCopyTest : public ::testing::TestWithParam<bool> {
protected:
    // Both definitions are complete before this body runs, because members are initialised first;
    // the names are therefore indexed over the full field lists.
    RecordCopyTest()
    {
        if (GetParam()) {
            from.indexFieldNames();
            to.indexFieldNames();
        }
        batch.RecordID = 42;
        batch.Account = "1200-100-001";
        // Exactly half way at two places: -1234.5650 must become -1234.57, which tells rounding
        // away from zero from rounding to even or toward zero (-1234.56).
        batch.Amount = *Decimal::parse("-1234.5650");
        batch.Description = "Concrete for the north footing, pour 2";
        batch.Hours = {*Decimal::parse("1.25"), *Decimal::parse("2.50"), *Decimal::parse("9")};
        batch.Rate = 12.345;
        batch.Quantity = *Decimal::parse("-7.999");
        batch.Units = *Decimal::parse("12.99");
        // Too large for the one-byte target: 300 is 256 + 44, so 44 is what remains.
        batch.Big = 300;
        batch.CostCode = "12.755";
        batch.Posted = 1;
        // The length is given because the text starts with a zero byte; without it the string
        // would end there and be empty. The eight bytes are the zero, five letters, CR and LF.
        batch.Note = std::string("\0bytes\r\n", 8);
        batch.BatchOnly = 9;
        batch.Reserved = "keep";
        // A mark in a field the source doesn't have, so that a copy which resets the target would
        // be noticed.
        posted.PostedOnly = 77;
    }

    TableDef from = batchLineDef();
    TableDef to = postedLineDef();
    BatchLine batch;
    PostedLine posted;
};

TEST_P(RecordCopyTest, EveryNamesakeFieldTakesTheValueConvertedAsTheRuntimeConvertsIt)
{
    // Of the source's 14 fields, BatchOnly has no namesake and Reserved meets only a gap, which
    // leaves 12. The array Hours counts once, not per element.
    EXPECT_EQ(copyByName(from, &batch, to, &posted), 12);

    struct Expected {
        const char* field;
        FieldValue value;
    };
    const std::vector<Expected> cases = {
        {"RecordID", std::int64_t{42}},
        {"Account", std::string("1200-100")},                  // cut to the target's width
        {"Amount", *Decimal::parse("-1234.57")},               // half away from zero
        {"Description", std::string("Concrete for the nor")},
        {"Rate", *Decimal::parse("12.35")},                     // a real rounded into places
        {"Quantity", std::int64_t{-7}},                         // cut toward zero
        {"Units", std::int64_t{12}},
        {"Big", std::int64_t{44}},                              // the low byte of 300
        {"CostCode", *Decimal::parse("12.76")},                 // text read as a number
        {"Posted", std::string("1")},                           // a number as text
        {"Note", std::string("\0bytes\r\n", 8)},
        {"PostedOnly", std::int64_t{77}},                       // no namesake: kept
    };
    // Looks each field up by name first, so a missing name fails with its own message before the
    // index is used on the list.
    for (const Expected& expected : cases) {
        const int index = to.fieldIndex(expected.field);
        ASSERT_GE(index, 0) << expected.field;
        EXPECT_EQ(readField(to.fields[static_cast<std::size_t>(index)], &posted), expected.value)
            << expected.field;
    }
}

// A plan pairs the fields once and then copies each record as copyByName does: every field and
// element of the target alike, for one record and the next, whether it could measure the
// records or not.
TEST_P(RecordCopyTest, APlanMadeOnceCopiesRecordAfterRecordAsCopyByNameDoes)
{
    for (const bool measuring : {true, false}) {
        const TableDef planFrom = measuring ? measured<BatchLine>(from) : from;
        const TableDef planTo = measuring ? measured<PostedLine>(to) : to;
        const RecordCopyPlan plan(planFrom, planTo);
        // This target is kept through all four records while byName starts afresh each time, so
        // anything left behind by an earlier record shows up as a difference.
        PostedLine byPlan = posted;
        // At two places 0.005 rounds up to 0.01, 99999.9999 carries over to 100000.00, and 12.5
        // has fewer places than the target holds.
        for (const char* amount : {"-1234.5650", "0.005", "99999.9999", "12.5"}) {
            batch.Amount = *Decimal::parse(amount);
            batch.Description = std::string("line of ") + amount;
            PostedLine byName = posted;
            EXPECT_EQ(plan.copy(&batch, &byPlan), copyByName(from, &batch, to, &byName));
            for (const FieldDef& field : to.fields) {
                if (field.gap)
                    continue;
                for (int element = 0; element < field.dim; ++element)
                    EXPECT_EQ(readField(field, &byPlan, element), readField(field, &byName, element))
                        << field.name << "[" << element << "] with " << amount << (measuring ? ", measured" : "");
            }
            // Equal values need not have equal scales, so the number of places is checked
            // separately: 12.5 has to arrive as 12.50.
            EXPECT_EQ(byPlan.Amount.places(), 2) << amount;
        }
    }
}

// Whole numbers and reals side by side: a plan copies together only what lies side by side in
// both records, so that fields in another order, of another type or with a field between them
// in one record still each take their namesake's value.
struct Counts {
    std::int32_t A = 0;
    std::int32_t B = 0;
    std::int16_t C = 0;
    std::int16_t D = 0;
    double E = 0;
    std::uint8_t F = 0;
    std::int32_t G = 0;
    std::int32_t H = 0;
};

// Holds the fields of Counts with three disturbances. A block copy over C and D would exchange
// their values, one over F would take neighbouring bytes along with the single source byte, and
// one over G and H would run into Between.
struct CountsElsewhere {
    std::int32_t A = 0;
    std::int32_t B = 0;
    std::int16_t D = 0; // C and D change places
    std::int16_t C = 0;
    double E = 0;
    std::int32_t F = 0; // another type
    std::int32_t G = 0;
    String<4> Between;
    std::int32_t H = 0;
};

TEST_P(RecordCopyTest, APlanCopiesSideBySideNumbersOnlyWhereBothRecordsHaveThemSo)
{
    TableDef counts;
    counts.name = "COUNTS";
    using R = Counts;
    counts.fields = {
        fieldOf("A", FieldType::Long, copyMember<R, &R::A>), fieldOf("B", FieldType::Long, copyMember<R, &R::B>),
        fieldOf("C", FieldType::Short, copyMember<R, &R::C>), fieldOf("D", FieldType::Short, copyMember<R, &R::D>),
        fieldOf("E", FieldType::Real, copyMember<R, &R::E>), fieldOf("F", FieldType::Byte, copyMember<R, &R::F>),
        fieldOf("G", FieldType::Long, copyMember<R, &R::G>), fieldOf("H", FieldType::Long, copyMember<R, &R::H>),
    };
    TableDef elsewhere;
    elsewhere.name = "ELSEWHERE";
    using S = CountsElsewhere;
    elsewhere.fields = {
        fieldOf("A", FieldType::Long, copyMember<S, &S::A>), fieldOf("B", FieldType::Long, copyMember<S, &S::B>),
        fieldOf("D", FieldType::Short, copyMember<S, &S::D>), fieldOf("C", FieldType::Short, copyMember<S, &S::C>),
        fieldOf("E", FieldType::Real, copyMember<S, &S::E>), fieldOf("F", FieldType::Long, copyMember<S, &S::F>),
        fieldOf("G", FieldType::Long, copyMember<S, &S::G>),
        fieldOf("Between", FieldType::String, copyMember<S, &S::Between>, 4),
        fieldOf("H", FieldType::Long, copyMember<S, &S::H>),
    };
    if (GetParam()) {
        counts.indexFieldNames();
        elsewhere.indexFieldNames();
    }
    // The signs and sizes differ so that a mix-up shows: C is 3 and D is -4, and 250 would turn
    // into -6 if the byte were read as signed.
    const Counts source{.A = 1, .B = -2, .C = 3, .D = -4, .E = 5.5, .F = 250, .G = 7, .H = -8};
    CountsElsewhere target;
    target.Between = "kept";
    // The measured definitions are temporaries that end with this statement, so the copies below
    // depend on the plan holding what it needs by itself.
    const RecordCopyPlan plan(measured<Counts>(counts), measured<CountsElsewhere>(elsewhere));
    // All eight source fields have a namesake; Between has none and must keep its text although it
    // lies between two copied numbers.
    EXPECT_EQ(plan.copy(&source, &target), 8);
    EXPECT_EQ(target.A, 1);
    EXPECT_EQ(target.B, -2);
    EXPECT_EQ(target.C, 3);
    EXPECT_EQ(target.D, -4);
    EXPECT_EQ(target.E, 5.5);
    EXPECT_EQ(target.F, 250);
    EXPECT_EQ(target.G, 7);
    EXPECT_EQ(target.Between, "kept");
    EXPECT_EQ(target.H, -8);

    // The way back starts from the disturbed layout, so the same pairs have to be kept apart with
    // source and target exchanged, and F shrinks from four bytes to one.
    Counts back;
    const RecordCopyPlan backPlan(measured<CountsElsewhere>(elsewhere), measured<Counts>(counts));
    EXPECT_EQ(backPlan.copy(&target, &back), 8);
    EXPECT_EQ(back.C, 3);
    EXPECT_EQ(back.D, -4);
    EXPECT_EQ(back.F, 250);
    EXPECT_EQ(back.H, -8);
}

TEST_P(RecordCopyTest, ArraysAreCopiedElementByElementUpToTheShorter)
{
    // The target has two elements, so the source's third, 9, has nowhere to go.
    copyByName(from, &batch, to, &posted);
    EXPECT_EQ(posted.Hours[0], *Decimal::parse("1.25"));
    EXPECT_EQ(posted.Hours[1], *Decimal::parse("2.5"));

    BatchLine back;
    // Set beforehand because the posted line has no third element to give; the 5 must outlast the
    // copy back.
    back.Hours[2] = *Decimal::parse("5");
    copyByName(to, &posted, from, &back);
    EXPECT_EQ(back.Hours[0], *Decimal::parse("1.25"));
    EXPECT_EQ(back.Hours[2], *Decimal::parse("5")) << "an element without a source keeps its value";
}

TEST_P(RecordCopyTest, AGapOfTheTargetIsNeverWritten)
{
    // The batch line's Reserved matches only a gap of the posted line, which has no member.
    EXPECT_NO_THROW(copyByName(from, &batch, to, &posted));
}

TEST_P(RecordCopyTest, ABlobIsCopiedOnlyIntoABlob)
{
    // A fresh definition, so the target's names are unindexed here in both runs. Its Note becomes
    // a whole number stored in PostedOnly, which leaves the source's blob without a blob to go to:
    // the count falls from 12 to 11.
    TableDef textNote = postedLineDef();
    for (FieldDef& field : textNote.fields) {
        if (field.name == "Note") {
            field.type = FieldType::Long;
            field.member = copyMember<PostedLine, &PostedLine::PostedOnly>;
        }
    }
    EXPECT_EQ(copyByName(from, &batch, textNote, &posted), 11);
}

TEST_P(RecordCopyTest, ACopyOntoTheSameTableIsExact)
{
    const TableDef measuredFrom = measured<BatchLine>(from);
    // With one definition on both sides widths, places and types agree, so nothing is cut or
    // rounded and all 14 fields count, BatchOnly and Reserved included.
    const RecordCopyPlan plan(measuredFrom, measuredFrom);
    BatchLine byName;
    BatchLine byPlan;
    EXPECT_EQ(copyByName(from, &batch, from, &byName), static_cast<int>(from.fields.size()));
    EXPECT_EQ(plan.copy(&batch, &byPlan), static_cast<int>(from.fields.size()));
    for (const BatchLine* copy : {&byName, &byPlan}) {
        EXPECT_EQ(copy->RecordID, batch.RecordID);
        EXPECT_EQ(copy->Amount, batch.Amount);
        EXPECT_EQ(copy->Description, batch.Description);
        EXPECT_EQ(copy->Hours, batch.Hours);
        EXPECT_EQ(copy->Rate, batch.Rate);
        EXPECT_EQ(copy->Big, batch.Big);
        EXPECT_EQ(copy->Posted, batch.Posted);
        EXPECT_EQ(copy->Note, batch.Note);
        EXPECT_EQ(copy->Reserved, batch.Reserved);
    }
}

// The suffix Indexed or Searched in a test's name tells which way of finding names failed.
INSTANTIATE_TEST_SUITE_P(Names, RecordCopyTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& names) { return names.param ? "Indexed" : "Searched"; });

} // namespace
} // namespace corlane::data
