/*
 * Merges one job into another by handing the merge engine a single fold step that does all the
 * job's work in a fixed order. The fold adds the header totals, deletes the second job's own rows
 * and header, combines and then moves the cost lines, and last rewrites the job id in the
 * referring tables. Each step returns false after reporting its failure, which stops the steps
 * after it. The header steps share the session's one JCHEADER record buffer, so every fetch
 * replaces what the one before it left there. The list of references drives the rewriting, the set
 * of tables to open and the progress total, and these must stay in agreement.
 */
#include "cormisc/utilities/merge/MergeJobs.h"

#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APINVPMB.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APLIEN.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARINVREB.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/EQLOGB.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/INASHD.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/JCACT.h"
#include "cordata/tables/JCACTLNK.h"
#include "cordata/tables/JCBILLCODE.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCPHASE.h"
#include "cordata/tables/JCPIECE.h"
#include "cordata/tables/JCWAGE.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHDJ.h"
#include "cordata/tables/PRTIMX.h"
#include "cordata/tables/PRUNTABL.h"
#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/merge/MergeJobCostLines.h"
#include "cormisc/utilities/merge/MergeJobLedger.h"
#include "cormisc/utilities/merge/MergeKind.h"
#include "cormisc/utilities/merge/MergeMessages.h"
#include "cormisc/utilities/merge/MergeRun.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// The walks that advance the progress once each, and one more: the bar ends just short of 100.
constexpr std::int64_t JobMergeOnceSteps = 28;

// Looks the job up by its key and leaves the header it finds in the shared record buffer. A table
// that does not open gives the same answer as a missing job.
bool mergeJobOnFile(data::Session& session, const std::string& id)
{
    // A blank id must not get through: the later walks compare clipped texts, so a blank second
    // job would match every row that has no job.
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    if (clip(id).empty() || jobs.open() != 0)
        return false;
    jobs.clear();
    jobs.rec().JobID = clip(id);
    return jobs.tryFetch(data::JCHEADER::KeyJobID) == 0;
}

// Two jobs can be merged only when they are two and both on file: a job merged into itself
// would have every figure added to itself and then lose its header and cost lines.
bool jobPairAllowed(data::Session& session, const std::string& first, const std::string& second)
{
    // Compared after clip, the same form in which the ids are looked up here and used by the
    // merge.
    if (clip(first) == clip(second)) {
        tellMergeRefused(session, "A job cannot be merged into itself.|Please choose two different jobs.");
        return false;
    }
    // The first job is checked before the second, so when both are missing only the first is
    // named.
    for (const std::string& id : {first, second})
        if (!mergeJobOnFile(session, id)) {
            tellMergeRefused(session, "Job " + clip(id) + " is not on file.|Nothing was merged.");
            return false;
        }
    return true;
}

// The figures of a job that add: contract, billings, receipts, retention and taxes, the cost,
// pay and hours to date, the budget and the years before the company's first here.
void addJobTotals(data::JCHEADER::Record& survivor, const data::JCHEADER::Record& merged)
{
    // Goes through the fields by member pointer: a Billed of 1000 and one of 250 leave 1250 on the
    // survivor. A figure that is not in this list keeps the first job's value, and the second
    // job's is lost when its header is deleted.
    for (Decimal data::JCHEADER::Record::*figure :
         {&data::JCHEADER::Record::OriginalContract, &data::JCHEADER::Record::CurrentContract,
          &data::JCHEADER::Record::Billed, &data::JCHEADER::Record::Received, &data::JCHEADER::Record::Retained,
          &data::JCHEADER::Record::RetentionReconciled, &data::JCHEADER::Record::TaxBilled,
          &data::JCHEADER::Record::TaxReceived, &data::JCHEADER::Record::TotalCostToDate,
          &data::JCHEADER::Record::LaborCostToDate, &data::JCHEADER::Record::MaterialCostToDate,
          &data::JCHEADER::Record::SubcontractCostToDate, &data::JCHEADER::Record::EquipmentCostToDate,
          &data::JCHEADER::Record::GeneralCostToDate, &data::JCHEADER::Record::BurdenCostToDate,
          &data::JCHEADER::Record::TotalManHours, &data::JCHEADER::Record::LaborHours1,
          &data::JCHEADER::Record::LaborHours2, &data::JCHEADER::Record::LaborHours3,
          &data::JCHEADER::Record::LaborAmount1, &data::JCHEADER::Record::LaborAmount2,
          &data::JCHEADER::Record::LaborAmount3, &data::JCHEADER::Record::TotalBudget,
          &data::JCHEADER::Record::LaborPayToDate, &data::JCHEADER::Record::OvertimePayToDate,
          &data::JCHEADER::Record::PremiumPayToDate, &data::JCHEADER::Record::RegularHours,
          &data::JCHEADER::Record::OvertimeHours, &data::JCHEADER::Record::PremiumHours,
          &data::JCHEADER::Record::PriorYearsCost, &data::JCHEADER::Record::PriorYearsProfit,
          &data::JCHEADER::Record::PriorYearsBillings})
        survivor.*figure = survivor.*figure + merged.*figure;
    // Dates do not add; the later of the two is kept.
    survivor.LastBillingDate = std::max(survivor.LastBillingDate, merged.LastBillingDate);
    survivor.DateLastWorked = std::max(survivor.DateLastWorked, merged.DateLastWorked);
}

