// The button Tab or Enter presses on an invoice form's line list.

#include "cormisc/wizard/InvoiceLineKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::testing {
namespace invoice_line_keys_test {

// Checks which button, ?INSERT or ?CHANGE, a key on the line list presses: Enter decides by how
// the description of the line begins, Tab by how many lines there are.
struct EnterCase {
    const char* description;
    const char* pressed;
};

class EnterOnInvoiceLinesTest : public ::testing::TestWithParam<EnterCase> {};

TEST_P(EnterOnInvoiceLinesTest, AddsBeforeTheLettersAndChangesFromThem)
{
    EXPECT_STREQ(EnterOnInvoiceLinesPresses(GetParam().description), GetParam().pressed);
}

// The dividing point is the letter A: blanks, digits and "@", the character just before "A", add a
// line. The last case starts with byte 0xC3, which lies after the letters only when compared as
// unsigned; as a signed char it would be negative and fall before "A".
INSTANTIATE_TEST_SUITE_P(Descriptions, EnterOnInvoiceLinesTest,
                         ::testing::Values(EnterCase{"", "?INSERT"}, EnterCase{"   ", "?INSERT"},
                                           EnterCase{"4 x 8 sheets", "?INSERT"}, EnterCase{"@ cost", "?INSERT"},
                                           EnterCase{"A", "?CHANGE"}, EnterCase{"Concrete", "?CHANGE"},
                                           EnterCase{"lumber", "?CHANGE"}, EnterCase{"\xc3\x89tude", "?CHANGE"}));

TEST(TabOnInvoiceLinesTest, ChangesALineOrAddsTheFirst)
{
    EXPECT_STREQ(TabOnInvoiceLinesPresses(0), "?INSERT");
    EXPECT_STREQ(TabOnInvoiceLinesPresses(1), "?CHANGE");
    EXPECT_STREQ(TabOnInvoiceLinesPresses(12), "?CHANGE");
}

} // namespace invoice_line_keys_test
} // namespace corlane::cormisc::testing
