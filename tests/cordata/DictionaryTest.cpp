// The metadata of the generated tables and the dictionary's lookups.

#include "cordata/Dictionary.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/CONVERTLOG.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "cordata/tables/POST2.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/FixedText.h"
#include "support/ValuePrinters.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace corlane::data {
namespace {

// Looks up fields, keys and tables in the generated definitions and compares them with figures
// written out by hand, so a change in the declarations or the generator shows up here. The
// definitions come from each table's def() and are only read. The tests that need a record make
// their own and reach its values through the accessors the definition carries. Single tables are
// checked first, and the last test walks every table and checks that its fields follow one another
// to the end of the record.
const FieldDef& fieldNamed(const TableDef& table, std::string_view name)
{
    const int index = table.fieldIndex(name);
    // The index is tested before the cast below, because -1 cast to size_t would index far past
    // the list. A reference must be returned, so an unknown name throws, and the test framework
    // reports that as a failure of the calling test.
    if (index < 0)
        throw std::invalid_argument("no field " + std::string(name) + " in " + std::string(table.name));
    return table.fields[static_cast<std::size_t>(index)];
}

// Offset and size are bytes of the stored layout, not positions in the C++ Record.
struct LayoutCase {
    const char* field;
    int offset;
    int size;
};

class GltransLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(GltransLayout, PlacesTheFieldAfterThoseBeforeItWithItsStoredSize)
{
    // Neighbouring cases check each other: JournalNo at 28 takes 4 bytes and ends at 32, where
    // LineNo starts; its 3 bytes end at 35, where TransDate starts; 4 more lead to Posted at 39.
    const FieldDef& field = fieldNamed(GLTRANS::def(), GetParam().field);
    EXPECT_EQ(field.offset, GetParam().offset);
    EXPECT_EQ(field.size, GetParam().size);
}

// Decimals take digits / 2 + 1 bytes: 3.0 → 2, 5.0 → 3, 7.0 → 4, 15.x → 8.
INSTANTIATE_TEST_SUITE_P(Fields, GltransLayout,
                         ::testing::Values(LayoutCase{"RecordID", 0, 4}, LayoutCase{"GroupID", 4, 2},
                                           LayoutCase{"AccountNumber", 6, 12},
                                           LayoutCase{"FiscalPeriod", 18, 2},
                                           LayoutCase{"JournalNo", 28, 4}, LayoutCase{"LineNo", 32, 3},
                                           LayoutCase{"TransDate", 35, 4}, LayoutCase{"Posted", 39, 1},
                                           LayoutCase{"SubsidiaryQuantity", 172, 8},
                                           LayoutCase{"Description", 190, 60},
                                           LayoutCase{"Amount", 251, 8}, LayoutCase{"Tax", 259, 8},
                                           LayoutCase{"ReferenceText1", 303, 25},
                                           LayoutCase{"PRTransIID", 368, 4}),
                         [](const ::testing::TestParamInfo<LayoutCase>& caseInfo) {
                             // The field's name becomes part of the test's name, which may hold
                             // only letters, digits and underscores and must be unique within the
                             // suite.
                             return std::string(caseInfo.param.field);
                         });

TEST(GltransDefinition, DescribesTheJournalAsDeclared)
{
    const TableDef& table = GLTRANS::def();
    EXPECT_EQ(table.name, "GLTRANS");
    EXPECT_EQ(table.prefix, "GLT");
    EXPECT_EQ(table.messageName, "GLTrans");
    EXPECT_EQ(table.store, Store::Company);
    EXPECT_EQ(table.recordSize, 549);
    // Two sizes are kept: recordSize is the length of the stored layout, recordBytes that of the
    // C++ struct. They need not be equal, so neither can stand in for the other.
    EXPECT_EQ(table.recordBytes, sizeof(GLTRANS::Record));
    EXPECT_EQ(table.autoIncKey, -1); // the posting runs number the lines themselves

    // The constants in F are positions in the field list, so they index it directly, without a
    // lookup by name.
    const FieldDef& amount = table.fields[GLTRANS::F::Amount];
    EXPECT_EQ(amount.type, FieldType::Decimal);
    EXPECT_EQ(amount.digits, 15);
    EXPECT_EQ(amount.places, 2);
    EXPECT_EQ(fieldNamed(table, "SubsidiaryQuantity").places, 4);
    EXPECT_EQ(fieldNamed(table, "CheckNo").width, 15);
}

TEST(GltransDefinition, KeysListTheirComponentsInOrder)
{
    const TableDef& table = GLTRANS::def();
    const KeyDef& accountFp = table.keys[GLTRANS::KeyAccountFP];
    EXPECT_EQ(accountFp.name, "KeyAccountFP");
    EXPECT_FALSE(accountFp.unique);
    // The count is asserted because the lines below index both components; a shorter key must end
    // the test here.
    ASSERT_EQ(accountFp.components.size(), 2u);
    EXPECT_EQ(accountFp.components[0].field, GLTRANS::F::AccountNumber);
    EXPECT_EQ(accountFp.components[1].field, GLTRANS::F::FiscalPeriod);
    EXPECT_FALSE(accountFp.components[0].descending);
    EXPECT_FALSE(accountFp.components[1].descending);

    const KeyDef& recordId = table.keys[GLTRANS::KeyRecordID];
    EXPECT_TRUE(recordId.unique);
    EXPECT_TRUE(recordId.primary);
    ASSERT_EQ(recordId.components.size(), 1u);
    EXPECT_EQ(recordId.components[0].field, GLTRANS::F::RecordID);

    EXPECT_EQ(table.keys[GLTRANS::KeyPRTransID].components[0].field, GLTRANS::F::PRTransIID);
}

TEST(ConvertlogDefinition, IsAJournalTableNumberedByItsAutoIncrementKey)
{
    const TableDef& table = CONVERTLOG::def();
    EXPECT_EQ(table.store, Store::Journal);
    // Asserted because the value indexes the key list next. A table without such a key holds -1,
    // as GLTRANS does, and that must not reach the cast.
    ASSERT_EQ(table.autoIncKey, CONVERTLOG::KeyRecordID);
    const KeyDef& key = table.keys[static_cast<std::size_t>(table.autoIncKey)];
    // The numbered field is looked for as the last component, so this holds for a key of one
    // component or of several.
    EXPECT_EQ(key.components.back().field, CONVERTLOG::F::RecordID);
    EXPECT_EQ(fieldNamed(table, "Error").width, 256);
    EXPECT_EQ(fieldNamed(table, "ErrorCode").width, 20);
}

TEST(Dictionary, FindsFieldsAndKeysIgnoringCase)
{
    const TableDef& table = GLTRANS::def();
    EXPECT_EQ(table.fieldIndex("journalno"), GLTRANS::F::JournalNo);
    EXPECT_EQ(table.fieldIndex("JOURNALNO"), GLTRANS::F::JournalNo);
    EXPECT_EQ(table.keyIndex("keyaccountfp"), GLTRANS::KeyAccountFP);
    // A name must match in full: JournalNumber only begins like JournalNo, and KeyAccount below is
    // just the start of KeyAccountFP. Those and the empty name answer -1.
    EXPECT_EQ(table.fieldIndex("JournalNumber"), -1);
    EXPECT_EQ(table.fieldIndex(""), -1);
    EXPECT_EQ(table.keyIndex("KeyAccount"), -1);
}

struct OffsetCase {
    int offset;
    const char* field; // nullptr: no field holds the offset
};

class SystemsFieldAtOffset : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(SystemsFieldAtOffset, AnswersTheFieldWhoseStretchHoldsTheOffset)
{
    const TableDef& table = SYSTEMS::def();
    const int expected = GetParam().field == nullptr ? -1 : table.fieldIndex(GetParam().field);
    // A misspelt field name in a case would also give -1 and could pass as "no field holds the
    // offset", so a named field must be found first.
    ASSERT_TRUE(GetParam().field == nullptr || expected >= 0) << GetParam().field;
    // An offset inside an array answers the array's field, whichever element it falls in: 1911 + 3
    // * 14 + 5 is 1958, in the fourth text. Five texts of 14 bytes end at 1980, and five of 12
    // from 1981 end at 2040, so 2041 is already the gap.
    EXPECT_EQ(table.fieldAtOffset(GetParam().offset), expected);
}

// SYSTEMS has gaps between its fields and arrays of five texts at 1911 (14 each) and 1981 (12).
INSTANTIATE_TEST_SUITE_P(
    Offsets, SystemsFieldAtOffset,
    ::testing::Values(OffsetCase{0, "Gap0"}, OffsetCase{4, "DATAREVISIONLEVEL"},
                      OffsetCase{6, "DATAREVISIONLEVEL"}, OffsetCase{7, "Gap7"},
                      OffsetCase{268, "CompanyName"}, OffsetCase{307, "CompanyName"},
                      OffsetCase{308, "Address1"}, OffsetCase{1646, "Gap1646"},
                      OffsetCase{1911, "BurdenTargets"}, OffsetCase{1911 + 3 * 14 + 5, "BurdenTargets"},
                      OffsetCase{1980, "BurdenTargets"}, OffsetCase{1981, "BurdenContraAccounts"},
                      OffsetCase{2040, "BurdenContraAccounts"}, OffsetCase{2041, "Gap2041"},
                      OffsetCase{8716, "InvoiceDateCheck"}, OffsetCase{8717, "PRChecking"},
                      OffsetCase{-1, nullptr}));

TEST(Dictionary, KeepsGapsAsNamedFieldsWithoutAMember)
{
    const FieldDef& gap = fieldNamed(SYSTEMS::def(), "Gap1646");
    EXPECT_TRUE(gap.gap);
    EXPECT_EQ(gap.offset, 1646);
    EXPECT_EQ(gap.size, 1);
    // A gap has no accessor, so code that walks the fields must test for null before it calls
    // member.
    EXPECT_EQ(gap.member, nullptr);
    // Field indexes count the gaps, so F and the field list agree.
    EXPECT_EQ(SYSTEMS::def().fields[SYSTEMS::F::CompanyName].offset, 268);
}

TEST(Dictionary, LeavesABlobOutsideTheRecordLayout)
{
    const TableDef& table = POSTLOG::def();
    const FieldDef& report = fieldNamed(table, "Report");
    EXPECT_EQ(report.type, FieldType::Blob);
    // With no place and no size, the blob moves no other field and adds nothing to recordSize.
    EXPECT_EQ(report.offset, -1);
    EXPECT_EQ(report.size, 0);
    EXPECT_EQ(table.recordSize, 311);
    EXPECT_EQ(table.fieldAtOffset(309), table.fieldIndex("ErrorCode"));
    EXPECT_EQ(table.fieldAtOffset(310), table.fieldIndex("ErrorCode"));
    // Offsets run from 0 to recordSize - 1, so 311 is the first one outside the record.
    EXPECT_EQ(table.fieldAtOffset(311), -1);
}

TEST(RecordAccessors, ReachTheMemberAndTheArrayElementOfARecord)
{
    SYSTEMS::Record record;
    const FieldDef& targets = SYSTEMS::def().fields[SYSTEMS::F::BurdenTargets];
    // The accessor answers an untyped pointer, so the cast must name the member's exact type.
    // Elements count from 0, which makes 2 the third.
    auto* third = static_cast<FixedText*>(targets.member(&record, 2));
    *third = "Distribute";
    EXPECT_EQ(record.BurdenTargets[2], "Distribute");
    EXPECT_EQ(third->width(), 14);
    // Five elements have the indexes 0 to 4; the accessor checks the bound and throws instead of
    // pointing past the array.
    EXPECT_THROW(targets.member(&record, 5), std::out_of_range);

    const FieldDef& journal = SYSTEMS::def().fields[SYSTEMS::F::LastJournalNo];
    *static_cast<std::uint32_t*>(journal.member(&record, 0)) = 4100;
    EXPECT_EQ(record.LastJournalNo, 4100u);
}

TEST(RecordAccessors, ClearRecordBlanksEveryFieldAndKeepsWidths)
{
    const TableDef& table = GLTRANS::def();
    // The record is known only as void*, which cannot be deleted as such, so the table's own
    // deleteRecord goes along as the deleter.
    std::unique_ptr<void, void (*)(void*)> buffer(table.newRecord(), table.deleteRecord);
    auto& record = *static_cast<GLTRANS::Record*>(buffer.get());
    record.RecordID = 17;
    record.AccountNumber = "1000-200";
    record.Amount = Decimal::fromScaled(12345, 2);
    record.TransDate = 80000;

    // The clear works in place, so the typed reference taken above still names the same record.
    table.clearRecord(buffer.get());
    EXPECT_EQ(record.RecordID, 0);
    EXPECT_TRUE(record.AccountNumber.empty());
    // The width is part of the text's state, not of its content, and has to outlive the clear.
    EXPECT_EQ(record.AccountNumber.width(), 12);
    EXPECT_TRUE(record.Amount.isZero());
    EXPECT_EQ(record.TransDate, 0);
}

TEST(Alias, SharesTheFieldsKeysAndRecordOfItsTable)
{
    // Checked while compiling: with one record type and the same key numbers, code written for the
    // table can use the alias's records and keys too.
    static_assert(std::is_same_v<GLTRANSALIAS::Record, GLTRANS::Record>);
    static_assert(GLTRANSALIAS::KeyJournalNo == GLTRANS::KeyJournalNo);
    const TableDef& alias = GLTRANSALIAS::def();
    const TableDef& table = GLTRANS::def();
    EXPECT_EQ(alias.name, "GLTRANSALIAS");
    EXPECT_EQ(alias.prefix, "GLT1");
    EXPECT_EQ(alias.messageName, "GLTransAlias");
    EXPECT_EQ(alias.aliasOf, "GLTRANS");
    // storedName answers the aliased table for an alias and the table's own name otherwise.
    EXPECT_EQ(alias.storedName(), "GLTRANS");
    EXPECT_EQ(table.storedName(), "GLTRANS");
    EXPECT_EQ(alias.recordSize, table.recordSize);
    // The loop indexes both lists by the same number, so unequal lengths must stop the test first.
    ASSERT_EQ(alias.fields.size(), table.fields.size());
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        EXPECT_EQ(alias.fields[i].name, table.fields[i].name);
        EXPECT_EQ(alias.fields[i].offset, table.fields[i].offset);
    }
    ASSERT_EQ(alias.keys.size(), table.keys.size());
    GLTRANSALIAS::Record record;
    EXPECT_EQ(alias.fields[GLTRANSALIAS::F::Amount].member(&record, 0), &record.Amount);
}

