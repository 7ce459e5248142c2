#pragma once
// The values the accounting overview and its general-ledger drill-downs hand each other, one copy
// for the whole program: the fiscal period and account shown, the answer of the period dialog,
// and the control accounts offered for an adjusting entry.

#include "cormisc/overview/accounting/BalanceBackFigures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

// One control account that an adjusting entry may correct: a row of the overview's expanded
// account lists, as the overview offers them to the account picker.
using AdjustingAccountChoice = ExpandedAccountRow;

struct GLDrillDownModule {
    std::uint16_t FPTo = 0;
    std::string TBFiscalDesc;  // 20
    std::string DetailAccount; // 12
    // 1 until the period dialog is confirmed.
    std::uint8_t FPSelectionCancelled = 1;
    std::uint16_t FirstFP = 0;
    std::uint16_t LastFP = 0;
    std::vector<AdjustingAccountChoice> accountChoices;
    // The choice the account picker answered with.
    AdjustingAccountChoice pickedChoice;
    // 1 while the job lists show only one manager's jobs; the job lists set and clear it.
    std::uint8_t JobsFilteredByManager = 0;
};

} // namespace corlane::cormisc
