#pragma once
// The values the statement windows share for the program's run: the export's confirmation and
// its two options, and the year-to-date profit handed to the over/under billing window.

#include "runtime/Decimal.h"

#include <cstdint>

namespace corlane::cormisc {

struct StatementModule {
    std::uint8_t ExportConfirmed = 0;
    std::uint8_t ExpandMasterAccounts = 1;
    std::uint8_t ExportFormulas = 1;
    Decimal YTDPROFIT; // MOD:YTDPROFIT, ledger-signed
};

} // namespace corlane::cormisc
