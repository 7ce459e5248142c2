/*
 * Checks the figures, aging periods, colours, icons and count texts that payables lists are built
 * from. The functions take a record or a plain value, and the day where it matters, so no tables
 * are needed. An aging period is worked out first as a number, which then gives both the text
 * shown and the choice a report uses; the discount colour is likewise a state first and an RGB
 * value second.
 */
#include "cormisc/overview/payables/PayablesOpenAmounts.h"

#include "tests/cormisc/overview/payables/PayablesCompany.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::payablestest {
namespace {

// Builds an invoice from the amounts the open figures depend on. The parameters are all texts, so
// a swapped pair still compiles; keep the order of approved, retention, payments, discount taken
// and retention billed.
data::APINV::Record invoiceOf(const char* approved, const char* retention, const char* payments, const char* taken,
                              const char* billed)
{
    data::APINV::Record row;
    row.ApprovedAmount = money(approved);
    row.Retention = money(retention);
    row.Payments = money(payments);
    row.DiscountTaken = money(taken);
    row.RetentionBillingsApplied = money(billed);
    return row;
}

TEST(PayablesOpenAmounts, OpenAmountSubtractsRetentionPaymentsAndTheDiscountTaken)
{
    struct Case {
        const char* approved;
        const char* retention;
        const char* payments;
        const char* taken;
        const char* billed;
        const char* open;
        const char* openRetention;
        bool isOpen;
    };
    // The third row works out as 1000.00 - 100.00 - 500.00 = 400.00 open, with 100.00 - 40.00 =
    // 60.00 of retention left. An invoice stays open while either figure is not zero: the second
    // row is open for its retention alone, and the last because it is overpaid by 100.00.
    const std::vector<Case> cases = {
        {"1000.00", "0", "980.00", "20.00", "0", "0.00", "0.00", false},
        {"1000.00", "100.00", "900.00", "0", "0", "0.00", "100.00", true},
        {"1000.00", "100.00", "500.00", "0", "40.00", "400.00", "60.00", true},
        {"500.00", "0", "600.00", "0", "0", "-100.00", "0.00", true},
    };
    for (const Case& c : cases) {
        const data::APINV::Record row = invoiceOf(c.approved, c.retention, c.payments, c.taken, c.billed);
        EXPECT_EQ(payablesOpenAmount(row), money(c.open)) << c.approved << " " << c.payments;
        EXPECT_EQ(payablesOpenRetention(row), money(c.openRetention)) << c.approved << " " << c.payments;
        EXPECT_EQ(payablesInvoiceIsOpen(row), c.isOpen) << c.approved << " " << c.payments;
    }
}

TEST(PayablesOpenAmounts, DueDatesFallIntoThirtyDayPeriods)
{
    struct Case {
        int daysPastDue;
        int period;
        const char* description;
        const char* choice;
    };
    // Both edges of the periods are tried, since a due date exactly 30 days back still belongs to
    // the first. An invoice due today or later is in period 0, which has no description but still
    // needs a choice, "User". Period 5 has no upper end.
    const std::vector<Case> cases = {
        {-1, 0, "", "User"},           {0, 0, "", "User"},
        {1, 1, "1-30 Days", "1-30"},   {30, 1, "1-30 Days", "1-30"},
        {31, 2, "31-60 Days", "31-60"}, {60, 2, "31-60 Days", "31-60"},
        {61, 3, "61-90 Days", "61-90"}, {91, 4, "91-120 Days", "91-120"},
        {120, 4, "91-120 Days", "91-120"}, {121, 5, "121+ Days", "121+"},
    };
    for (const Case& c : cases) {
        const int period = payablesAgingPeriod(Today - c.daysPastDue, Today);
        EXPECT_EQ(period, c.period) << c.daysPastDue;
        EXPECT_EQ(payablesAgingDescription(period), c.description) << c.daysPastDue;
        EXPECT_EQ(payablesAgingChoice(period), c.choice) << c.daysPastDue;
    }
}

TEST(PayablesOpenAmounts, TheDiscountColourFollowsItsExpiry)
{
    struct Case {
        const char* discount;
        Date expires;
        DiscountColour colour;
        RgbColour text;
        RgbColour selected;
    };
    // The expiry day itself still counts as available, and the tenth day after it is the last that
    // counts as recent. A date of 0 lies far in the past and so reads as expired long ago. Without
    // a discount the date does not matter, and the colours are the empty default.
    const std::vector<Case> cases = {
        {"25.00", Today, DiscountColour::Available, {0, 128, 0}, {0, 255, 0}},
        {"25.00", Today + 5, DiscountColour::Available, {0, 128, 0}, {0, 255, 0}},
        {"25.00", Today - 10, DiscountColour::ExpiredRecently, {0, 0, 255}, {0, 255, 255}},
        {"25.00", Today - 11, DiscountColour::ExpiredLongAgo, {255, 0, 0}, {255, 200, 200}},
        {"25.00", 0, DiscountColour::ExpiredLongAgo, {255, 0, 0}, {255, 200, 200}},
        {"0", Today, DiscountColour::Default, {}, {}},
    };
    for (const Case& c : cases) {
        data::APINV::Record row;
        row.DISCOUNT = money(c.discount);
        row.DISCOUNTEXPIRES = c.expires;
        const DiscountColour colour = payablesDiscountColour(row, Today);
        EXPECT_EQ(colour, c.colour) << c.discount << " " << c.expires - Today;
        EXPECT_EQ(discountTextColour(colour), c.text) << c.expires - Today;
        EXPECT_EQ(discountSelectedTextColour(colour), c.selected) << c.expires - Today;
    }
}

TEST(PayablesOpenAmounts, TheHoldIconWinsOverTheVoidIcon)
{
    struct Case {
        std::uint8_t held;
        std::int32_t voided;
        int icon;
    };
    // All four combinations are tried; an invoice both held and voided shows the hold.
    for (const Case& c : std::vector<Case>{{1, 12, IconHeld}, {1, 0, IconHeld}, {0, 12, IconVoid}, {0, 0, IconBlank}}) {
        data::APINV::Record row;
        row.HoldPayment = c.held;
        row.Voided = c.voided;
        EXPECT_EQ(payablesHoldIcon(row), c.icon) << int(c.held) << " " << c.voided;
    }
    EXPECT_EQ(payablesAttachmentIcon(1), IconAttachment);
    EXPECT_EQ(payablesAttachmentIcon(0), IconBlank);
}

TEST(PayablesOpenAmounts, CountTextsSayRecordForOneRow)
{
    EXPECT_EQ(payablesRecordCountText(0), "0 Records");
    EXPECT_EQ(payablesRecordCountText(1), "1 Record");
    EXPECT_EQ(payablesRecordCountText(2), "2 Records");
    // Thousands are separated by a comma.
    EXPECT_EQ(payablesRecordCountText(1234), "1,234 Records");
}

} // namespace
} // namespace corlane::cormisc::payablestest
