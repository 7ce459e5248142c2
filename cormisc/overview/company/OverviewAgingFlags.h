#pragma once
// The customers' and vendors' aging flags, which the receivables and payables overviews list by:
// set from the buckets of the last computation, each row written only when a flag changed, the
// rows taking the same flags together. Rows that cannot be written are reported and the others
// are still written.

#include "cormisc/overview/company/OverviewPayables.h"
#include "cormisc/overview/company/OverviewReceivables.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The error code of the walk itself (a failed write of one row is shown, not answered).
int writeCustomerFlags(data::Session& session, const CustomerAgingList& customers);
int writeVendorFlags(data::Session& session, const VendorAgingList& vendors);

} // namespace corlane::cormisc
