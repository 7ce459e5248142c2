#pragma once
// The notes (NOTES) and attachments (IMAGES) of a row that a posting moves from its batch table
// to its posted table, or a void back into its batch: both follow the row by rewriting their
// owner's kind and id. The callers log a failure in their own words and go on.

#include <cstdint>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// How a move of notes ended: 0, or the error code of the first note that could not be read
// again or written; no note after it was moved.
struct NoteMove {
    int code = 0;
    bool readFailed = false; // the note could not be read again; else it could not be written
};

// Re-points the notes of kind `fromKind` whose id, read as a number, is `fromId` to `toKind` and
// `toId`. Their record ids are gathered before the first is rewritten, because the rewrite moves
// a note out of the stretch of the key being read.
NoteMove moveNotes(data::Session& session, std::string_view fromKind, std::int64_t fromId, std::string_view toKind,
                   std::int64_t toId);

// Re-points every attachment of type `fromType` and id `fromId` to `toType` and `toId`. Answers 0,
// or the error code of the first that could not be written; it and the ones after it stay.
int moveAttachments(data::Session& session, std::string_view fromType, std::int32_t fromId, std::string_view toType,
                    std::int32_t toId);

} // namespace corlane::cormisc
