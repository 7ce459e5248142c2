#pragma once
// Whose notes a notes window shows: the owner's kind and id, and the window's caption. A window
// keeps its owner from its opening, so that another window writing the hand-over globals
// meanwhile changes nothing in it, and sets the globals again just before each call it makes.

#include <string>
#include <string_view>

namespace corlane::data {
class Globals;
}

namespace corlane::cormisc {

struct NoteOwner {
    std::string kind;    // NOTE:Filename
    std::string id;      // NOTE:EntityID
    std::string caption; // the window's title; blank keeps the window's own
};

// The outside callers' protocol: the kind in JOBFIELD, the id in the first 15 characters of
// REPORTFILTER and the caption from its 16th; a REPORTFILTER shorter than 16 characters is all id.
NoteOwner NoteOwnerFromHandOver(std::string_view jobField, std::string_view reportFilter);

// Puts the owner back into JOBFIELD and REPORTFILTER (the id alone) for the form or the print.
void HandOverNoteOwner(data::Globals& globals, const NoteOwner& owner);

} // namespace corlane::cormisc
