/*
 * Takes back what one voided check paid, so that its invoices are owed again. Each payment row of
 * the check is handled in turn: its invoice is read, then invoice, vendor, reversing payment row,
 * payables totals and, for trade invoices, line payments are changed. The steps pass data to each
 * other through the session's record buffers and the two work structures, so their order matters.
 * One ledger line for the sum of the reversed payments ends the check, while the payables and
 * discount totals stay in PayablesWork for the run's closing lines. Failures are logged and do not
 * stop the run.
 */
#include "cormisc/posting/sources/payables/APCkVoidReopen.h"

#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APIPALIAS.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/APVOID.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/editors/FieldEditors.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/ApendAPHist.h"
#include "cormisc/posting/sources/payables/APCkVoidLedger.h"
#include "cormisc/posting/sources/payables/APCkVoidNumber.h"
#include "cormisc/posting/sources/payables/APCkVoidReversingPayment.h"
#include "cormisc/posting/sources/payables/APVoidWork.h"
#include "runtime/Dates.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// Serves a single check and owns nothing. The APVOID record is held as a reference to the live
// buffer, so that buffer must stay on the check until run() has ended.
class CheckReopen {
public:
    CheckReopen(PostingRun& run, PayablesWork& payables, APCkVoidWork& check)
        : run_(run), payables_(payables), check_(check), void_(run.session.rec<data::APVOID>())
    {
    }

    void run();

private:
    void reversePayment();
    bool reopenInvoice();
    void reverseVendorTotals();
    void writeReversingPayment();
    void addReversingPayment();
    void gatherPayable();
    void reverseLinePayments();
    void checkAmount();
    void writeVoidCheckLine();

    PostingRun& run_;
    PayablesWork& payables_;
    APCkVoidWork& check_;
    const data::APVOID::Record& void_;
};

void CheckReopen::run()
{
    // These fields are shared by all checks of the run, so the sum and the account of the check
    // before must not carry over into this one.
    check_.aliasPaymentId = 0;
    check_.voidCheckTotal = Decimal(0);
    check_.voidCheckingAccount = "";
    for (const std::uint32_t paymentId : voidedCheckPaymentRows(run_, void_.GLTID))
        if (fetchVoidedCheckPayment(run_, paymentId) == 0)
            reversePayment();
    // The queue ties each invoice to the reversing row of this check. Emptied here, it lets a
    // later check that paid the same invoice get a reversing row of its own.
    payables_.apInvAPIPque.clear();
    checkAmount();
    writeVoidCheckLine();
}

// Works on the payment row that run() has just fetched. The APINV and APINVPMT buffers must keep
// this invoice and payment until the end, because each step called here reads them again.
void CheckReopen::reversePayment()
{
    data::Session& session = run_.session;
    const data::APINVPMT::Record& payment = session.rec<data::APINVPMT>();
    data::Table<data::APINV>& invoices = session.access<data::APINV>();
    invoices.clear();
    invoices.rec().InvoiceID = payment.InvoiceID;
    if (const int code = invoices.tryFetch(data::APINV::KeyInvoiceID)) {
        logError(run_,
                 "APInv Read Error" + std::to_string(code) + ", missing InvoiceID=" +
                     std::to_string(payment.InvoiceID) + " - APChecKVoid05",
                 "APChecKVoid05");
        // A payment whose invoice cannot be read adds nothing to the check's total, so
        // checkAmount() then normally reports a difference as well.
        return;
    }
    const data::APINV::Record& invoice = invoices.rec();
    run_.module.POSTINGMESSAGE3 = "API:InvoiceID=" + std::to_string(invoice.InvoiceID);
    run_.redisplay();
    // A differing vendor is only logged. The void goes on, and the totals are taken back from the
    // invoice's vendor, not from the one in APVOID.
    if (static_cast<std::int32_t>(invoice.VendorID) != void_.VendorID)
        logError(run_,
                 "API:VendorID," + std::to_string(invoice.VendorID) + " does not Vendor (" +
                     std::to_string(void_.VendorID) + ") - APChecKVoid62",
                 "APChecKVoid62");
    reopenInvoice();
    reverseVendorTotals();
    writeReversingPayment();
    gatherPayable();
    // Must follow writeReversingPayment(), which leaves in aliasPaymentId the row that the
    // reversing line payments are attached to.
    if (invoice.Type == "T")
        reverseLinePayments();
    // Retention goes to its own control total, as gatherPayable() leaves it out. With 900 paid, 50
    // retention and 20 discount, the payable rises by 920, retention by 50, the discounts fall by
    // 20 and the check's total rises by 950, which is 920 + 50 - 20.
    payables_.apControlTotals[APControl::Retention] += Decimal(payment.RETENTIONPAID);
    check_.voidCheckTotal = Decimal(check_.voidCheckTotal) + payment.AMOUNTPAID + payment.RETENTIONPAID;
    // The account of the last payment reversed is the one that the check's ledger line uses.
    check_.voidCheckingAccount = payment.CheckingAccount;
}

