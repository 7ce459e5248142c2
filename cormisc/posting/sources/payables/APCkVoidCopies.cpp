/*
 * Voids the invoices paid by one check by giving each a negative copy and posting that copy. The
 * check's payment rows are walked first, making the copies and their reversing payments; then the
 * voided invoices are marked and their lines gathered, the paid lines are reversed onto the
 * copies, and the copies are posted. The steps hand work on through the queues in PayablesWork and
 * APCkVoidWork and through the session's record buffers, so a read of a table replaces the record
 * that a later step may count on. Most failures are logged and the void goes on with the next
 * item.
 */
#include "cormisc/posting/sources/payables/APCkVoidCopies.h"

#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APIPALIAS.h"
#include "cordata/tables/APVOID.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "cordata/tables/POREC.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/ApendAPHist.h"
#include "cormisc/posting/sources/payables/APCkVoidLedger.h"
#include "cormisc/posting/sources/payables/APCkVoidNumber.h"
#include "cormisc/posting/sources/payables/APCkVoidReversingPayment.h"
#include "cormisc/posting/sources/payables/APVoidWork.h"
#include "cormisc/posting/sources/payables/APdetail.h"
#include "cormisc/posting/sources/payables/BatchAPInvRecord.h"
#include "runtime/Dates.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

std::string copyCodeText(int code) { return std::to_string(code); }

// Holds the course of one check. The work objects belong to the caller and outlive it, so the id
// counters in them run on after this check.
class CheckInvoiceVoid {
public:
    CheckInvoiceVoid(PostingRun& run, RunControl& control, PayablesWork& payables, APCkVoidWork& check)
        : run_(run), control_(control), payables_(payables), check_(check), void_(run.session.rec<data::APVOID>())
    {
    }

    int run();

private:
    void copyPayment();
    void putBackIntoBatch(std::int32_t invoiceId);
    void addToCopy(std::int32_t copyId);
    void makeCopy();
    void moveReceipts(std::int32_t voidedId, std::int32_t copyId);
    void addReversingPayment(std::int32_t copyId);
    void reverseHistory();
    void markVoidedInvoice(const APInvAPIPEntry& entry);
    void batchLine(std::int32_t voidedId, const char* tag);
    void gatherTradeLine(std::int32_t copyId);
    void copyRetentionLine(std::int32_t copyId);
    void copyPaidLines();
    void postCopies();
    bool modeB() const { return void_.VoidMode == "B"; }
    bool fetchInvoice(std::int32_t invoiceId, int& code);

    PostingRun& run_;
    RunControl& control_;
    PayablesWork& payables_;
    APCkVoidWork& check_;
    // A reference to the session's APVOID buffer, not a copy: the buffer must stay on the check
    // being voided until run() returns.
    const data::APVOID::Record& void_;
    int stop_ = 0;
};

// The order matters. The payment walk fills apInvAPIPque and paymentIdMap; marking the voided
// invoices needs the queue and fills paidLines; copyPaidLines needs paidLines and paymentIdMap;
// and the copies must have their lines before postCopies posts them.
int CheckInvoiceVoid::run()
{
    // The row ids are collected once, before any reversing payment is inserted, and each payment
    // is then read again by its id. A payment that cannot be fetched is passed over.
    for (const std::uint32_t paymentId : voidedCheckPaymentRows(run_, void_.GLTID))
        if (fetchVoidedCheckPayment(run_, paymentId) == 0)
            copyPayment();
    for (const APInvAPIPEntry& entry : payables_.apInvAPIPque)
        markVoidedInvoice(entry);
    copyPaidLines();
    // Both lists have served their purpose once the lines are copied. paymentIdMap is emptied
    // before posting because APdetail is handed the same PayablesWork, while the queue of copies
    // must last until postCopies is through.
    check_.paidLines.clear();
    payables_.paymentIdMap.clear();
    postCopies();
    payables_.apInvAPIPque.clear();
    return stop_;
}

// Replaces whatever the APINV buffer held, so references to that record taken earlier show the
// newly read invoice afterwards. On false, `code` holds the reason and the buffer must not be used
// as that invoice.
bool CheckInvoiceVoid::fetchInvoice(std::int32_t invoiceId, int& code)
{
    data::Table<data::APINV>& invoices = run_.session.access<data::APINV>();
    invoices.clear();
    invoices.rec().InvoiceID = static_cast<std::uint32_t>(invoiceId);
    code = invoices.tryFetch(data::APINV::KeyInvoiceID);
    return code == 0;
}

