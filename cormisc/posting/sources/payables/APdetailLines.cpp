// The line loop of APdetail: one ledger line per distribution line of a trade invoice, or the
// single line of a subcontract or retention invoice, each with its subsidiary work; a close
// request of the program between two lines asks whether to cancel the posting.

#include "cormisc/posting/sources/payables/APInvoicePosting.h"

#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POREC.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"
#include "cormisc/posting/sources/course/CancelPostingQuestion.h"
#include "cormisc/posting/sources/payables/APdetail.h"

#include <functional>
#include <string>

namespace corlane::cormisc {

namespace {

// Shared by markLine, which may write a mark at once, and writeHeldLineMarks, which writes them
// later, so both report a failure in the same words.
void logLineMarkWriteError(PostingRun& run, int code)
{
    logError(run, "APDetail Write Error" + std::to_string(code) + ", APdetail30", "APdetail30");
}

// Whether the user asked to stop and confirmed it.
bool apLineLoopCancelled(PostingRun& run, RunControl& control)
{
    // The order matters: the user is asked just when a stop request is pending.
    return control.stopRequested() && askCancelPosting(run, control);
}

} // namespace

// Writes the marks that markLine put aside while work_.holdWrites was set, logging the failures.
// postLines calls this when the store is full, so a smaller number of marks stays held after an
// invoice until another call writes them.
void writeHeldLineMarks(PostingRun& run, PayablesWork& work)
{
    work.heldLineMarks.writeAll(run.session, [&](int code) { logLineMarkWriteError(run, code); });
}

// A trade invoice goes line by line through takePurchaseOrderLine, markLine and postLine; the
// other kinds take their figures from the invoice itself and call postLine once. A confirmed
// cancel returns before the next line is touched and leaves the lines already posted in place.
void APInvoicePosting::postLines()
{
    const data::APINV::Record& invoice = run_.session.rec<data::APINV>();
    if (kind_ != 'T') {
        if (apLineLoopCancelled(run_, control_))
            return;
        // A prepaid retention invoice posts no line here.
        if (kind_ == 'R' && invoice.Prepaid != 0)
            return;
        postLine();
        return;
    }
    // One walk over the invoice's lines, each posted as the walk reads it: a line's posting
    // rewrites only that line (which keeps the walk's place) and reads no other line.
    data::Table<data::APDETAIL>& lines = run_.session.access<data::APDETAIL>();
    const std::uint32_t invoiceId = invoice.InvoiceID;
    lines.clear();
    lines.rec().InvoiceID = invoiceId;
    if (lines.setPrefix(data::APDETAIL::KeyInvoiceID, 1) != 0)
        return;
    // There is no test of InvoiceID in the loop; the one-part prefix set above ends the walk after
    // the invoice's last line.
    while (lines.tryNext() == 0) {
        if (apLineLoopCancelled(run_, control_))
            return;
        // Both calls must come before postLine. The first sets the receipt that postInventoryLine
        // works from, and the second foresees the ledger id, which would come out too high once
        // addLedgerLine had raised RecordID.
        takePurchaseOrderLine();
        markLine();
        postLine();
    }
    // Between two invoices, where no walk over the lines is open.
    if (work_.heldLineMarks.full())
        writeHeldLineMarks(run_, work_);
}

// Unlike the prefix walk in postLines, set gives a starting place but no end, so the loop compares
// InvoiceID itself. The walk moves the APDETAIL buffer away from its current line; fetchLine
// brings a line back by one of these ids.
std::vector<std::int32_t> APInvoicePosting::linesOfInvoice()
{
    std::vector<std::int32_t> ids;
    data::Table<data::APDETAIL>& lines = run_.session.access<data::APDETAIL>();
    const std::uint32_t invoiceId = run_.session.rec<data::APINV>().InvoiceID;
    lines.clear();
    lines.rec().InvoiceID = invoiceId;
    if (lines.set(data::APDETAIL::KeyInvoiceID) != 0)
        return ids;
    while (lines.tryNext() == 0 && lines.rec().InvoiceID == invoiceId)
        ids.push_back(static_cast<std::int32_t>(lines.rec().DetailID));
    return ids;
}

// On false the error has been logged and the APDETAIL buffer does not hold the wanted line.
bool APInvoicePosting::fetchLine(std::int32_t detailId)
{
    data::Table<data::APDETAIL>& lines = run_.session.access<data::APDETAIL>();
    lines.clear();
    lines.rec().DetailID = static_cast<std::uint32_t>(detailId);
    if (const int code = lines.tryFetch(data::APDETAIL::KeyDetailID)) {
        logError(run_, "APDetail Read Error" + std::to_string(code) + ", APdetail30 APD:DetailID=" +
                           std::to_string(detailId), "APdetail30");
        return false;
    }
    return true;
}

// In the invoice posting, a line whose item the invoice's purchase order received brings that
// receipt and order line into their buffers for the inventory work.
void APInvoicePosting::takePurchaseOrderLine()
{
    // Reset before the early returns, so that a line without a receipt does not inherit the one of
    // the line before it.
    lineFromPurchaseOrder_ = false;
    receiptDetailId_ = 0;
    if (postType() != PostType::APInvoices || work_.helperQue.empty())
        return;
    data::Session& session = run_.session;
    const data::APDETAIL::Record& line = session.rec<data::APDETAIL>();
    const HelperQueEntry* entry = work_.helperEntryOf(line.ItemID.str());
    // A line without an item is turned away even if the queue has an entry that matches the blank
    // id.
    if (entry == nullptr || line.ItemID.empty())
        return;
    data::Table<data::POREC>& receipts = session.access<data::POREC>();
    receipts.clear();
    receipts.rec().DetailID = entry->receiptDetailId;
    if (const int code = receipts.tryFetch(data::POREC::KeyDetailID))
        logError(run_, "PORec Read Error" + std::to_string(code) + " - POR:DetailID=" +
                           std::to_string(entry->receiptDetailId) + ", PORec(HelperQue) - APdetail70", "APdetail70");
    data::Table<data::PODETAIL>& orderLines = session.access<data::PODETAIL>();
    orderLines.clear();
    orderLines.rec().DetailID = entry->poDetailId;
    if (const int code = orderLines.tryFetch(data::PODETAIL::KeyDetailID))
        logError(run_, "PODetail Read Error" + std::to_string(code) + " - POD:DetailID=" +
                           std::to_string(entry->poDetailId) + ", PORec(HelperQue) - APdetail71", "APdetail71");
    // Set even when one of the reads above failed: fillPurchaseOrderLayers finds its layers by the
    // receipt id, which comes from the queue entry and not from the buffers.
    lineFromPurchaseOrder_ = true;
    receiptDetailId_ = entry->receiptDetailId;
}

// The line learns the id its ledger line will take; a prepaid invoice's line payments post.
void APInvoicePosting::markLine()
{
    data::Session& session = run_.session;
    data::Table<data::APDETAIL>& lines = session.access<data::APDETAIL>();
    data::APDETAIL::Record& line = lines.rec();
    // With the last ledger line at RecordID 500, the line is marked 501, the number addLedgerLine
    // gives to the next line it adds.
    line.GLTID = session.rec<data::GLTRANS>().RecordID + 1;
    if (work_.holdWrites)
        work_.heldLineMarks.hold(session);
    else if (const int code = lines.tryUpdate())
        logLineMarkWriteError(run_, code);
    if (session.rec<data::APINV>().Prepaid == 0)
        return;
    data::Table<data::APDETPMT>& payments = session.access<data::APDETPMT>();
    // The payment ids are collected first because the fetches below use the same buffer as the
    // walk. A payment that cannot be read again is passed over without a message.
    std::vector<std::int32_t> ids;
    payments.clear();
    payments.rec().DetailID = static_cast<std::int32_t>(line.DetailID);
    if (payments.set(data::APDETPMT::KeyDetailID) != 0)
        return;
    while (payments.tryNext() == 0 && payments.rec().DetailID == static_cast<std::int32_t>(line.DetailID))
        ids.push_back(payments.rec().RecordID);
    for (const std::int32_t id : ids) {
        payments.clear();
        payments.rec().RecordID = id;
        if (payments.tryFetch(data::APDETPMT::KeyRecordID) != 0)
            continue;
        payments.rec().Posted = 1;
        if (const int code = payments.tryUpdate())
            logError(run_, "APDetPmt Write Error" + std::to_string(code) + ", APdetail05", "APdetail05");
    }
}

// Builds one ledger line in the GLTRANS buffer: shared fields, then amounts, then the subsidiary
// work, which fills in the account, and at the end the add. clearLine comes first because
// takeLineAmount fills the line's work fields anew.
void APInvoicePosting::postLine()
{
    const data::APINV::Record& invoice = run_.session.rec<data::APINV>();
    work_.clearLine();
    prepareLedgerLine();
    takeLineAmount();
    // The invoice's back charge and surcharge count here, so a line of 0.00 still posts when there
    // is a back charge of 25.00. A line of 0.00 with a quantity of 5 posts too, for its units;
    // under half a cent with no quantity, nothing is added.
    const Decimal total = work_.burdenAmount + invoice.BackCharged + invoice.WCSurchargeAmount;
    if (total.abs() < HalfCent && work_.lineQuantity.isZero())
        return;
    data::GLTRANS::Record& ledger = run_.session.rec<data::GLTRANS>();
    ledger.EquipmentID = "";
    work_.signedAmount = work_.burdenAmount;
    if (ledger.SubsidiaryID == "G")
        ledger.SubsidiaryID = "N";
    // Stored without its sign; the side chosen by setSide shows the direction.
    ledger.SubsidiaryQuantity = work_.lineQuantity.abs();
    ledger.Tax = work_.lineTax;
    // chargeJobLine calls setSide again after adding charges and burden; an inventory line keeps
    // the side and amount chosen here.
    setSide(work_.burdenAmount, work_.lineQuantity);
    postSubsidiary();
    ledger.APInvoiceID = static_cast<std::int32_t>(invoice.InvoiceID);
    // Can be filled in just now, because the layer is not known until postInventoryLine has run.
    ledger.PurchaseID = ledger.SubsidiaryID == "I" ? work_.purchaseLayerId : 0;
    addLedgerLine("GLTrans Write Error", "APdetail11");
}

// The fields of the ledger line that every line of the invoice shares.
void APInvoicePosting::prepareLedgerLine()
{
    // The GLTRANS buffer is reused from line to line, so the codes one kind of line fills in are
    // blanked here, or a job's cost code would show up on the next account line. RecordID and
    // LineNo are left alone because addLedgerLine counts on from them.
    data::Session& session = run_.session;
    const data::Globals& globals = run_.globals();
    const data::APINV::Record& invoice = session.rec<data::APINV>();
    const data::APDETAIL::Record& line = session.rec<data::APDETAIL>();
    data::GLTRANS::Record& ledger = session.rec<data::GLTRANS>();
    ledger.CreditDebit = "D";
    ledger.TransDate = invoice.INVOICEDATE;
    ledger.PostingDate = run_.today();
    ledger.PostingTime = run_.now();
    ledger.JournalID = "A/P";
    ledger.APInvoiceID = 0;
    ledger.ARInvoiceID = 0;
    ledger.EmployeeID = 0;
    ledger.CODID = 0;
    ledger.SerialNo = 0;
    ledger.SubsidiaryCode = "";
    ledger.SubsidiaryUnit = "";
    ledger.CostCode = "";
    ledger.CostType = "";
    ledger.GroupCode = "";
    ledger.CodeTypeGroup = "";
    ledger.JobID = "";
    ledger.ItemID = "";
    ledger.Reference = "";
    ledger.CheckNo = "";
    ledger.LocationID = "";
    ledger.BinID = "";
    ledger.ChangeOrder = "";
    ledger.VendorID = static_cast<std::int32_t>(invoice.VendorID);
    ledger.UserID = globals.USERID;
    ledger.Posted = 1;
    ledger.APDetailID = 0;
    std::string description;
    if (kind_ == 'T') {
        // The link to a single invoice line is kept just when ledger lines are not merged, since a
        // merged line can stand for several.
        if (session.rec<data::SYSTEMS>().SummarizeAPGL == 0)
            ledger.APDetailID = static_cast<std::int32_t>(line.DetailID);
        description = (line.Description.empty() ? invoice.Description.str() : line.Description.str()) +
                      " Trade Invoice Detail";
    } else {
        description = invoice.Description.str() + (kind_ == 'S' ? " Subcontract Invoice" : " Retention Invoice");
    }
    // An empty description leaves the suffix with its leading space; cutting it gives "Trade
    // Invoice Detail".
    const std::size_t start = description.find_first_not_of(' ');
    ledger.Description = start == std::string::npos ? std::string() : description.substr(start);
    ledger.FiscalPeriod = Decimal(invoice.FPPosted);
    ledger.FiscalPeriodLabel = globals.SELECTEDFPLABEL;
}

// The line's amount, tax, job and quantity, and its kind of subsidiary.
void APInvoicePosting::takeLineAmount()
{
    data::Session& session = run_.session;
    const data::APINV::Record& invoice = session.rec<data::APINV>();
    const data::APDETAIL::Record& line = session.rec<data::APDETAIL>();
    data::GLTRANS::Record& ledger = session.rec<data::GLTRANS>();
    if (kind_ == 'T') {
        ledger.SubsidiaryID = line.DetailType.empty() ? std::string() : line.DetailType.str().substr(0, 1);
        // Use tax is part of the line's cost: 100.00 with 8.25 use tax posts 108.25, and the 8.25
        // is also summed in useTaxTotal.
        work_.burdenAmount = line.TotalAmount + line.UseTax;
        work_.useTaxTotal += line.UseTax;
        ledger.CostCategory = line.CostCategory;
        work_.lineTax = line.TaxAmount;
        work_.lineJob = line.JobID;
        work_.lineCostCode = line.CostCode;
        work_.lineQuantity = line.Quantity;
        return;
    }
    ledger.CostCategory = "";
    work_.lineTax = invoice.Tax;
    work_.lineJob = invoice.JobID;
    work_.lineCostCode = invoice.CostCode;
    work_.lineQuantity = invoice.Quantity;
    if (kind_ == 'S') {
        ledger.SubsidiaryID = "J";
        // The tax is taken out of the approved amount: 1000.00 approved with 50.00 tax gives
        // 950.00.
        work_.burdenAmount = invoice.ApprovedAmount - work_.lineTax;
        return;
    }
    ledger.SubsidiaryID = "N";
    releaseRetention();
    // The sign is turned round, so a release normally becomes a credit in setSide: 1000.00
    // approved with 50.00 tax gives -950.00, a credit of 950.00.
    work_.burdenAmount = work_.lineTax - invoice.ApprovedAmount;
}

// A debit by default; a negative amount, or none with a negative quantity, is a credit.
void APInvoicePosting::setSide(const Decimal& amount, const Decimal& quantity)
{
    // The ledger amount is kept free of a minus sign: -25.00 becomes a credit of 25.00, and 0.00
    // with a quantity of -3 a credit of 0.00.
    data::GLTRANS::Record& ledger = run_.session.rec<data::GLTRANS>();
    if (amount.isNegative()) {
        ledger.CreditDebit = "C";
        ledger.Amount = -amount;
    } else if (amount.isZero() && quantity.isNegative()) {
        ledger.CreditDebit = "C";
        ledger.Amount = Decimal(0);
    } else {
        ledger.CreditDebit = "D";
        ledger.Amount = amount;
    }
}

// The subsidiary method called here must leave an account in the ledger line, since postLine adds
// the line right afterwards.
void APInvoicePosting::postSubsidiary()
{
    const std::string kind = run_.session.rec<data::GLTRANS>().SubsidiaryID.str();
    if (kind == "J")
        chargeJobLine();
    else if (kind == "E")
        chargeEquipmentLine();
    else if (kind == "I")
        postInventoryLine();
    else
        chargeAccountLine();
}

// The line in the GLTRANS buffer merged into an earlier like line, when the company merges
// them, or added over the last line. A line counts in the balances and the running balance
// only once it is in the ledger.
void APInvoicePosting::addLedgerLine(std::string_view failure, std::string_view tag,
                                     const std::function<void()>& beforeAdd)
{
    data::Session& session = run_.session;
    data::GLTRANS::Record& ledger = session.rec<data::GLTRANS>();
    data::SYSTEMS::Record& setup = session.rec<data::SYSTEMS>();
    ledger.ClearedStatus = "N";
    // Set before the merge attempt and tested after it; a line that was merged away skips the
    // numbering and the add.
    work_.insertFlag = true;
    if (setup.SummarizeAPGL != 0)
        stop_ |= APSummarizeGLTrans(run_, work_);
    if (work_.insertFlag) {
        if (beforeAdd)
            beforeAdd();
        // The buffer still holds the numbers of the last line, so adding one gives the next: 500
        // becomes 501, the id that markLine and addTicketDetail have already recorded. A failed
        // write is logged and the number is not taken back.
        ledger.RecordID += 1;
        ledger.LineNo = ledger.LineNo + Decimal(1);
        if (const int code = PostAndCountGLTransLine(run_))
            logError(run_, std::string(failure) + std::to_string(code) + ", " + std::string(tag), tag);
        else if (ledger.APInvoiceID != 0)
            setup.DataIntegrityTests |= 1U;
    }
    // Emptied after the add as well, so that a following line that does not pass through
    // prepareLedgerLine does not carry this line's change order or layer.
    ledger.CODID = 0;
    ledger.ChangeOrder = "";
    ledger.PurchaseID = 0;
}

} // namespace corlane::cormisc
