#pragma once
// The Distribution column of the history move's list of single transactions.

#include "cordata/tables/GLTRANS.h"

#include <string>

namespace corlane::cormisc {

// "Inventory"; "Job 100 Billing" (sales journal), "Job 100 Receipt" (cash receipts), "Job 100
// Code CONCL2"; "Equip. EQ1  Cat. FUEL"; otherwise "Account 6120".
std::string transDescription(const data::GLTRANS::Record& line);

} // namespace corlane::cormisc
