// The printers make failure messages show values: they must win over GoogleTest's byte dump for
// the field templates too, which a printer of the base class alone would not.

#include "support/ValuePrinters.h"

#include <gtest/gtest.h>

namespace corlane {
namespace {

TEST(ValuePrinters, DecimalsAndTextFieldsPrintAsTheirValues)
{
    const String<10> name = "Ann  ";
    const FixedText& field = name;
    const FixedDecimal<7, 2> amount = *Decimal::parse("-1.5");
    EXPECT_EQ(::testing::PrintToString(*Decimal::parse("-12.50")), "-12.50");
    EXPECT_EQ(::testing::PrintToString(amount), "-1.50");
    EXPECT_EQ(::testing::PrintToString(name), "\"Ann\"");
    EXPECT_EQ(::testing::PrintToString(field), "\"Ann\"");
}

} // namespace
} // namespace corlane
