// The end of an invoice: an invoice still owed adds to the run's payables (per payable
// account) and to its vendor's balance; an invoice already paid posts its payment rows and the
// payment line on its checking account. Retention invoices take the retention they release off
// retention payable.

#include "cormisc/posting/sources/payables/APInvoicePosting.h"

#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVALIAS.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/APVOID.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/frame/PlainNumber.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc {

void APInvoicePosting::postPayables()
{
    const data::APINV::Record& invoice = run_.session.rec<data::APINV>();
    work_.insuranceSurchargeTotal += invoice.WCSurchargeAmount;
    if (endsWithPayment())
        postPayment();
    else
        addPayables();
}

// A paid invoice that leaves more than its retention posts its payment, which writes it again.
bool APInvoicePosting::endsWithPayment() const
{
    const data::APINV::Record& invoice = run_.session.rec<data::APINV>();
    const bool paid = invoice.PayStatusFlag == "P" || invoice.Prepaid != 0;
    return paid && (invoice.ApprovedAmount - invoice.Retention).abs() >= HalfCent;
}

void APInvoicePosting::addPayables()
{
    data::APINV::Record& invoice = run_.session.rec<data::APINV>();
    const Decimal approved = invoice.ApprovedAmount;
    Decimal& retention = work_.apControlTotals[APControl::Retention];
    if (kind_ == 'R') {
        if (invoice.Prepaid == 0) {
            retention -= approved + invoice.BackCharged + invoice.WCSurchargeAmount;
        } else {
            markReleasedPaid();
            retention -= approved + invoice.WCSurchargeAmount;
        }
        return;
    }
    if (kind_ == 'S') {
        retention += invoice.Retention;
        addToPayable("SPAccount", "APdetail67", invoice.SPAccount, APControl::Subcontracts,
                     work_.subcontractsPayableQue, approved - invoice.Retention);
        raiseVendorBalance("APdetail72", "APdetail73");
        return;
    }
    addToPayable("APAccount", "APdetail68", invoice.APAccount, APControl::Accounts, work_.accountsPayableQue, approved);
    raiseVendorBalance("APdetail74", "APdetail75");
}

// The invoice's payable account (the run's default when the invoice names none, with a
// warning) takes the amount: the default account's control total, any other account its entry
// of the queue. The invoice row keeps its own (blank) account.
void APInvoicePosting::addToPayable(std::string_view accountName, std::string_view tag, FixedText& account,
                                    std::size_t control, std::vector<APPayableEntry>& queue, const Decimal& amount)
{
    const String<12>& fallback = work_.apControlAccounts[control];
    std::string payable = account.str();
    if (payable.empty()) {
        payable = fallback.str();
        logWarning(run_, "Warning: Missing API:" + std::string(accountName) + " in " + std::string(tag) +
                             " InvID:" + std::to_string(run_.session.rec<data::APINV>().InvoiceID) +
                             " used Account:" + payable);
    }
    if (fallback == payable)
        work_.apControlTotals[control] += amount;
    else
        PayablesWork::addPayable(queue, payable, amount);
}

// The vendor owes what the invoice leaves open; a vendor that cannot be read is not written.
void APInvoicePosting::raiseVendorBalance(std::string_view readTag, std::string_view writeTag)
{
    const data::APINV::Record& invoice = run_.session.rec<data::APINV>();
    int code = 0;
    data::APVENDOR::Record* vendor = invoiceVendor(code);
    if (vendor == nullptr) {
        logError(run_, "APVendor Read Error" + std::to_string(code) + ", " + std::string(readTag) + " VendorID:" +
                           std::to_string(invoice.VendorID),
                 readTag);
        return;
    }
    vendor->CurrentBalance = vendor->CurrentBalance + invoice.ApprovedAmount - invoice.Payments -
                             invoice.DiscountTaken - invoice.RetentionBillingsApplied;
    writeInvoiceVendor(writeTag);
}

