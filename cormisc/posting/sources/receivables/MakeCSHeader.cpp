/*
 * Starts the posted side of a cash sale by copying the CSHEADB buffer into a new CSHEADER row.
 * Nothing is fetched here, so the caller must have the batch sale current.
 */
#include "cormisc/posting/sources/receivables/MakeCSHeader.h"

#include "cordata/RecordCopy.h"
#include "cordata/Session.h"
#include "cordata/tables/CSHEADB.h"
#include "cordata/tables/CSHEADER.h"
#include "cormisc/posting/engine/RunLog.h"

namespace corlane::cormisc {

bool MakeCSHeader(PostingRun& run)
{
    data::Session& session = run.session;
    const data::CSHEADB::Record& batch = session.rec<data::CSHEADB>();
    data::Table<data::CSHEADER>& sales = session.access<data::CSHEADER>();
    data::CSHEADER::Record& posted = sales.rec();
    sales.clear();
    if (sales.tryPrimeAutoInc() != 0)
        logError(run, "Error AutoIncrementing CSHeader, MakeCSHeader01", "MakeCSHeader01");
    // The number just primed is held aside so that the copy cannot replace it.
    const auto recordId = posted.RecordID;
    // The fields are paired by name once for every sale of every run.
    static const data::RecordCopyPlan saleCopy(data::CSHEADB::def(), data::CSHEADER::def());
    saleCopy.copy(&batch, &posted);
    posted.RecordID = recordId;
    // Set after the copy, since values copied from like-named batch fields would otherwise survive
    // in the posted row.
    posted.Posted = 0;
    posted.PostedJournalNo = 0;
    posted.GLTID = 0;
    posted.FiscalPeriod = 0;
    posted.FiscalPeriodLabel = "";
    if (sales.tryInsert() != 0) {
        logError(run, "Error Inserting CSHeader record, MakeCSHeader02", "MakeCSHeader02");
        return false;
    }
    return true;
}

} // namespace corlane::cormisc
