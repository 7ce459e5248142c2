/*
 * Merges backed-up notes by a walk over a list in memory instead of over table rows. The guard
 * fills the list and converts the owners; for each entry the rule then chooses between restoring,
 * adding and leaving and prepares the notes buffer, and the write step saves what the rule chose.
 * These steps share one state object, which also carries the count for the closing message. That
 * message follows only a completed run.
 */
#include "cormisc/support/NotesMerge.h"

#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cormisc/support/NoteOwnerRule.h"
#include "cormisc/support/RepairDescriptor.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

// What the rule has prepared in the notes buffer: Restore updates the note fetched there, Add
// inserts a new one. It also picks the wording of a failure.
enum class NoteMergeStep { Restore, Add };

// The state of one merge, shared by the descriptor's lambdas. `next` is the entry to hand out next
// and `current` the one being worked on. `merged` counts inserted notes; a restored job id does
// not raise it.
struct NotesMergeState {
    BackupGenerationPicker pick;
    std::vector<data::NOTES::Record> entries;
    std::size_t next = 0;
    std::size_t current = 0;
    NoteMergeStep step = NoteMergeStep::Add;
    int primed = 0; // the new id's answer, for the insert to report
    std::int64_t merged = 0;
};

bool readNotesToMerge(data::Session& session, NotesMergeState& state)
{
    if (!readPickedBackupTable<data::NOTES>(session, state.pick, "Notes.tps", state.entries))
        return false;
    // Must come before any comparison, since the checks below match owners by table name and id.
    // An entry without old owner fields keeps the owner it has.
    for (data::NOTES::Record& entry : state.entries)
        attachNoteToOwner(entry);
    return true;
}

// The current note of the entry's id, when it is a job note whose id was lost.
bool lostJobNote(data::Table<data::NOTES>& notes, const data::NOTES::Record& entry)
{
    notes.clear();
    notes.rec().RecordID = entry.RecordID;
    if (notes.tryFetch(data::NOTES::KeyRecordID) != 0)
        return false;
    // On a match the fetched note stays in the table's buffer, where mergeOneNote puts the job id
    // back and writeMergedNote updates it. Nothing may move the buffer in between.
    const data::NOTES::Record& current = notes.rec();
    return clip(current.Filename.str()) == "JCHeader" && clip(current.EntityID.str()) == "none" &&
           current.Note == entry.Note && current.Date == entry.Date && current.Heading == entry.Heading;
}

// The current note of the entry's id, still in the older layout, given its owner: the same note
// when it then has the entry's owner and text. Merging it again would only double it.
bool unconvertedSameNote(data::Table<data::NOTES>& notes, const data::NOTES::Record& entry)
{
    notes.clear();
    notes.rec().RecordID = entry.RecordID;
    if (notes.tryFetch(data::NOTES::KeyRecordID) != 0)
        return false;
    // A copy is converted, so the owner is worked out for the comparison only and the note itself
    // is not changed.
    data::NOTES::Record current = notes.rec();
    attachNoteToOwner(current);
    return current.Filename == entry.Filename && current.EntityID == entry.EntityID && sameNoteText(current, entry);
}

// Searches by owner and not by record id, because a note merged earlier was given a new id. It
// also catches a note that stands twice in the backup: once the first is added, the second is
// found here and left.
bool ownerHoldsNote(data::Table<data::NOTES>& notes, const data::NOTES::Record& entry)
{
    notes.clear();
    notes.rec().Filename = entry.Filename;
    notes.rec().EntityID = entry.EntityID;
    if (notes.setPrefix(data::NOTES::KeyEntityID, 2) != 0)
        return false;
    while (notes.tryNext() == 0)
        if (sameNoteText(notes.rec(), entry))
            return true;
    return false;
}

RowVerdict mergeOneNote(data::Session& session, NotesMergeState& state)
{
    data::Table<data::NOTES>& notes = session.access<data::NOTES>();
    const data::NOTES::Record& entry = state.entries[state.current];
    // This test has to come first. With its owner id "none" the current note does not match an
    // entry that names the job, so the later tests would miss it and the note would be added
    // beside it.
    if (lostJobNote(notes, entry)) {
        notes.rec().EntityID = entry.EntityID;
        state.step = NoteMergeStep::Restore;
        return RowVerdict::Write;
    }
    if (unconvertedSameNote(notes, entry) || ownerHoldsNote(notes, entry))
        return RowVerdict::Leave;
    notes.clear();
    // The new id is set aside before the entry overwrites the whole record and is then put back,
    // since the entry's old id may belong to another current note. A failed answer is kept for
    // writeMergedNote to return.
    state.primed = notes.tryPrimeAutoInc();
    const std::int32_t id = notes.rec().RecordID;
    notes.rec() = entry;
    notes.rec().RecordID = id;
    notes.rec().SortID = id;
    state.step = NoteMergeStep::Add;
    return RowVerdict::Write;
}