// The invoice's payments, retention paid and discount taken back; settled ('P') only when what
// is left still covers its approved amount.
bool CheckReopen::reopenInvoice()
{
    data::Table<data::APINV>& invoices = run_.session.access<data::APINV>();
    data::APINV::Record& invoice = invoices.rec();
    const data::APINVPMT::Record& payment = run_.session.rec<data::APINVPMT>();
    invoice.Prepaid = 0;
    invoice.Payments = invoice.Payments - payment.AMOUNTPAID;
    invoice.RetentionPayments = invoice.RetentionPayments - payment.RETENTIONPAID;
    invoice.RetentionBillingsApplied = invoice.RetentionBillingsApplied - payment.RETENTIONPAID;
    invoice.DiscountTaken = invoice.DiscountTaken - payment.DISCOUNTTAKEN;
    // Compared for equality after the subtraction. With 1,000 approved, 600 paid by another check
    // and 400 by this one, 600 is left and the invoice becomes "O". An invoice approved for 0 with
    // nothing left on it becomes "P".
    const Decimal settled = Decimal(invoice.Payments) + invoice.RetentionBillingsApplied + invoice.DiscountTaken;
    invoice.PayStatusFlag = settled == Decimal(invoice.ApprovedAmount) ? "P" : "O";
    if (const int code = invoices.tryUpdate()) {
        logError(run_, "APInv Write Error" + std::to_string(code) + ", APChecKVoid06", "APChecKVoid06");
        return false;
    }
    return true;
}

// Raises the vendor's balance and lowers the year's payments by the cash part, retention included
// and discount left out. The history is reduced even when the vendor row could not be read or
// written.
void CheckReopen::reverseVendorTotals()
{
    data::Session& session = run_.session;
    const data::APINV::Record& invoice = session.rec<data::APINV>();
    const data::APINVPMT::Record& payment = session.rec<data::APINVPMT>();
    const Decimal paid = Decimal(payment.AMOUNTPAID) + payment.RETENTIONPAID;
    data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
    vendors.clear();
    vendors.rec().VendorID = static_cast<std::int32_t>(invoice.VendorID);
    int code = vendors.tryFetch(data::APVENDOR::KeyVendorID);
    if (code == 0) {
        vendors.rec().CurrentBalance = vendors.rec().CurrentBalance + paid;
        vendors.rec().PaidThisYear = vendors.rec().PaidThisYear - paid;
        code = vendors.tryUpdate();
    }
    if (code != 0)
        logError(run_,
                 "APVendor Write Error" + std::to_string(code) + ", APChecKVoid45 VendorID:" +
                     std::to_string(invoice.VendorID),
                 "APChecKVoid45");
    // An invoice without a vendor gets no history entry.
    if (invoice.VendorID == 0)
        return;
    VendorPaymentHistory history;
    history.historyVendor = static_cast<std::int32_t>(invoice.VendorID);
    // The year is that of the payment, not of the void: a December payment voided in January is
    // taken out of the December year.
    history.historyYear = static_cast<std::int16_t>(yearOf(payment.PAIDDATE));
    history.historyAmount = -paid;
    ApendAPHist(run_, history);
}

