#pragma once
// What the payables overview lists work out for each invoice they show: the open amount and
// open retention, the aging period of its due date, the colour of its offered discount and the
// hold, void and attachment icons.

#include "cordata/tables/APINV.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>

namespace corlane::cormisc {

// The approved amount less retention, payments and the discount taken: what is still to pay
// apart from retention, as the company overview's totals count it.
Decimal payablesOpenAmount(const data::APINV::Record& invoice);
// The retention not yet billed: retention less retention billings applied.
Decimal payablesOpenRetention(const data::APINV::Record& invoice);
// An invoice still open for holds: an open amount or open retention other than zero.
bool payablesInvoiceIsOpen(const data::APINV::Record& invoice);

// The aging period of a due date: 0 not yet due (due today included), 1 for 1 to 30 days past
// it, 2 for 31 to 60, 3 for 61 to 90, 4 for 91 to 120, 5 for more.
int payablesAgingPeriod(Date dueDate, Date today);
// "1-30 Days" ... "121+ Days" for the periods 1 to 5; blank for 0.
std::string payablesAgingDescription(int period);
// The due period a limits row names for the period: "1-30" ... "121+", "User" for 0.
std::string payablesAgingChoice(int period);

// The colours of an offered discount's columns.
enum class DiscountColour { Default, Available, ExpiredRecently, ExpiredLongAgo };
struct RgbColour {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const RgbColour&, const RgbColour&) = default;
};
// Default for no discount; Available while its expiry is today or later; ExpiredRecently up to
// 10 days after it; ExpiredLongAgo after that (a discount without an expiry date too).
DiscountColour payablesDiscountColour(const data::APINV::Record& invoice, Date today);
RgbColour discountTextColour(DiscountColour colour);
RgbColour discountSelectedTextColour(DiscountColour colour);

// The icons of the lists: 1 attachment, 2 the blank mark, 3 the red list (held), 4 void.
inline constexpr int IconAttachment = 1;
inline constexpr int IconBlank = 2;
inline constexpr int IconHeld = 3;
inline constexpr int IconVoid = 4;
// Held wins over voided.
int payablesHoldIcon(const data::APINV::Record& invoice);
int payablesAttachmentIcon(std::uint8_t attachments);

// A list's count: "1 Record", "2 Records", "1,234 Records".
std::string payablesRecordCountText(std::int64_t count);

} // namespace corlane::cormisc
