#pragma once
// JobClosePosting: the source routine of posting types 8 (job close) and 15 (job re-open). The
// user tags jobs (TAGQUE holds their JCH:RecordID); each is marked closed (or open again) and
// one "J/C" journal takes it out of the work-in-progress accounts: the job's billings move from
// its income control account to the company's closed-job income account, and its cost to date,
// cost row by cost row, from each row's control account to the company's closed-job account of
// the row's cost type. A re-open writes the same lines on the other sides. The job's cost rows
// and totals stay as they are.
//
// The run follows the course of every source routine (SourceCourse.h), posts in the fiscal
// period chosen in Posting Control and ends with the job close posting report
// (PrintJobClosePosting) and RollbackCommit. A job that is already closed is not closed again,
// nor is an open job re-opened, and a tagged id without a job is skipped: each with an error in
// the run log, and nothing posted for it.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"

namespace corlane::cormisc {

void JobClosePosting(PostingRun& run, RunControl& control);

} // namespace corlane::cormisc
