#pragma once
// The rules of one note in the NOTES buffer: how the form primes a new one, when it is too empty
// to save, how its behaviour letters are stored, who entered it, and the place every new row
// takes in the saved-text order.

#include "cordata/tables/NOTES.h"

#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// A new note of the owner `kind` and `entityId`: today, USERID, the kind and the first 20
// characters of the id; every other field empty.
void PrimeNewNote(data::Session& session, std::string_view kind, std::string_view entityId);

// No date, and subject and text both blank: nothing to save.
bool NoteIsEmpty(const data::NOTES::Record& note);

// Stores `letters` as the note's behaviours; HasBehaviors is 1 when there is at least one.
void SetNoteBehaviors(data::NOTES::Record& note, std::string_view letters);

// "Entered by": "DEM - Dana Marsh" from the USERFILE row of `userId`; blank when the user has
// no row (any more). Moves the USERFILE buffer.
std::string NoteEnteredBy(data::Session& session, std::string_view userId);

// The next NOTE:SortID: one above the table's highest. Answers 0 or the error code.
int NextNoteSortID(data::Session& session, std::int32_t& sortId);

// Inserts the NOTES buffer as a new row with the next SortID (auto-increment for the id).
// Answers 0 or the error code, reported by the table manager.
int InsertNote(data::Session& session);

} // namespace corlane::cormisc
