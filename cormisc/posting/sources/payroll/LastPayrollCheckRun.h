#pragma once
// The warnings of a payroll posting about the last payroll check run: a "PR" row of CHECKLOG
// still flagged means that run was not posted (both check numbers 0) or was undone after its
// checks were printed. The warnings go to the run log and do not stop the run.

namespace corlane::cormisc {
class PostingRun;
}

namespace corlane::cormisc::payroll {

void warnOfLastPayrollCheckRun(PostingRun& run);

} // namespace corlane::cormisc::payroll