// The first job takes the second's totals; the second job's header is deleted.
bool foldSecondJobHeader(data::Session& session, const std::string& first, const std::string& second,
                         UtilityTransaction& transaction)
{
    // The second job is read first and the first job last, so that the buffer holds the first
    // job's row when the update is written.
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = clip(second);
    if (jobs.tryFetch(data::JCHEADER::KeyJobID) != 0) {
        transaction.reportFailure(" Reading JCHeader");
        return false;
    }
    // A copy, not a reference: the fetch of the first job below overwrites the buffer that holds
    // these figures.
    const data::JCHEADER::Record merged = jobs.rec();
    jobs.clear();
    jobs.rec().JobID = clip(first);
    if (jobs.tryFetch(data::JCHEADER::KeyJobID) != 0) {
        transaction.reportFailure(" Reading JCHeader");
        return false;
    }
    // Changes only the buffer; the row on file changes with the update that follows.
    addJobTotals(jobs.rec(), merged);
    if (jobs.tryUpdate() != 0) {
        transaction.reportFailure(" Saving JCHeader");
        return false;
    }
    return true;
}

// Runs after the totals have been taken over, since they can no longer be read once this row is
// gone. The header is fetched again because the buffer was last used for the first job. A failed
// fetch and a failed delete are reported under the same tag.
bool deleteSecondJobHeader(data::Session& session, const std::string& second, UtilityTransaction& transaction)
{
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = clip(second);
    if (jobs.tryFetch(data::JCHEADER::KeyJobID) != 0 || jobs.tryRemove() != 0) {
        transaction.reportFailure(" Saving JCHeaderAlias");
        return false;
    }
    return true;
}

// Deletes every row of `T` whose job (the first field of `key`) is the second job.
template <class T>
bool deleteRowsOfJob(data::Session& session, int key, const std::string& second, const char* tag,
                     UtilityTransaction& transaction)
{
    data::Table<T>& table = session.access<T>();
    // Each round starts the walk afresh and deletes the first row it finds, so no position has to
    // survive a delete. A job with three rows takes four rounds, the last one finding nothing; a
    // job with none ends in the first round.
    for (;;) {
        table.clear();
        table.rec().JobID = clip(second);
        // Only the first field of the key is held fixed, so rows match whatever their other key
        // fields contain.
        int result = table.setPrefix(key, 1);
        if (result == 0)
            result = table.tryNext();
        // Running out of rows is the normal end, whether the prefix or the read reports it.
        if (result == data::ErrorCode::RecordNotAvailable)
            return true;
        // A failed delete has to end the loop: the row would still be there and the next round
        // would find it again.
        if (result != 0 || table.tryRemove() != 0) {
            transaction.reportFailure(tag);
            return false;
        }
    }
}

