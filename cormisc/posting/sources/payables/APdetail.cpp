// APdetail: the invoice's own steps before its lines (the purchase order, the posted stamp,
// the payments of an invoice paid in full, the amortisation schedules, the vendor), then the
// lines, the back charge and the payables.

#include "cormisc/posting/sources/payables/APdetail.h"
#include "cormisc/posting/sources/payables/APInvoicePosting.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLAMORT.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/editors/FieldEditors.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/payables/APPurchaseOrderReconciliation.h"
#include "cormisc/posting/sources/payables/PayInFull.h"

#include <string>

namespace corlane::cormisc {

namespace {

void logStampWriteError(PostingRun& run, int code)
{
    logError(run, "APInv Write Error" + std::to_string(code) + ", APdetail01", "APdetail01");
}

} // namespace

int APdetail(PostingRun& run, RunControl& control, PayablesWork& work)
{
    APInvoicePosting posting(run, control, work);
    return posting.post();
}

APInvoicePosting::APInvoicePosting(PostingRun& run, RunControl& control, PayablesWork& work)
    : run_(run), control_(control), work_(work)
{
}

int APInvoicePosting::post()
{
    startInvoice();
    postLines();
    if (run_.runState != RunState::Running)
        return stop_;
    postBackCharge();
    postPayables();
    return stop_;
}

// The posting type without the mark of a posting started by a program.
std::uint8_t APInvoicePosting::postType() const
{
    const std::uint8_t type = run_.globals().POSTTYPE;
    return type > PostType::ProgramStarted && type < PostType::Committed
               ? static_cast<std::uint8_t>(type - PostType::ProgramStarted)
               : type;
}

void APInvoicePosting::startInvoice()
{
    data::Session& session = run_.session;
    data::APINV::Record& invoice = session.rec<data::APINV>();
    work_.helperQue.clear();
    if (invoice.POID != 0)
        stop_ |= ReconcileAPPurchaseOrder(run_, work_);
    stampInvoice();
    const data::Globals& globals = run_.globals();
    work_.amountText = EDITCURRENCY(invoice.ApprovedAmount.toDouble(), "Amount", "", globals.GLO_CURRENCY);
    run_.module.POSTINGMESSAGE2 =
        "Post Record: " + std::to_string(work_.lineCount) + "   Amount: " + work_.amountText.str();
    run_.redisplay();
    work_.vatPaidTotal += invoice.VATaxAmount;
    work_.pstTotal += invoice.PSTAmount;
    takeBatchInvoiceId();
    readVendor();
    kind_ = invoice.Type == "R" ? 'R' : invoice.Type == "S" ? 'S' : 'T';
    invoice.Type = std::string(1, kind_);
}

// The invoice counts in the run, takes the run's journal and period and is written back
// (with the pending payments of an invoice the company pays in full).
void APInvoicePosting::stampInvoice()
{
    data::Session& session = run_.session;
    data::Table<data::APINV>& invoices = session.access<data::APINV>();
    data::APINV::Record& invoice = invoices.rec();
    work_.invoicesPosted = static_cast<std::uint16_t>(work_.invoicesPosted + 1);
    work_.approvedTotal += invoice.ApprovedAmount;
    invoice.PostedJournalNo = static_cast<std::int32_t>(session.rec<data::GLTRANS>().JournalNo.toInt());
    invoice.Posted = 2;
    const bool open = invoice.PayStatusFlag == "O" || invoice.PayStatusFlag == "U";
    const bool paysInFull = session.rec<data::SYSTEMS>().AutoPayInFull == 1 &&
                            postType() != PostType::APInvoiceVoid && invoice.Prepaid == 0 && open;
    if (paysInFull)
        stop_ |= PayInFull(run_, work_);
    invoice.FPPosted = run_.PostingPeriod;
    invoice.FPPostedLabel = run_.globals().SELECTEDFPLABEL;
    // An invoice that its purchase order, pay in full or its payment changes besides its stamp
    // is written at once; any other changes by its stamp alone, which may wait.
    if (work_.holdWrites && invoice.POID == 0 && !paysInFull && !endsWithPayment()) {
        work_.heldStamps.hold(session, [&](int code) { logStampWriteError(run_, code); });
        return;
    }
    if (const int code = invoices.tryUpdate())
        logStampWriteError(run_, code);
}

void APdetailWriteHeld(PostingRun& run, PayablesWork& work)
{
    work.heldStamps.writeAll(run.session, [&](int code) { logStampWriteError(run, code); });
    writeHeldLineMarks(run, work);
}

void APInvoicePosting::takeBatchInvoiceId()
{
    const data::APINV::Record& invoice = run_.session.rec<data::APINV>();
    if (postType() == PostType::APCheckVoid) {
        work_.batchInvoiceId = static_cast<std::int32_t>(invoice.InvoiceID);
        return;
    }
    const APInvoiceIdPair* pair = work_.batchInvoiceOf(static_cast<std::int32_t>(invoice.InvoiceID));
    if (pair == nullptr) {
        logError(run_,
                 "QuePTR Read Error" + std::to_string(QueueEntryNotFound) + ", APdetail44 - API:InvoiceID=" +
                     std::to_string(invoice.InvoiceID) + " (" + std::to_string(work_.batchInvoiceId) + ")",
                 "APdetail44");
        return;
    }
    work_.batchInvoiceId = pair->batchInvoiceId;
    moveAmortisation();
}

// The amortisation schedules entered with the batch invoice now belong to the posted one. They
// are walked by the key of their invoice, which holds the batch invoice's schedules alone: a walk
// of every schedule for each invoice grew with the table.
void APInvoicePosting::moveAmortisation()
{
    data::Session& session = run_.session;
    const data::APINV::Record& invoice = session.rec<data::APINV>();
    data::Table<data::GLAMORT>& schedules = session.access<data::GLAMORT>();
    data::GLAMORT::Record& schedule = schedules.rec();
    schedules.clear();
    schedule.APInvoiceID = work_.batchInvoiceId;
    if (schedules.setPrefix(data::GLAMORT::KeyAPInvoiceID, 1) != 0)
        return;
    while (schedules.tryNext() == 0) {
        if (schedule.Posted != 0 || schedule.APInvoiceID != work_.batchInvoiceId)
            continue;
        schedule.Posted = 1;
        schedule.APInvoiceID = static_cast<std::int32_t>(invoice.InvoiceID);
        schedule.FiscalPeriod = static_cast<std::int16_t>(run_.PostingPeriod);
        schedule.FiscalPeriodLabel = run_.globals().SELECTEDFPLABEL;
        if (const int code = schedules.tryUpdate())
            logError(run_,
                     "GLAmort Write Error" + std::to_string(code) + ", APdetail59 - API:InvoiceID=" +
                         std::to_string(invoice.InvoiceID) + " (" + std::to_string(work_.batchInvoiceId) + ")",
                     "APdetail59");
    }
}

void APInvoicePosting::readVendor()
{
    data::Session& session = run_.session;
    const data::APINV::Record& invoice = session.rec<data::APINV>();
    data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
    if (work_.holdVendors && work_.vendorInBuffer == invoice.VendorID) {
        vendorAsRead_ = true;
        return;
    }
    vendors.clear();
    vendors.rec().VendorID = static_cast<std::int32_t>(invoice.VendorID);
    const int code = vendors.tryFetch(data::APVENDOR::KeyVendorID);
    vendorAsRead_ = code == 0;
    work_.vendorInBuffer.reset();
    if (code == 0 && work_.holdVendors)
        work_.vendorInBuffer = invoice.VendorID;
    if (code != 0)
        logError(run_,
                 "APVendor Read Error" + std::to_string(code) + ", APdetail45 VendorID: " +
                     std::to_string(invoice.VendorID) + " - " + invoiceReference(),
                 "APdetail45");
}

std::string APInvoicePosting::invoiceReference() const
{
    return "APIB:InvoiceID=" + std::to_string(work_.batchInvoiceId) + " (" +
           std::to_string(run_.session.rec<data::APINV>().InvoiceID) + ")";
}

} // namespace corlane::cormisc
