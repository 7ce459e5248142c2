#pragma once
// RollbackCommit ends every posting run: the source routine calls it last, with the run's
// transaction still open, once it has set the run state, SourceName and SourceCode and, for a
// run that went through, drawn the confirmation number and printed the posting reports.
//
//   preview that went through   roll back, say so, delete the preview's report files: nothing else
//   went through                Finish or Undo as the user answers (no question under
//                               MULTIPLEPOSTINGS); with errors logged, finishing needs the user's
//                               right, or another user's consent through the override window
//   nothing to post, halted     say so (not under MULTIPLEPOSTINGS), roll back
//
// Finish copies the run log into POSTLOG, completes a check run's bank file and writes what the
// commit will owe (the run's staged files and its merge, PENDFILE) before it commits; when any of
// it fails the user is told and the run is rolled back instead. Then every run but a completed
// preview gets its closing log line; a check run keeps its check-run log (CHECKLOG) and,
// committed, its bank file is handed over; a run with a confirmation number gets its final page
// and its report PDFs merged. A stop after the commit leaves the rest to the next open of the
// company (FinishPendingPostingFiles.h). A preview never reaches the posting log: its report files are
// deleted.
//
// On a database server whose session of the company is lost (the server stopped, the
// connection broke), the run is not finished: before the commit (also while the run wrote, when
// no question is asked) the user is told that the posting was not saved; during the commit, that
// whether it was saved is not known and to look for its confirmation number in the posting log
// (ServerLossTexts.h). Nothing more is written to the company's store; the closing line is, where
// the run log's store still answers; ServerLost of the posting module says which.
//
// POSTTYPE reads 0 afterwards, 99 after a commit. The end state is "F" after a commit and "U"
// after a rollback of a run that was no preview, and after one that was not saved.

#include "cormisc/posting/engine/EndOfRunSteps.h"
#include "cormisc/posting/engine/PostingRun.h"

namespace corlane::cormisc {

void RollbackCommit(PostingRun& run, RunEndings& endings);

} // namespace corlane::cormisc
