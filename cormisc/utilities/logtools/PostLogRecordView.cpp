/*
 * Turns a POSTLOG row into the texts its viewers show and gathers the notes filed under its
 * confirmation number. The date and time halves come from the formatters that the browser's list
 * also uses, so a change of format there shows in both places. The text functions keep no state,
 * while postLogNotes moves the session's NOTES table and leaves it where the reading stopped.
 */
#include "cormisc/utilities/logtools/PostLogRecordView.h"

#include "cordata/Session.h"
#include "cormisc/utilities/logtools/PostLogRows.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

std::string postLogDateTimeString(Date date, Time time)
{
    return clip(left(postLogDateText(date) + "  " + postLogTimeText(time), 20));
}

std::string postLogNumberText(std::int64_t number)
{
    return number == 0 ? std::string() : std::to_string(number);
}

std::string postLogRevisionText(const Decimal& version)
{
    if (version == Decimal(0))
        return {};
    // The picture fills its fixed width with blanks in front, which are stripped here: 7.5 becomes
    // "7.50".
    std::string text = Picture::parse("@n-9.2").format(version);
    while (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return clip(text);
}

std::string postLogViewerTitle(bool backup, int request)
{
    switch (request) {
    case 1:
        return backup ? "Adding a Backup or Restore Record" : "Adding a PostLog Record";
    case 2:
        // The backup viewer's caption is cut at 29 characters, as the window has always shown it.
        return backup ? "Viewing a Backup or Restore R" : "Viewing a Posting or Backup Record";
    case 6:
        return "View Record";
    default:
        return "Update the PostLog File";
    }
}

std::string postLogNotesTitle(const data::POSTLOG::Record& row)
{
    return "Notes for Posting Journal No. " + std::to_string(row.JournalID) + ", Confirmation No. "
           + clip(row.ConfirmationNo.str());
}

std::vector<data::NOTES::Record> postLogNotes(data::Session& session, std::string_view confirmationNo)
{
    const std::string entity = clip(std::string(confirmationNo));
    std::vector<data::NOTES::Record> found;
    data::Table<data::NOTES>& notes = session.access<data::NOTES>();
    notes.clear();
    notes.rec().Filename = PostLogNoteKind;
    notes.rec().EntityID = entity;
    if (notes.setPrefix(data::NOTES::KeyEntityID, 2) != 0)
        return found;
    // The prefix covers the first two parts of the key; comparing both again on each row ends the
    // loop at the first note of another owner, or when no row is left.
    while (notes.tryNext() == 0 && clip(notes.rec().Filename.str()) == PostLogNoteKind
           && clip(notes.rec().EntityID.str()) == entity)
        found.push_back(notes.rec());
    return found;
}

} // namespace corlane::cormisc
