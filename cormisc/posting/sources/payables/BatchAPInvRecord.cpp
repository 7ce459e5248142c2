#include "cormisc/posting/sources/payables/BatchAPInvRecord.h"

#include "cordata/RecordCopy.h"
#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/GLAMORT.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/OwnerRecords.h"
#include "cormisc/posting/sources/course/PostedSchedules.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// The figures of a posted invoice that belong to its posting, payment or void, none of which a
// batch invoice has yet.
void clearPostedFigures(data::APINVB::Record& batch)
{
    batch.Posted = 0;
    batch.FPPosted = 0;
    batch.FPPostedLabel = "";
    batch.PostedJournalNo = 0;
    batch.PayStatusFlag = "O";
    batch.Prepaid = 0;
    batch.PaidDate = 0;
    batch.CheckNo = "";
    batch.CheckingAccount = "";
    batch.DiscountTaken = Decimal(0);
    batch.PartialPayment = Decimal(0);
    batch.RetentionBillingsApplied = Decimal(0);
    batch.RetentionToBePosted = Decimal(0);
    batch.DISCOUNTTOBEPOSTED = Decimal(0);
    batch.PreTaxAmount = Decimal(0);
    batch.Payments = Decimal(0);
    batch.PENDINGPAYMENTS = Decimal(0);
    batch.ReadyFlag = 0;
    // Not carried into a batch invoice.
    batch.RetentionPayments = Decimal(0);
    batch.PendingCoPayeeName = "";
    batch.EFT = 0;
    batch.Voided = 0;
    batch.VoidReason = "";
    batch.FuelSurcharge = Decimal(0);
    batch.Attachments = 0;
    batch.FedTaxWithheld = Decimal(0);
}

// " - API:InvoiceID=12 (40)": the posted invoice and its batch copy, as the messages name them.
std::string batchOwnerText(std::int32_t postedId, std::int64_t batchId)
{
    return " - API:InvoiceID=" + std::to_string(postedId) + " (" + std::to_string(batchId) + ")";
}

// The posted schedules of the voided invoice are unposted and follow it into the batch.
void relinkSchedules(PostingRun& run, std::int32_t voidedInvoiceId, std::int32_t batchInvoiceId,
                     const std::string& owner)
{
    unpostInvoiceSchedules(
        run.session, ScheduleInvoice::Payables, voidedInvoiceId,
        [&](data::GLAMORT::Record& schedule) { schedule.APInvoiceID = batchInvoiceId; },
        [&](int code, const data::GLAMORT::Record&) {
            if (code != 0)
                logError(run, "GLAmort Write Error " + std::to_string(code) + ", BatchAPInvRecord5" + owner,
                         "BatchAPInvRecord5");
        });
}

} // namespace

void BatchAPInvRecord(PostingRun& run, std::int32_t voidedInvoiceId, std::int32_t batchNo)
{
    const data::APINV::Record& invoice = run.session.rec<data::APINV>();
    data::Table<data::APINVB>& batchInvoices = run.session.access<data::APINVB>();
    data::APINVB::Record& batch = batchInvoices.rec();

    batchInvoices.clear();
    if (batchInvoices.tryPrimeAutoInc() != 0)
        logError(run, "Error AutoIncrementing APInvB, BatchAPInvRecord1", "BatchAPInvRecord1");
    const std::uint32_t batchInvoiceId = batch.RecordID;
    // Every entered figure of the posted invoice under the same name; the posted invoice's own id
    // has no namesake in the batch row.
    data::copyByName(data::APINV::def(), &invoice, data::APINVB::def(), &batch);
    batch.RecordID = batchInvoiceId;
    batch.BatchNo = std::to_string(batchNo);
    clearPostedFigures(batch);
    if (batchInvoices.tryInsert() != 0)
        logError(run, "Error Inserting APInvB record, BatchAPInvRecord2", "BatchAPInvRecord2");

    const std::int32_t postedId = static_cast<std::int32_t>(invoice.InvoiceID);
    const std::int32_t batchId = static_cast<std::int32_t>(batch.RecordID);
    const std::string owner = batchOwnerText(postedId, batchId);
    if (const int code = moveAttachments(run.session, "APInv", postedId, "APInvB", batchId))
        logError(run, "Images Write Error" + std::to_string(code) + ", BatchAPInvRecord3" + owner,
                 "BatchAPInvRecord3");
    const NoteMove notes = moveNotes(run.session, "APInv", postedId, "APInvB", batchId);
    if (notes.code != 0)
        logError(run,
                 std::string(notes.readFailed ? "Notes Read Error" : "Notes Write Error") +
                     std::to_string(notes.code) + ", BatchAPInvRecord4" + owner,
                 "BatchAPInvRecord4");
    relinkSchedules(run, voidedInvoiceId, batchId, owner);
}

} // namespace corlane::cormisc