// One payment row of the check: its invoice's copy made (or, for a further payment of the same
// invoice, added to), and its reversing payment row written.
void CheckInvoiceVoid::copyPayment()
{
    const data::APINVPMT::Record& payment = run_.session.rec<data::APINVPMT>();
    const std::int32_t invoiceId = static_cast<std::int32_t>(payment.InvoiceID);
    int code = 0;
    if (!fetchInvoice(invoiceId, code)) {
        logError(run_,
                 "APInv Read Error" + copyCodeText(code) + ", missing InvoiceID=" + std::to_string(invoiceId) +
                     " - APChecKVoid13",
                 "APChecKVoid13");
        return;
    }
    const data::APINV::Record& invoice = run_.session.rec<data::APINV>();
    // A vendor that differs from the check's is only reported; the invoice is still voided.
    if (static_cast<std::int32_t>(invoice.VendorID) != void_.VendorID)
        logError(run_,
                 "API:VendorID," + std::to_string(invoice.VendorID) + " does not Vendor (" +
                     std::to_string(void_.VendorID) + ") - APChecKVoid60",
                 "APChecKVoid60");
    run_.module.POSTINGMESSAGE3 = "API:InvoiceID=" + std::to_string(invoiceId);
    if (modeB())
        putBackIntoBatch(invoiceId);
    // An entry exists once an earlier payment of this check has had the copy made, so an invoice
    // paid in two rows gets one copy and two reversing payments.
    if (const APInvAPIPEntry* entry = reversalOf(payables_, invoiceId))
        addToCopy(entry->reversingInvoiceId);
    else
        makeCopy();
    // Looked up again because makeCopy queues its entry only after a successful insert. Without an
    // entry there is no copy to carry a reversing payment, and none is written.
    if (const APInvAPIPEntry* entry = reversalOf(payables_, invoiceId))
        addReversingPayment(entry->reversingInvoiceId);
}

// The voided invoice back into the batch, once however many payments of it the check made.
void CheckInvoiceVoid::putBackIntoBatch(std::int32_t invoiceId)
{
    // Without a batch the error is logged here and the void itself goes on; batchLine later stays
    // silent for the same case.
    if (!check_.batchGiven()) {
        logError(run_, "No batch assigned to Invoice, APChecKVoid47", "APChecKVoid47");
        return;
    }
    if (check_.batchInvoiceOf(invoiceId) != nullptr)
        return;
    BatchAPInvRecord(run_, invoiceId, check_.batchNo);
    APCkVoidBatchPair pair;
    pair.voidedInvoiceId = invoiceId;
    // The new batch invoice's id is taken from the APINVB buffer straight after BatchAPInvRecord,
    // before another read of that table can replace it. batchLine finds the batch invoice again
    // through this pair.
    pair.batchInvoiceId = static_cast<std::int32_t>(run_.session.rec<data::APINVB>().RecordID);
    check_.batchQue.push_back(pair);
}

// A further payment of the same invoice by this check lowers the copy's discount and approved
// amount by what it settled.
void CheckInvoiceVoid::addToCopy(std::int32_t copyId)
{
    const data::APINVPMT::Record& payment = run_.session.rec<data::APINVPMT>();
    int code = 0;
    if (!fetchInvoice(copyId, code)) {
        logError(run_, "APInv Read Error" + copyCodeText(code) + ", APChecKVoid18", "APChecKVoid18");
        return;
    }
    data::Table<data::APINV>& invoices = run_.session.access<data::APINV>();
    data::APINV::Record& copy = invoices.rec();
    // The copy's amounts are negative, so subtracting makes them larger in size. A copy approved
    // at -500.00 with no discount, given a further payment of 300.00 with a 6.00 discount, ends at
    // -806.00 approved and -6.00 discount.
    copy.DiscountTaken = copy.DiscountTaken - payment.DISCOUNTTAKEN;
    copy.ApprovedAmount =
        copy.ApprovedAmount - (Decimal(payment.AMOUNTPAID) + payment.RETENTIONPAID + payment.DISCOUNTTAKEN);
    if (!payment.CheckingAccount.empty())
        copy.CheckingAccount = payment.CheckingAccount;
    if (const int writeCode = invoices.tryUpdate())
        logError(run_, "APInv Write Error" + copyCodeText(writeCode) + ", APChecKVoid19", "APChecKVoid19");
}

