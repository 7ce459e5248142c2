/*
 * Turns the posted line in the APDETAIL buffer into a new APDETB row of the batch invoice in the
 * APINVB buffer. BatchAPInvRecord has to run first, because the line takes its owner and the
 * invoice type from the row it leaves there. Fields are copied by name, then the ids and payment
 * figures are overwritten. Voiding a type R invoice also changes a second posted invoice, the one
 * named by the line's RecInvID.
 */
#include "cormisc/posting/sources/payables/BatchAPInvRecord.h"

#include "cordata/RecordCopy.h"
#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINVALIAS.h"
#include "cordata/tables/APINVB.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc {

namespace {

// The payments of a posted line and what its posting added stay with the posted line.
void clearLinePayments(data::APDETB::Record& batchLine)
{
    batchLine.AmtRec = Decimal(0);
    batchLine.PayAmount = Decimal(0);
    batchLine.Payments = Decimal(0);
    batchLine.PendingPayments = Decimal(0);
    batchLine.ApplyShipping = 0;
    batchLine.ApplyFuelSurcharge = 0;
    batchLine.FreightAmount = Decimal(0);
    batchLine.FuelSurchargeAmount = Decimal(0);
}

// The subcontract invoice whose retention the line released gets it back as retention to post,
// since the voided release no longer pays it.
void returnReleasedRetention(PostingRun& run, const data::APDETAIL::Record& line)
{
    // Goes through the second buffer over APINV, so the invoice in the APINV buffer stays current
    // for the caller.
    data::Table<data::APINVALIAS>& subcontracts = run.session.access<data::APINVALIAS>();
    subcontracts.clear();
    subcontracts.rec().InvoiceID = static_cast<std::uint32_t>(line.RecInvID);
    const std::string invoiceText = " - API1:InvoiceID=" + std::to_string(line.RecInvID);
    if (const int code = subcontracts.tryFetch(data::APINVALIAS::KeyInvoiceID)) {
        logError(run, "APInvAlias Read Error" + std::to_string(code) + ", BatchAPDetailRecord3" + invoiceText,
                 "BatchAPDetailRecord3");
        return;
    }
    // Adds to what already waits there: 200 waiting and a line of 500 give 700.
    subcontracts.rec().RetentionToBePosted += line.AmtRec;
    if (const int code = subcontracts.tryUpdate())
        logError(run, "APInvAlias Write Error" + std::to_string(code) + ", BatchAPDetailRecord4" + invoiceText,
                 "BatchAPDetailRecord4");
}

} // namespace

void BatchAPDetailRecord(PostingRun& run, std::uint8_t postType)
{
    const data::APDETAIL::Record& line = run.session.rec<data::APDETAIL>();
    const data::APINVB::Record& batchInvoice = run.session.rec<data::APINVB>();
    data::Table<data::APDETB>& batchLines = run.session.access<data::APDETB>();
    data::APDETB::Record& batchLine = batchLines.rec();

    batchLines.clear();
    if (batchLines.tryPrimeAutoInc() != 0)
        logError(run, "Error AutoIncrementing APDetB, BatchAPDetailRecord1", "BatchAPDetailRecord1");
    // Kept aside so the row gets its primed id back, whatever the copy puts in DetailID.
    const std::uint32_t batchLineId = batchLine.DetailID;
    data::copyByName(data::APDETAIL::def(), &line, data::APDETB::def(), &batchLine);
    batchLine.DetailID = batchLineId;
    batchLine.InvoiceID = batchInvoice.RecordID;
    clearLinePayments(batchLine);

    // Has to follow clearLinePayments: an AmtRec of 250 is copied, zeroed, then set to 250 again
    // here. For other posting or invoice types it stays zero.
    if (postType == PostType::APInvoiceVoid && batchInvoice.Type.str() == "R") {
        batchLine.AmtRec = line.AmtRec;
        returnReleasedRetention(run, line);
    }
    if (batchLines.tryInsert() != 0)
        logError(run, "Error Inserting APDetB record, BatchAPDetailRecord2", "BatchAPDetailRecord2");
}

} // namespace corlane::cormisc
