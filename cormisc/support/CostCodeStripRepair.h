#pragma once
// Button 44 of the support toolbox: characters wrongly added before or after the cost codes are
// removed in every table that stores a cost code, the combined and full job-cost codes of the
// ledger and job-cost lines rebuilt with them, and the company's default cost codes stripped too.

#include "cormisc/support/RepairDescriptor.h"
#include "cormisc/support/StripCodeCharacters.h"

namespace corlane::cormisc {

inline constexpr const char* CostCodeStripTitle = "44. Repair Cost Code Fields";

// The repair for the characters and place that StripCostCodes asked for (and the company's
// cost-code length). It asks nothing more; it ends with the count of cost-code fields it changed
// and wrote ("The program repaired Cost Code fields in 3 records.").
RepairDescriptor costCodeStripRepair(const CostCodeStrip& strip);

} // namespace corlane::cormisc
