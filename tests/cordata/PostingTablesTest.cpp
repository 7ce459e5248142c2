// The tables of the general journal, equipment and job close postings: each is created in a
// fresh company and keeps every field at its declared width and precision, and a batch row
// copied by name into its posted table arrives whole.

#include "cordata/ErrorCodes.h"
#include "cordata/FieldValue.h"
#include "cordata/RecordCopy.h"
#include "TestCompany.h"
#include "cordata/tables/APHIST.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/EQBATCH.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/EQLOGB.h"
#include "cordata/tables/GLBATCH.h"
#include "cordata/tables/GLDEPR.h"
#include "cordata/tables/GLRECDET.h"
#include "cordata/tables/GLTGRPP.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace corlane::data {
namespace {

// A value that fills the field: every digit of a decimal (negative, so the sign is kept too),
// every character of a text, integers near the ends of their range. Each field and element gets
// its own, so that a value landing in the wrong column shows.
FieldValue fullValueOf(const FieldDef& field, int fieldIndex, int element)
{
    // Built only from the position in the table, so a later call gives the same value again and
    // the tests need not keep what they wrote. Field 2, element 3 gives 2 * 7 + 3 = 17.
    const int seed = fieldIndex * 7 + element;
    switch (field.type) {
    // The remainder keeps the result between 200 and 249, inside a byte whatever the seed; seed 17
    // gives 217.
    case FieldType::Byte: return std::int64_t{200 + seed % 50};
    case FieldType::Short: return std::int64_t{-30000 + seed};
    case FieldType::UShort: return std::int64_t{60000 + seed};
    case FieldType::Long: return std::int64_t{-2'000'000'000 + seed};
    // Above the largest signed 32-bit number, so a column that treats the value as signed would
    // show. The literal and the result are 64-bit.
    case FieldType::ULong: return std::int64_t{4'000'000'000 + seed};
    // A half added to a whole number of this size is exact in binary, even in single precision, so
    // the comparison after reading back can be for equality.
    case FieldType::Real: return 1234.5 + seed;
    case FieldType::Date: return std::int64_t{80'000 + seed};
    case FieldType::Time: return std::int64_t{8'000'000 + seed};
    case FieldType::Decimal: {
        std::string digits;
        for (int i = 0; i < field.digits; ++i)
            digits += static_cast<char>('1' + (seed + i) % 9);
        if (field.places > 0)
            digits.insert(digits.size() - static_cast<std::size_t>(field.places), ".");
        return *Decimal::parse("-" + digits);
    }
    case FieldType::String: {
        std::string text;
        // Letters only, so padding or trimming of blanks cannot hide a lost character. Width 4
        // with seed 17 gives RSTU, and Z is followed by A.
        for (int i = 0; i < field.width; ++i)
            text += static_cast<char>('A' + (seed + i) % 26);
        return text;
    }
    case FieldType::Blob: return std::string("bytes");
    }
    return std::int64_t{0};
}

// Writes straight into a record in memory, through the field definitions, so it serves any table
// without knowing its record type. The index passed on counts gaps as well; a reader must number
// the fields the same way to get the same expected values.
void fillEveryField(const TableDef& table, void* record)
{
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        const FieldDef& field = table.fields[i];
        if (field.gap)
            continue;
        for (int element = 0; element < field.dim; ++element)
            writeField(field, record, element, fullValueOf(field, static_cast<int>(i), element));
    }
}

class PostingTableRow : public ::testing::TestWithParam<const TableDef*> {};

TEST_P(PostingTableRow, KeepsEveryFieldAtItsFullWidthAndPrecision)
{
    const TableDef& table = *GetParam();
    testing::TestCompany company;
    TableManager& manager = company.session().manager(table);
    ASSERT_EQ(manager.open(), 0) << company.session().errorText();
    manager.clear();
    fillEveryField(table, manager.record());
    ASSERT_EQ(manager.insert(), 0) << company.session().errorText();

    // Emptying the buffer after the insert makes sure the values compared below were read from the
    // store and are not those left by the fill.
    manager.clear();
    manager.setStored();
    // The company is fresh, so the first row in stored order is the one just inserted.
    ASSERT_EQ(manager.next(), 0) << company.session().errorText();
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        const FieldDef& field = table.fields[i];
        if (field.gap)
            continue;
        for (int element = 0; element < field.dim; ++element)
            EXPECT_EQ(readField(field, manager.record(), element),
                      fullValueOf(field, static_cast<int>(i), element))
                << table.name << ":" << field.name << " element " << element;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, PostingTableRow,
    ::testing::Values(&GLBATCH::def(), &GLTRANSGROUP::def(), &GLTRANSB::def(), &GLTGRPP::def(),
                      &GLDEPR::def(), &GLRECDET::def(), &EQBATCH::def(), &EQLOG::def(),
                      &EQLOGB::def(), &EQHEADER::def(), &EQCOST::def(), &JCCOD::def(),
                      &APVENDOR::def(), &APHIST::def(), &GLTRANS::def(), &JCHEADER::def(),
                      &JCCOST::def(), &ARRCPT::def()),
    [](const ::testing::TestParamInfo<const TableDef*>& caseInfo) {
        // The table's name becomes part of the test's name, which GoogleTest requires to be
        // unique, so a table can be listed only once.
        return std::string(caseInfo.param->name);
    });

struct BatchCopyCase {
    const char* name;
    const TableDef* batch;
    const TableDef* posted;
    const char* ownId; // the posted row's own id, which the copy must leave alone; "" for none
};

class BatchRowCopy : public ::testing::TestWithParam<BatchCopyCase> {};

// Posting builds the posted row from the batch row by field name: a field the batch table
// lacks would be lost, one it holds narrower would be cut.
TEST_P(BatchRowCopy, CarriesEveryFieldOfThePostedTableWhole)
{
    const BatchCopyCase& copy = GetParam();
    // The records are handled as void pointers, which cannot be deleted directly; each must go
    // back to the table definition that made it. The lambda captures copy by reference, and that
    // parameter outlives both rows.
    auto deleteBatch = [&](void* record) { copy.batch->deleteRecord(record); };
    auto deletePosted = [&](void* record) { copy.posted->deleteRecord(record); };
    std::unique_ptr<void, decltype(deleteBatch)> batchRow(copy.batch->newRecord(), deleteBatch);
    std::unique_ptr<void, decltype(deletePosted)> postedRow(copy.posted->newRecord(), deletePosted);
    fillEveryField(*copy.batch, batchRow.get());
    // A name the posted table does not have gives a negative index, and then no field is treated
    // as its own id.
    const int ownId = copy.posted->fieldIndex(copy.ownId);
    if (ownId >= 0)
        writeField(copy.posted->fields[static_cast<std::size_t>(ownId)], postedRow.get(), 0,
                   std::int64_t{77});

    copyByName(*copy.batch, batchRow.get(), *copy.posted, postedRow.get());

    for (std::size_t i = 0; i < copy.posted->fields.size(); ++i) {
        const FieldDef& target = copy.posted->fields[i];
        if (target.gap)
            continue;
        if (static_cast<int>(i) == ownId) {
            EXPECT_EQ(readField(target, postedRow.get()), FieldValue(std::int64_t{77})) << target.name;
            continue;
        }
        const int source = copy.batch->fieldIndex(target.name);
        // Stops the test before a negative index could be used as a subscript in the next line.
        ASSERT_GE(source, 0) << copy.batch->name << " lacks " << target.name;
        const FieldDef& sourceField = copy.batch->fields[static_cast<std::size_t>(source)];
        for (int element = 0; element < target.dim; ++element)
            EXPECT_EQ(readField(target, postedRow.get(), element),
                      readField(sourceField, batchRow.get(), element))
                << target.name << " element " << element;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BatchRowCopy,
    ::testing::Values(BatchCopyCase{"JournalLines", &GLTRANSB::def(), &GLTRANS::def(), ""},
                      BatchCopyCase{"JournalEntries", &GLTRANSGROUP::def(), &GLTGRPP::def(), ""},
                      BatchCopyCase{"UsageLog", &EQLOGB::def(), &EQLOG::def(), "LOGID"}),
    [](const ::testing::TestParamInfo<BatchCopyCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

TEST(VendorHistory, HoldsOneRowPerVendorAndYear)
{
    testing::TestCompany company;
    auto& history = company.session().access<APHIST>();
    ASSERT_EQ(history.open(), 0);
    const auto add = [&](std::int32_t vendor, std::int16_t year) {
        history.clear();
        // A new id is taken for each row after the buffer is cleared, so the refusal of the last
        // row comes from the vendor and year rather than from a repeated id.
        EXPECT_EQ(history.tryPrimeAutoInc(), 0);
        history.rec().VendorID = vendor;
        history.rec().Year = year;
        history.rec().Amount = 100;
        return history.tryInsert();
    };
    EXPECT_EQ(add(7, 2026), 0);
    EXPECT_EQ(add(7, 2027), 0);
    EXPECT_EQ(add(8, 2026), 0);
    // Vendor 7 with another year and vendor 8 with the same year were both accepted; only the
    // repeated pair is refused.
    EXPECT_EQ(add(7, 2026), ErrorCode::DuplicateKey);
}

} // namespace
} // namespace corlane::data
