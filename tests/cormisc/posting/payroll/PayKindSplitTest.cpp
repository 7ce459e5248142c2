// The pay-kind split of a payroll journal line and the hours-kind suffixes of its description.

#include "cormisc/posting/payroll/PayKindSplit.h"
#include "cormisc/posting/payroll/PayrollShares.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::payroll {
namespace {

Decimal splitAmount(const char* text) { return Decimal::parse(text).value(); }

struct SplitCase {
    const char* amount;
    const char* regular;
    const char* overtime;
    const char* premium;
    const char* expectRegular;
    const char* expectOvertime;
    const char* expectPremium;
};

TEST(PayKindSplit, DividesTheAmountOverTheKindsThatWerePaidTheLastTakingTheRest)
{
    const std::vector<SplitCase> cases{
        // Pay of 100.00 with 25.00 employer cost on top.
        {"125.00", "60.00", "30.00", "10.00", "75.00", "37.50", "12.50"},
        // The amount is the pay itself: the parts are the pays.
        {"100.00", "60.00", "30.00", "10.00", "60.00", "30.00", "10.00"},
        // Thirds that do not come out even: the premium part takes the rest.
        {"100.00", "10.00", "10.00", "10.00", "33.33", "33.34", "33.33"},
        {"100.01", "10.00", "10.00", "10.00", "33.34", "33.34", "33.33"},
        // Two kinds: the first by proportion, the second the rest; the unpaid kind gets 0.
        {"100.00", "20.00", "0", "10.00", "66.67", "0", "33.33"},
        {"50.00", "0", "20.00", "10.00", "0", "33.33", "16.67"},
        {"30.00", "20.00", "10.00", "0", "20.00", "10.00", "0"},
        // One kind takes the whole amount.
        {"125.00", "0", "100.00", "0", "0", "125.00", "0"},
        // Nothing paid: no parts at all.
        {"125.00", "0", "0", "0", "0", "0", "0"},
        // A reversal line splits on the same rule.
        {"-125.00", "-60.00", "-30.00", "-10.00", "-75.00", "-37.50", "-12.50"},
    };
    for (const SplitCase& c : cases) {
        const PayKindParts parts = splitByPayKind(splitAmount(c.amount), splitAmount(c.regular), splitAmount(c.overtime), splitAmount(c.premium));
        SCOPED_TRACE(std::string(c.amount) + " over " + c.regular + "/" + c.overtime + "/" + c.premium);
        EXPECT_EQ(parts.regular, splitAmount(c.expectRegular));
        EXPECT_EQ(parts.overtime, splitAmount(c.expectOvertime));
        EXPECT_EQ(parts.premium, splitAmount(c.expectPremium));
        if (!(splitAmount(c.regular).isZero() && splitAmount(c.overtime).isZero() && splitAmount(c.premium).isZero())) {
            EXPECT_EQ(parts.regular + parts.overtime + parts.premium, splitAmount(c.amount));
        }
    }
}

TEST(PayKindSplit, ReplacesTheHoursSuffixOfADescription)
{
    EXPECT_EQ(withHoursSuffix("Timesheet: RH", OvertimeSuffix), "Timesheet: OT");
    EXPECT_EQ(withHoursSuffix("Timesheet", PremiumSuffix), "Timesheet: PT");
    EXPECT_EQ(withHoursSuffix("Burden: OT", RegularHoursSuffix), "Burden: RH");
    EXPECT_EQ(hoursSuffixPosition("Timesheet: RH"), 10);
    EXPECT_EQ(hoursSuffixPosition("Timesheet"), 0);
    // Looked for from position 7 the word itself is passed over.
    EXPECT_EQ(hoursSuffixPosition(": RH Timesheet: OT", 7), 15);
}

struct ShareCase {
    std::vector<const char*> lineGross;
    const char* amount;
    std::vector<const char*> expected;
};

TEST(PayrollShares, EachLineTakesItsShareOfWhatIsLeftAndTheLastTakesTheRest)
{
    const std::vector<ShareCase> cases{
        {{"100.00", "200.00"}, "10.00", {"3.33", "6.67"}},
        {{"100.00", "100.00", "100.00"}, "10.00", {"3.33", "3.34", "3.33"}},
        {{"50.00", "0", "50.00"}, "0.01", {"0.01", "0", "0"}},
        {{"100.00", "-40.00", "60.00"}, "12.00", {"10.00", "-4.00", "6.00"}},
    };
    for (const ShareCase& c : cases) {
        Decimal grossLeft;
        for (const char* gross : c.lineGross)
            grossLeft += splitAmount(gross);
        Decimal amountLeft = splitAmount(c.amount);
        Decimal total;
        for (std::size_t line = 0; line < c.lineGross.size(); ++line) {
            const Decimal share = lineShare(splitAmount(c.lineGross[line]), amountLeft, grossLeft);
            EXPECT_EQ(share, splitAmount(c.expected[line])) << c.amount << " line " << line;
            amountLeft -= share;
            grossLeft -= splitAmount(c.lineGross[line]);
            total += share;
        }
        EXPECT_EQ(total, splitAmount(c.amount));
        EXPECT_TRUE(amountLeft.isZero());
    }
    // Nothing left to share by gives no share.
    EXPECT_TRUE(lineShare(splitAmount("100.00"), splitAmount("5.00"), Decimal()).isZero());
}

} // namespace
} // namespace corlane::cormisc::payroll
