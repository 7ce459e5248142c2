/*
 * Reconciles an invoice's purchase order with the receipts entered on that invoice, and takes the
 * reconciliation back when the invoice is voided. It reads the order, walks its lines, and for
 * each line with a receipt relieves the job commitment or stock, moves the reconciled figures and
 * sets the line's status. The steps pass the order, line and receipt to each other in the
 * session's record buffers. Meanwhile `poReceiptState` gathers what the lines tell, and the order
 * is written once, after the last line.
 */
#include "cormisc/posting/sources/payables/APPurchaseOrderReconciliation.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APVOID.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POMASTER.h"
#include "cordata/tables/POREC.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/ErrorCodes.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc {

int ReconcileAPPurchaseOrder(PostingRun& run, PayablesWork& work)
{
    return APPurchaseOrderReconciliation(run, work).reconcile();
}

APPurchaseOrderReconciliation::APPurchaseOrderReconciliation(PostingRun& run, PayablesWork& work)
    : run_(run), work_(work)
{
}

int APPurchaseOrderReconciliation::reconcile()
{
    data::Session& session = run_.session;
    const data::APINV::Record& invoice = session.rec<data::APINV>();
    // An invoice without an order leaves before the shared state is reset, so `poReceiptState`
    // keeps its earlier value.
    if (invoice.POID == 0)
        return 0;
    orderFound_ = readOrder();
    // The state runs from 0 to 3: 0 when no line has told anything yet, 1 when lines are open with
    // nothing complete, 2 when the order is partly reconciled, 3 when the lines so far are
    // complete.
    work_.poReceiptState = 0;
    data::Table<data::PODETAIL>& lines = session.access<data::PODETAIL>();
    data::PODETAIL::Record& line = lines.rec();
    lines.clear();
    line.POID = invoice.POID;
    lines.setPrefix(data::PODETAIL::KeyPOID, 1);
    while (stop_ == 0 && lines.tryNext() == 0) {
        if (line.TextFlag == 1)
            continue;
        reconcileLine();
    }
    setOrderStatus();
    return stop_;
}

bool APPurchaseOrderReconciliation::invoiceVoid() const
{
    return run_.globals().POSTTYPE == PostType::APInvoiceVoid;
}

bool APPurchaseOrderReconciliation::checkVoid() const
{
    return run_.globals().POSTTYPE == PostType::APCheckVoid;
}

// A missing order leaves a cleared buffer behind, so that its lines' figures go nowhere.
bool APPurchaseOrderReconciliation::readOrder()
{
    const std::int32_t poId = run_.session.rec<data::APINV>().POID;
    data::Table<data::POMASTER>& orders = run_.session.access<data::POMASTER>();
    orders.clear();
    orders.rec().POID = static_cast<std::uint32_t>(poId);
    const int code = orders.tryFetch(data::POMASTER::KeyPOID);
    if (code == 0)
        return true;
    orders.clear();
    logError(run_, "POMaster Read Error" + std::to_string(code) + ", APdetail38 PO ID=" + std::to_string(poId),
             "APdetail38");
    return false;
}

// The order of steps matters: relief needs the receipt as it was read, the status needs the new
// reconciled figures, and the line is written only after both.
void APPurchaseOrderReconciliation::reconcileLine()
{
    data::Session& session = run_.session;
    const data::PODETAIL::Record& line = session.rec<data::PODETAIL>();
    const data::POREC::Record& receipt = session.rec<data::POREC>();
    std::int32_t invoiceId = 0;
    // The receipt is read only if its invoice is known. If either step fails, the line's figures,
    // status and row stay as they are.
    if (!receiptInvoiceId(invoiceId) || !readReceipt(invoiceId)) {
        countOpenLine();
        return;
    }
    if (line.DetailType == "Job")
        relieveCommitment();
    else if (line.DetailType == "Inventory")
        relieveStock();
    changeReconciledFigures();
    if (session.rec<data::SYSTEMS>().ManualPOStatus == 0)
        setLineStatus();
    writeLine();
    HelperQueEntry entry;
    entry.HelperQueItemID = line.ItemID;
    entry.poDetailId = line.DetailID;
    entry.poId = line.POID;
    entry.receiptDetailId = receipt.DetailID;
    work_.helperQue.push_back(entry);
}

// The invoice the receipts were entered on: the invoice itself, or in an invoice void the
// invoice that the reversing one voids.
bool APPurchaseOrderReconciliation::receiptInvoiceId(std::int32_t& invoiceId)
{
    const std::int32_t postedId = static_cast<std::int32_t>(run_.session.rec<data::APINV>().InvoiceID);
    if (!invoiceVoid()) {
        invoiceId = postedId;
        return true;
    }
    // If invoice 155 reverses invoice 120, the posted id is 155 and the receipts are looked up
    // under 120.
    for (const APInvAPIPEntry& pair : work_.apInvAPIPque)
        if (pair.reversingInvoiceId == postedId) {
            invoiceId = pair.voidedInvoiceId;
            return true;
        }
    logError(run_,
             "Queue Read Error" + std::to_string(data::ErrorCode::EntryNotFound) + ", APInvAPIPque at record" +
                 std::to_string(work_.apInvAPIPque.size()) + " - APDetail43",
             "APdetail43");
    return false;
}