// One reversing row per invoice: a further payment of the same invoice by this check is added
// into the row written for the first.
void CheckReopen::writeReversingPayment()
{
    data::Session& session = run_.session;
    const data::APINVPMT::Record& payment = session.rec<data::APINVPMT>();
    const std::int32_t invoiceId = static_cast<std::int32_t>(session.rec<data::APINV>().InvoiceID);
    // Done before the branch, so that the discount is taken back once per payment whether a row is
    // added or an existing one changed.
    payables_.discountsTotal -= Decimal(payment.DISCOUNTTAKEN);
    const APInvAPIPEntry* entry = reversalOf(payables_, invoiceId);
    if (entry == nullptr) {
        addReversingPayment();
        return;
    }
    // Set before the read, so that the line payments of this further payment also go to the
    // invoice's first reversing row. With 300 and then 200 paid, that row goes from -300 to -500.
    check_.aliasPaymentId = entry->reversingInvoiceId;
    data::Table<data::APIPALIAS>& reversals = session.access<data::APIPALIAS>();
    reversals.clear();
    reversals.rec().RecordID = static_cast<std::uint32_t>(check_.aliasPaymentId);
    int code = reversals.tryFetch(data::APIPALIAS::KeyRecordID);
    if (code == 0) {
        data::APIPALIAS::Record& reversal = reversals.rec();
        reversal.AMOUNTPAID = reversal.AMOUNTPAID - payment.AMOUNTPAID;
        reversal.DISCOUNTTAKEN = reversal.DISCOUNTTAKEN - payment.DISCOUNTTAKEN;
        reversal.RETENTIONPAID = reversal.RETENTIONPAID - payment.RETENTIONPAID;
        code = reversals.tryUpdate();
    }
    if (code != 0)
        logError(run_, "APIPAlias Write Error" + std::to_string(code) + ", APChecKVoid10", "APChecKVoid10");
}

// Fills a new APINVPMT row through its second buffer, APIPALIAS, because the first buffer still
// holds the payment being reversed and later steps read it.
void CheckReopen::addReversingPayment()
{
    data::Session& session = run_.session;
    const data::APINVPMT::Record& payment = session.rec<data::APINVPMT>();
    const data::Globals& globals = run_.globals();
    data::Table<data::APIPALIAS>& reversals = session.access<data::APIPALIAS>();
    reversals.clear();
    data::APIPALIAS::Record& reversal = reversals.rec();
    reversal.InvoiceID = session.rec<data::APINV>().InvoiceID;
    reversal.POSTED = 1;
    // With the original-period option the reversal takes the payment's own date and period, so
    // that both fall into the same one; otherwise it takes the run's effective date and selected
    // period.
    if (run_.module.VOIDORGFP == 1) {
        reversal.PAIDDATE = payment.PAIDDATE;
        reversal.FPPaid = payment.FPPaid;
        reversal.FPPaidLabel = payment.FPPaidLabel;
    } else {
        reversal.PAIDDATE = run_.module.EFFECTIVEDATE;
        reversal.FPPaid = static_cast<std::int16_t>(globals.SELECTEDFISCALPERIOD);
        reversal.FPPaidLabel = globals.SELECTEDFPLABEL;
    }
    reversal.PaidJournalNo = static_cast<std::int32_t>(session.rec<data::SYSTEMS>().LastJournalNo);
    copyReversedCheckPayment(reversal, payment);
    // Only a stored row gets into the queue. After a failed insert, a further payment of the same
    // invoice finds no entry and tries to add a row itself.
    if (!insertReversingPayment(run_, "APChecKVoid07", "APChecKVoid08"))
        return;
    check_.aliasPaymentId = static_cast<std::int32_t>(reversal.RecordID);
    APInvAPIPEntry entry;
    entry.voidedInvoiceId = static_cast<std::int32_t>(reversal.InvoiceID);
    entry.reversingInvoiceId = check_.aliasPaymentId; // here: the reversing payment row
    payables_.apInvAPIPque.push_back(entry);
}

