#pragma once
// The purchase order overview's rows and totals: the orders not yet fully reconciled (every
// order while the reconciled ones are shown), the open amount of each, and the sums of the three
// amount columns with the count, added exactly in one pass over the listed orders.

#include "cordata/tables/POMASTER.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

bool purchaseOrderListed(const data::POMASTER::Record& order, bool showReconciled);
Decimal purchaseOrderOpenAmount(const data::POMASTER::Record& order);

struct PurchaseOrderTotals {
    std::int64_t count = 0;
    Decimal original;
    Decimal reconciled;
    Decimal open;
};

// The pass over the listed orders; the walk's error code, the totals left as they were on a
// failure.
int purchaseOrderTotals(data::Session& session, bool showReconciled, PurchaseOrderTotals& totals);

// One listed order with its vendor's name and open amount.
struct PurchaseOrderRow {
    std::uint32_t poId = 0;
    std::int32_t vendorId = 0;
    std::string vendorName;
    std::string poNumber;
    std::string job;
    Date issueDate = 0;
    Decimal amount;
    Decimal reconciled;
    Decimal open;
    int attachmentIcon = 0;
};

// The listed orders by vendor and number, or in the recent mode newest first; the read's error
// code, `rows` left as they were on a failure.
int loadPurchaseOrders(data::Session& session, bool showReconciled, bool recent, std::vector<PurchaseOrderRow>& rows);

// "Recent" (trailing blanks aside, in capitals as given) opens the recent orders.
bool purchaseOrdersRecentMode(const std::string& reportFilter);

} // namespace corlane::cormisc
