// The payables tables: the fields other libraries read at fixed offsets stay where they are, the
// batch tables carry every field of their posted tables under the same name and type (the
// posting moves rows by field name), and amounts, accounts and items are held at full width.

#include "cordata/tables/APBATCH.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APDETPMB.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APINVPMB.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLAMORT.h"
#include "cordata/tables/GLLOAN.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POMASTER.h"
#include "cordata/tables/POREC.h"

#include "FieldPosition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::data {
namespace {

// Holds the payables table definitions to what their readers and the posting rely on, entirely
// from metadata: no company is opened and no row is written. The lookup here turns a field name
// into its definition, or null when the table has no such field, and the comparisons of batch with
// posted tables and of widths both go through it. Stored offsets are checked separately by the
// parameterised FieldPositionTest, and key names by the last test. The returned pointer refers
// into the table's own field list, so it must not outlive the definition.
const FieldDef* payablesField(const TableDef& table, std::string_view name)
{
    const int index = table.fieldIndex(name);
    // The index is signed so that a missing name can be negative; it is tested before the cast,
    // which would otherwise turn it into a huge subscript.
    return index < 0 ? nullptr : &table.fields[static_cast<std::size_t>(index)];
}

using testing::FieldPosition;
using testing::FieldPositionTest;

// Consecutive rows confirm each other: in GLMASTER, RecordID covers 0 to 3, AccountNumber 4 to 15,
// and Description starts at 16; in POMASTER, PONumber at 77 with width 15 ends where Reconciled
// begins, at 92. INVOICEDATE is expected at 65 in both APINV and APINVB.
INSTANTIATE_TEST_SUITE_P(
    PayablesTables, FieldPositionTest,
    ::testing::Values(FieldPosition{&APINV::def(), 0, "InvoiceID", 4}, FieldPosition{&APINV::def(), 4, "VendorID", 4},
                      FieldPosition{&APINV::def(), 15, "FPPosted", 2},
                      FieldPosition{&APINV::def(), 65, "INVOICEDATE", 4},
                      FieldPosition{&APINVB::def(), 0, "RecordID", 4}, FieldPosition{&APINVB::def(), 4, "BatchNo", 10},
                      FieldPosition{&APINVB::def(), 65, "INVOICEDATE", 4},
                      FieldPosition{&APVENDOR::def(), 0, "VendorID", 4},
                      FieldPosition{&APVENDOR::def(), 24, "VendorName", 50},
                      FieldPosition{&GLMASTER::def(), 0, "RecordID", 4},
                      FieldPosition{&GLMASTER::def(), 4, "AccountNumber", 12},
                      FieldPosition{&GLMASTER::def(), 16, "Description", 60},
                      FieldPosition{&POMASTER::def(), 0, "POID", 4}, FieldPosition{&POMASTER::def(), 77, "PONumber", 15},
                      FieldPosition{&POMASTER::def(), 92, "Reconciled", 1}));

// Every field of the posted table stands in the batch table under its name with its type and
// width: a field missing there would be lost when a void puts an invoice back into a batch.
struct PostedAndBatch {
    const TableDef* posted;
    const TableDef* batch;
    std::vector<std::string> notInBatch; // the posted table's own id fields
};

// The check runs one way, from posted to batch, so a batch table may hold further fields of its
// own. A field added to a posted table must be added to its batch table too, or be listed as one
// of the posted table's own ids.
TEST(PayablesBatchTables, CarryEveryFieldOfThePostedTable)
{
    const std::vector<PostedAndBatch> pairs = {
        {&APINV::def(), &APINVB::def(), {"InvoiceID"}},
        {&APDETAIL::def(), &APDETB::def(), {}},
        {&APINVPMT::def(), &APINVPMB::def(), {}},
    };
    for (const PostedAndBatch& pair : pairs) {
        for (const FieldDef& field : pair.posted->fields) {
            // Gaps are stretches of the record that hold no named value to carry, so the batch
            // table need not repeat them.
            if (field.gap)
                continue;
            const std::string name(field.name);
            if (std::find(pair.notInBatch.begin(), pair.notInBatch.end(), name) != pair.notInBatch.end())
                continue;
            const FieldDef* inBatch = payablesField(*pair.batch, field.name);
            // An assertion rather than an expectation, because the lines below dereference the
            // pointer. It ends the whole test at the first missing field, while differences in
            // type or size are all collected.
            ASSERT_NE(inBatch, nullptr) << pair.batch->name << " lacks " << name;
            EXPECT_EQ(inBatch->type, field.type) << pair.batch->name << " " << name;
            EXPECT_EQ(inBatch->width, field.width) << pair.batch->name << " " << name;
            // Width alone does not settle a decimal: digits and places must match as well, or a
            // copied amount could lose its leading figures or its cents.
            EXPECT_EQ(inBatch->digits, field.digits) << pair.batch->name << " " << name;
            EXPECT_EQ(inBatch->places, field.places) << pair.batch->name << " " << name;
        }
    }
}

// Amounts that the posting adds up are held with 15 digits and 2 places at least, accounts with
// all 12 characters and items with all 25.
struct WidthCase {
    const TableDef* table;
    const char* field;
    FieldType type;
    // Read according to type: the exact width in characters for a String, the least number of
    // digits for a Decimal.
    int widthOrDigits;
    // Compared for the decimals only; the String rows carry 0 here as a filler.
    int places;
};

TEST(PayablesTables, HoldAmountsAccountsAndItemsWhole)
{
    const std::vector<WidthCase> cases = {
        {&APINV::def(), "ApprovedAmount", FieldType::Decimal, 15, 2},
        {&APINV::def(), "BackCharged", FieldType::Decimal, 15, 2},
        {&APINV::def(), "WCSurchargeAmount", FieldType::Decimal, 15, 2},
        {&APINV::def(), "APAccount", FieldType::String, 12, 0},
        {&APINV::def(), "SPAccount", FieldType::String, 12, 0},
        {&APINV::def(), "CheckingAccount", FieldType::String, 12, 0},
        {&APINV::def(), "CostCode", FieldType::String, 14, 0},
        {&APDETAIL::def(), "TaxAmount", FieldType::Decimal, 15, 2},
        {&APDETAIL::def(), "TotalAmount", FieldType::Decimal, 15, 2},
        {&APDETAIL::def(), "UnitCost", FieldType::Decimal, 31, 15},
        {&APDETAIL::def(), "Quantity", FieldType::Decimal, 15, 4},
        {&APDETAIL::def(), "ControlAccount", FieldType::String, 12, 0},
        {&APDETAIL::def(), "ItemID", FieldType::String, 25, 0},
        {&APDETAIL::def(), "CostCode", FieldType::String, 14, 0},
        {&APINVPMT::def(), "AMOUNTPAID", FieldType::Decimal, 15, 2},
        {&APINVPMT::def(), "DISCOUNTTAKEN", FieldType::Decimal, 17, 2},
        {&APINVPMT::def(), "CheckingAccount", FieldType::String, 12, 0},
        {&APDETPMT::def(), "Amount", FieldType::Decimal, 15, 2},
        {&APDETPMB::def(), "Amount", FieldType::Decimal, 15, 2},
        {&PODETAIL::def(), "TotalAmount", FieldType::Decimal, 15, 2},
        {&PODETAIL::def(), "AmountReconciled", FieldType::Decimal, 15, 2},
        {&PODETAIL::def(), "ItemID", FieldType::String, 25, 0},
        {&POREC::def(), "Amount", FieldType::Decimal, 15, 2},
        {&POMASTER::def(), "AmountReconciled", FieldType::Decimal, 15, 2},
        {&GLAMORT::def(), "Amount", FieldType::Decimal, 15, 2},
        {&GLLOAN::def(), "Amount", FieldType::Decimal, 15, 2},
        {&GLMASTER::def(), "NextCheckNo", FieldType::Decimal, 15, 0},
    };
    for (const WidthCase& c : cases) {
        const FieldDef* field = payablesField(*c.table, c.field);
        ASSERT_NE(field, nullptr) << c.table->name << " " << c.field;
        EXPECT_EQ(field->type, c.type) << c.table->name << " " << c.field;
        if (c.type == FieldType::String) {
            EXPECT_EQ(field->width, c.widthOrDigits) << c.table->name << " " << c.field;
        } else {
            // Digits are a minimum and places are exact. A field of 17 digits and 2 places would
            // satisfy a row asking for 15 and 2, but one with 3 places would not, since amounts
            // would then be kept to a different precision.
            EXPECT_GE(field->digits, c.widthOrDigits) << c.table->name << " " << c.field;
            EXPECT_EQ(field->places, c.places) << c.table->name << " " << c.field;
        }
    }
}

// The keys the posting reads by.
TEST(PayablesTables, HaveTheKeysThePostingReadsBy)
{
    // The names must match the key names in the table definitions. A table appears once for each
    // key needed, as APDETPMT does for KeyDetailID and KeyAPIPID.
    const std::vector<std::pair<const TableDef*, const char*>> keys = {
        {&APBATCH::def(), "KeyBatchID"},       {&APINV::def(), "KeyPosted"},
        {&APINVB::def(), "KeyBatchNo"},        {&APDETB::def(), "KeyInvoiceID"},
        {&APINVPMB::def(), "KeyInvoiceID"},    {&APDETPMB::def(), "KeyDetailID"},
        {&APDETPMT::def(), "KeyDetailID"},     {&APDETPMT::def(), "KeyAPIPID"},
        {&APINVPMT::def(), "KeyCheckNumber"},  {&PODETAIL::def(), "KeyPOID"},
        {&PODETAIL::def(), "KeyDetailID"},     {&POREC::def(), "KeyInvoiceDetail"},
        {&POREC::def(), "KeyDetailID"},        {&GLAMORT::def(), "KeyAPInvoiceID"},
        {&GLAMORT::def(), "KeyARInvoiceID"},   {&GLLOAN::def(), "KeyLoanID"},
    };
    for (const auto& [table, key] : keys)
        EXPECT_GE(table->keyIndex(key), 0) << table->name << " " << key;
}

} // namespace
} // namespace corlane::data
