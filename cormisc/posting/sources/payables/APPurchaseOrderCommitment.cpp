// A job line's open commitment on its job cost code relieved by what the receipt brought in:
// by quantity at the order's unit price, or by amount. A void gives it back.

#include "cormisc/posting/sources/payables/APPurchaseOrderReconciliation.h"

#include "cordata/Session.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POMASTER.h"
#include "cordata/tables/POREC.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc {

// Works from the order, line and receipt rows already in their buffers. It has to run before
// changeReconciledFigures, which in a void may delete the receipt or move it to another invoice.
void APPurchaseOrderReconciliation::relieveCommitment()
{
    data::Session& session = run_.session;
    const data::PODETAIL::Record& line = session.rec<data::PODETAIL>();
    const data::POREC::Record& receipt = session.rec<data::POREC>();
    // The padded cost code is cut by position: with a COSTCODELEN of 6, characters 0 to 5, then
    // character 6, then 7 to 9. Padding keeps a short code from shifting the later pieces.
    const std::size_t digits = std::min<std::size_t>(session.globals().COSTCODELEN, 10);
    const std::string codeTypeGroup = line.CostCode.padded();
    const std::string costLine =
        jobCostRecordId(line.JobID.str(), codeTypeGroup.substr(0, digits), codeTypeGroup.substr(digits, 1),
                        codeTypeGroup.substr(digits + 1, 3));
    data::Table<data::JCCOST>& costs = session.access<data::JCCOST>();
    data::JCCOST::Record& cost = costs.rec();
    costs.clear();
    cost.RecordID = costLine;
    if (const int code = costs.tryFetch(data::JCCOST::KeyRecordID)) {
        logError(run_, "JCCost Read Error" + std::to_string(code) + ", APdetail39 JCC:RecordID=" + costLine,
                 "APdetail39");
        // Without the cost row neither commitment changes, not even the change order's, yet the
        // caller still reconciles the line.
        return;
    }
    // Received value to the cent, held whole however large the receipt.
    const Decimal received = session.rec<data::POMASTER>().ReconcileBy == 0
                                 ? (receipt.Quantity * Decimal::fromDouble(line.UnitPrice)).roundedTo(2)
                                 : Decimal(receipt.Amount).roundedTo(2);
    // A receipt of 3 at 12.50 gives 37.50: posting an invoice adds -37.50 to the commitment,
    // voiding it adds 37.50 back.
    work_.commitmentRelief = invoiceVoid() ? received : -received;
    cost.Committed = cost.Committed + work_.commitmentRelief;
    // This goes before the update below because it changes COCommitted in the same JCCOST buffer,
    // and that single update saves both figures.
    if (line.CODID != 0)
        relieveChangeOrder(costLine);
    if (const int code = costs.tryUpdate())
        logError(run_, "JCCost Write Error" + std::to_string(code) + ", APdetail40", "APdetail40");
}

// Applies the amount that relieveCommitment has just left in `commitmentRelief`, so it can't be
// called on its own. After a failed read or write the job cost row is still updated, but with
// COCommitted unchanged.
void APPurchaseOrderReconciliation::relieveChangeOrder(const std::string& costLine)
{
    data::Session& session = run_.session;
    const data::PODETAIL::Record& line = session.rec<data::PODETAIL>();
    data::Table<data::JCCOD>& changeOrders = session.access<data::JCCOD>();
    data::JCCOD::Record& changeOrder = changeOrders.rec();
    changeOrders.clear();
    changeOrder.CODID = line.CODID;
    if (const int code = changeOrders.tryFetch(data::JCCOD::KeyCODID)) {
        logError(run_,
                 "JCCOD Read Error" + std::to_string(code) + ", JCC:RecordID=" + costLine +
                     " POD:CODID=" + std::to_string(line.CODID) + " " + line.ChangeOrder.str() + " - APdetail40-1",
                 "APdetail40-1");
        return;
    }
    changeOrder.Committed = changeOrder.Committed + work_.commitmentRelief;
    if (const int code = changeOrders.tryUpdate()) {
        logError(run_,
                 "JCCOD Write Error" + std::to_string(code) + ", JCC:RecordID=" + costLine +
                     " JCCOD:CODID=" + std::to_string(changeOrder.CODID) + " " + line.ChangeOrder.str() +
                     " - APdetail40-2",
                 "APdetail40-2");
        return;
    }
    data::JCCOST::Record& cost = session.rec<data::JCCOST>();
    // Reached only once the change order row is written, so the two change order figures move
    // together.
    cost.COCommitted = cost.COCommitted + work_.commitmentRelief;
}

} // namespace corlane::cormisc
