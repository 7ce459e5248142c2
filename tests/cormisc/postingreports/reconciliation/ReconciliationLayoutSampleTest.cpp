// What the setup form shows beside a field list: positions, rulers and the sample line of each
// file kind.

#include "cormisc/postingreports/reconciliation/ReconciliationLayoutSample.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Only "AMT" is right-justified and zero-filled; the other codes are left-justified with blanks.
// The decimal flag goes to each field alike, though it shows only in amounts.
ReconciliationFieldList sampleFields(const std::vector<std::pair<const char*, int>>& codes, bool withDecimal = true)
{
    ReconciliationFieldList fields;
    for (const auto& [code, length] : codes) {
        ReconciliationField field;
        field.code = code;
        field.length = length;
        field.withDecimal = withDecimal;
        field.rightJustified = std::string(code) == "AMT";
        field.zeroFilled = field.rightJustified;
        fields.push_back(field);
    }
    return fields;
}

TEST(ReconciliationLayoutSampleTest, PositionsFollowTheLengthsInOrder)
{
    // A field starts one past the lengths before it: 10 + 5 puts the third at 16, and its length
    // of 3 ends it at 18. A length of 0 takes no room, so its end falls one before its start,
    // "19-18".
    EXPECT_EQ(reconciliationFieldPositions(sampleFields({{"CKN", 10}, {"CKD", 5}, {"AMT", 3}, {"UNU", 0}})),
              (std::vector<std::string>{"1-10", "11-15", "16-18", "19-18"}));
}

// The ones ruler repeats the last digit of the column, with 0 at each tenth. The tens ruler holds
// dashes except at columns 10, 20 and so on, so 21 columns end in "2-".
TEST(ReconciliationLayoutSampleTest, RulersMarkEachColumnAndEveryTenth)
{
    struct Case {
        std::uint32_t length;
        const char* ones;
        const char* tens;
    };
    const Case cases[] = {
        {0, "", ""},
        {12, "123456789012", "---------1--"},
        {21, "123456789012345678901", "---------1---------2-"},
    };
    for (const Case& c : cases) {
        const ReconciliationRulers rulers = reconciliationRulers(c.length);
        EXPECT_EQ(rulers.ones, c.ones) << c.length;
        EXPECT_EQ(rulers.tens, c.tens) << c.length;
    }
    // Both rulers stop at 100 columns, however long the record is.
    EXPECT_EQ(reconciliationRulers(400).ones.size(), 100U);
    EXPECT_EQ(reconciliationRulers(400).tens.size(), 100U);
}

// The sample values are built in; the fields, the date, its format and the bank numbers come from
// the caller.
TEST(ReconciliationLayoutSampleTest, TheSampleLineTakesTheFileKindsForm)
{
    ReconciliationBank bank;
    bank.found = true;
    bank.routingNumber = "091000019";
    bank.accountNumber = "55512345";
    const Date today = makeDate(3, 15, 2024);
    struct Case {
        const char* name;
        ReconciliationFieldList fields;
        ReconciliationFileType kind;
        const char* line;
    };
    // In "fixed", 41789 is filled to 8 with blanks, 5962.15 without its point becomes 0000596215
    // in 10, and the date follows directly. In "fixed bank" the blanks come from fields one longer
    // than their numbers, and the last value is not filled out to its 3. The spreadsheet sample
    // shows bars between values, so the unused field appears as two bars in a row.
    const Case cases[] = {
        {"csv", sampleFields({{"CKN", 0}, {"PA1", 0}, {"AMT", 0}}), ReconciliationFileType::Csv,
         "41789,\"Payee Number 1, Inc.\",5962.15"},
        {"spreadsheet", sampleFields({{"CKN", 0}, {"UNU", 0}, {"AMT", 0}}), ReconciliationFileType::Spreadsheet,
         "41789||5962.15"},
        {"fixed", sampleFields({{"CKN", 8}, {"AMT", 10}, {"CKD", 10}}, false), ReconciliationFileType::FixedLength,
         "41789   000059621503-15-2024"},
        {"fixed bank", sampleFields({{"BNK", 10}, {"ACT", 9}, {"CNT", 3}}), ReconciliationFileType::FixedLength,
         "091000019 55512345 22"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reconciliationSampleLine(c.fields, c.kind, "mm-dd-yyyy", today, bank), c.line) << c.name;
}

} // namespace
} // namespace corlane::cormisc::testing
