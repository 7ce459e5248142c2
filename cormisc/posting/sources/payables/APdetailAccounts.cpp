// Equipment lines (the unit's cost category takes the cost and the units) and ledger-account
// lines (the line's own account, or for a retention invoice the subcontracts-payable account).

#include "cormisc/posting/sources/payables/APInvoicePosting.h"

#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc {

// Finds the cost line by unit and category, takes the ledger account from it, then adds the
// invoice line to its running totals. The distribution line, the ledger line and the cost line are
// all worked on in their session buffers, so the first must be loaded before the call.
void APInvoicePosting::chargeEquipmentLine()
{
    data::Session& session = run_.session;
    const data::APDETAIL::Record& line = session.rec<data::APDETAIL>();
    data::GLTRANS::Record& ledger = session.rec<data::GLTRANS>();
    data::Table<data::EQCOST>& costs = session.access<data::EQCOST>();
    data::EQCOST::Record& cost = costs.rec();
    ledger.EquipmentID = line.EquipmentID;
    costs.clear();
    // The equipment id keeps its padding so that the category starts at the same position in the
    // key, however short the id is.
    cost.RecordID = line.EquipmentID.padded() + line.CostCategory.str();
    if (const int code = costs.tryFetch(data::EQCOST::KeyRecordID)) {
        logError(run_, "EQCost Read Error" + std::to_string(code) + ", APdetail06 - Missing: " +
                           line.EquipmentID.padded() + line.CostCategory.str(),
                 "APdetail06");
        sendToMissingAccounts();
        // Leaving here keeps the totals below from being added to a cost line that was not found.
        return;
    }
    run_.CurrentAccount = cost.ControlDebit;
    run_.AccountLabel = "(" + cost.RecordID.str() + ") EQC:ControlDebit";
    ValidateAccount(run_);
    // The account is taken back from the run after the check, so the ledger line and the cost line
    // both carry whatever the check left there.
    ledger.AccountNumber = run_.CurrentAccount;
    cost.ControlDebit = run_.CurrentAccount;
    ledger.CostCategory = cost.CostCategory;
    ledger.SubsidiaryCode = cost.RecordID;
    // A line of 250.00 for 5 units raises each of the three cost totals by 250.00 and each of the
    // three unit totals by 5; a negative line lowers them.
    cost.CumulativeAmount = cost.CumulativeAmount + line.TotalAmount;
    cost.CostTotal2 = cost.CostTotal2 + line.TotalAmount;
    cost.CostTotal3 = cost.CostTotal3 + line.TotalAmount;
    cost.CumulativeUnitUsed = cost.CumulativeUnitUsed + line.Quantity;
    cost.UsageTotal2 = cost.UsageTotal2 + line.Quantity;
    cost.UsageTotal3 = cost.UsageTotal3 + line.Quantity;
    if (const int code = costs.tryUpdate())
        logError(run_, "EQCost Write Error" + std::to_string(code) + ", APdetail08", "APdetail08");
}

void APInvoicePosting::chargeAccountLine()
{
    data::Session& session = run_.session;
    const data::APINV::Record& invoice = session.rec<data::APINV>();
    const data::APDETAIL::Record& line = session.rec<data::APDETAIL>();
    data::GLTRANS::Record& ledger = session.rec<data::GLTRANS>();
    const std::string reference = invoice.BatchNo.str() + "-" + std::to_string(work_.batchInvoiceId) + "(" +
                                  std::to_string(invoice.VendorID) + ")" + invoice.InvoiceNo.str();
    // Set before the account check and emptied after it, so a later check does not carry this
    // invoice's reference. Batch 12, batch invoice 345, vendor 67 and invoice INV-7730-00981 make
    // 24 characters, cut to "12-345(67)INV-7730-0".
    run_.AccountReference = reference.substr(0, 20);
    // The kind was settled when the invoice was started; here only a retention invoice ignores the
    // account on its line.
    if (kind_ == 'R') {
        run_.CurrentAccount = session.rec<data::SYSTEMS>().SubcontractsPayable;
        run_.AccountLabel = "SYS:SubcontractsPayable";
    } else {
        run_.CurrentAccount = line.ControlAccount;
        run_.AccountLabel = "APD:ControlAccount";
    }
    ValidateAccount(run_);
    run_.globals().ACCOUNTFIELD = run_.CurrentAccount;
    ledger.AccountNumber = run_.CurrentAccount;
    run_.AccountReference = "";
}

// A line whose job cost or equipment cost line is missing becomes a plain line on the Missing
// Accounts account, so that the journal stays in balance.
void APInvoicePosting::sendToMissingAccounts()
{
    data::GLTRANS::Record& ledger = run_.session.rec<data::GLTRANS>();
    // Only the destination changes: the subsidiary link is dropped and the account replaced, while
    // the amount and side of the line stay as they are.
    ledger.SubsidiaryID = "N";
    ledger.SubsidiaryCode = "";
    ledger.AccountNumber = run_.session.rec<data::SYSTEMS>().MissingAccounts;
}

} // namespace corlane::cormisc