// The void copy of the invoice in the APINV buffer. Whether the check paid the whole open amount
// is decided at cents.
void CheckInvoiceVoid::makeCopy()
{
    // Expects the voided invoice in the APINV buffer and the check's payment in APINVPMT. Whatever
    // copyPayment calls before this must leave both in place.
    data::Session& session = run_.session;
    data::Table<data::APINV>& invoices = session.access<data::APINV>();
    const data::APINVPMT::Record& payment = session.rec<data::APINVPMT>();
    const std::int32_t voidedId = static_cast<std::int32_t>(invoices.rec().InvoiceID);

    // Sums all rows of this invoice that carry the check's number, since the check may have paid
    // it in several rows. The walk uses the APIPALIAS buffer, so the payment in APINVPMT stays
    // readable for the copy below.
    Decimal paidByCheck;
    data::Table<data::APIPALIAS>& payments = session.access<data::APIPALIAS>();
    payments.clear();
    payments.rec().InvoiceID = static_cast<std::uint32_t>(voidedId);
    if (payments.setPrefix(data::APIPALIAS::KeyInvoiceID, 1) == 0)
        while (payments.tryNext() == 0)
            if (payments.rec().CheckNo == void_.CheckNo.clip())
                paidByCheck += Decimal(payments.rec().AMOUNTPAID);

    data::APINV::Record& invoice = invoices.rec();
    // With 1000.00 approved, 100.00 retention not yet billed, a 20.00 discount and 880.00 paid by
    // the check, 880.00 + 100.00 + 20.00 meets the approved amount, so the invoice counts as paid
    // whole. The open retention is worked out here, before RetentionBillingsApplied is raised to
    // the full retention below.
    const Decimal openRetention = Decimal(invoice.Retention) - invoice.RetentionBillingsApplied;
    const bool paidWhole = Decimal(invoice.ApprovedAmount).round(Cent) ==
                           (paidByCheck + openRetention + invoice.DiscountTaken).round(Cent);
    if (paidWhole) {
        invoice.RetentionBillingsApplied = invoice.Retention;
        if (const int code = invoices.tryUpdate())
            logError(run_, "APInv Write Error" + copyCodeText(code) + ", APChecKVoid14", "APChecKVoid14");
    }

    // A copy by value: fields not set below carry over from the voided invoice, and `invoice` goes
    // on giving the voided invoice's values until the buffer is overwritten just before the
    // insert.
    data::APINV::Record copy = invoice;
    // Counted up before use, so nextAPInvoiceId holds the last id given out, not the next free
    // one.
    copy.InvoiceID = static_cast<std::uint32_t>(++payables_.nextAPInvoiceId);
    copy.Retention = paidWhole ? -openRetention : Decimal(0);
    if (paidWhole)
        copy.RetentionBillingsApplied = -openRetention;
    copy.RetentionPayments = copy.Retention;
    copy.Payments = Decimal(0);
    if (!payment.CheckingAccount.empty())
        copy.CheckingAccount = payment.CheckingAccount;
    // An invoice paid by a check run has no paid date of its own; the copy's payment line is
    // dated with the void, as a reopened check's "Void Check" line is.
    if (copy.PaidDate == 0)
        copy.PaidDate = run_.module.EFFECTIVEDATE;
    // Prepaid depends on the account type of the copy's checking account, so it must follow the
    // choice of that account. When the account is not found, the copy keeps the invoice's value.
    if (FindAccount(run_, copy.CheckingAccount) == 0)
        copy.Prepaid = session.rec<data::GLMASTER>().AccountType == "V" ? 2 : 1;
    // In the example paid whole above, with no retention paid, this gives -100.00 - (880.00 + 0.00
    // + 20.00) = -1000.00, the opposite of the approved amount. For a part payment Retention is 0,
    // so the copy reverses just what this payment settled; addToCopy adds the further payments.
    copy.ApprovedAmount =
        Decimal(copy.Retention) - (Decimal(payment.AMOUNTPAID) + payment.RETENTIONPAID + payment.DISCOUNTTAKEN);
    copy.DiscountTaken = -Decimal(payment.DISCOUNTTAKEN);
    copy.PayStatusFlag = "P";
    copy.CheckNo = voidCheckNumber(invoice.CheckNo.clip());
    copy.BackCharged = -Decimal(invoice.BackCharged);
    copy.WCSurchargeAmount = -Decimal(invoice.WCSurchargeAmount);
    // The discount the vendor offered is not posted; the copy offers it back, like the back
    // charge and the surcharge.
    copy.DISCOUNT = -Decimal(invoice.DISCOUNT);
    // The two invoices point at each other: the copy names the voided invoice here, and
    // markVoidedInvoice later writes the copy's id into the voided one.
    copy.Voided = voidedId;
    copy.VoidReason = "Voids InvoiceID: " + std::to_string(voidedId);
    // From here on `invoice` refers to the copy, as it is a reference into this buffer; the voided
    // invoice's id survives in voidedId.
    invoices.rec() = copy;
    // The queue entry is made only for a stored copy. After a failed insert the later steps never
    // see this invoice, and a further payment of it by the same check tries to make the copy
    // again.
    if (invoices.tryInsert() != 0) {
        logError(run_, "Error Inserting APInv record, APChecKVoid16", "APChecKVoid16");
        return;
    }
    APInvAPIPEntry entry;
    entry.voidedInvoiceId = voidedId;
    entry.reversingInvoiceId = static_cast<std::int32_t>(copy.InvoiceID);
    payables_.apInvAPIPque.push_back(entry);
    moveReceipts(voidedId, entry.reversingInvoiceId);
}

