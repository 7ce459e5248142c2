// The ledger side of a relieved line: the job cost and ledger line of a T&M line, the income
// line of a trade sale, and the cost of goods sold of a sale.

#include "cormisc/posting/sources/receivables/ARInventoryRelief.h"

#include "cordata/Session.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/receivables/ARInvoiceLine.h"
#include "cormisc/posting/sources/receivables/ARLedgerLine.h"
#include "cormisc/posting/sources/receivables/GetDepartmentSegment.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc {


// The cost of a T&M line (or of one serial unit of it) charged to the job cost line that the
// line's cost code names, with its ledger line. A missing cost line sends the cost to the
// Missing Accounts account, or without a cost code to the company's cost of goods sold.
void ARInventoryRelief::chargeJob(const Decimal& amount, const Decimal& units, bool serialUnit,
                                  const ReliefJobCostTags& tags)
{
    data::Session& session = run_.session;
    const data::ARINV::Record& invoice = session.rec<data::ARINV>();
    const data::SYSTEMS::Record& setup = session.rec<data::SYSTEMS>();
    const data::INMASTER::Record& item = session.rec<data::INMASTER>();
    primeARInvoiceLine(run_);
    data::GLTRANS::Record& ledger = session.rec<data::GLTRANS>();
    const int digits = setup.COSTCODEDIGITS;
    const std::string codeTypeGroup = String<14>(session.rec<data::ARDETAIL>().CodeTypeGroup).padded();
    ledger.JobID = invoice.JobID;
    ledger.CostCode = sub(codeTypeGroup, 1, digits);
    ledger.CostType = sub(codeTypeGroup, digits + 1, 1);
    ledger.GroupCode = sub(codeTypeGroup, digits + 2, 3);
    ledger.CodeTypeGroup = codeTypeGroup;
    ledger.CostCoded = 1;
    ledger.SubsidiaryCode = jobCostRecordId(invoice.JobID.str(), ledger.CostCode.str(), ledger.CostType.str(),
                                            ledger.GroupCode.str());
    ledger.SubsidiaryID = "J";
    Decimal charged = amount;
    burdenAmount_ = amount;

    data::Table<data::JCCOST>& costs = session.access<data::JCCOST>();
    data::JCCOST::Record& cost = costs.rec();
    costs.clear();
    cost.RecordID = ledger.SubsidiaryCode;
    int code = costs.tryOpen();
    if (code == 0)
        code = costs.tryFetch(data::JCCOST::KeyRecordID);
    if (code != 0) {
        if (!ledger.CostCode.empty() || serialUnit) {
            logError(run_,
                     "JCCost Read Error" + std::to_string(code) + std::string(tags.missing) +
                         ledger.SubsidiaryCode.str() + " Used:" + setup.MissingAccounts.str(),
                     tags.missing.substr(2, 16));
            run_.CurrentAccount = setup.MissingAccounts;
        } else {
            run_.CurrentAccount = setup.CostOfGoodsSold;
            run_.AccountLabel = "SYS:CostOfGoodsSold";
            ValidateAccount(run_);
            GetDepartmentSegment(run_);
        }
        ledger.SubsidiaryID = "N";
        ledger.SubsidiaryCode = "";
    } else {
        ledger.SubsidiaryUnit = cost.UnitName;
        run_.CurrentAccount = cost.ControlAccount;
        run_.AccountLabel = "(" + cost.RecordID.str() + ") JCC:ControlAccount";
        ValidateAccount(run_);
        CheckJob(run_);
        if (!cost.BurdenPercent.isZero() || !cost.BurdenRate.isZero()) {
            run_.BurdenBaseCost = amount.toDouble();
            run_.BurdenBaseUnits = units.toDouble();
            run_.BurdenedCost = run_.BurdenBaseCost;
            Burden(run_);
            if (run_.BurdenedCost != run_.BurdenBaseCost)
                charged = Decimal::fromDouble(run_.BurdenedCost, 2);
        }
        cost.UnitsThisPosting = Decimal(cost.UnitsThisPosting) + units;
        cost.UnitsToDate = Decimal(cost.UnitsToDate) + units;
        cost.CostThisPosting = Decimal(cost.CostThisPosting) + charged;
        cost.CostToDate = Decimal(cost.CostToDate) + charged;
        if (const int written = costs.tryUpdate()) {
            logError(run_, "JCCost Write Error" + std::to_string(written) + std::string(tags.write) + cost.RecordID.str(),
                     tags.write.substr(2, 16));
        } else {
            run_.JobCostAmount = charged;
            run_.LineHours = 0;
            FillJCHeaderTotals(run_);
        }
    }
    ledger.AccountNumber = run_.CurrentAccount;

    ledger.Description = ledgerDescription();
    setLedgerSide(ledger, charged, LedgerSide::DebitUnlessNegative);
    ledger.TransDate = run_.module.EFFECTIVEDATE;
    ledger.CustomerID = static_cast<std::int32_t>(invoice.CustomerID);
    ledger.ARInvoiceID = static_cast<std::int32_t>(invoice.InvoiceID);
    if (serialUnit)
        ledger.CodeTypeGroup = "";
    ledger.SubsidiaryUnit = item.Unit;
    ledger.SubsidiaryQuantity = serialUnit ? matched_ : units;
    ledger.ItemID = work_.ItemQ.ItemID;
    ledger.LocationID = work_.ItemQ.LocationID;
    ledger.BinID = work_.ItemQ.BinID;
    ledger.PurchaseID = lastLayerId_;
    ledger.SerialNo = serialUnit ? lastSerialNo_ : 0;
    postLedgerLine("GLTrans ADD Error", tags.ledger);
    if (!serialUnit)
        addAccountValue(burdenAmount_);
}

