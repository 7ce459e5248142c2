#pragma once
// APCheckPosting: the source routine of the AP check posting (posting type 6; 26 from a
// program). An AP check run has printed its checks and EFT payments and left their payment rows
// waiting (APINVPMT Posted 2); hand-entered payments wait with Posted 0. The starter sets
// ACCOUNTFIELD (the checking account), GLOBALDATE (the date of the check lines), OFFSETDATE (the
// date of the discount and control lines) and DECIMALVARIABLE (1: a preview). One run, under one
// journal number:
//
//   start           the run log; the run's own transaction when its starter holds none, so that
//                   Preview and Undo take the posting back
//   merge           the rows paying one invoice twice on one check folded into one; a run with
//                   no payment waiting after it ends there, with nothing to post
//   payments        every printed payment, then every hand check: the invoice, its lines and the
//                   payable relief; the check run's checks and the hand checks gathered
//   lines           a cash line per check and per hand check (the vendors' totals and history,
//                   the EFT entries, the next check and EFT numbers), the EFT file's first
//                   records in "Post2.TXT", the discount line, the payable and control lines
//   closing         SYSTEMS, distribution accounts, the exceptions window, the confirmation
//                   number and the check register (which stages the account reconciliation
//                   files), then RollbackCommit, which completes "EFT.TXT" and puts the files in
//                   place once the run is committed

#include "cormisc/posting/engine/SourceRoutineTable.h"
#include "cormisc/posting/sources/payables/APCheckReports.h"

namespace corlane::cormisc {

void APCheckPosting(PostingRun& run, RunControl& control);

// The same with the check reports that `reports` finds by name (a test hands its own).
void APCheckPostingWith(PostingRun& run, RunControl& control, const APCheckReportFinder& reports);

} // namespace corlane::cormisc
