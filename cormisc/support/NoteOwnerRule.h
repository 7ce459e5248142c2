#pragma once
// Notes of the older layout named their owner in one of five fields (vendor, customer, employee,
// job, equipment); today a note names it by table name and id. The first filled old field gives
// the owner, and the old fields are emptied.

#include "cordata/tables/NOTES.h"

namespace corlane::cormisc {

// Vendor 42 -> "APVendor", "42"; a vendor or customer id of 0 or 999999999, a job of blank or
// "NoJob", an equipment id of blank or "NoEquip" names nobody; with no owner named the note keeps
// its own. The three ids become 0, the job and the equipment blank.
void attachNoteToOwner(data::NOTES::Record& note);

} // namespace corlane::cormisc
