/*
 * Works out the figures and marks of a single AP invoice from its record and the day passed in as
 * today. The functions keep no state and read no table, so a list can call them for each row in
 * whatever order it likes. Periods and colours go through two steps: a date is first sorted into a
 * period or colour class, and that class is then turned into text or RGB values.
 */
#include "cormisc/overview/payables/PayablesOpenAmounts.h"

#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <array>

namespace corlane::cormisc {

Decimal payablesOpenAmount(const data::APINV::Record& invoice)
{
    // An approved 1,000 with 100 retention, 400 paid and 10 discount taken leaves 490.
    return invoice.ApprovedAmount - invoice.Retention - invoice.Payments - invoice.DiscountTaken;
}

Decimal payablesOpenRetention(const data::APINV::Record& invoice)
{
    return invoice.Retention - invoice.RetentionBillingsApplied;
}

bool payablesInvoiceIsOpen(const data::APINV::Record& invoice)
{
    // The two amounts are tested apart, not as a sum, so 50 and -50 cannot cancel out. A negative
    // amount counts as open too.
    return payablesOpenAmount(invoice) != Decimal() || payablesOpenRetention(invoice) != Decimal();
}

int payablesAgingPeriod(Date dueDate, Date today)
{
    const long pastDue = static_cast<long>(today) - static_cast<long>(dueDate);
    if (pastDue <= 0)
        return 0;
    // Each period's upper bound is included: 30 days past due gives 1, 31 gives 2, 120 gives 4,
    // and 121 leaves the loop for 5.
    for (int period = 1; period <= 4; ++period)
        if (pastDue <= 30L * period)
            return period;
    return 5;
}

std::string payablesAgingDescription(int period)
{
    static constexpr std::array<const char*, 6> Descriptions = {"", "1-30 Days", "31-60 Days", "61-90 Days",
                                                                "91-120 Days", "121+ Days"};
    // The range is checked before the array is indexed, so a period outside 0 to 5 gives a blank.
    return period >= 0 && period <= 5 ? Descriptions[static_cast<std::size_t>(period)] : "";
}

std::string payablesAgingChoice(int period)
{
    static constexpr std::array<const char*, 6> Choices = {"User", "1-30", "31-60", "61-90", "91-120", "121+"};
    return period >= 0 && period <= 5 ? Choices[static_cast<std::size_t>(period)] : "User";
}

DiscountColour payablesDiscountColour(const data::APINV::Record& invoice, Date today)
{
    if (invoice.DISCOUNT == Decimal())
        return DiscountColour::Default;
    const Date expires = invoice.DISCOUNTEXPIRES;
    if (expires >= today)
        return DiscountColour::Available;
    // A discount 10 days past its expiry is still recent, one of 11 days is not. The zero test
    // sends a missing expiry date straight to the last case.
    if (expires != 0 && static_cast<long>(today) - static_cast<long>(expires) <= 10)
        return DiscountColour::ExpiredRecently;
    return DiscountColour::ExpiredLongAgo;
}

RgbColour discountTextColour(DiscountColour colour)
{
    switch (colour) {
    case DiscountColour::Available:
        return {0, 128, 0};
    case DiscountColour::ExpiredRecently:
        return {0, 0, 255};
    case DiscountColour::ExpiredLongAgo:
        return {255, 0, 0};
    case DiscountColour::Default:
        break;
    }
    return {};
}

RgbColour discountSelectedTextColour(DiscountColour colour)
{
    switch (colour) {
    case DiscountColour::Available:
        return {0, 255, 0};
    case DiscountColour::ExpiredRecently:
        return {0, 255, 255};
    case DiscountColour::ExpiredLongAgo:
        return {255, 200, 200};
    case DiscountColour::Default:
        break;
    }
    return {};
}

int payablesHoldIcon(const data::APINV::Record& invoice)
{
    if (invoice.HoldPayment == 1)
        return IconHeld;
    if (invoice.Voided > 0)
        return IconVoid;
    return IconBlank;
}

int payablesAttachmentIcon(std::uint8_t attachments)
{
    return attachments == 1 ? IconAttachment : IconBlank;
}

std::string payablesRecordCountText(std::int64_t count)
{
    // Stripping the padding of the 20-wide picture lets the number start the text. Only 1 takes
    // the singular, so a count of 0 takes "Records".
    const std::string number = format(Decimal(static_cast<long long>(count)), "@n20");
    return clip(left(number, 20)) + (count == 1 ? " Record" : " Records");
}

} // namespace corlane::cormisc
