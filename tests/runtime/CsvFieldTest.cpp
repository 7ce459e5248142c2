// A CSV field a spreadsheet opens: quoted where it must be, and a text that the spreadsheet would
// run as a formula written after an apostrophe, a number left as it is.

#include "runtime/CsvField.h"

#include <gtest/gtest.h>

namespace corlane {
namespace {

TEST(CsvField, AFormulaLookingTextIsWrittenAsTextAndANumberAsItIs)
{
    const struct {
        const char* value;
        bool alwaysQuoted;
        const char* field;
    } cases[] = {
        {"=HYPERLINK(\"http://evil.example/\",\"x\")", false, "\"'=HYPERLINK(\"\"http://evil.example/\"\",\"\"x\"\")\""},
        {"=cmd|' /C calc'!A0", false, "'=cmd|' /C calc'!A0"},
        {"+1+1", false, "'+1+1"},
        {"-2+3", false, "'-2+3"},
        {"@SUM(A1:A2)", true, "\"'@SUM(A1:A2)\""},
        {"\tTab", false, "'\tTab"},
        {"\r=1", false, "\"'\r=1\""},
        {"-", false, "'-"},
        {"-12.50", false, "-12.50"},
        {"+3", false, "+3"},
        {"-1,234.56", false, "\"-1,234.56\""},
        {"-.5", false, "-.5"},
        {"-1.2.3", false, "'-1.2.3"},
        {"A=B", false, "A=B"},
        {"BB-17", true, "\"BB-17\""},
        {"", false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(csvField(c.value, c.alwaysQuoted), c.field) << c.value;
}

} // namespace
} // namespace corlane
