/*
 * Moves notes and attachments to a new owner by rewriting the owner kind and id on their rows.
 * Notes are collected first and then rewritten one at a time, while attachments are taken from the
 * front of the old owner's key range until none is found. Both stop at the first failed write, and
 * rows rewritten before it are not put back here.
 */
#include "cormisc/posting/sources/course/OwnerRecords.h"

#include "cordata/Session.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "runtime/Decimal.h"

#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// The owner id of a note read as a number; an id that is no number names no numeric owner.
bool noteOwnerIs(const FixedText& entityId, std::int64_t id)
{
    const std::optional<Decimal> number = Decimal::parse(entityId.clip());
    return number && *number == Decimal(id);
}

std::vector<std::int32_t> gatherNoteIds(data::Table<data::NOTES>& notes, std::string_view kind, std::int64_t id)
{
    std::vector<std::int32_t> ids;
    data::NOTES::Record& note = notes.rec();
    notes.clear();
    note.Filename = kind;
    note.EntityID = std::to_string(id);
    if (notes.set(data::NOTES::KeyEntityID) != 0)
        return ids;
    // The set call only positions the read, so the loop itself has to check kind and id; the first
    // note of another owner ends it.
    while (notes.tryNext() == 0 && note.Filename == kind && noteOwnerIs(note.EntityID, id))
        ids.push_back(note.RecordID);
    return ids;
}

} // namespace

NoteMove moveNotes(data::Session& session, std::string_view fromKind, std::int64_t fromId, std::string_view toKind,
                   std::int64_t toId)
{
    data::Table<data::NOTES>& notes = session.access<data::NOTES>();
    if (const int code = notes.tryOpen())
        return {code, true};
    for (const std::int32_t recordId : gatherNoteIds(notes, fromKind, fromId)) {
        // The gathering left another row in the buffer, so each note is fetched again by its
        // record id before it is changed.
        notes.rec().RecordID = recordId;
        if (const int code = notes.tryFetch(data::NOTES::KeyRecordID))
            return {code, true};
        notes.rec().EntityID = std::to_string(toId);
        notes.rec().Filename = toKind;
        if (const int code = notes.tryUpdate())
            return {code, false};
    }
    return {};
}

int moveAttachments(data::Session& session, std::string_view fromType, std::int32_t fromId, std::string_view toType,
                    std::int32_t toId)
{
    data::Table<data::IMAGES>& images = session.access<data::IMAGES>();
    if (const int code = images.tryOpen())
        return code;
    data::IMAGES::Record& image = images.rec();
    for (;;) {
        // Each rewrite takes the row out of the searched prefix, so the search starts afresh and
        // finds the next remaining one. This needs a new owner that differs from the old.
        images.clear();
        image.Type = fromType;
        image.NumericID = fromId;
        if (images.setPrefix(data::IMAGES::KeyTypeNumericID, 2) != 0 || images.tryNext() != 0)
            return 0; // none is left
        image.Type = toType;
        image.NumericID = toId;
        if (const int code = images.tryUpdate())
            return code;
    }
}

} // namespace corlane::cormisc
