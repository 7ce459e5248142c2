// Job lines: the job cost line of the line's job and cost code takes the cost (with the
// invoice's back charge and surcharge, and its burden), the units and the tax; a change-order
// line named by the line takes them too. A missing job cost line sends the ledger line to the
// Missing Accounts account.

#include "cormisc/posting/sources/payables/APInvoicePosting.h"

#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

namespace {

// JCC:RecordID of a job and a cost code field (cost code, cost type, group code): the job in
// 10, the company's cost code digits padded to 10, then cost type and group code.
std::string apJobCostKey(const FixedText& job, const FixedText& costCodeField, int costCodeDigits)
{
    const std::string field = String<14>(costCodeField).padded();
    return String<10>(job).padded() + String<10>(sub(field, 1, costCodeDigits)).padded() +
           sub(field, costCodeDigits + 1, 4);
}

} // namespace

void APInvoicePosting::chargeJobLine()
{
    data::Session& session = run_.session;
    const data::APINV::Record& invoice = session.rec<data::APINV>();
    const data::APDETAIL::Record& line = session.rec<data::APDETAIL>();
    const data::SYSTEMS::Record& setup = session.rec<data::SYSTEMS>();
    data::GLTRANS::Record& ledger = session.rec<data::GLTRANS>();
    data::Table<data::JCCOST>& costs = session.access<data::JCCOST>();
    data::JCCOST::Record& cost = costs.rec();
    const std::string jobAndCode = work_.lineJob.str() + " " + work_.lineCostCode.str();
    costs.clear();
    cost.RecordID = apJobCostKey(work_.lineJob, work_.lineCostCode, setup.COSTCODEDIGITS);
    if (const int code = costs.tryFetch(data::JCCOST::KeyRecordID)) {
        logError(run_, "JCCost Read Error" + std::to_string(code) + ", APdetail04 - " + invoiceReference() +
                           " Missing:" + jobAndCode + " Used:" + setup.MissingAccounts.str(),
                 "APdetail04");
        sendToMissingAccounts();
        return;
    }
    ledger.SubsidiaryCode = cost.RecordID;
    ledger.SubsidiaryUnit = cost.UnitName;
    run_.CurrentAccount = cost.ControlAccount;
    run_.AccountLabel = "Ref# " + std::to_string(work_.batchInvoiceId) + " (" + jobAndCode + ") JCC:ControlAccount";
    ValidateAccount(run_);
    ledger.AccountNumber = run_.CurrentAccount;
    takeJobCodes();

    const Decimal charged = invoice.BackCharged + invoice.WCSurchargeAmount;
    work_.signedAmount += charged;
    work_.burdenAmount = work_.signedAmount;
    run_.AccountLabel = "VENDOR: " + std::to_string(invoice.VendorID);
    CheckJob(run_);
    work_.burdenUnits = work_.lineQuantity;
    applyBurden(work_.burdenUnits);
    setSide(work_.signedAmount, work_.lineQuantity);

    cost.UnitsThisPosting = cost.UnitsThisPosting + work_.lineQuantity;
    cost.UnitsToDate = cost.UnitsToDate + work_.lineQuantity;
    cost.TaxToDate = cost.TaxToDate + work_.lineTax;
    cost.BackChargeToDate = cost.BackChargeToDate + charged;
    cost.CostThisPosting = cost.CostThisPosting + work_.signedAmount;
    cost.CostToDate = cost.CostToDate + work_.signedAmount;
    if (kind_ == 'T')
        chargeChangeOrder(line.CODID, line.ChangeOrder.str(), work_.lineQuantity, " APD:CODID=", " - APdetail10-1",
                          " - APdetail10-2", "APdetail10-1", "APdetail10-2");
    else
        chargeChangeOrder(invoice.CODID, invoice.ChangeOrder.str(), work_.lineQuantity, " API:CODID=",
                          " - APdetail10-3", " - APdetail10-4", "APdetail10-3", "APdetail10-4");

    const bool trade = kind_ == 'T';
    if (const int code = costs.tryUpdate()) {
        logError(run_, "JCCost Write Error" + std::to_string(code) + (trade ? ", APdetail10" : ", APdetail12") +
                           " - JCC:RecordID=" + work_.lineJob.padded() + work_.lineCostCode.padded(),
                 trade ? "APdetail10" : "APdetail12");
        return;
    }
    run_.JobCostAmount = work_.signedAmount;
    run_.LineHours = 0;
    FillJCHeaderTotals(run_);
}

