#pragma once
// Button 54 of the support toolbox: notes whose owner is still recorded in the old owner fields
// (vendor, customer, employee, job, equipment) are given it by table name and id.

#include "cormisc/support/RepairDescriptor.h"

namespace corlane::cormisc {

// Every note is rewritten with the owner the first filled old field gives it, the old fields
// emptied. Without notes it tells so and asks nothing. "Notes have been repaired."
const RepairDescriptor& notesOwnerRepair();

} // namespace corlane::cormisc
