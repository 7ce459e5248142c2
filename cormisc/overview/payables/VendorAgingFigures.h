#pragma once
// The vendor information window's figures: the vendor's total open balance, split into the part
// not yet due and five past-due buckets, worked out once when the window opens; and the vendor's
// address and type lines.

#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <array>
#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct VendorAgingFigures {
    Decimal totalOpen;
    Decimal current;
    std::array<Decimal, 5> aging{}; // 1-30 (due today included), 31-60, 61-90, 91-120, 121+
};

// What the invoice still owes apart from retention held back and not yet billed, the discount
// taken subtracted as the company overview counts it.
Decimal vendorInvoiceOpenAmount(const data::APINV::Record& invoice);
// The bucket of a due date: -1 current (due after today), 0 for 0 to 30 days past it ... 4 for
// more than 120.
int vendorAgingBucket(Date dueDate, Date today);
// Adds one invoice to the figures.
void addVendorInvoice(VendorAgingFigures& figures, const data::APINV::Record& invoice, Date today);
// Every invoice of the vendor whose approved amount differs from its payments, whatever its
// posting, pay status or void; the walk's error code (0 when it read to the end).
int computeVendorAgingFigures(data::Session& session, std::uint32_t vendorId, Date today,
                              VendorAgingFigures& figures);

// "Austin, TX  75001", or without a city "TX  75001", cut to `width`.
std::string vendorCityLine(const data::APVENDOR::Record& vendor, int width);
// "Vendor" for type "V", "Subcontractor" for any other.
std::string vendorTypeDescription(const data::APVENDOR::Record& vendor);
// "Vendor 1042 - Harbor Steel Supply", cut to 50.
std::string vendorCaptionText(const data::APVENDOR::Record& vendor);

} // namespace corlane::cormisc