// Job, cost code, cost type and group code of the ledger line, from its subsidiary code.
void APInvoicePosting::takeJobCodes()
{
    data::GLTRANS::Record& ledger = run_.session.rec<data::GLTRANS>();
    const std::string code = ledger.SubsidiaryCode.padded();
    ledger.JobID = sub(code, 1, 10);
    ledger.CostCode = sub(code, 11, 10);
    ledger.CostType = sub(code, 21, 1);
    ledger.GroupCode = sub(code, 22, 3);
    ledger.CodeTypeGroup = ledger.CostCode.str() + ledger.CostType.padded() + ledger.GroupCode.padded();
}

// The job cost line's burden, when it bears any, raises the line's signed amount.
void APInvoicePosting::applyBurden(const Decimal& units)
{
    const data::JCCOST::Record& cost = run_.session.rec<data::JCCOST>();
    if (cost.BurdenPercent.isZero() && cost.BurdenRate.isZero())
        return;
    run_.BurdenBaseCost = work_.burdenAmount.toDouble();
    run_.BurdenBaseUnits = units.toDouble();
    run_.BurdenedCost = run_.BurdenBaseCost;
    Burden(run_);
    if (run_.BurdenedCost != run_.BurdenBaseCost)
        work_.signedAmount = Decimal::fromDouble(run_.BurdenedCost, 2);
}

// The change-order line takes the cost and units; only once it is written do the job cost
// line's change-order totals and the ledger line's change order follow it. False when it was
// not written.
bool APInvoicePosting::chargeChangeOrder(std::int32_t codId, std::string_view changeOrder, const Decimal& quantity,
                                         std::string_view idName, std::string_view readTag,
                                         std::string_view writeTag, std::string_view readCode,
                                         std::string_view writeCode)
{
    if (codId == 0)
        return false;
    data::Session& session = run_.session;
    data::JCCOST::Record& cost = session.rec<data::JCCOST>();
    data::GLTRANS::Record& ledger = session.rec<data::GLTRANS>();
    data::Table<data::JCCOD>& changeOrders = session.access<data::JCCOD>();
    data::JCCOD::Record& row = changeOrders.rec();
    changeOrders.clear();
    row.CODID = codId;
    if (const int code = changeOrders.tryFetch(data::JCCOD::KeyCODID)) {
        logError(run_, "JCCOD Read Error" + std::to_string(code) + ", JCC:RecordID=" + cost.RecordID.str() +
                           std::string(idName) + std::to_string(codId) + " " + std::string(changeOrder) +
                           std::string(readTag),
                 readCode);
        return false;
    }
    row.CostToDate = row.CostToDate + work_.signedAmount;
    row.UnitsToDate = row.UnitsToDate + quantity;
    if (const int code = changeOrders.tryUpdate()) {
        logError(run_, "JCCOD Write Error" + std::to_string(code) + ", JCC:RecordID=" + cost.RecordID.str() +
                           " JCCOD:CODID=" + std::to_string(row.CODID) + " " + std::string(changeOrder) +
                           std::string(writeTag),
                 writeCode);
        return false;
    }
    cost.COCostToDate = cost.COCostToDate + work_.signedAmount;
    cost.COUnitsToDate = cost.COUnitsToDate + quantity;
    ledger.ChangeOrder = row.CHANGEORDERID;
    ledger.CODID = row.CODID;
    return true;
}

} // namespace corlane::cormisc
