#pragma once
// The payables figures of the overview: open balances and retention, the discounts still to be
// had, the payables due in the next weeks and the fixed 30-day aging, and per vendor what its
// aging flags are set from.

#include "cormisc/overview/company/OverviewFigures.h"
#include "runtime/Dates.h"

#include <array>
#include <cstdint>
#include <map>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct VendorAging {
    Decimal current;
    std::array<Decimal, 5> pastDue; // 1-30, 31-60, 61-90, 91-120, over 120 days
};

using VendorAgingList = std::map<std::uint32_t, VendorAging>;

// Adds the payables figures into `figures` (zeroed by the caller); the error code of a failed read.
int computePayables(data::Session& session, Date today, OverviewFigures& figures, VendorAgingList& vendors);

} // namespace corlane::cormisc
