#pragma once
// EQposting: the source routine of posting type 5, the equipment usage logs. It moves the rows
// of the batches tagged in TAGQUE (EQBATCH, EQLOGB), the last tagged batch first, into the posted
// usage log EQLOG, waiting for posting; a repeating batch keeps its rows for its next posting,
// the others lose them. It then draws the confirmation number and hands the rows to EQPost
// (EQPost.h), which posts every waiting row (also those an earlier run left waiting), closes the
// balance, shows the exceptions and prints the reports. The run follows the course of every
// source routine (SourceCourse.h) up to the journal number, posts all its lines under that one
// number, and ends through RollbackCommit.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"

namespace corlane::cormisc {

void EQposting(PostingRun& run, RunControl& control);

} // namespace corlane::cormisc