// The invoice's vendor row to add to: in a run that holds its vendors, the row held for the
// vendor (read at its first invoice: later invoices add to what earlier ones left); otherwise
// the APVENDOR buffer as the current row. nullptr after a failed read, whose code is `code`.
data::APVENDOR::Record* APInvoicePosting::invoiceVendor(int& code)
{
    data::Table<data::APVENDOR>& vendors = run_.session.access<data::APVENDOR>();
    const std::uint32_t vendorId = run_.session.rec<data::APINV>().VendorID;
    if (work_.holdVendors) {
        if (HeldVendors::Held* held = work_.heldVendors.find(vendorId)) {
            vendorAsRead_ = false;
            code = 0;
            return &held->row;
        }
    }
    code = fetchInvoiceVendor();
    if (code != 0)
        return nullptr;
    if (!work_.holdVendors)
        return &vendors.rec();
    return &work_.heldVendors.hold(vendorId, vendors.rec()).row;
}

// The invoice's vendor, as invoiceVendor() gave it, written now, or left for the run to write
// once after its last invoice.
void APInvoicePosting::writeInvoiceVendor(std::string_view writeTag)
{
    const std::uint32_t vendorId = run_.session.rec<data::APINV>().VendorID;
    if (work_.holdVendors) {
        work_.heldVendors.find(vendorId)->writeTags.emplace_back(writeTag);
        return;
    }
    if (const int code = run_.session.access<data::APVENDOR>().tryUpdate())
        logError(run_, "APVendor Write Error" + std::to_string(code) + ", " + std::string(writeTag) + " VendorID:" +
                           std::to_string(vendorId),
                 writeTag);
}

void APdetailWriteVendors(PostingRun& run, PayablesWork& work)
{
    work.vendorInBuffer.reset(); // the writes read each vendor into the buffer
    work.heldVendors.writeAll(run.session, [&](int code, std::uint32_t vendorId, const std::string& tag) {
        logError(run, "APVendor Write Error" + std::to_string(code) + ", " + tag + " VendorID:" + std::to_string(vendorId),
                 tag);
    });
}

// The invoice's vendor in the APVENDOR buffer as the current row: still there as the invoice's
// start read it, or read now. Answers the read's error code.
int APInvoicePosting::fetchInvoiceVendor()
{
    data::Table<data::APVENDOR>& vendors = run_.session.access<data::APVENDOR>();
    const auto vendorId = static_cast<std::int32_t>(run_.session.rec<data::APINV>().VendorID);
    const bool asRead = vendorAsRead_ && vendors.rec().VendorID == vendorId;
    vendorAsRead_ = false;
    if (asRead)
        return 0;
    vendors.clear();
    vendors.rec().VendorID = vendorId;
    return vendors.tryFetch(data::APVENDOR::KeyVendorID);
}

// A prepaid retention invoice that pays exactly the retention marks the subcontract invoices it
// releases paid.
void APInvoicePosting::markReleasedPaid()
{
    data::Session& session = run_.session;
    data::Table<data::APINVALIAS>& released = session.access<data::APINVALIAS>();
    for (const std::int32_t detailId : linesOfInvoice()) {
        if (!fetchLine(detailId))
            continue;
        const std::int32_t subcontractId = session.rec<data::APDETAIL>().RecInvID;
        released.clear();
        released.rec().InvoiceID = static_cast<std::uint32_t>(subcontractId);
        if (const int code = released.tryFetch(data::APINVALIAS::KeyInvoiceID)) {
            logError(run_, "APInvAlias Read Error" + std::to_string(code) + ", APdetail64 InvoiceID:" +
                               std::to_string(subcontractId), "APdetail64");
            continue;
        }
        released.rec().PayStatusFlag = "P";
        if (const int code = released.tryUpdate())
            logError(run_, "APInvAlias Write Error" + std::to_string(code) + ", APdetail65", "APdetail65");
    }
}