int writeMergedNote(data::Session& session, NotesMergeState& state)
{
    data::Table<data::NOTES>& notes = session.access<data::NOTES>();
    if (state.step == NoteMergeStep::Restore)
        return notes.tryUpdate();
    // Without a new id the insert is not tried, and the failure is reported as one of inserting.
    if (state.primed != 0)
        return state.primed;
    const int code = notes.tryInsert();
    if (code == 0)
        ++state.merged;
    return code;
}

RepairDescriptor notesMergeRepair(const std::shared_ptr<NotesMergeState>& state)
{
    RepairDescriptor repair;
    repair.title = "55. Merge Backed Up Notes File";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Confirm Merging Notes";
    repair.confirmation.text = "This procedure will retrieve notes from a backup of the Notes.tps file|and merge them "
                               "with the current Notes file.|Do you wish to proceed?";
    repair.confirmation.buttons = "&Proceed|&Cancel";
    repair.confirmation.yesIsDefault = true;
    repair.taken = {&data::NOTES::def()};
    repair.guard = [state](data::Session& session) { return readNotesToMerge(session, *state); };
    RepairWalk walk;
    walk.table = &data::NOTES::def();
    walk.writeTag = " Saving Notes";
    walk.rows = [state](data::Session&) { return static_cast<std::int64_t>(state->entries.size()); };
    walk.start = [state](data::Session&) {
        state->next = 0;
        return 0;
    };
    walk.next = [state](data::Session&) {
        if (state->next >= state->entries.size())
            return 1;
        // `current` is fixed before `next` moves on, so the rule and the write step work on the
        // same entry.
        state->current = state->next++;
        return 0;
    };
    walk.rule = [state](data::Session& session) { return mergeOneNote(session, *state); };
    walk.write = [state](data::Session& session) { return writeMergedNote(session, *state); };
    walk.failureText = [state](data::Session& session) {
        return session.errorText() + (state->step == NoteMergeStep::Add ? " Inserting Notes" : " Saving Notes");
    };
    repair.walks = {std::move(walk)};
    repair.completion.form = RepairCompletion::Form::None;
    return repair;
}

void tellNotesMerged(data::Session& session, std::int64_t merged)
{
    Message message;
    if (merged == 1) {
        message.caption = "Record Merged Successfully";
        message.icon = MessageIcon::Tick;
        message.text = "There was 1 note in the restored Notes file that was|merged into the current Notes file.";
    } else if (merged > 1) {
        message.caption = "Records Merged Successfully";
        message.icon = MessageIcon::Tick;
        message.text = "There were " + std::to_string(merged) +
                       " notes in the restored Notes file that were|merged into the current Notes file.";
    } else {
        message.caption = "No Records Merged";
        message.icon = MessageIcon::Information;
        message.text = "None of the notes in the restored Notes file were merged|into the current Notes file.";
    }
    session.context().messages().ask(message);
}

} // namespace

bool sameNoteText(const data::NOTES::Record& current, const data::NOTES::Record& backedUp)
{
    return current.Date == backedUp.Date && current.Heading == backedUp.Heading &&
           current.UserID == backedUp.UserID && current.Description == backedUp.Description &&
           current.Note == backedUp.Note;
}

// Each call makes its own state, so the count starts at zero. For a run that did not complete,
// `merged` receives 0 even if inserts had been counted by then.
RepairOutcome mergeBackedUpNotes(data::Session& session, BackupGenerationPicker pick, RepairDisplay* display,
                                 std::int64_t* merged)
{
    auto state = std::make_shared<NotesMergeState>();
    state->pick = std::move(pick);
    const RepairOutcome outcome = runRepair(session, notesMergeRepair(state), display);
    if (outcome == RepairOutcome::Completed)
        tellNotesMerged(session, state->merged);
    if (merged != nullptr)
        *merged = outcome == RepairOutcome::Completed ? state->merged : 0;
    return outcome;
}

} // namespace corlane::cormisc
