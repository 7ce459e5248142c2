#pragma once
// GLposting: the source routine of posting type 4, the general journal. It posts the batches
// tagged in TAGQUE: a batch (GLBATCH) holds journal entries (GLTRANSGROUP), an entry holds its
// lines (GLTRANSB). Each entry becomes a posted entry (GLTGRPP) with the next journal number when
// it asks for one, each line a GLTRANS line, carried into the records it names: the balances,
// job cost and change orders, job billings and receipts, equipment cost and income, depreciation
// rows, reconciliation rows, vendor payments with their yearly history, customer refunds.
// Repeating batches stay for their next posting; the others lose their entries and lines. The
// run follows the course of every source routine (SourceCourse.h) and ends with the general
// ledger posting report (PrintGLPosting) and RollbackCommit.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"

namespace corlane::cormisc {

void GLposting(PostingRun& run, RunControl& control);

} // namespace corlane::cormisc