// The inventory account of the item gains the cost of a T&M line, which the closing lines
// credit to it.
void ARInventoryRelief::addAccountValue(const Decimal& amount)
{
    addToAccountQueue(work_.AccountValues, run_.session.rec<data::INMASTER>().GLAccount.str(), amount);
}

// The income of a trade sale: the line's amount credited to its income account (a void's
// reversing line debits it, falling back to ARD:GLAccount when it has no income account).
void ARInventoryRelief::writeIncomeLine(std::int32_t serialNo, std::string_view tag)
{
    data::Session& session = run_.session;
    const data::ARDETAIL::Record& line = session.rec<data::ARDETAIL>();
    const data::ARINV::Record& invoice = session.rec<data::ARINV>();
    primeARInvoiceLine(run_);
    data::GLTRANS::Record& ledger = session.rec<data::GLTRANS>();
    ledger.SubsidiaryID = "N";
    run_.CurrentAccount = line.IncomeAccount;
    if (run_.CurrentAccount.empty() && voiding())
        run_.CurrentAccount = line.GLAccount;
    run_.AccountLabel = "ARD:IncomeAccount";
    ValidateAccount(run_);
    GetDepartmentSegment(run_);
    ledger.AccountNumber = run_.CurrentAccount;
    ledger.Description = ledgerDescription();
    setLedgerSide(ledger, line.Amount, LedgerSide::CreditUnlessNegative);
    ledger.TransDate = run_.module.EFFECTIVEDATE;
    ledger.CustomerID = static_cast<std::int32_t>(invoice.CustomerID);
    ledger.ARInvoiceID = static_cast<std::int32_t>(invoice.InvoiceID);
    ledger.SubsidiaryQuantity = work_.ItemQ.Quantity;
    ledger.SubsidiaryUnit = session.rec<data::INMASTER>().Unit;
    ledger.ItemID = work_.ItemQ.ItemID;
    ledger.LocationID = work_.ItemQ.LocationID;
    ledger.BinID = work_.ItemQ.BinID;
    ledger.PurchaseID = lastLayerId_;
    ledger.SerialNo = serialNo;
    postLedgerLine("GLTrans ADD Error", tag);
}

// The cost of goods sold of the line: to the department's cost-of-goods-sold account when the
// income account named a department and that account exists, else to the company's total.
void ARInventoryRelief::addCostOfGoodsSold()
{
    const data::SYSTEMS::Record& setup = run_.session.rec<data::SYSTEMS>();
    const std::string department = run_.Department.str();
    if (!department.empty() && department.find_first_not_of("0 ") != std::string::npos) {
        run_.CurrentAccount = setup.CostOfGoodsSold;
        ApplyDepartmentSegment(run_);
        const String<12> account = run_.CurrentAccount;
        const bool queued = std::any_of(work_.COGSque.begin(), work_.COGSque.end(),
                                        [&](const ARAccountAmount& entry) { return entry.account == account; });
        if (queued || FindAccount(run_, account) == 0) {
            addToAccountQueue(work_.COGSque, account.str(), work_.lineCost);
            work_.lineCost = Decimal(0);
        }
    }
    work_.cogsTotal += work_.lineCost;
    work_.lineCost = Decimal(0);
}

void ARInventoryRelief::postLedgerLine(std::string_view failure, std::string_view tag)
{
    stop_ |= WriteARLedgerLine(run_, failure, tag);
}

// "Itm " + item + ", Inv " + invoice id + ", " + the item's description, cut to 60.
std::string ARInventoryRelief::ledgerDescription() const
{
    data::Session& session = run_.session;
    const std::string text = "Itm " + session.rec<data::INMASTER>().ItemID.str() + ", Inv " +
                             std::to_string(session.rec<data::ARINV>().InvoiceID) + ", " +
                             session.rec<data::INMASTER>().DESCRIPTION.str();
    return text.substr(0, 60);
}

} // namespace corlane::cormisc
