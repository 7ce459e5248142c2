// The arithmetic of a standard deduction on one check: each kind with its check maximum, the
// yearly and monthly limits and the net floor of a percent of net.

#include "cormisc/posting/payroll/DeductionAmount.h"

#include "cormisc/posting/engine/PostingTestCompany.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::payroll::paycheck_arithmetic {
namespace {

using cormisc::testing::dec;

// One row of the kind table. The figures are text that dec turns into decimals, so a half cent
// such as 25.005 is written exactly as meant. The fields from rate to roundFlat are the input, and
// amount and percentBase are what must come back.
struct KindCase {
    const char* name;
    const char* kind;
    const char* rate;
    // Zero, written "0" or "0.00", means no maximum. A flat amount ignores the maximum: 60 against
    // 40 stays 60.00.
    const char* checkMaximum;
    const char* gross;
    // Taken off the gross before the percentage: 5% of 1000 - 200 is 40.00.
    const char* grossKeptOut;
    const char* hours;
    // Taken off the hours before the rate: (40 - 8) x 0.50 is 16.00.
    const char* hoursKeptOut;
    bool skipHourly;
    bool roundFlat;
    const char* amount;
    // The gross that the amount stands for, 0 for flat and hourly kinds. A capped percentage
    // scales it back: 5% of 1000 is 50.00, the maximum cuts it to 40.00, and 40.00 is 5% of 800.
    const char* percentBase;
};

TEST(PaycheckDeductionAmountTest, EachKindTakesItsAmountWithinTheCheckMaximum)
{
    // A percent of net yields 0 here because it depends on the net after withholding, which
    // percentOfNetAmount works from. A name that matches no kind also yields 0 instead of failing.
    const KindCase cases[] = {
        {"flat rounded", "Flat Amount", "25.005", "0", "1000", "0", "40", "0", false, true, "25.01", "0"},
        {"flat unrounded", "Flat Amount", "25.005", "0", "1000", "0", "40", "0", false, false, "25.005", "0"},
        {"flat ignores maximum", "Flat Amount", "60", "40", "1000", "0", "40", "0", false, true, "60.00", "0"},
        {"percent capped", "Percent of Gross", "5", "40", "1000", "0", "40", "0", false, true, "40.00", "800"},
        {"percent kept out", "Percent of Gross", "5", "0", "1000", "200", "40", "0", false, true, "40.00", "800"},
        {"percent uncapped", "Percent of Main Gross", "5", "0.00", "1000", "0", "40", "0", false, true, "50.00",
         "1000"},
        {"percent rounds", "Percent of Gross", "3.3", "0", "333.33", "0", "40", "0", false, true, "11.00", "333.33"},
        {"per hour", "Amount per Hour", "0.50", "0", "1000", "0", "40", "8", false, true, "16.00", "0"},
        {"per hour capped", "Amount per Hour", "0.50", "10", "1000", "0", "40", "0", false, true, "10.00", "0"},
        {"per hour skipped", "Amount per Hour", "0.50", "0", "1000", "0", "40", "0", true, true, "0.00", "0"},
        {"percent of net later", "Percent of Net", "10", "0", "1000", "0", "40", "0", false, true, "0.00", "0"},
        {"unknown kind", "Percent of Bonus", "10", "0", "1000", "0", "40", "0", false, true, "0.00", "0"},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        DeductionBase base;
        base.gross = dec(c.gross);
        base.grossKeptOut = dec(c.grossKeptOut);
        base.hours = dec(c.hours);
        base.hoursKeptOut = dec(c.hoursKeptOut);
        base.skipHourly = c.skipHourly;
        const DeductionAmount result =
            deductionAmountOf(deductionKindOf(c.kind), dec(c.rate), dec(c.checkMaximum), base, c.roundFlat);
        // Compared as decimals and not as text in cents, so that 25.005 and 25.01 count as
        // different results.
        EXPECT_EQ(result.amount, dec(c.amount));
        EXPECT_EQ(result.percentBase, dec(c.percentBase));
    }
}

TEST(PaycheckDeductionAmountTest, KindNamesAreReadWithTrailingBlanks)
{
    EXPECT_EQ(deductionKindOf("Flat Amount          "), DeductionKind::FlatAmount);
    EXPECT_EQ(deductionKindOf("Percent of Net"), DeductionKind::PercentOfNet);
    EXPECT_EQ(deductionKindOf(""), DeductionKind::None);
    // Case matters: a kind name written in lower case is read as no kind at all.
    EXPECT_EQ(deductionKindOf("flat amount"), DeductionKind::None);
}

TEST(PaycheckDeductionAmountTest, YearlyLimitOfTheAmounts)
{
    struct Case {
        const char* name;
        const char* amount;
        // Zero means no limit, however much the year already holds.
        const char* limit;
        // Counts against the limit together with yearToDate: 500 - 300 - 180 leaves 20 of the 50
        // asked for.
        const char* prior;
        const char* yearToDate;
        // When set, the limit is the balance still owed, and prior and yearToDate are left out: a
        // balance of 80 still allows 50 although both hold 500.
        bool balance;
        const char* expected;
    };
    // What is left never goes below zero: 500 - 400 - 200 is -100, and the result is 0, not a
    // refund.
    const Case cases[] = {
        {"what the limit leaves", "50", "500", "300", "180", false, "20"},
        {"limit reached", "50", "500", "300", "200", false, "0"},
        {"taken beyond the limit gives nothing back", "50", "500", "400", "200", false, "0"},
        {"well within", "50", "500", "100", "0", false, "50"},
        {"no limit", "50", "0", "900", "900", false, "50"},
        {"balance left", "50", "30", "0", "0", true, "30"},
        {"balance larger", "50", "80", "500", "500", true, "50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withinYearlyAmountLimit(dec(c.amount), dec(c.limit), dec(c.prior), dec(c.yearToDate), c.balance),
                  dec(c.expected));
    }
}

TEST(PaycheckDeductionAmountTest, MonthlyLimitAndNetFloor)
{
    EXPECT_EQ(withinMonthlyLimit(dec("150"), dec("100"), dec("0")), dec("100"));
    EXPECT_EQ(withinMonthlyLimit(dec("150"), dec("100"), dec("100")), dec("0"));
    // The arguments are the amount, the limit and what the month has already taken: 100 - 70
    // leaves 30 of the 150.
    EXPECT_EQ(withinMonthlyLimit(dec("150"), dec("100"), dec("70")), dec("30"));
    // With a limit of 0 the month's 70 is not looked at and the full amount passes.
    EXPECT_EQ(withinMonthlyLimit(dec("150"), dec("0"), dec("70")), dec("150"));

    struct Case {
        const char* rate;
        const char* net;
        const char* floor;
        const char* expected;
    };
    // The result is the smaller of the percentage and the net above the floor, and at least zero.
    // In the first row 10% of 210.00 is 21.00, but only 10.00 lies above 200.00. The last row
    // shows the rounding to cents: 33.333 becomes 33.33.
    const Case cases[] = {
        {"10", "210.00", "200.00", "10.00"},  // leaves the floor
        {"10", "190.00", "200.00", "0.00"},   // the floor is more than the net
        {"10", "200.00", "200.00", "0.00"},   // the floor is the net
        {"100", "300.00", "50.00", "250.00"}, // the whole net but the floor
        {"10", "1000.00", "0.00", "100.00"},
        {"33.333", "100.00", "0.00", "33.33"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rate) + "% of " + c.net);
        EXPECT_EQ(percentOfNetAmount(dec(c.rate), dec(c.net), dec(c.floor)), dec(c.expected));
    }
}

} // namespace
} // namespace corlane::cormisc::payroll::paycheck_arithmetic
