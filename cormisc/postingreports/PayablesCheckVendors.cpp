/*
 * Answers vendor names and payees from a map that name() fills, going to the tables only when the
 * map cannot answer. Each question overwrites the record of the one before, and finish(), called
 * after the last, repeats that question's read if the map had answered it.
 */
#include "cormisc/postingreports/PayablesCheckVendors.h"

#include "cormisc/postingreports/reconciliation/ReconciliationPayee.h"

#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "runtime/Strings.h"

#include <utility>

namespace corlane::cormisc {

// The vendor's row into the buffer, or a blank buffer for a vendor not on file.
const PayablesCheckVendors::Kept& PayablesCheckVendors::read(std::int32_t vendorId)
{
    data::Table<data::APVENDOR>& vendors = session_.access<data::APVENDOR>();
    Kept kept;
    if (vendors.tryOpen() == 0) {
        vendors.clear();
        vendors.rec().VendorID = vendorId;
        if (vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0) {
            kept.found = true;
            kept.name = vendors.rec().VendorName.str();
        } else {
            vendors.clear();
        }
    }
    // Emptied before the insert, so the returned reference stays good until the next read().
    if (kept_.size() >= MostVendors)
        kept_.clear();
    return kept_.insert_or_assign(vendorId, std::move(kept)).first->second;
}

std::string PayablesCheckVendors::name(std::int32_t vendorId)
{
    asked_ = Asked::Name;
    askedVendor_ = vendorId;
    const auto known = kept_.find(vendorId);
    // True for any answer from the map: asking for vendor 7 twice makes finish() read 7 once more.
    stale_ = known != kept_.end();
    const Kept& vendor = stale_ ? known->second : read(vendorId);
    return vendor.found ? clip(vendor.name) : std::string();
}

std::string PayablesCheckVendors::payee(std::int32_t vendorId, std::uint32_t remitTo)
{
    asked_ = Asked::Payee;
    askedVendor_ = vendorId;
    askedRemitTo_ = remitTo;
    const auto known = kept_.find(vendorId);
    // A remit-to address is read as the payee's own read reads it.
    stale_ = known != kept_.end() && remitTo == 0;
    // A payee read here does not enter the map, so a vendor not yet passed to name() is read each
    // time.
    if (!stale_)
        return payablesCheckPayee(session_, vendorId, remitTo, false);
    return known->second.found ? known->second.name : std::string();
}

void PayablesCheckVendors::finish()
{
    if (!stale_)
        return;
    stale_ = false;
    if (asked_ == Asked::Name)
        (void)read(askedVendor_);
    else if (asked_ == Asked::Payee)
        (void)payablesCheckPayee(session_, askedVendor_, askedRemitTo_, false);
}

} // namespace corlane::cormisc
