/*
 * Puts a copy of the current ARRCPT receipt into a receipt batch, then a copy of the current
 * ARINVREC application that ties this receipt copy to the batch invoice held in ARINVB. The
 * receipt goes first because its new number becomes the owner of the attachments and the key in
 * the application. The session's records are the input, so the caller must have read all three
 * before the call.
 */
#include "cormisc/posting/sources/receivables/BatchARInvRecord.h"

#include "cordata/RecordCopy.h"
#include "cordata/Session.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARINVREB.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRCPTB.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/OwnerRecords.h"

#include <string>

namespace corlane::cormisc {

void BatchARInvRecRecord(PostingRun& run, std::int32_t batchNo)
{
    data::Session& session = run.session;
    const data::ARRCPT::Record& receipt = session.rec<data::ARRCPT>();
    data::Table<data::ARRCPTB>& batchReceipts = session.access<data::ARRCPTB>();
    data::ARRCPTB::Record& batchReceipt = batchReceipts.rec();

    batchReceipts.clear();
    if (batchReceipts.tryPrimeAutoInc() != 0)
        logError(run, "Error AutoIncrementing ARRcptB, BatchARInvRecRecord1");
    // The copy by name overwrites the primed number with the posted one, so it is saved here and
    // restored afterwards; the attachments, the application and the messages below use it too.
    const std::int32_t batchReceiptNo = batchReceipt.ReceiptNumber;
    // The whole receipt, not only the part of it that paid this invoice.
    static const data::RecordCopyPlan receiptCopy(data::ARRCPT::def(), data::ARRCPTB::def());
    receiptCopy.copy(&receipt, &batchReceipt);
    batchReceipt.ReceiptNumber = batchReceiptNo;
    // The cast keeps 16 bits, so batchNo must not exceed 32767.
    batchReceipt.BatchID = static_cast<std::int16_t>(batchNo);
    // What the receipt's posting, refund and card fee settled starts afresh in the batch.
    batchReceipt.UnappliedAmount = Decimal(0);
    batchReceipt.RefundAmount = Decimal(0);
    batchReceipt.RefundBatchID = 0;
    batchReceipt.CardFeeFlag = 0;
    batchReceipt.CreditCardFee = Decimal(0);
    batchReceipt.InvoiceEntryFlag = 0;
    if (batchReceipts.tryInsert() != 0)
        logError(run, "Error Inserting ARRcptB record, BatchARInvRecRecord2");

    // Both numbers are needed from here on: the posted one names the present owner of the
    // attachments, the batch one their new owner.
    const std::int32_t postedReceiptNo = receipt.ReceiptNumber;
    if (const int code = moveAttachments(session, "ARRcpt", postedReceiptNo, "ARRcptB", batchReceiptNo))
        logError(run, "Images Write Error" + std::to_string(code) + ", BatchARInvRecRecord4 - ARR:ReceiptNumber=" +
                          std::to_string(postedReceiptNo) + " (" + std::to_string(batchReceiptNo) + ")");

    data::Table<data::ARINVREB>& batchLinks = session.access<data::ARINVREB>();
    data::ARINVREB::Record& batchLink = batchLinks.rec();
    batchLinks.clear();
    if (batchLinks.tryPrimeAutoInc() != 0)
        logError(run, "Error AutoIncrementing ARInvReB, BatchARInvRecRecord3 on Receipt " +
                          std::to_string(batchReceiptNo));
    const std::int32_t linkId = batchLink.RecordID;
    // The fields of both copies are paired by name once for every void.
    static const data::RecordCopyPlan linkCopy(data::ARINVREC::def(), data::ARINVREB::def());
    linkCopy.copy(&session.rec<data::ARINVREC>(), &batchLink);
    batchLink.RecordID = linkId;
    batchLink.ReceiptNumber = batchReceiptNo;
    // The copied application still names the posted receipt and invoice; both keys are replaced.
    // Posted receipt 50 on invoice 40, copied as 8 and 12, gives a link from 8 to 12.
    batchLink.InvoiceID = static_cast<std::int32_t>(session.rec<data::ARINVB>().InvoiceID);
    if (batchLinks.tryInsert() != 0)
        logError(run, "Error Inserting ARInvReB record, BatchARInvRecRecord4 on Receipt " +
                          std::to_string(batchReceiptNo));
}

} // namespace corlane::cormisc