// What the payment settled (paid and discount) is owed again, on the invoice's own payables
// account or the company's.
void CheckReopen::gatherPayable()
{
    const data::APINV::Record& invoice = run_.session.rec<data::APINV>();
    const data::APINVPMT::Record& payment = run_.session.rec<data::APINVPMT>();
    const Decimal owed = Decimal(payment.AMOUNTPAID) + payment.DISCOUNTTAKEN;
    const bool trade = invoice.Type == "T";
    // Any type other than "T" counts as a subcontract here and takes its account from SPAccount.
    const std::size_t control = trade ? APControl::Accounts : APControl::Subcontracts;
    const String<12>& controlAccount = payables_.apControlAccounts[control];
    String<12> account = trade ? invoice.APAccount : invoice.SPAccount;
    if (account.empty()) {
        logWarning(run_, std::string(trade ? "Warning: Missing API:APAccount in APcHECKvOID10.1 InvID:"
                                           : "Warning: Missing API:SPAccount in APChecKVoid40.1 InvID:") +
                             std::to_string(invoice.InvoiceID) + " used Account:" +
                             std::string(controlAccount.clip()));
        account = controlAccount;
    }
    // Amounts on the company's own account are summed in its control total, and only differing
    // accounts go into the queue, so the company account is not collected in two places.
    if (account == controlAccount.clip())
        payables_.apControlTotals[control] += owed;
    else
        PayablesWork::addPayable(trade ? payables_.accountsPayableQue : payables_.subcontractsPayableQue,
                                 account.clip(), owed);
}

// Each line payment of the payment row gets a reversing line payment of the reversing row, and
// its line's payments are taken back. A failure ends the walk for this payment row.
void CheckReopen::reverseLinePayments()
{
    data::Session& session = run_.session;
    const data::APINVPMT::Record& payment = session.rec<data::APINVPMT>();
    data::Table<data::APDETPMT>& linePayments = session.access<data::APDETPMT>();
    // New line payments are numbered by hand from the highest id on file; with an empty table the
    // first one gets 1.
    check_.lastAPDetailPaymentId =
        linePayments.last(data::APDETPMT::KeyRecordID) == 0 ? linePayments.rec().RecordID : 0;
    // The rows are copied out before anything is written, because the loop below builds its
    // reversals in the same APDETPMT buffer that this key walk reads into.
    std::vector<data::APDETPMT::Record> paid;
    linePayments.clear();
    linePayments.rec().APIPID = static_cast<std::int32_t>(payment.RecordID);
    if (linePayments.setPrefix(data::APDETPMT::KeyAPIPID, 1) == 0)
        while (linePayments.tryNext() == 0)
            paid.push_back(linePayments.rec());
    data::Table<data::APDETAIL>& lines = session.access<data::APDETAIL>();
    for (const data::APDETPMT::Record& linePayment : paid) {
        data::APDETPMT::Record& reversal = linePayments.rec();
        // The whole row is copied and then only what differs is replaced, so the reversal keeps
        // the DetailID of the line it belongs to.
        reversal = linePayment;
        reversal.APIPID = check_.aliasPaymentId;
        reversal.CheckNo = voidCheckNumber(linePayment.CheckNo.clip());
        reversal.Amount = -Decimal(linePayment.Amount);
        reversal.Posted = 1;
        reversal.RecordID = ++check_.lastAPDetailPaymentId;
        if (const int code = linePayments.tryInsert()) {
            logError(run_, "APDetPmt Add Error" + std::to_string(code) + ", APChecKVoid11", "APChecKVoid11");
            return;
        }
        lines.clear();
        lines.rec().DetailID = static_cast<std::uint32_t>(linePayment.DetailID);
        if (const int code = lines.tryFetch(data::APDETAIL::KeyDetailID)) {
            logError(run_, "APDetail Read Error" + std::to_string(code) + ", APChecKVoid39", "APChecKVoid39");
            return;
        }
        // A line with 250 paid, 100 of it by this payment, is left with 150, beside a reversing
        // line payment of -100.
        lines.rec().Payments = lines.rec().Payments - linePayment.Amount;
        if (const int code = lines.tryUpdate()) {
            logError(run_, "APDetail Write Error" + std::to_string(code) + ", APChecKVoid40", "APChecKVoid40");
            return;
        }
    }
}

