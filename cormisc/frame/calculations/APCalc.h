#pragma once
// APCALC: the figures that AP reports show for one invoice and total per vendor: its open
// balance, what was paid, the discount still available, the retention held, the amount due, the
// aging buckets, the amount paid to date and what waits to be posted. Every figure is added into
// the caller's figures buffer, so one buffer cleared before the first invoice totals many.

#include "runtime/FixedDecimal.h"

#include <array>
#include <cstdint>
#include <optional>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// PASSQUEUE's record buffer: what APCALC adds to, thirteen amounts in this order.
struct PassQueue {
    using Amount = FixedDecimal<11, 2>;

    Amount OpenBalance;       // approved less retention billings applied, payments and discount
    Amount TotalPaid;         // posted payments, retention paid and discount taken
    Amount DiscountAvailable; // discount that can still be taken
    Amount RetentionHeld;     // retention less retention billings applied
    Amount AmountDue;         // open balance less retention held (and the discount available)
    // Current, 1-30, 31-60, 61-90 days past due, and over 90 (over 120 without a limits row).
    std::array<Amount, 5> Aging;
    Amount Days91To120;       // 91 to 120 days past due, only without a limits row
    Amount PaidToDate;        // stored payments and discount taken (and retention billings aged)
    Amount ToBePosted;        // pending payments with their discount, and retention to post
};

// Adds invoice `invoiceId`'s figures into `figures`. `limitId` names the APLIMITS row whose
// aging options apply (retention in aging, subtract discounts); without it retention is aged
// as held and a fifth bucket 91-120 is kept apart. The APLIMITS buffer as the caller left it
// limits the payments counted to its paid-date window. When the invoice or the limits row
// cannot be read, a message tells so and nothing is added. Reads into the session's APINV,
// APINVPMT and APLIMITS buffers; writes no row.
void APCALC(data::Session& session, std::uint32_t invoiceId, PassQueue& figures,
            std::optional<std::uint32_t> limitId = std::nullopt);

// The export beside APCALC: does nothing and answers 0.
std::int32_t APCALCINV();

} // namespace corlane::cormisc
