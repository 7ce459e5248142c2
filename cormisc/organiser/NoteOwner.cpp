/*
 * Splits the hand-over globals into a note owner and writes an owner back to them, without the
 * caption.
 */
#include "cormisc/organiser/NoteOwner.h"

#include "cordata/Globals.h"
#include "runtime/Strings.h"
#include "runtime/Utf8.h"

namespace corlane::cormisc {

namespace {

constexpr int IdWidth = 15;

} // namespace

NoteOwner NoteOwnerFromHandOver(std::string_view jobField, std::string_view reportFilter)
{
    NoteOwner owner;
    owner.kind = clip(jobField);
    const std::string filter = clip(reportFilter);
    if (characterCount(filter) <= IdWidth) {
        owner.id = filter;
        return owner;
    }
    // Positions count characters from 1: a filter of 20 characters gives an id from 1 to 15 and a
    // caption of 5 from 16.
    owner.id = clip(sub(filter, 1, IdWidth));
    owner.caption = sub(filter, IdWidth + 1, characterCount(filter) - IdWidth);
    return owner;
}

void HandOverNoteOwner(data::Globals& globals, const NoteOwner& owner)
{
    globals.JOBFIELD = owner.kind;
    globals.REPORTFILTER = owner.id;
}

} // namespace corlane::cormisc