// A failed read is not logged, since a line with nothing received on this invoice is an ordinary
// case.
bool APPurchaseOrderReconciliation::readReceipt(std::int32_t invoiceId)
{
    data::Table<data::POREC>& receipts = run_.session.access<data::POREC>();
    receipts.clear();
    receipts.rec().DetailID = run_.session.rec<data::PODETAIL>().DetailID;
    receipts.rec().InvoiceID = invoiceId;
    return receipts.tryFetch(data::POREC::KeyInvoiceDetail) == 0;
}

// A line without a receipt on this invoice only tells whether the order is still open.
void APPurchaseOrderReconciliation::countOpenLine()
{
    const data::PODETAIL::Record& line = run_.session.rec<data::PODETAIL>();
    const Decimal ordered = line.QtyOrdered;
    const Decimal reconciled = line.QuantityReconciled;
    // Ordered 10 with 4 reconciled is open, and so is -10 with -4. A line with zero ordered is
    // not.
    const bool open = (ordered > Decimal(0) && reconciled < ordered) || (ordered < Decimal(0) && reconciled > ordered);
    // An open line turns 0 into 1 and 3 into 2, because the order can no longer count as complete.
    if (open)
        work_.poReceiptState = work_.poReceiptState <= 1 ? 1 : 2;
}

void APPurchaseOrderReconciliation::changeReconciledFigures()
{
    data::Session& session = run_.session;
    data::PODETAIL::Record& line = session.rec<data::PODETAIL>();
    data::POMASTER::Record& order = session.rec<data::POMASTER>();
    const data::POREC::Record& receipt = session.rec<data::POREC>();
    // Only an invoice void subtracts; a check void adds the receipt's figures with their own sign,
    // as an ordinary posting does.
    const Decimal sign = invoiceVoid() ? Decimal(-1) : Decimal(1);
    line.QuantityReconciled = line.QuantityReconciled + sign * receipt.Quantity;
    order.QuantityReconciled = order.QuantityReconciled + sign * receipt.Quantity;
    line.AmountReconciled = line.AmountReconciled + sign * receipt.Amount;
    order.AmountReconciled = order.AmountReconciled + sign * receipt.Amount;
    // The receipt is settled last because settling may delete it or turn its quantity round, and
    // the sums above need it as read.
    if (invoiceVoid())
        settleVoidedReceipt();
    else if (checkVoid())
        settleCheckVoidReceipt();
}

// The receipt of a voided invoice goes with the invoice: deleted, or onto the batch invoice
// that the void put back.
void APPurchaseOrderReconciliation::settleVoidedReceipt()
{
    data::Session& session = run_.session;
    data::Table<data::POREC>& receipts = session.access<data::POREC>();
    const std::string item = session.rec<data::PODETAIL>().ItemID.str();
    if (Decimal(run_.globals().DECIMALVARIABLE) < Decimal(1)) {
        if (const int code = receipts.tryRemove())
            logError(run_, "PORec Delete Error" + std::to_string(code) + ", APdetail37.2 ItemID=" + item, "APdetail37.2");
        return;
    }
    // The APINVB buffer must already hold the batch invoice, as its id is taken from there.
    receipts.rec().InvoiceID = static_cast<std::int32_t>(session.rec<data::APINVB>().RecordID);
    if (const int code = receipts.tryUpdate())
        logError(run_, "PORec Write Error" + std::to_string(code) + ", APdetail37.1 ItemID=" + item, "APdetail37.1");
}

void APPurchaseOrderReconciliation::settleCheckVoidReceipt()
{
    data::Session& session = run_.session;
    data::Table<data::POREC>& receipts = session.access<data::POREC>();
    const std::string item = session.rec<data::PODETAIL>().ItemID.str();
    if (session.rec<data::APVOID>().VoidMode == "V") {
        if (const int code = receipts.tryRemove())
            logError(run_, "PORec Delete Error" + std::to_string(code) + ", APdetail02.1 ItemID=" + item, "APdetail02.1");
        return;
    }
    // In modes other than V, a receipt with no batch to go to stays as it is.
    if (Decimal(run_.globals().DECIMALVARIABLE) < Decimal(1))
        return;
    receipts.rec().Quantity = -receipts.rec().Quantity;
    receipts.rec().InvoiceID = static_cast<std::int32_t>(session.rec<data::APINVB>().RecordID);
    if (const int code = receipts.tryUpdate())
        logError(run_, "PORec Write Error" + std::to_string(code) + ", APdetail02.2 ItemID=" + item, "APdetail02.2");
}

