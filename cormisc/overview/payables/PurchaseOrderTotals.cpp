/*
 * Walks the purchase orders either to sum their amount columns or to build the overview's rows,
 * with one listing test deciding for both which orders count. Each pass collects into a local and
 * hands it to the caller only once the walk has run to its end. The sums are read in stored order
 * from three fields, since order does not matter to them. The rows are read in vendor key order
 * first, and the vendor names are looked up after that walk is finished.
 */
#include "cormisc/overview/payables/PurchaseOrderTotals.h"

#include "cordata/ErrorCodes.h"
#include "cordata/ReadRun.h"
#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>
#include <map>

namespace corlane::cormisc {

// An order with Reconciled 0 or 1 is listed either way; from 2 on it needs `showReconciled`.
bool purchaseOrderListed(const data::POMASTER::Record& order, bool showReconciled)
{
    return showReconciled || order.Reconciled < 2;
}

Decimal purchaseOrderOpenAmount(const data::POMASTER::Record& order)
{
    return order.POAmount - order.AmountReconciled;
}

int purchaseOrderTotals(data::Session& session, bool showReconciled, PurchaseOrderTotals& totals)
{
    using F = data::POMASTER::F;
    // The fields the loop and purchaseOrderListed use; a test or sum on another field needs that
    // field added here.
    static constexpr std::array<int, 3> Fields = {F::Reconciled, F::POAmount, F::AmountReconciled};
    // The pages of the pass are read under one snapshot, not each under a read of its own.
    const data::ReadRun reads(session);
    data::Table<data::POMASTER>& orders = readyTable<data::POMASTER>(session);
    orders.clear();
    int code = orders.setStored();
    if (code == 0)
        code = orders.narrowWalk(Fields);
    PurchaseOrderTotals read;
    // Bound once to the table's buffer, so each tryNext changes what `order` shows.
    const data::POMASTER::Record& order = orders.rec();
    while (code == 0 && (code = orders.tryNext()) == 0) {
        if (!purchaseOrderListed(order, showReconciled))
            continue;
        ++read.count;
        read.original += order.POAmount;
        read.reconciled += order.AmountReconciled;
    }
    // RecordNotAvailable is the normal end of the walk, also with no orders at all; any other
    // code, including one from the setup calls, is a failure.
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    // Equals the rows' open amounts added up: 1,000 less 400 and 500 less 0 give 1,500 - 400 =
    // 1,100.
    read.open = read.original - read.reconciled;
    totals = read;
    return 0;
}

int loadPurchaseOrders(data::Session& session, bool showReconciled, bool recent, std::vector<PurchaseOrderRow>& rows)
{
    data::Table<data::POMASTER>& orders = readyTable<data::POMASTER>(session);
    data::Table<data::APVENDOR>& vendors = readyTable<data::APVENDOR>(session);
    std::vector<PurchaseOrderRow> read;
    orders.clear();
    int code = orders.setFirst(data::POMASTER::KeyVendorID);
    while (code == 0 && (code = orders.tryNext()) == 0) {
        const data::POMASTER::Record& order = orders.rec();
        if (!purchaseOrderListed(order, showReconciled))
            continue;
        read.push_back({order.POID, order.VENDORID, "", clip(order.PONumber.str()), clip(order.DefaultJob.str()),
                        order.IssueDate, order.POAmount, order.AmountReconciled, purchaseOrderOpenAmount(order),
                        order.Attachments == 1 ? 1 : 2});
    }
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    // One lookup for each vendor; a failed one is kept as a blank name and does not fail the load.
    std::map<std::int32_t, std::string> names;
    for (PurchaseOrderRow& row : read) {
        auto known = names.find(row.vendorId);
        if (known == names.end()) {
            vendors.clear();
            vendors.rec().VendorID = row.vendorId;
            const std::string name =
                vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0 ? clip(vendors.rec().VendorName.str()) : "";
            known = names.emplace(row.vendorId, name).first;
        }
        row.vendorName = known->second;
    }
    // Stable, so orders of the same issue date stay in vendor key order.
    if (recent)
        std::stable_sort(read.begin(), read.end(), [](const PurchaseOrderRow& a, const PurchaseOrderRow& b) {
            return a.issueDate > b.issueDate;
        });
    rows = std::move(read);
    return 0;
}

bool purchaseOrdersRecentMode(const std::string& reportFilter)
{
    return clip(reportFilter) == "Recent";
}

} // namespace corlane::cormisc
