// The back-charge line of an invoice: the amount charged back to the vendor, credited to a job
// cost code (when the back-charge account reads as job, cost code and cost type) or to a ledger
// account.

#include "cormisc/posting/sources/payables/APInvoicePosting.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

namespace {

// The cost types a back-charge account may carry after its job and cost code.
constexpr std::string_view BackChargeCostTypes = "LMSEGB";

} // namespace

void APInvoicePosting::postBackCharge()
{
    data::Session& session = run_.session;
    const data::APINV::Record& invoice = session.rec<data::APINV>();
    data::GLTRANS::Record& ledger = session.rec<data::GLTRANS>();
    if (invoice.BackCharged.abs() <= HalfCent)
        return;
    ledger.Description = "Back Charge";
    ledger.SubsidiaryID = "G";
    // The invoice's own period, also for an invoice without distribution lines.
    ledger.FiscalPeriod = Decimal(invoice.FPPosted);
    ledger.FiscalPeriodLabel = run_.globals().SELECTEDFPLABEL;
    std::string account;
    const bool toJob = backChargeToJob(account);
    run_.globals().ACCOUNTFIELD = account;
    ledger.AccountNumber = account;
    work_.burdenAmount = -invoice.BackCharged;
    work_.signedAmount = work_.burdenAmount;
    if (toJob) {
        data::Table<data::JCCOST>& costs = session.access<data::JCCOST>();
        data::JCCOST::Record& cost = costs.rec();
        ledger.SubsidiaryCode = cost.RecordID;
        ledger.JobID = sub(cost.RecordID.padded(), 1, 10);
        run_.AccountLabel = "VENDOR: " + std::to_string(invoice.VendorID);
        CheckJob(run_);
        work_.burdenUnits = Decimal(0);
        applyBurden(work_.burdenUnits);
        cost.CostThisPosting = cost.CostThisPosting + work_.signedAmount;
        cost.CostToDate = cost.CostToDate + work_.signedAmount;
        chargeChangeOrder(invoice.CODID, invoice.ChangeOrder.str(), Decimal(0), " API:CODID=", " - APdetail10-5",
                          " - APdetail10-6", "APdetail10-3", "APdetail10-4");
        if (const int code = costs.tryUpdate()) {
            logError(run_, "JCCost Write Error" + std::to_string(code) + ", APdetail15", "APdetail15");
        } else {
            run_.JobCostAmount = work_.signedAmount;
            run_.LineHours = 0;
            FillJCHeaderTotals(run_);
        }
        takeJobCodes();
    } else {
        ledger.SubsidiaryCode = "";
        ledger.JobID = "";
        ledger.CostCode = "";
        ledger.CostType = "";
        ledger.GroupCode = "";
        ledger.CodeTypeGroup = "";
    }
    ledger.CreditDebit = work_.signedAmount.isNegative() ? "C" : "D";
    ledger.Amount = work_.signedAmount.abs();
    ledger.TransDate = invoice.INVOICEDATE;
    ledger.PostingDate = run_.today();
    ledger.UserID = run_.globals().USERID;
    ledger.PostingTime = run_.now();
    ledger.JournalID = "A/P";
    ledger.EquipmentID = "";
    ledger.CostCategory = "";
    ledger.SubsidiaryUnit = "";
    ledger.SubsidiaryQuantity = Decimal(0);
    ledger.VendorID = 0;
    ledger.Tax = Decimal(0);
    ledger.APInvoiceID = static_cast<std::int32_t>(invoice.InvoiceID);
    ledger.APDetailID = 0;
    ledger.EmployeeID = 0;
    ledger.CheckNo = "";
    ledger.Posted = 1;
    ledger.ItemID = "";
    ledger.Reference = "";
    ledger.LocationID = "";
    ledger.BinID = "";
    ledger.SerialNo = 0;
    ledger.PurchaseID = 0;
    addLedgerLine("GLtrans Write Error", "APdetail16");
}

// The account of the back charge: a job cost line's control account when the back-charge
// account holds a cost type right after the job and cost code (missing: the Missing Accounts
// account), else the account itself. True for a job cost line, which stays in the JCCOST
// buffer.
bool APInvoicePosting::backChargeToJob(std::string& account)
{
    data::Session& session = run_.session;
    data::Globals& globals = run_.globals();
    const data::APINV::Record& invoice = session.rec<data::APINV>();
    const data::SYSTEMS::Record& setup = session.rec<data::SYSTEMS>();
    data::GLTRANS::Record& ledger = session.rec<data::GLTRANS>();
    const std::string target = invoice.BackChargeAccount.padded();
    const int jobDigits = setup.JOBNUMBERDIGITS;
    const int codeDigits = setup.COSTCODEDIGITS;
    const std::string costType = sub(target, jobDigits + codeDigits + 1, 1);
    if (costType.empty() || costType == " " || BackChargeCostTypes.find(costType[0]) == std::string_view::npos) {
        run_.CurrentAccount = sub(target, 1, 12);
        run_.AccountLabel = "API:BackChargeAccount";
        ValidateAccount(run_);
        account = run_.CurrentAccount.str();
        return false;
    }
    globals.JOBFIELD = sub(target, 1, jobDigits);
    globals.CODETYPEGROUPFIELD = sub(target, jobDigits + 1, 14);
    const std::string codeField = globals.CODETYPEGROUPFIELD.padded();
    data::Table<data::JCCOST>& costs = session.access<data::JCCOST>();
    data::JCCOST::Record& cost = costs.rec();
    costs.clear();
    cost.RecordID = globals.JOBFIELD.padded() + String<10>(sub(codeField, 1, codeDigits)).padded() +
                    sub(codeField, codeDigits + 1, 4);
    if (const int code = costs.tryFetch(data::JCCOST::KeyRecordID)) {
        logError(run_, "JCCost Read Error" + std::to_string(code) + ", APdetail13 Missing: " +
                           globals.JOBFIELD.padded() + globals.CODETYPEGROUPFIELD.str() +
                           " Used: " + setup.MissingAccounts.str(),
                 "APdetail13");
        account = setup.MissingAccounts.str();
        return false;
    }
    ledger.SubsidiaryID = "J";
    run_.CurrentAccount = cost.ControlAccount;
    run_.AccountLabel = "(" + cost.RecordID.str() + ") JCC:ControlAccount";
    ValidateAccount(run_);
    account = run_.CurrentAccount.str();
    return true;
}

} // namespace corlane::cormisc
