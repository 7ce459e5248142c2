/*
 * Fills, checks and inserts notes through the session's shared NOTES buffer. PrimeNewNote empties
 * that buffer and starts a note in it, the caller fills in the rest, and InsertNote numbers and
 * saves whatever the buffer then holds.
 */
#include "cormisc/organiser/NoteRecord.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/USERFILE.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

void PrimeNewNote(data::Session& session, std::string_view kind, std::string_view entityId)
{
    data::Table<data::NOTES>& notes = session.access<data::NOTES>();
    notes.clear();
    data::NOTES::Record& note = notes.rec();
    note.Date = session.context().today();
    note.UserID = session.globals().USERID.str();
    note.Filename = std::string(kind);
    // ownerNotes in the print selection cuts the id to the same 20 characters, so a longer id
    // still finds its notes.
    note.EntityID = sub(entityId, 1, 20);
}

// PrimeNewNote fills in today's date, so a new note counts as empty only once that date has been
// cleared as well.
bool NoteIsEmpty(const data::NOTES::Record& note)
{
    return note.Date == 0 && clip(note.Heading.str()).empty() && clip(note.Note.str()).empty();
}

void SetNoteBehaviors(data::NOTES::Record& note, std::string_view letters)
{
    note.Behaviors = std::string(letters);
    note.HasBehaviors = clip(note.Behaviors.str()).empty() ? 0 : 1;
}

std::string NoteEnteredBy(data::Session& session, std::string_view userId)
{
    data::Table<data::USERFILE>& users = session.access<data::USERFILE>();
    if (users.tryOpen() != data::ErrorCode::Ok)
        return {};
    users.clear();
    users.rec().UserID = std::string(userId);
    if (users.tryFetch(data::USERFILE::KeyUserID) != data::ErrorCode::Ok)
        return {};
    const data::USERFILE::Record& user = users.rec();
    return clip(user.UserID.str()) + " - " + clip(user.FirstName.str()) + " " + clip(user.LastName.str());
}

int NextNoteSortID(data::Session& session, std::int32_t& sortId)
{
    data::Table<data::NOTES>& notes = session.access<data::NOTES>();
    // The caller's unsaved note is in this same buffer and last() overwrites it, so it is copied
    // out and put back whether or not the read succeeds.
    const data::NOTES::Record kept = notes.rec();
    sortId = 1;
    const int code = notes.last(data::NOTES::KeySortID);
    // With 41 as the highest SortID the new note gets 42.
    if (code == data::ErrorCode::Ok)
        sortId = notes.rec().SortID + 1;
    notes.rec() = kept;
    // An empty table starts the order at 1.
    return code == data::ErrorCode::RecordNotAvailable ? data::ErrorCode::Ok : code;
}

// Any code other than 0 ends the insert before a row is written.
int InsertNote(data::Session& session)
{
    std::int32_t sortId = 0;
    if (const int code = NextNoteSortID(session, sortId))
        return code;
    data::Table<data::NOTES>& notes = session.access<data::NOTES>();
    if (const int code = notes.primeAutoInc())
        return code;
    notes.rec().SortID = sortId;
    return notes.insert();
}

} // namespace corlane::cormisc
