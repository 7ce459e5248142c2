/*
 * Turns the cash-sale line in the CSDETB buffer into a CSDETAIL row and hands its id pair back
 * through the caller's vector. The sale's id is read from the CSHEADER buffer, so the posted sale
 * must be current there before the call.
 */
#include "cormisc/posting/sources/receivables/MakeCSDetail.h"

#include "cordata/RecordCopy.h"
#include "cordata/Session.h"
#include "cordata/tables/CSDETAIL.h"
#include "cordata/tables/CSDETB.h"
#include "cordata/tables/CSHEADER.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

namespace corlane::cormisc {

bool MakeCSDetail(PostingRun& run, std::vector<ARDetailIdPair>& detailIds)
{
    data::Session& session = run.session;
    const data::CSDETB::Record& batch = session.rec<data::CSDETB>();
    data::Table<data::CSDETAIL>& lines = session.access<data::CSDETAIL>();
    data::CSDETAIL::Record& posted = lines.rec();
    lines.clear();
    if (lines.tryPrimeAutoInc() != 0)
        logError(run, "Error AutoIncrementing CSDetail, MakeCSDetail01", "MakeCSDetail01");
    // Saved before the copy by name, which may write over it, and put back afterwards.
    const auto recordId = posted.RecordID;
    // The fields are paired by name once for every line of every run.
    static const data::RecordCopyPlan lineCopy(data::CSDETB::def(), data::CSDETAIL::def());
    lineCopy.copy(&batch, &posted);
    posted.RecordID = recordId;
    posted.HeaderID = session.rec<data::CSHEADER>().RecordID;
    if (lines.tryInsert() != 0) {
        logError(run, "Error Inserting CSDetail record, MakeCSDetail02", "MakeCSDetail02");
        return false;
    }
    // Reached only after a successful insert, so no pair names an unwritten line.
    detailIds.push_back({static_cast<std::int32_t>(posted.RecordID), static_cast<std::int32_t>(batch.DetailID)});
    return true;
}

} // namespace corlane::cormisc
