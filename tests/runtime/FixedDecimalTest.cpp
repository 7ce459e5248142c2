/*
 * Checks a decimal field with a fixed number of digits and places, given as template arguments.
 * Assignment rounds to the places first and then checks the width, throwing DecimalOverflow when
 * the rounded value is too wide. Arithmetic is done on Decimal values, and the result is fitted to
 * the field only when it is stored.
 */
#include "runtime/FixedDecimal.h"

#include "support/ValuePrinters.h"

#include <gtest/gtest.h>

#include <string>

// Named after this file, so that its helpers stay apart from other tests built with it.
namespace fixed_decimal_test {

using corlane::Decimal;
using corlane::DecimalOverflow;
using corlane::FixedDecimal;

// Bad text is recorded as a failure and replaced by zero, so the calling test runs on to its end.
Decimal decimalOf(const std::string& text) {
    const auto value = Decimal::parse(text);
    if (!value) {
        ADD_FAILURE() << "not a number: " << text;
        return Decimal();
    }
    return *value;
}

TEST(FixedDecimal, AssignmentRoundsHalfAwayFromZeroToThePlaces) {
    struct Case {
        const char* assigned;
        const char* stored;
    };
    const Case cases[] = {
        {"1.235", "1.24"},   {"-1.235", "-1.24"}, {"1.2349", "1.23"}, {"0.005", "0.01"},
        {"-0.005", "-0.01"}, {"0.004", "0.00"},   {"7", "7.00"},      {"12.5", "12.50"},
    };
    for (const auto& c : cases) {
        FixedDecimal<11, 2> field;
        field = decimalOf(c.assigned);
        EXPECT_EQ(field.value().toString(), c.stored) << c.assigned;
    }
}

TEST(FixedDecimal, AWholeNumberFieldRoundsToUnits) {
    // The constructor rounds just as assignment does: 12.5 becomes 13.
    FixedDecimal<5, 0> period(decimalOf("12.5"));
    EXPECT_EQ(period.value().toString(), "13");
    period = decimalOf("-99999.4");
    EXPECT_EQ(period.value().toString(), "-99999");
}

TEST(FixedDecimal, AValueTooWideForTheDigitsThrowsAndLeavesTheOldValue) {
    FixedDecimal<11, 2> field;
    field = decimalOf("999999999.994"); // nine whole digits fit
    EXPECT_EQ(field.value().toString(), "999999999.99");
    // The first value has only nine whole digits as written, but rounding at the second place
    // carries it to 1000000000.00, which needs ten. Checking the width before rounding would let
    // it through.
    for (const char* tooWide : {"999999999.995", "1000000000", "-999999999.995", "-1234567890.1"}) {
        EXPECT_THROW(field = decimalOf(tooWide), DecimalOverflow) << tooWide;
        EXPECT_EQ(field.value().toString(), "999999999.99") << tooWide;
    }
}

TEST(FixedDecimal, StartsAtZeroAndReadsAsADecimal) {
    FixedDecimal<15, 2> total;
    EXPECT_TRUE(total.value().isZero());
    EXPECT_EQ(total.value().places(), 2);

    total = Decimal(total) + decimalOf("10.10");
    // The sum 10.305 is exact as a Decimal and is rounded on being stored, which gives 10.31.
    total = Decimal(total) + decimalOf("0.205");
    const Decimal read = total;
    EXPECT_EQ(read.toString(), "10.31");
    EXPECT_TRUE(total == decimalOf("10.31"));
    // The total is not zero, so both comparisons with whole numbers are evaluated.
    EXPECT_TRUE(total == 0 || total > 10); // whole numbers compare too
    EXPECT_TRUE(total < decimalOf("10.315"));
}

} // namespace fixed_decimal_test
