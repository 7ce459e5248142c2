/*
 * Runs the note owner rule over the whole notes table in file order. A precheck on the record
 * count comes first, and a fixed text closes the repair whatever the tally says.
 */
#include "cormisc/support/NotesOwnerRepair.h"

#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cordata/tables/NOTES.h"
#include "cormisc/support/NoteOwnerRule.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/MessagePort.h"

#include <string>

namespace corlane::cormisc {

namespace {

// Goes by the number of records alone, so a table whose notes all have their owners already still
// goes through the repair.
bool notesToRepair(data::Session& session)
{
    if (session.access<data::NOTES>().records() > 0)
        return true;
    Message message;
    message.text = "There are no records in the Notes file.";
    message.caption = "No Records Found";
    message.icon = MessageIcon::Information;
    session.context().messages().ask(message);
    return false;
}

RepairDescriptor buildNotesOwnerRepair()
{
    RepairDescriptor repair;
    repair.title = "54. Repair Notes File after 25.0 Upgrade";
    repair.precheck = notesToRepair;
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Confirm Repairing Notes";
    repair.confirmation.text = "This procedure will re-attach notes belonging to Vendor, Customer,|Employee, Job and "
                               "Equipment records.|Do you wish to proceed?";
    repair.confirmation.buttons = "&Proceed|&Cancel";
    repair.confirmation.yesIsDefault = true;
    repair.taken = {&data::NOTES::def()};
    // Every note is written back, changed or not, as the conversion does.
    repair.walks = {
        repairWalkInFileOrder<data::NOTES>(" Saving Notes", [](data::Session&, data::NOTES::Record& note) {
            // A note with no old field filled keeps its table name and id, so a second run writes
            // the same values back.
            attachNoteToOwner(note);
            return RowVerdict::Write;
        })};
    repair.completion.form = RepairCompletion::Form::Result;
    repair.completion.text = [](const RepairTally&) { return std::string("Notes have been repaired."); };
    return repair;
}

} // namespace

// Built once and shared; it holds nothing of a run and can be used again.
const RepairDescriptor& notesOwnerRepair()
{
    static const RepairDescriptor repair = buildNotesOwnerRepair();
    return repair;
}

} // namespace corlane::cormisc