// The second job's activities, activity links, billing codes, phases, piece rows and wage rates
// belong to that job alone: they go with it.
bool deleteSecondJobsOwnRows(data::Session& session, const std::string& second, UtilityTransaction& transaction)
{
    // The chain stops at the first table that fails, and the tag passed with each call tells which
    // one it was.
    return deleteRowsOfJob<data::JCACT>(session, data::JCACT::KeyJobID, second, " Deleting JCAct", transaction)
           && deleteRowsOfJob<data::JCACTLNK>(session, data::JCACTLNK::KeyJobCostCode, second, " Deleting JCActLnk",
                                              transaction)
           && deleteRowsOfJob<data::JCBILLCODE>(session, data::JCBILLCODE::KeyJobCode, second,
                                                " Deleting JCBillCode", transaction)
           && deleteRowsOfJob<data::JCPHASE>(session, data::JCPHASE::KeyJobID, second, " Deleting JCPhase",
                                             transaction)
           && deleteRowsOfJob<data::JCPIECE>(session, data::JCPIECE::KeyJobID, second, " Deleting JCPiece",
                                             transaction)
           && deleteRowsOfJob<data::JCWAGE>(session, data::JCWAGE::KeyJobCert, second, " Deleting JCWage",
                                            transaction);
}

// Compares the addresses of the table definitions, not their names; the reference list is built
// from the same def() objects.
bool isMergeJobLedger(const MergeReference& reference)
{
    return reference.table == &data::GLTRANS::def() || reference.table == &data::GLTRANSB::def();
}

// Walks the references one at a time in list order, so that the two journal tables can take their
// own path without changing that order.
bool rewriteJobReferences(data::Session& session, const MergeId& first, const MergeId& second,
                          UtilityTransaction& transaction, UtilityProgress& progress)
{
    for (const MergeReference& reference : jobMergeReferences()) {
        // The general rewrite changes only the fields a reference lists. On the journal tables
        // that would leave the second job's id in the subsidiary code, so these go through the
        // ledger walk, which changes both.
        const bool rewritten = isMergeJobLedger(reference)
                                   ? rewriteMergeJobLedger(session, reference, first, second, transaction, progress)
                                   : rewriteMergeReferences(session, {reference}, first, second, transaction, progress);
        if (!rewritten)
            return false;
    }
    return true;
}

// The eight tables named here are the ones the fold works on outside the reference list: the
// header, the cost lines and the second job's own rows. The referring tables are added behind
// them, each table once even if it has several references. With the present list that makes 8 + 31
// = 39 tables.
std::vector<const data::TableDef*> jobMergeTables()
{
    std::vector<const data::TableDef*> tables = {&data::JCHEADER::def(),  &data::JCCOST::def(),  &data::JCACT::def(),
                                                 &data::JCACTLNK::def(),  &data::JCBILLCODE::def(),
                                                 &data::JCPHASE::def(),   &data::JCPIECE::def(), &data::JCWAGE::def()};
    for (const MergeReference& reference : jobMergeReferences())
        if (std::find(tables.begin(), tables.end(), reference.table) == tables.end())
            tables.push_back(reference.table);
    return tables;
}

} // namespace

