#pragma once
// The invoice list of the overdue-invoices-by-vendor window: which of a vendor's invoices it
// shows for an aging period, the open amount it shows for each and the vendor total under it.

#include "cordata/tables/APINV.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// A posted invoice with an open amount or open retention (beyond a tenth of a cent), whose due
// date falls in the period, not voided while voided invoices are hidden.
bool overdueListShows(const data::APINV::Record& invoice, int period, bool hideVoided, Date today);

struct OverdueVendorTotals {
    std::int64_t count = 0;
    Decimal retention;
    Decimal retentionBillingsApplied;
    Decimal approvedAmount;
    Decimal payments;
    // "Total this Vendor:": approved amounts less payments; retention and the discount taken are
    // not subtracted.
    Decimal vendorTotal() const { return approvedAmount - payments; }
};

// One pass over the vendor's listed invoices, summed exactly; the walk's error code, the totals
// left as they were on a failure.
int overdueVendorTotals(data::Session& session, std::uint32_t vendorId, int period, bool hideVoided, Date today,
                        OverdueVendorTotals& totals);

} // namespace corlane::cormisc
