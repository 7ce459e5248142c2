#pragma once
// ApendAPHist: the amount paid to a vendor in a calendar year, which APHIST keeps per vendor and
// year for the vendor's yearly information return. The postings that pay or reverse a payment to
// a vendor call it inside their run; a reversal passes a negative amount. Failures are logged
// and the caller goes on.

#include "cormisc/posting/engine/PostingRun.h"

#include "runtime/Decimal.h"

#include <cstdint>

namespace corlane::cormisc {

// The inputs of ApendAPHist, which the caller sets.
struct VendorPaymentHistory {
    std::int32_t historyVendor = 0; // APV:VendorID
    std::int16_t historyYear = 0;   // the calendar year of the payment's date
    Decimal historyAmount;          // DECIMAL(15,2), negative for a reversal
};

// Adds the amount to the vendor's row of the year, or creates the row with it.
void ApendAPHist(PostingRun& run, const VendorPaymentHistory& payment);

} // namespace corlane::cormisc
