#include "cormisc/overview/payables/PurchaseOrderTotals.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

#include <array>

namespace corlane::cormisc {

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
    static constexpr std::array<int, 3> Fields = {F::Reconciled, F::POAmount, F::AmountReconciled};
    data::Table<data::POMASTER>& orders = readyTable<data::POMASTER>(session);
    orders.clear();
    int code = orders.setStored();
    if (code == 0)
        code = orders.narrowWalk(Fields);
    PurchaseOrderTotals read;
    const data::POMASTER::Record& order = orders.rec();
    while (code == 0 && (code = orders.tryNext()) == 0) {
        if (!purchaseOrderListed(order, showReconciled))
            continue;
        ++read.count;
        read.original += order.POAmount;
        read.reconciled += order.AmountReconciled;
    }
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    read.open = read.original - read.reconciled;
    totals = read;
    return 0;
}

bool purchaseOrdersRecentMode(const std::string& reportFilter)
{
    return clip(reportFilter) == "Recent";
}

} // namespace corlane::cormisc