void APInvoicePosting::postPayment()
{
    data::Session& session = run_.session;
    data::Globals& globals = run_.globals();
    data::Table<data::APINV>& invoices = session.access<data::APINV>();
    data::APINV::Record& invoice = invoices.rec();
    data::GLTRANS::Record& ledger = session.rec<data::GLTRANS>();
    run_.CurrentAccount = invoice.CheckingAccount;
    run_.AccountLabel = "API:CheckingAccount";
    ValidateAccount(run_);
    ledger.AccountNumber = run_.CurrentAccount;
    invoice.CheckingAccount = run_.CurrentAccount;
    ledger.FiscalPeriod = Decimal(invoice.FPPosted);
    ledger.FiscalPeriodLabel = globals.SELECTEDFPLABEL;
    ledger.CheckNo = invoice.CheckNo;
    ledger.VendorID = static_cast<std::int32_t>(invoice.VendorID);

    if (invoice.Prepaid != 0)
        invoice.Retention = Decimal(0);
    if (invoice.Prepaid == 0 || !invoice.CheckNo.empty()) {
        invoice.Payments = Decimal(0);
        work_.checkRegisterFlag = 1;
    } else {
        logError(run_, "ERROR - PrePaid Invoice requires a check number.  " + invoiceReference() + " Vendor# " +
                           std::to_string(invoice.VendorID));
    }
    postPaymentRows();

    work_.discountsTotal += invoice.DISCOUNTTOBEPOSTED;
    invoice.DiscountTaken = invoice.DiscountTaken + invoice.DISCOUNTTOBEPOSTED;
    if (postType() == PostType::APCheckVoid) {
        work_.paymentDescription = "Void Check";
        invoice.DISCOUNTTOBEPOSTED = invoice.DiscountTaken;
    } else {
        work_.paymentDescription = "Prepaid Invoice";
    }

    payVendor();

    // What the payments must come to, compared at cents.
    work_.expectedPayment = invoice.ApprovedAmount - invoice.Retention - invoice.DISCOUNTTOBEPOSTED;
    if (invoice.Payments.isNegative()) {
        ledger.Amount = -invoice.Payments;
        ledger.CreditDebit = "D";
    } else {
        ledger.Amount = invoice.Payments;
        ledger.CreditDebit = "C";
    }
    if (work_.expectedPayment.round(Cent) != invoice.Payments.round(Cent))
        logError(run_, "[APdetail23] Error:  Transaction of " + plainNumberText(invoice.Payments) + " should be " +
                           plainNumberText(work_.expectedPayment) + " for " + invoiceReference(),
                 "APdetail23");

    invoice.DISCOUNTTOBEPOSTED = Decimal(0);
    if (const int code = invoices.tryUpdate())
        logError(run_, "APInv Write Error" + std::to_string(code) + ", APdetail19", "APdetail19");
    writePaymentLine();

    Decimal& retention = work_.apControlTotals[APControl::Retention];
    if (kind_ == 'R')
        retention -= invoice.ApprovedAmount;
    else
        retention += invoice.Retention;
}

// The vendor's balance and what it was paid this year.
void APInvoicePosting::payVendor()
{
    data::Session& session = run_.session;
    const data::APINV::Record& invoice = session.rec<data::APINV>();
    int code = 0;
    data::APVENDOR::Record* vendor = invoiceVendor(code);
    if (vendor == nullptr) {
        logError(run_, "APVendor Read Error" + std::to_string(code) + ", APdetail21 VendorID:" +
                           std::to_string(invoice.VendorID),
                 "APdetail21");
        return;
    }
    vendor->CurrentBalance = vendor->CurrentBalance + invoice.ApprovedAmount - invoice.Payments -
                             invoice.DiscountTaken - invoice.RetentionBillingsApplied;
    vendor->PaidThisYear = vendor->PaidThisYear + invoice.Payments;
    writeInvoiceVendor("APdetail22");
}

// Every payment row of the invoice is posted with the payment line; its amounts make up the
// invoice's payments and retention paid.
void APInvoicePosting::postPaymentRows()
{
    data::Session& session = run_.session;
    data::APINV::Record& invoice = session.rec<data::APINV>();
    const data::GLTRANS::Record& ledger = session.rec<data::GLTRANS>();
    data::Table<data::APINVPMT>& payments = session.access<data::APINVPMT>();
    data::APINVPMT::Record& payment = payments.rec();
    std::vector<std::uint32_t> ids;
    payments.clear();
    payment.InvoiceID = invoice.InvoiceID;
    if (payments.set(data::APINVPMT::KeyInvoiceID) == 0)
        while (payments.tryNext() == 0 && payment.InvoiceID == invoice.InvoiceID)
            ids.push_back(payment.RecordID);
    for (const std::uint32_t id : ids) {
        payments.clear();
        payment.RecordID = id;
        if (payments.tryFetch(data::APINVPMT::KeyRecordID) != 0)
            continue;
        invoice.Payments = invoice.Payments + payment.AMOUNTPAID;
        invoice.Retention = invoice.Retention + payment.RETENTIONPAID;
        payment.POSTED = 1;
        payment.FPPaid = static_cast<std::int16_t>(run_.PostingPeriod);
        payment.FPPaidLabel = run_.globals().SELECTEDFPLABEL;
        payment.PaidJournalNo = static_cast<std::int32_t>(ledger.JournalNo.toInt());
        payment.GLTID = ledger.RecordID + 1;
        if (const int code = payments.tryUpdate())
            logError(run_, "APInvPmt Write Error" + std::to_string(code) + ", APdetail18", "APdetail18");
    }
    // A prepaid retention invoice releases its lines' retention once, whatever number of
    // payment rows paid it.
    if (kind_ == 'R' && invoice.Prepaid != 0 && !ids.empty())
        releasePaidRetention();
}