// Built on the first call and kept for the life of the program, so callers may hold on to the
// reference. The flag after a tag marks the tables that step per row. Notes and images belong to
// other kinds of record as well, so their entries also name the owner field and the value it must
// hold; their false says that the id is compared as text and not by its value as a number.
const std::vector<MergeReference>& jobMergeReferences()
{
    static const std::vector<MergeReference> references = {
        mergeReference(data::JCCOD::def(), {"JOBID"}, " Saving JCCOD"),
        mergeReference(data::JCCOH::def(), {"JOBID"}, " Saving JCCOH"),
        mergeReference(data::APDETB::def(), {"JobID"}, " Saving APDetB"),
        mergeReference(data::APDETAIL::def(), {"JobID"}, " Saving APDetail", true),
        mergeReference(data::APINV::def(), {"JobID"}, " Saving APInv", true),
        mergeReference(data::APINVB::def(), {"JobID"}, " Saving APInvB"),
        mergeReference(data::APINVPMB::def(), {"JobID"}, " Saving APInvPmB"),
        mergeReference(data::APINVPMT::def(), {"JobID"}, " Saving APInvPmt"),
        mergeReference(data::APLIEN::def(), {"JobID"}, " Saving APLien"),
        mergeReference(data::ARINV::def(), {"JobID"}, " Saving ARInv"),
        mergeReference(data::ARINVB::def(), {"JobID"}, " Saving ARInvB"),
        mergeReference(data::ARINVC::def(), {"JobID"}, " Saving ARInvC"),
        mergeReference(data::ARINVREB::def(), {"JobID"}, " Saving ARInvReB"),
        mergeReference(data::ARINVREC::def(), {"JobID"}, " Saving ARInvRec"),
        mergeReference(data::ARRCPT::def(), {"JobID"}, " Saving ARRcpt"),
        mergeReference(data::ARRCPTB::def(), {"JobID"}, " Saving ARRcptB"),
        mergeReference(data::EQLOG::def(), {"JobID"}, " Saving EQLog"),
        mergeReference(data::EQLOGB::def(), {"JobID"}, " Saving EQLogB"),
        mergeReference(data::GLTRANS::def(), {"JobID"}, " Saving GLTrans", true),
        mergeReference(data::GLTRANSB::def(), {"JobID"}, " Saving GLTransB"),
        mergeReference(data::INASHD::def(), {"JobID"}, " Saving INAsHd"),
        mergeReference(data::INTICKET::def(), {"JobID"}, " Saving INTicket"),
        mergeReference(data::INTKDET::def(), {"JobID"}, " Saving INTkDet"),
        ownedMergeReference(data::NOTES::def(), "EntityID", "Filename", "JCHeader", false, " Saving Notes"),
        mergeReference(data::PODETAIL::def(), {"JobID"}, " Saving PODetail"),
        mergeReference(data::PRDETAIL::def(), {"JobID"}, " Saving PRDetail", true),
        mergeReference(data::PRTIMDET::def(), {"JobID"}, " Saving PRTimDet"),
        mergeReference(data::PRTIMHDJ::def(), {"JobID"}, " Saving PRTimHdJ"),
        mergeReference(data::PRTIMX::def(), {"JobID"}, " Saving PRTimX"),
        mergeReference(data::PRUNTABL::def(), {"JobID"}, " Saving PRUnTabl"),
        ownedMergeReference(data::IMAGES::def(), "StringID", "Type", "Job", false, " Saving Images"),
    };
    return references;
}

bool MergeJobs(data::Session& session, const std::string& first, const std::string& second,
               UtilityProgress& progress)
{
    // Refused before any table of the merge is opened or any total is counted.
    if (!jobPairAllowed(session, first, second))
        return false;
    // Text ids, clipped once here, so that all the steps below work with the same form.
    const MergeId firstId = MergeId::ofText(clip(first));
    const MergeId secondId = MergeId::ofText(clip(second));
    // Left empty on purpose: the references are rewritten inside the fold, and the engine is given
    // none to walk itself. It is static because the steps keep a pointer to it.
    static const std::vector<MergeReference> walkedInFold;
    MergeSteps steps;
    steps.references = &walkedInFold;
    steps.recordTables = jobMergeTables();
    // The tables are opened before their rows are counted for the progress total.
    if (!openUtilityTables(session, steps.recordTables))
        return false;
    // The cost lines count twice because the combining pass and the moving pass each read them
    // all. With 1000 rows in the per-row tables and 200 cost lines the total is 1000 + 400 + 28 =
    // 1428.
    steps.onceSteps = mergeProgressRows(session, jobMergeReferences()) + 2 * mergeJobCostLineRows(session)
                      + JobMergeOnceSteps;
    // The order matters. The second header gives up its totals before it is deleted, and the
    // shared cost lines are combined before the rest are moved, since a line moved earlier would
    // meet the first job's line with the same cost code, type and group. The lambda holds the ids
    // and the progress by reference, so it must not outlive this call.
    steps.fold = [&](UtilityTransaction& transaction) {
        return foldSecondJobHeader(session, firstId.text, secondId.text, transaction)
               && deleteSecondJobsOwnRows(session, secondId.text, transaction)
               && deleteSecondJobHeader(session, secondId.text, transaction)
               && combineMergeJobCostLines(session, firstId.text, secondId.text, transaction, progress)
               && moveMergeJobCostLines(session, firstId.text, secondId.text, transaction, progress)
               && rewriteJobReferences(session, firstId, secondId, transaction, progress);
    };
    return runMerge(session, steps, firstId, secondId, progress);
}

} // namespace corlane::cormisc
