/*
 * Turns the equipment use on the buffered timesheet line into one usage entry, in EQLOG or EQLOGB
 * as the company's setting says. Both paths clear the record and prime its number before they fill
 * the shared fields, then add their own batch, comments and Posted value and insert. A failure
 * before the insert is logged and the path goes on, so the insert is still tried.
 */
#include "cormisc/posting/payroll/EquipmentTime.h"

#include "cordata/Session.h"
#include "cordata/tables/EQBATCH.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/EQLOGB.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PRBATCH.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

std::string employeeOfTimesheet(PostingRun& run)
{
    return std::to_string(run.session.rec<data::PRTIMHD>().EmployeeID);
}

// The job's name for the comments of a "Job" charge, blank (and logged) when the job is not
// found; the type of charge otherwise.
std::string equipmentComments(PostingRun& run, const char* tag)
{
    const data::PRTIMDET::Record& line = run.session.rec<data::PRTIMDET>();
    if (line.EquipmentDetailType.clip() != "Job")
        return line.EquipmentDetailType.str();
    data::Table<data::JCHEADER>& jobs = run.session.access<data::JCHEADER>();
    // The lookup runs in the shared JCHEADER buffer, so whatever job it held before is replaced.
    jobs.rec().JobID = line.EquipmentJob;
    const int code = jobs.tryFetch(data::JCHEADER::KeyJobID);
    // A return code of 0 is not enough: the row in the buffer must also carry the line's job, or
    // its name could come from another job.
    if (code != 0 || jobs.rec().JobID != line.EquipmentJob) {
        logError(run,
                 "JCHeader Read Error" + std::to_string(code) + ", " + tag +
                     " - PRTD:EquipmentJob=" + line.EquipmentJob.str() + " Emp: " + employeeOfTimesheet(run),
                 tag);
        return "";
    }
    return jobs.rec().JobName.str();
}

// The date worked, or the period-end date of a line without one.
Date equipmentDate(PostingRun& run)
{
    const data::PRTIMDET::Record& line = run.session.rec<data::PRTIMDET>();
    return line.Date != 0 ? line.Date : run.session.rec<data::PRTIMHD>().PeriodEndDate;
}

// Serves both EQLOG and EQLOGB records, which share these field names. BatchID, COMMENTS and
// Posted differ between the two and are left to the caller, which must clear the record first,
// since a later clear would wipe these values.
template <class Entry>
void fillEquipmentEntry(PostingRun& run, Entry& entry)
{
    const data::PRTIMDET::Record& line = run.session.rec<data::PRTIMDET>();
    entry.EquipmentID = line.EquipmentUsed;
    entry.DATE = equipmentDate(run);
    entry.UNITS = line.EquipmentUnits;
    entry.GROSSAMOUNT = line.EquipmentCharge;
    // The equipment posting charges the adjusted amount; an entry from a timesheet is charged
    // at what the line says, as an entry made in a batch starts out.
    entry.ADJUSTEDAMOUNT = line.EquipmentCharge;
    entry.DETAILTYPE = line.EquipmentDetailType;
    entry.GLAccount = line.EquipmentAccount;
    entry.JobID = line.EquipmentJob;
    entry.CostCode = line.EquipmentCostCode;
    entry.EMPLOYEEID = static_cast<std::int32_t>(run.session.rec<data::PRTIMHD>().EmployeeID);
    entry.LOCATION = line.EquipmentLocation; // the location field keeps its first 5 characters
}

void logStraightIntoUsageLog(PostingRun& run)
{
    data::Table<data::EQLOG>& log = run.session.access<data::EQLOG>();
    log.clear();
    if (log.tryPrimeAutoInc() != 0)
        logError(run, "Error AutoIncrementing EQLog, PRdetail51", "PRdetail51");
    data::EQLOG::Record& entry = log.rec();
    fillEquipmentEntry(run, entry);
    entry.BatchID = 0;
    entry.COMMENTS = equipmentComments(run, "PRdetail05");
    entry.Posted = EquipmentTimeForThisRun;
    // The flag is raised only after an insert that worked, and only from 0: the first entry turns
    // 0 into 1, a second leaves it at 1, and a failed insert leaves it as it was.
    if (log.tryInsert() != 0)
        logError(run, "Emp#" + employeeOfTimesheet(run) + ": Error Inserting EQLog record, PRdetail06", "PRdetail06");
    else if (run.EquipmentJournal == 0)
        run.EquipmentJournal = 1; // the run has equipment time for EQPost
}

void logIntoEquipmentBatch(PostingRun& run)
{
    data::Table<data::EQLOGB>& batchLog = run.session.access<data::EQLOGB>();
    batchLog.clear();
    if (batchLog.tryPrimeAutoInc() != 0)
        logError(run, "Error AutoIncrementing EQLogB, PRdetail52", "PRdetail52");
    data::EQLOGB::Record& entry = batchLog.rec();
    const std::int16_t batch = run.session.rec<data::PRBATCH>().EquipmentLogBatch;
    entry.BatchID = batch;
    data::Table<data::EQBATCH>& batches = run.session.access<data::EQBATCH>();
    batches.rec().BatchID = batch;
    // Batch 0 counts as invalid without a read. An invalid number is logged but does not stop the
    // entry, which keeps that number as its BatchID.
    if (batch == 0 || batches.tryFetch(data::EQBATCH::KeyBatchID) != 0) {
        logError(run,
                 "PRB:EquipmentLogBatch =" + std::to_string(batch) + " is not a valid EQ batch number, PRdetail53",
                 "PRdetail53");
    }
    fillEquipmentEntry(run, entry);
    entry.COMMENTS = equipmentComments(run, "PRdetail07");
    // Unlike the direct path, the entry does not get EquipmentTimeForThisRun and
    // run.EquipmentJournal is not touched, so it does not ask for equipment posting in this run.
    entry.Posted = 0;
    if (batchLog.tryInsert() != 0)
        logError(run, "Emp#" + employeeOfTimesheet(run) + ": Error Inserting EQLogB record, PRdetail08", "PRdetail08");
}

} // namespace

void LogEquipmentTime(PostingRun& run)
{
    // Only the value 1 selects the usage log; any other value, 0 included, goes to the batch.
    if (run.session.rec<data::SYSTEMS>().EquipmentLogDirect == 1)
        logStraightIntoUsageLog(run);
    else
        logIntoEquipmentBatch(run);
}

} // namespace corlane::cormisc::payroll
