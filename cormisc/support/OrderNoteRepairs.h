#pragma once
// Repairs of order and note data in the support toolbox.

#include "cormisc/support/RepairDescriptor.h"

namespace corlane::cormisc {

// Button 26: lines of sales orders and quotes with a quantity but no extended quantity take
// the quantity as their extended quantity.
const RepairDescriptor& fillExtendedQuantitiesRepair();

// Button 38: a note whose table name holds the id of an equipment unit is given that unit as
// its owner, under the table name "EQHeader".
const RepairDescriptor& equipmentNotesRepair();

} // namespace corlane::cormisc
