#pragma once
// The posted entries and lines of the general journal: MakeGLTGrpP turns the batch entry in the
// GLTRANSGROUP buffer into a new posted entry (GLTGRPP) and moves the entry's notes and
// attachments to it; MakeGLTransRecord builds the GLTRANS buffer from the batch line in the
// GLTRANSB buffer and the posted entry in the GLTGRPP buffer and moves the line's notes to it.
// Failures are logged and the posting goes on.

#include "cormisc/posting/engine/PostingRun.h"

#include <cstdint>

namespace corlane::cormisc {

// Which kinds of notes and attachments of the batch tables the company holds at all: a move
// that can find nothing is not looked for, entry by entry and line by line. A kind that cannot
// be looked for counts as held.
struct BatchOwnerRecords {
    bool entryNotes = true;
    bool entryAttachments = true;
    bool lineNotes = true;
};
BatchOwnerRecords findBatchOwnerRecords(data::Session& session);

// Afterwards the GLTGRPP buffer holds the new entry; its GroupID is the one its lines take.
void MakeGLTGrpP(PostingRun& run, const BatchOwnerRecords& held = {});

// The line takes `nextGLRecordId` as its record id; the caller adds the row.
void MakeGLTransRecord(PostingRun& run, std::int32_t nextGLRecordId, const BatchOwnerRecords& held = {});

} // namespace corlane::cormisc