void APInvoicePosting::releasePaidRetention()
{
    data::Session& session = run_.session;
    data::Table<data::APINVALIAS>& released = session.access<data::APINVALIAS>();
    data::APINVALIAS::Record& subcontract = released.rec();
    for (const std::int32_t detailId : linesOfInvoice()) {
        if (!fetchLine(detailId))
            continue;
        const data::APDETAIL::Record& line = session.rec<data::APDETAIL>();
        released.clear();
        subcontract.InvoiceID = static_cast<std::uint32_t>(line.RecInvID);
        if (const int code = released.tryFetch(data::APINVALIAS::KeyInvoiceID)) {
            logError(run_, "APInvAlias Read Error" + std::to_string(code) + ", APdetail62 InvoiceID:" +
                               std::to_string(line.RecInvID), "APdetail62");
            continue;
        }
        subcontract.RetentionBillingsApplied = subcontract.RetentionBillingsApplied + line.AmtRec;
        subcontract.RetentionToBePosted = Decimal(0);
        const bool settled = subcontract.RetentionBillingsApplied == subcontract.Retention &&
                             subcontract.Payments + subcontract.Retention == subcontract.ApprovedAmount;
        subcontract.PayStatusFlag = settled ? "P" : "O";
        if (const int code = released.tryUpdate())
            logError(run_, "APInvAlias Write Error" + std::to_string(code) + ", APdetail63", "APdetail63");
    }
}

void APInvoicePosting::writePaymentLine()
{
    data::Session& session = run_.session;
    const data::APINV::Record& invoice = session.rec<data::APINV>();
    data::GLTRANS::Record& ledger = session.rec<data::GLTRANS>();
    ledger.TransDate = invoice.Prepaid != 0 ? invoice.PaidDate : invoice.INVOICEDATE;
    ledger.PostingDate = run_.today();
    ledger.PostingTime = run_.now();
    ledger.JournalID = "A/P";
    ledger.SubsidiaryID = "N";
    ledger.EquipmentID = "";
    ledger.JobID = "";
    ledger.CostCode = "";
    ledger.CostType = "";
    ledger.GroupCode = "";
    ledger.CostCategory = "";
    ledger.CodeTypeGroup = "";
    ledger.SubsidiaryCode = "";
    ledger.SubsidiaryUnit = "";
    ledger.Posted = 1;
    ledger.SubsidiaryQuantity = Decimal(0);
    ledger.EmployeeID = 0;
    ledger.Description = work_.paymentDescription;
    ledger.Tax = Decimal(0);
    ledger.APInvoiceID = static_cast<std::int32_t>(invoice.InvoiceID);
    ledger.APDetailID = 0;
    ledger.ItemID = "";
    ledger.Reference = "";
    ledger.LocationID = "";
    ledger.BinID = "";
    ledger.SerialNo = 0;
    ledger.PurchaseID = 0;
    ledger.UserID = run_.globals().USERID;
    const bool checkVoid = postType() == PostType::APCheckVoid;
    addLedgerLine("GLTrans Write Error", "APdetail20", [&] {
        if (!checkVoid)
            return;
        ledger.APInvoiceID = 0;
        work_.voidGLLineId = ledger.RecordID + 1;
        ledger.Voided = work_.voidLink;
        ledger.VoidText = "Voids Check#: " + session.rec<data::APVOID>().CheckNo.str();
    });
    ledger.Voided = 0;
    ledger.VoidText = "";
}

} // namespace corlane::cormisc
