#pragma once
// Button 55 of the support toolbox: the notes of a backup generation the user picks are read
// (the backup only read, the company's notes never replaced), given their owners by the old
// owner fields, and merged into the current notes in one transaction: a job note whose id was
// lost ("none") takes it back, and a note its owner does not hold yet is added.

#include "cordata/tables/NOTES.h"
#include "cormisc/support/BackupTableReader.h"
#include "cormisc/support/RepairRun.h"

#include <cstdint>
#include <string>

namespace corlane::cormisc {

// Whether a current note is the backed-up one: the same date, heading, user, description and text.
bool sameNoteText(const data::NOTES::Record& current, const data::NOTES::Record& backedUp);

// The question, the generation picked, the merge; then "There was 1 note in the restored Notes
// file that was|merged into the current Notes file.", "There were N notes ..." or "None of the
// notes in the restored Notes file were merged|into the current Notes file." ("No Records
// Merged"). `merged` (when given) receives the number of notes added.
RepairOutcome mergeBackedUpNotes(data::Session& session, BackupGenerationPicker pick, RepairDisplay* display,
                                 std::int64_t* merged = nullptr);

} // namespace corlane::cormisc