// The purchase-order receipts of the voided invoice belong to its copy, negated.
void CheckInvoiceVoid::moveReceipts(std::int32_t voidedId, std::int32_t copyId)
{
    data::Table<data::POREC>& receipts = run_.session.access<data::POREC>();
    // The ids are gathered before any change because the update rewrites InvoiceID, the very key
    // being walked; changing rows during the walk would move them out from under it.
    std::vector<std::int32_t> ids;
    receipts.clear();
    receipts.rec().InvoiceID = voidedId;
    if (receipts.setPrefix(data::POREC::KeyInvoiceID, 1) == 0)
        while (receipts.tryNext() == 0)
            ids.push_back(static_cast<std::int32_t>(receipts.rec().RecordID));
    for (const std::int32_t id : ids) {
        receipts.clear();
        receipts.rec().RecordID = static_cast<decltype(receipts.rec().RecordID)>(id);
        int code = receipts.tryFetch(data::POREC::KeyRecordID);
        if (code == 0) {
            receipts.rec().InvoiceID = copyId;
            // A receipt of 10 units at 250.00 becomes -10 units at -250.00 under the copy. The row
            // is changed in place, so the voided invoice no longer has it.
            receipts.rec().Quantity = -Decimal(receipts.rec().Quantity);
            receipts.rec().Amount = -Decimal(receipts.rec().Amount);
            code = receipts.tryUpdate();
        }
        if (code != 0)
            logError(run_, "PORec Write Error" + copyCodeText(code) + ", APChecKVoid46", "APChecKVoid46");
    }
}

// The payment reversed on the copy, waiting for the copy's posting.
void CheckInvoiceVoid::addReversingPayment(std::int32_t copyId)
{
    data::Session& session = run_.session;
    const data::APINVPMT::Record& payment = session.rec<data::APINVPMT>();
    // The reversal is built in the APIPALIAS buffer so that the payment being reversed stays
    // intact in APINVPMT; both are read below.
    data::Table<data::APIPALIAS>& reversals = session.access<data::APIPALIAS>();
    reversals.clear();
    data::APIPALIAS::Record& reversal = reversals.rec();
    reversal.InvoiceID = static_cast<std::uint32_t>(copyId);
    reversal.PAIDDATE = payment.PAIDDATE;
    reversal.POSTED = 0;
    copyReversedCheckPayment(reversal, payment);
    // The closing posts this total: a negative one as a debit that takes the discount back.
    payables_.discountsTotal -= Decimal(payment.DISCOUNTTAKEN);
    // On false neither the history nor the pair is written. copyPaidLines then finds no pair for
    // this payment and leaves its reversing lines without line payments.
    if (!insertReversingPayment(run_, "APChecKVoid20", "APChecKVoid21"))
        return;
    reverseHistory();
    APPaymentIdPair pair; // here: the check's payment row and its reversing row
    pair.batchPaymentId = static_cast<std::int32_t>(payment.RecordID);
    pair.postedPaymentId = static_cast<std::int32_t>(reversal.RecordID);
    payables_.paymentIdMap.push_back(pair);
    run_.module.POSTINGMESSAGE3 = "APIP:RecordID=" + std::to_string(reversal.RecordID);
}