// Only reports a difference. The ledger line is written for the sum of the payments reversed: a
// check of 500 with payments of 300 and 150 is logged and posted as 450.
void CheckReopen::checkAmount()
{
    const Decimal total = check_.voidCheckTotal;
    if (Decimal(void_.Amount) == total)
        return;
    const std::uint8_t currency = run_.globals().GLO_CURRENCY;
    const std::string expected(EDITCURRENCY(Decimal(void_.Amount).toDouble(), "Amount", "", currency).clip());
    const std::string found(EDITCURRENCY(total.toDouble(), "Amount", "", currency).clip());
    logError(run_,
             "Error: Ck# " + std::string(void_.CheckNo.clip()) + " for " + expected +
                 " is on file as a different amount of " + found + " - APChecKVoid52",
             "APChecKVoid52");
}

// The check's amount back on its checking account, pointing at the check's cash line.
void CheckReopen::writeVoidCheckLine()
{
    data::Session& session = run_.session;
    const data::Globals& globals = run_.globals();
    // The cash line was marked beforehand with the last line's id plus one, so no other ledger
    // line may be posted between that marking and this one. If the last line is 7001, the cash
    // line points at 7002, the id this line takes.
    primeAfterLastLine(run_);
    data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    const Decimal total = check_.voidCheckTotal;
    line.RecordID += 1;
    line.LineNo = Decimal(line.LineNo) + Decimal(1);
    line.TransDate = run_.module.EFFECTIVEDATE;
    line.PostingDate = run_.today();
    line.PostingTime = run_.now();
    line.JournalID = "A/P";
    line.CheckNo = voidCheckNumber(void_.CheckNo.clip());
    line.FiscalPeriod = Decimal(globals.SELECTEDFISCALPERIOD);
    line.FiscalPeriodLabel = globals.SELECTEDFPLABEL;
    line.Description = "Void Check";
    // Falls back to the company's checking account when the last payment reversed named none, or
    // when no payment was reversed.
    line.AccountNumber = check_.voidCheckingAccount.empty() ? session.rec<data::SYSTEMS>().APChecking.str()
                                                             : check_.voidCheckingAccount.str();
    // The amount is stored without a sign and the side tells the direction: 950 becomes a debit of
    // 950, -950 a credit of 950, and zero a debit.
    line.CreditDebit = total.isNegative() ? "C" : "D";
    line.Amount = total.abs();
    line.Posted = 1;
    line.ClearedStatus = "N";
    line.SubsidiaryType = "N";
    line.SubsidiaryID = "N";
    // Zero when the cash line differed from the check in amount or date; the line then points at
    // nothing.
    line.Voided = payables_.voidLink;
    line.VoidText = "Voids Check#: " + void_.CheckNo.str();
    if (const int code = PostAndCountGLTransLine(run_))
        logError(run_, "GLTrans Write Error" + std::to_string(code) + ", APChecKVoid12", "APChecKVoid12");
}

} // namespace

// Expects the check in the APVOID buffer, the run's last ledger line in the GLTRANS buffer and
// voidLink already set for this check.
void reopenVoidedCheck(PostingRun& run, PayablesWork& payables, APCkVoidWork& check)
{
    CheckReopen(run, payables, check).run();
}

} // namespace corlane::cormisc
