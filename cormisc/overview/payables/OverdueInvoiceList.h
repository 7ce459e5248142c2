#pragma once
// The invoice list of the overdue-invoices-by-vendor window: which of a vendor's invoices it
// shows for an aging period, the open amount it shows for each and the vendor total under it.

#include "cordata/tables/APINV.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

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

namespace corlane::cormisc {

// One row of the invoice list, with what the list works out for it.
struct OverdueInvoiceRow {
    std::uint32_t invoiceId = 0;
    std::string invoiceNo;
    Date invoiceDate = 0;
    Date dueDate = 0;
    Decimal openAmount;
    Decimal openRetention;
    int holdIcon = 0;
    int attachmentIcon = 0;
};

// The vendor's listed invoices in key order; the read's error code, `rows` left as they were.
int loadOverdueInvoices(data::Session& session, std::uint32_t vendorId, int period, bool hideVoided, Date today,
                        std::vector<OverdueInvoiceRow>& rows);

// A vendor of the vendor list: every vendor whose flag of the period is set (all vendors with
// `showAll`), in name order.
struct OverdueVendorRow {
    std::uint32_t vendorId = 0;
    std::string name;
    std::string contact;
    std::string phone;
    std::string fax;
    std::string email;
    int attachmentIcon = 0;
};
int loadOverdueVendors(data::Session& session, int period, bool showAll, std::vector<OverdueVendorRow>& rows);

} // namespace corlane::cormisc