TEST(TextTables, HoldOneLineFieldAndKeepTrailingBlanks)
{
    const TableDef& table = POST2::def();
    EXPECT_EQ(table.store, Store::Text);
    EXPECT_EQ(table.fileName, "Post2.TXT");
    EXPECT_TRUE(table.keepTrailingBlanks);
    ASSERT_EQ(table.fields.size(), 1u);
    EXPECT_EQ(table.fields[0].type, FieldType::String);
    EXPECT_EQ(table.fields[0].width, 94);
}

TEST(AllTables, FindsEveryTableAndAliasByNameIgnoringCase)
{
    // Addresses are compared: the lookup answers the very object def() returns, not a copy.
    EXPECT_EQ(findTable("gltransalias"), &GLTRANSALIAS::def());
    EXPECT_EQ(findTable("GLTrans"), &GLTRANS::def());
    EXPECT_EQ(findTable("CONVERTLOG"), &CONVERTLOG::def());
    EXPECT_EQ(findTable("GLTRANSX"), nullptr);
    for (const char* name : {"GLBAL", "POSTERR", "POSTLOG", "SYSTEMS", "CONTROL", "POST2", "POST3", "PLDDEP"})
        EXPECT_NE(findTable(name), nullptr) << name;
}

TEST(AllTables, LayEveryRecordOutWithoutOverlapOrHole)
{
    for (const TableDef* table : allTables()) {
        int end = 0;
        for (const FieldDef& field : table->fields) {
            // A blob has offset -1 and would fail the check below, though it takes no room in the
            // record.
            if (field.type == FieldType::Blob)
                continue;
            // An offset below the running end would be an overlap, one above it a hole; unused
            // bytes must therefore be declared as gap fields.
            EXPECT_EQ(field.offset, end) << table->name << "." << field.name;
            EXPECT_EQ(field.gap, field.member == nullptr) << table->name << "." << field.name;
            end = field.offset + field.size;
        }
        // The last field must end where the record does, so bytes missing at the tail are found as
        // well.
        EXPECT_EQ(end, table->recordSize) << table->name;
    }
}

} // namespace
} // namespace corlane::data
