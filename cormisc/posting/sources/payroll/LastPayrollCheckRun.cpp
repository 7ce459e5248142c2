/*
 * Looks up one flagged row in the check log and turns its two check numbers into one of three
 * wordings in the run log; when the table cannot be opened or no such row is found, it returns
 * without logging anything.
 */
#include "cormisc/posting/sources/payroll/LastPayrollCheckRun.h"

#include "cordata/Session.h"
#include "cordata/tables/CHECKLOG.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

void warnOfLastPayrollCheckRun(PostingRun& run)
{
    data::Table<data::CHECKLOG>& log = run.session.access<data::CHECKLOG>();
    if (log.tryOpen() != 0)
        return;
    log.clear();
    log.rec().Type = "PR";
    log.rec().Warning = 1;
    // Only the first row reached is looked at, so at most one earlier run is reported.
    if (log.set(data::CHECKLOG::KeyTypeWarning) != 0 || log.tryNext() != 0)
        return;
    const data::CHECKLOG::Record row = log.rec();
    // Setting the key only chooses where the walk starts, so with no matching row it can land on
    // another type or flag value; both are checked again.
    if (clip(row.Type.str()) != "PR" || row.Warning != 1)
        return;
    const std::string date = row.Date == 0 ? std::string() : format(Decimal(row.Date), "@D01");
    const std::string first = std::to_string(row.FirstCheckNo);
    const std::string last = std::to_string(row.LastCheckNo);
    // This test must come before the equality test below, which 0 and 0 would also pass, giving
    // advice about a "Check 0".
    if (row.FirstCheckNo == 0 && row.LastCheckNo == 0) {
        logWarning(run, "WARNING!  -  The last Payroll Check run did not post properly!");
        logWarning(run, "ADVICE:   If those checks (or check) posted " + date + " were not");
        logWarning(run, "ADVICE:   destroyed then you should \"UNDO\" this posting and post");
        logWarning(run, "ADVICE:   those checks now (on white paper).");
        return;
    }
    logWarning(run, "WARNING!  -  The last Payroll Check run was rejected with \"UNDO\".");
    // Equal numbers, say 1204 and 1204, name one check; 1204 and 1207 fall through to "Checks 1204
    // - 1207".
    if (row.FirstCheckNo == row.LastCheckNo) {
        logWarning(run, "ADVICE:   Check " + first + " (posted " + date + ") was printed but not accounted");
        logWarning(run, "ADVICE:   for.  If this check was not destroyed you should \"UNDO\" this");
        logWarning(run, "ADVICE:   posting and post this check now (on white paper).");
        return;
    }
    logWarning(run, "ADVICE:   Checks " + first + " - " + last + " (posted " + date + ") were printed but");
    logWarning(run, "ADVICE:   not accounted for.  If these checks were not destroyed you should");
    logWarning(run, "ADVICE:   \"UNDO\" this posting and post these checks now (on white paper).");
}

} // namespace corlane::cormisc::payroll
