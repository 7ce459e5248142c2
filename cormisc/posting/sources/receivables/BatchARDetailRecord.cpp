/*
 * Copies the posted invoice line held in the ARDETAIL record into a new ARDETB row under the batch
 * invoice held in the ARINVB record. Both records must be current on entry, so the batch invoice
 * has to be made before its lines.
 */
#include "cormisc/posting/sources/receivables/BatchARInvRecord.h"

#include "cordata/RecordCopy.h"
#include "cordata/Session.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/ARINVB.h"
#include "cormisc/posting/engine/RunLog.h"

namespace corlane::cormisc {

void BatchARDetailRecord(PostingRun& run, std::vector<ARDetailIdPair>& detailIds)
{
    const data::ARDETAIL::Record& line = run.session.rec<data::ARDETAIL>();
    data::Table<data::ARDETB>& batchLines = run.session.access<data::ARDETB>();
    data::ARDETB::Record& batchLine = batchLines.rec();

    batchLines.clear();
    if (batchLines.tryPrimeAutoInc() != 0)
        logError(run, "Error AutoIncrementing ARDetB, BatchARDetailRecord1");
    const std::int32_t batchLineId = batchLine.DetailID;
    // The fields are paired by name once for every line of every void.
    static const data::RecordCopyPlan lineCopy(data::ARDETAIL::def(), data::ARDETB::def());
    lineCopy.copy(&line, &batchLine);
    batchLine.DetailID = batchLineId;
    batchLine.InvoiceID = static_cast<std::int32_t>(run.session.rec<data::ARINVB>().InvoiceID);
    // What the posting of the line filled starts afresh in the batch.
    batchLine.SequenceNo = 0;
    batchLine.CostAmount = Decimal(0);
    batchLine.Percent1 = Decimal(0);
    batchLine.Percent2 = Decimal(0);
    batchLine.Percent3 = Decimal(0);
    if (batchLines.tryInsert() != 0)
        logError(run, "Error Inserting ARDetB record, BatchARDetailRecord2");
    // Posted id first, batch id second; pairs are appended, so one vector can gather several
    // lines.
    detailIds.push_back({static_cast<std::int32_t>(line.DetailID), batchLineId});
}

} // namespace corlane::cormisc
