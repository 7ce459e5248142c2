/*
 * Turns a note's owner from five separate fields into a table name and an id, then empties the
 * five, so applying it a second time changes nothing more.
 */
#include "cormisc/support/NoteOwnerRule.h"

#include "runtime/Strings.h"

#include <cstdint>
#include <string>

namespace corlane::cormisc {

namespace {

constexpr std::int32_t NoteOwnerNone = 999999999;

bool noteOwnerIdHolds(std::int32_t id)
{
    return id != 0 && id != NoteOwnerNone;
}

} // namespace

void attachNoteToOwner(data::NOTES::Record& note)
{
    const std::string job = clip(note.JobID.str());
    const std::string equipment = clip(note.EquipmentID.str());
    // The order of the tests decides when several old fields are filled: a note with vendor 42 and
    // job "A1" becomes a note of vendor 42, and the job is dropped.
    if (noteOwnerIdHolds(note.VendorID)) {
        note.Filename = "APVendor";
        note.EntityID = std::to_string(note.VendorID);
    } else if (noteOwnerIdHolds(note.CustomerID)) {
        note.Filename = "ARCust";
        note.EntityID = std::to_string(note.CustomerID);
    } else if (noteOwnerIdHolds(note.EmployeeID)) {
        note.Filename = "PREmp";
        note.EntityID = std::to_string(note.EmployeeID);
    } else if (!job.empty() && job != "NoJob") {
        note.Filename = "JCHeader";
        note.EntityID = job;
    } else if (!equipment.empty() && equipment != "NoEquip") {
        note.Filename = "EQHeader";
        note.EntityID = equipment;
    }
    note.VendorID = 0;
    note.CustomerID = 0;
    note.EmployeeID = 0;
    note.JobID = "";
    note.EquipmentID = "";
}

} // namespace corlane::cormisc