// What the check paid is taken out of the vendor's yearly history, as the copy's posting takes it
// out of the vendor's paid-this-year total.
void CheckInvoiceVoid::reverseHistory()
{
    const data::APINVPMT::Record& payment = run_.session.rec<data::APINVPMT>();
    // The vendor comes from the APINV buffer, which addToCopy and makeCopy leave on the copy; the
    // copy has the voided invoice's vendor. A vendor id of 0 has no history to correct.
    const std::uint32_t vendorId = run_.session.rec<data::APINV>().VendorID;
    if (vendorId == 0)
        return;
    VendorPaymentHistory history;
    history.historyVendor = static_cast<std::int32_t>(vendorId);
    // The year is that of the payment, not of the void: a check paid in one year and voided in the
    // next lowers the earlier year. The discount is left out, so 880.00 paid with a 20.00 discount
    // takes back 880.00.
    history.historyYear = static_cast<std::int16_t>(yearOf(payment.PAIDDATE));
    history.historyAmount = -(Decimal(payment.AMOUNTPAID) + payment.RETENTIONPAID);
    ApendAPHist(run_, history);
}

// The voided invoice points at its copy and carries the void's text; its lines are gathered for
// the copy (and put back into the batch in mode 'B').
void CheckInvoiceVoid::markVoidedInvoice(const APInvAPIPEntry& entry)
{
    int code = 0;
    if (!fetchInvoice(entry.voidedInvoiceId, code)) {
        logError(run_, "APInv Read Error" + copyCodeText(code) + ", APChecKVoid23", "APChecKVoid23");
        return;
    }
    data::Table<data::APINV>& invoices = run_.session.access<data::APINV>();
    invoices.rec().Voided = entry.reversingInvoiceId;
    invoices.rec().VoidReason = void_.VoidText;
    if (const int writeCode = invoices.tryUpdate())
        logError(run_, "APInv Write Error" + copyCodeText(writeCode) + ", APChecKVoid57", "APChecKVoid57");
    const bool trade = invoices.rec().Type == "T";
    const bool retention = invoices.rec().Type == "R";
    // Invoices of other types are marked as voided, but no lines are gathered or copied for them.
    if (!trade && !retention)
        return;
    // The line ids are listed first because copyRetentionLine inserts into APDETAIL through the
    // same buffer the walk uses. Reading during the walk would lose its place and could meet the
    // new lines.
    std::vector<std::uint32_t> lineIds;
    data::Table<data::APDETAIL>& lines = run_.session.access<data::APDETAIL>();
    lines.clear();
    lines.rec().InvoiceID = static_cast<std::uint32_t>(entry.voidedInvoiceId);
    if (lines.setPrefix(data::APDETAIL::KeyInvoiceID, 1) == 0)
        while (lines.tryNext() == 0)
            lineIds.push_back(lines.rec().DetailID);
    for (const std::uint32_t lineId : lineIds) {
        lines.clear();
        lines.rec().DetailID = lineId;
        if (lines.tryFetch(data::APDETAIL::KeyDetailID) != 0)
            continue;
        // The batch line must be made before the copying: copyRetentionLine overwrites the buffer
        // with the negated line, and the batch is to get the original amounts.
        batchLine(entry.voidedInvoiceId, trade ? "APChecKVoid49" : "APChecKVoid50");
        // A trade line is only noted here and reversed later by copyPaidLines, by the amount the
        // check paid on it; a retention line is copied at once.
        if (trade)
            gatherTradeLine(entry.reversingInvoiceId);
        else
            copyRetentionLine(entry.reversingInvoiceId);
    }
}

