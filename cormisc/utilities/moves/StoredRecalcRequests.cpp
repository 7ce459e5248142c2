/*
 * Keeps recalculation requests as RECALCREQ rows and turns them into one rebuild.
 * saveTransactionLine writes a changed journal line and then its requests. Later
 * runRecalculationRequests merges the rows with the caller's pending requests, maps the result to
 * DistributionChanges, rebuilds, and only then empties the table. In that order a failed rebuild
 * leaves the rows for another run, and a failed emptying leads to a repeated rebuild.
 */
#include "cormisc/utilities/moves/StoredRecalcRequests.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/RECALCREQ.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/moves/DistributionRebuild.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc {

namespace {

// Jobs are matched by id alone: an entry with another name is still the same job, and the name
// queued first stays.
bool queuedJob(const RecalculationRequests& requests, const RecalcJobEntry& entry)
{
    return std::any_of(requests.RecalcJobQueue.begin(), requests.RecalcJobQueue.end(),
                       [&](const RecalcJobEntry& queued) { return queued.CQJOBID == entry.CQJOBID; });
}

// The kept requests; false when the store cannot be read.
bool readStoredRequests(data::Session& session, RecalculationRequests& into)
{
    data::Table<data::RECALCREQ>& rows = session.access<data::RECALCREQ>();
    if (rows.open() != 0 || rows.setStored() != 0)
        return false;
    // Any nonzero answer ends the loop, so the last code is kept to tell the end of the table from
    // a failed read.
    int read = rows.tryNext();
    for (; read == 0; read = rows.tryNext()) {
        RecalculationRequests row;
        row.RecalcGLNeeded = rows.rec().RecalcGLNeeded != 0;
        row.RecalcJobCostNeeded = rows.rec().RecalcJobCostNeeded != 0;
        row.RecalcEquipmentNeeded = rows.rec().RecalcEquipmentNeeded != 0;
        // storeRecalculationRequests writes a row with either the flags or one job; a flag row has
        // a blank job id, which must not enter the queue.
        if (!rows.rec().CQJOBID.empty())
            row.RecalcJobQueue.push_back({rows.rec().CQJOBID, rows.rec().CQJOBNAME});
        // Two saved changes to job 100 leave two rows, and merging makes them one queue entry.
        mergeRecalculationRequests(into, row);
    }
    return read == data::ErrorCode::RecordNotAvailable;
}

// Removes every kept request in one transaction.
bool clearStoredRequests(data::Session& session)
{
    UtilityTransaction transaction(session, "Recalculation Requests");
    if (!transaction.begin({&data::RECALCREQ::def()}))
        return false;
    data::Table<data::RECALCREQ>& rows = session.access<data::RECALCREQ>();
    if (rows.setStored() != 0)
        return false;
    while (rows.tryNext() == 0)
        if (rows.tryRemove() != 0) {
            transaction.reportFailure(" Deleting RecalcReq");
            return false;
        }
    return transaction.commit();
}

// Carries the flags over one to one and, of the queue, the ids without the names. Blank ids are
// dropped, because queueJob also queues the blank job of a line that had none.
DistributionChanges requestedRebuilds(const RecalculationRequests& requests)
{
    DistributionChanges changes;
    changes.generalLedger = requests.RecalcGLNeeded;
    changes.jobCost = requests.RecalcJobCostNeeded;
    changes.equipment = requests.RecalcEquipmentNeeded;
    for (const RecalcJobEntry& entry : requests.RecalcJobQueue)
        if (!entry.CQJOBID.empty())
            changes.jobs.push_back(std::string(entry.CQJOBID.clip()));
    return changes;
}

} // namespace

void mergeRecalculationRequests(RecalculationRequests& into, const RecalculationRequests& change)
{
    into.RecalcGLNeeded = into.RecalcGLNeeded || change.RecalcGLNeeded;
    into.RecalcJobCostNeeded = into.RecalcJobCostNeeded || change.RecalcJobCostNeeded;
    into.RecalcEquipmentNeeded = into.RecalcEquipmentNeeded || change.RecalcEquipmentNeeded;
    // queuedJob looks at the growing queue, so a job that occurs twice in change is also added
    // once.
    for (const RecalcJobEntry& entry : change.RecalcJobQueue)
        if (!queuedJob(into, entry))
            into.RecalcJobQueue.push_back(entry);
}

// The flags share one row and each queued job gets its own: the ledger and job cost flags with
// jobs 100 and 200 make three rows. With no flag set there is no flag row.
bool storeRecalculationRequests(data::Session& session, const RecalculationRequests& change)
{
    data::Table<data::RECALCREQ>& rows = session.access<data::RECALCREQ>();
    if (change.RecalcGLNeeded || change.RecalcJobCostNeeded || change.RecalcEquipmentNeeded) {
        rows.clear();
        if (rows.primeAutoInc() != 0)
            return false;
        rows.rec().RecalcGLNeeded = change.RecalcGLNeeded ? 1 : 0;
        rows.rec().RecalcJobCostNeeded = change.RecalcJobCostNeeded ? 1 : 0;
        rows.rec().RecalcEquipmentNeeded = change.RecalcEquipmentNeeded ? 1 : 0;
        if (rows.tryInsert() != 0)
            return false;
    }
    // A failure part way leaves the earlier inserts to the caller's transaction, which must not
    // commit them.
    for (const RecalcJobEntry& entry : change.RecalcJobQueue) {
        rows.clear();
        if (rows.primeAutoInc() != 0)
            return false;
        rows.rec().CQJOBID = entry.CQJOBID;
        rows.rec().CQJOBNAME = entry.CQJOBNAME;
        if (rows.tryInsert() != 0)
            return false;
    }
    return true;
}

bool saveTransactionLine(data::Session& session, const data::GLTRANS::Record& changed,
                         const RecalculationRequests& change)
{
    UtilityTransaction transaction(session, "Changing a GLTrans Record");
    if (!transaction.begin({&data::GLTRANS::def(), &data::RECALCREQ::def()}))
        return false;
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    // The stored row is fetched by its number before the buffer is overwritten, so the update acts
    // on that row, and a line removed meanwhile ends the save.
    lines.clear();
    lines.rec().RecordID = changed.RecordID;
    if (lines.fetch(data::GLTRANS::KeyRecordID) != 0)
        return false;
    lines.rec() = changed;
    if (lines.tryUpdate() != 0) {
        transaction.reportFailure(" Saving GLTrans");
        return false;
    }
    if (!storeRecalculationRequests(session, change)) {
        transaction.reportFailure(" Saving RecalcReq");
        return false;
    }
    return transaction.commit();
}

bool runRecalculationRequests(data::Session& session, RecalculationRequests& pending)
{
    // Merging is done on a copy, so pending keeps its job queue when reading or rebuilding fails.
    RecalculationRequests all = pending;
    // The data layer has told the user of a store that cannot be read.
    if (!readStoredRequests(session, all))
        return false;
    const DistributionChanges changes = requestedRebuilds(all);
    if (!changes.any())
        return true;
    if (!rebuildDistributionChanges(session, changes))
        return false;
    // The flags stand for what was asked this time; the queue is done with.
    pending.RecalcJobQueue.clear();
    return clearStoredRequests(session);
}

} // namespace corlane::cormisc
