#pragma once
// PRposting: the source routine of posting type 1, the payroll timesheets of the batches tagged
// in TAGQUE. Employee by employee, the timesheets become paychecks (PRTRANS) with their detail,
// deduction and time-off rows, the week-to-date and period figures and the general-ledger and
// job-cost lines of one "P/R" journal, all inside one transaction that RollbackCommit finishes
// or undoes as a whole. The run follows the course of every source routine (SourceCourse.h);
// PayrollPostingCourse.h holds its steps.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"

namespace corlane::cormisc {

void PRposting(PostingRun& run, RunControl& control);

} // namespace corlane::cormisc