void APPurchaseOrderReconciliation::setLineStatus()
{
    // The void test comes first, so a voided line is judged the same way whether the order
    // reconciles by quantity or by amount.
    if (invoiceVoid())
        setVoidedLineStatus();
    else if (run_.session.rec<data::POMASTER>().ReconcileBy == 1)
        setLineStatusByAmount();
    else
        setLineStatusByQuantity();
}

void APPurchaseOrderReconciliation::setVoidedLineStatus()
{
    data::PODETAIL::Record& line = run_.session.rec<data::PODETAIL>();
    // With 4 and 6 received on two invoices, voiding the second leaves 4 and status 1; voiding
    // both leaves zero and status 0.
    if (!Decimal(line.QuantityReconciled).isZero() || !Decimal(line.AmountReconciled).isZero()) {
        line.Reconciliation = 1;
        work_.poReceiptState = 2;
    } else if (!Decimal(line.QtyOrdered).isZero() || !Decimal(line.TotalAmount).isZero()) {
        line.Reconciliation = 0;
        work_.poReceiptState = 1;
    }
}

void APPurchaseOrderReconciliation::setLineStatusByQuantity()
{
    const data::PODETAIL::Record& line = run_.session.rec<data::PODETAIL>();
    const Decimal ordered = line.QtyOrdered;
    const Decimal reconciled = line.QuantityReconciled;
    // Receiving more than was ordered also completes a line: 12 against 10, or -12 against -10. A
    // line with zero ordered keeps its own status and only stops the order from counting as
    // complete.
    if ((ordered > Decimal(0) && reconciled >= ordered) || (ordered < Decimal(0) && reconciled <= ordered))
        lineFullyReconciled();
    else if (!ordered.isZero())
        lineStillOpen();
    else if (work_.poReceiptState == 0 || work_.poReceiptState == 3)
        work_.poReceiptState = work_.poReceiptState == 0 ? 1 : 2;
}

void APPurchaseOrderReconciliation::setLineStatusByAmount()
{
    const data::PODETAIL::Record& line = run_.session.rec<data::PODETAIL>();
    const Decimal total = line.TotalAmount;
    // A line with a zero total and nothing reconciled passes this test and counts as complete,
    // unlike a zero quantity in setLineStatusByQuantity.
    if (Decimal(line.AmountReconciled) >= total)
        lineFullyReconciled();
    else if (!total.isZero())
        lineStillOpen();
    else if (work_.poReceiptState == 0 || work_.poReceiptState == 3)
        work_.poReceiptState = work_.poReceiptState == 0 ? 1 : 2;
}

// A complete line gives 3 only if no earlier line was open: two complete lines leave 3, an open
// one followed by a complete one leaves 2.
void APPurchaseOrderReconciliation::lineFullyReconciled()
{
    run_.session.rec<data::PODETAIL>().Reconciliation = 2;
    if (work_.poReceiptState == 0)
        work_.poReceiptState = 3;
    else if (work_.poReceiptState == 1)
        work_.poReceiptState = 2;
}

// Outside an invoice void, no later line moves the state off 2.
void APPurchaseOrderReconciliation::lineStillOpen()
{
    run_.session.rec<data::PODETAIL>().Reconciliation = 1;
    work_.poReceiptState = 2;
}

void APPurchaseOrderReconciliation::writeLine()
{
    if (const int code = run_.session.access<data::PODETAIL>().tryUpdate())
        logError(run_, "PODetail Write Error" + std::to_string(code) + ", APdetail41", "APdetail41");
}

// The order's status from what its lines told, unless statuses are kept by hand; an order that
// could not be read is left alone.
void APPurchaseOrderReconciliation::setOrderStatus()
{
    if (!orderFound_)
        return;
    data::Session& session = run_.session;
    data::POMASTER::Record& order = session.rec<data::POMASTER>();
    if (session.rec<data::SYSTEMS>().ManualPOStatus == 0) {
        // State 0 means that no line had anything to tell, so the stored status stays. Otherwise
        // it is the state less one: 3 gives status 2, complete.
        if (work_.poReceiptState != 0) {
            order.ReconcileStatus = static_cast<std::uint8_t>(work_.poReceiptState - 1);
            order.Reconciled = work_.poReceiptState == 3 ? 1 : 0;
        }
        // The open fields follow the status in both directions, so an order that a void reopens
        // gets its vendor and number back in them.
        if (order.ReconcileStatus == 2) {
            order.OpenVendorID = 0;
            order.OpenPONumber = "";
        } else {
            order.OpenVendorID = order.VENDORID;
            order.OpenPONumber = order.PONumber;
        }
    }
    // The order is written even when statuses are kept by hand, because its reconciled quantity
    // and amount have changed in the buffer.
    if (const int code = session.access<data::POMASTER>().tryUpdate())
        logError(run_, "POMaster Write Error" + std::to_string(code) + ", APdetail42", "APdetail42");
}

} // namespace corlane::cormisc