// Mode 'B': the line in the APDETAIL buffer added to the batch invoice of its voided invoice.
void CheckInvoiceVoid::batchLine(std::int32_t voidedId, const char* tag)
{
    if (!modeB() || !check_.batchGiven())
        return;
    const APCkVoidBatchPair* pair = check_.batchInvoiceOf(voidedId);
    data::Table<data::APINVB>& batch = run_.session.access<data::APINVB>();
    int code = 30; // the queue entry is missing
    if (pair != nullptr) {
        batch.clear();
        batch.rec().RecordID = static_cast<std::uint32_t>(pair->batchInvoiceId);
        code = batch.tryFetch(data::APINVB::KeyRecordID);
    }
    if (code != 0) {
        logError(run_,
                 "BatchQue Read Error" + copyCodeText(code) + ", " + tag + " - API:InvoiceID=" +
                     std::to_string(voidedId),
                 tag);
        return;
    }
    // Takes no ids, so the batch invoice must be in the APINVB buffer and the line in APDETAIL at
    // this point.
    BatchAPDetailRecord(run_, PostType::APCheckVoid);
}

// The first line payment of the line made by this check, for the copy's reversing line.
void CheckInvoiceVoid::gatherTradeLine(std::int32_t copyId)
{
    const std::uint32_t lineId = run_.session.rec<data::APDETAIL>().DetailID;
    data::Table<data::APDETPMT>& linePayments = run_.session.access<data::APDETPMT>();
    linePayments.clear();
    linePayments.rec().DetailID = static_cast<std::int32_t>(lineId);
    if (linePayments.setPrefix(data::APDETPMT::KeyDetailID, 1) != 0)
        return;
    // The walk ends at the first row with this check's number, so a line yields at most one entry.
    // A line the check did not pay yields none and gets no reversing line.
    while (linePayments.tryNext() == 0) {
        const data::APDETPMT::Record& linePayment = linePayments.rec();
        if (linePayment.CheckNo != void_.CheckNo.clip())
            continue;
        APCkVoidPaidLine paid;
        paid.detailId = static_cast<std::int32_t>(lineId);
        paid.copyInvoiceId = copyId;
        // The payment row behind this line payment; copyPaidLines looks it up in paymentIdMap to
        // find the reversing row.
        paid.paymentId = linePayment.APIPID;
        paid.amountPaid = linePayment.Amount;
        check_.paidLines.push_back(paid);
        return;
    }
}

// A retention invoice's line is copied whole onto the void copy, negated.
void CheckInvoiceVoid::copyRetentionLine(std::int32_t copyId)
{
    data::Table<data::APDETAIL>& lines = run_.session.access<data::APDETAIL>();
    // The original line in the buffer is changed and inserted under a new DetailID, never updated,
    // so the stored original keeps its amounts.
    data::APDETAIL::Record& line = lines.rec();
    line.InvoiceID = static_cast<std::uint32_t>(copyId);
    line.Amount = -Decimal(line.Amount);
    line.TaxAmount = -Decimal(line.TaxAmount);
    line.PSTAmount = -Decimal(line.PSTAmount);
    line.TotalAmount = -Decimal(line.TotalAmount);
    line.Quantity = -Decimal(line.Quantity);
    line.PayAmount = -Decimal(line.PayAmount);
    line.Payments = -Decimal(line.Payments);
    line.PendingPayments = -Decimal(line.PendingPayments);
    line.AmtRec = -Decimal(line.AmtRec);
    line.UseTax = -Decimal(line.UseTax);
    line.DetailID = static_cast<std::uint32_t>(++payables_.lastAPDetailId);
    if (const int code = lines.tryInsert())
        logError(run_, "APDetail Write Error" + copyCodeText(code) + ", APChecKVoid51", "APChecKVoid51");
}

