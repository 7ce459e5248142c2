#pragma once
// APposting: the source routine of the AP invoice posting (posting type 9; 29 from a program).
// It posts the tagged AP invoice batches into the fiscal period chosen in the posting dialog
// under one journal number:
//
//   before anything  the chosen fiscal period read (a missing one ends the run untouched)
//   own passes       the company's payables accounts and burden setup; the highest posted
//                    invoice, line and payment ids; every invoice of the tagged batches (last
//                    tag first) moved into the posted tables (MakeAPInvFiles); none: run state 5;
//                    the job-cost figures of the last posting cleared, one cost line per step
//   journal number   taken and stored in SYSTEMS at once (given back when no line is written)
//   per invoice      (one step each) APdetail
//   closing          APpost: the control lines, the balance, SYSTEMS, the exceptions window,
//                    the confirmation number and the AP posting reports

#include "cormisc/posting/engine/SourceRoutineTable.h"

namespace corlane::cormisc {

void APposting(PostingRun& run, RunControl& control);

} // namespace corlane::cormisc
