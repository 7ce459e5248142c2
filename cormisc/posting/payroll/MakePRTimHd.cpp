// The timesheet header of a paycheck row being reversed, re-created so that its pay can be
// corrected and posted again (kinds 3, 4, 6 and 7). It is stored under batch "0" and listed in
// AssignBatchQue with the batch it is to go to: the row's own batch (kinds 3 and 6) or the
// request's target batch; the batch clean-up moves it there once it has removed the posted
// timesheets (its lines are written with that batch already). A header that could not be added gets no entry and no lines: lines under an id
// that names no header could never be seen or posted. The request goes back into the buffer as
// it was handed in.

#include "cormisc/posting/payroll/PayrollVoids.h"

#include "cordata/Session.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/engine/RunLog.h"

#include <cstdlib>
#include <string>

namespace corlane::cormisc::payroll {

namespace {

bool addRecreatedHeader(PostingRun& run, const data::PRTRANS::Record& paycheck)
{
    data::Table<data::PRTIMHD>& headers = run.session.access<data::PRTIMHD>();
    headers.clear();
    if (headers.tryPrimeAutoInc() != 0) {
        logError(run, "Error AutoIncrementing PRTimHd, MakePRTimHd01", "MakePRTimHd01");
        return false;
    }
    data::PRTIMHD::Record& header = headers.rec();
    header.EmployeeID = paycheck.EmployeeID;
    header.BatchID = "0";
    header.CheckType = "T";
    header.PeriodEndDate = paycheck.PERIODENDDATE;
    header.PayFlag = paycheck.PayFlag;
    if (headers.tryInsert() != 0) {
        logError(run, "Error Inserting PRTimHd record, MakePRTimHd02", "MakePRTimHd02");
        return false;
    }
    return true;
}

} // namespace

std::uint8_t MakePRTimHd(PayrollRun& payroll, PayrollVoidWork& voids)
{
    PostingRun& run = payroll.run;
    data::Table<data::PRTIMHD>& headers = run.session.access<data::PRTIMHD>();
    const data::PRTRANS::Record& paycheck = run.session.rec<data::PRTRANS>();
    const data::PRTIMHD::Record request = headers.rec();
    voids.RequestTimesheetID = static_cast<std::int32_t>(request.TimesheetID);
    voids.NewTimesheetID = 0;
    voids.NewTimesheetBatch = 0;
    if (addRecreatedHeader(run, paycheck)) {
        voids.NewTimesheetID = static_cast<std::int32_t>(headers.rec().TimesheetID);
        AssignBatchEntry& entry = voids.AssignBatchQue.buffer;
        entry.TimesheetID = voids.NewTimesheetID;
        entry.Batch = VoidKinds::recreatesIntoOwnBatch(payroll.VoidKind)
                          ? static_cast<std::uint16_t>(std::strtoul(paycheck.BatchID.str().c_str(), nullptr, 10))
                          : voids.TargetBatch;
        voids.NewTimesheetBatch = entry.Batch;
        voids.AssignBatchQue.add();
    }
    // The request back in the buffer as it was handed in, for the rest of the void.
    headers.rec() = request;
    return 0;
}

} // namespace corlane::cormisc::payroll