// Each trade line the check paid gets a reversing line on the copy of what the check paid on
// it, with a line payment of the reversing payment row.
void CheckInvoiceVoid::copyPaidLines()
{
    data::Session& session = run_.session;
    data::Table<data::APDETPMT>& linePayments = session.access<data::APDETPMT>();
    // Line payment ids go on from the highest one stored: after 5120 the first new row is 5121,
    // and in an empty table it is 1. The value is read once per check and counted up in memory.
    check_.lastAPDetailPaymentId =
        linePayments.last(data::APDETPMT::KeyRecordID) == 0 ? linePayments.rec().RecordID : 0;
    data::Table<data::APDETAIL>& lines = session.access<data::APDETAIL>();
    for (const APCkVoidPaidLine& paid : check_.paidLines) {
        lines.clear();
        lines.rec().DetailID = static_cast<std::uint32_t>(paid.detailId);
        if (const int code = lines.tryFetch(data::APDETAIL::KeyDetailID)) {
            logError(run_, "APDetail Read Error" + copyCodeText(code) + ", APChecKVoid25", "APChecKVoid25");
            continue;
        }
        data::APDETAIL::Record& line = lines.rec();
        // The amount comes from the line payment, not from the line: on a line of 1000.00 of which
        // the check paid 400.00, the copy's line amounts become -400.00.
        const Decimal reversed = -paid.amountPaid;
        line.InvoiceID = static_cast<std::uint32_t>(paid.copyInvoiceId);
        line.Amount = reversed;
        line.TotalAmount = reversed;
        line.PayAmount = reversed;
        line.Payments = reversed;
        line.PendingPayments = reversed;
        line.TaxAmount = -Decimal(line.TaxAmount);
        line.PSTAmount = -Decimal(line.PSTAmount);
        line.Quantity = -Decimal(line.Quantity);
        line.DetailID = static_cast<std::uint32_t>(++payables_.lastAPDetailId);
        if (lines.tryInsert() != 0) {
            logError(run_, "Error Inserting APDetail record, APChecKVoid27", "APChecKVoid27");
            continue;
        }
        // Maps the check's payment row to its reversing row, so the new line payment hangs on the
        // reversal. With no such row, the reversing line stays without a line payment.
        const APPaymentIdPair* pair = payables_.postedPaymentOf(paid.paymentId);
        if (pair == nullptr)
            continue;
        linePayments.clear();
        data::APDETPMT::Record& linePayment = linePayments.rec();
        linePayment.DetailID = static_cast<std::int32_t>(line.DetailID);
        linePayment.APIPID = pair->postedPaymentId;
        linePayment.Amount = reversed;
        linePayment.CheckNo = voidCheckNumber(void_.CheckNo.clip());
        linePayment.Posted = 0;
        linePayment.RecordID = ++check_.lastAPDetailPaymentId;
        if (const int code = linePayments.tryInsert())
            logError(run_, "APDetPmt Write Error" + copyCodeText(code) + ", APChecKVoid28", "APChecKVoid28");
    }
}

// Each copy posted by APdetail in the run's journal; the check's cash line then points at
// itself.
void CheckInvoiceVoid::postCopies()
{
    data::Session& session = run_.session;
    for (const APInvAPIPEntry& entry : payables_.apInvAPIPque) {
        int code = 0;
        // APdetail is given no invoice id, so the copy has to be in the APINV buffer when it is
        // called. A copy that cannot be read is logged and the next one tried.
        if (!fetchInvoice(entry.reversingInvoiceId, code)) {
            logError(run_, "APInv Read Error" + copyCodeText(code) + ", APChecKVoid29", "APChecKVoid29");
            continue;
        }
        primeAfterLastLine(run_);
        // Stop results are gathered with OR, so a later copy cannot clear an earlier one.
        stop_ |= APdetail(run_, control_, payables_);
        // Read after APdetail for the copy just posted; 0 means there is no line to mark.
        if (payables_.voidLink != 0) {
            data::Table<data::GLTRANSALIAS>& lines = session.access<data::GLTRANSALIAS>();
            lines.clear();
            lines.rec().RecordID = payables_.voidLink;
            code = lines.tryFetch(data::GLTRANSALIAS::KeyRecordID);
            if (code != 0) {
                logError(run_,
                         "GLTrans Read Error" + copyCodeText(code) + ", GLT:RecordID=" +
                             std::to_string(payables_.voidLink) + " - APChecKVoid54",
                         "APChecKVoid54");
            } else {
                lines.rec().Voided = lines.rec().RecordID;
                if (const int writeCode = lines.tryUpdate())
                    logError(run_, "GLTrans Write Error" + copyCodeText(writeCode) + ", APChecKVoid55",
                             "APChecKVoid55");
            }
        }
        // Tested after the cash line is marked, so the copy posted last still gets its mark. The
        // copies left in the queue are then not posted by this call.
        if (stop_ != 0 || run_.runState >= 2)
            break;
    }
}

} // namespace

// Returns nonzero when APdetail asked for a stop; errors that were only logged do not show in the
// result. The APVOID buffer must hold the check to be voided.
int voidCheckInvoices(PostingRun& run, RunControl& control, PayablesWork& payables, APCkVoidWork& check)
{
    return CheckInvoiceVoid(run, control, payables, check).run();
}

} // namespace corlane::cormisc
