#pragma once
// One general-ledger line that a suspect-transaction scan found on a control account.

#include "runtime/Decimal.h"

#include <cstdint>
#include <string>

namespace corlane::cormisc {

enum class SuspectMark : std::uint8_t { NotTagged = 0, Tagged = 1, Cleared = 2 };

struct SuspectTransaction {
    std::uint8_t mark = 0; // as stored in the line: 0 not tagged, 1 tagged, 2 cleared
    std::uint8_t type = 0; // 1 to 4, see suspectTypeLegend
    std::int32_t recordId = 0;
    std::int32_t date = 0;
    std::string periodLabel;
    std::string journalId;
    std::int32_t journalNo = 0;
    std::int32_t lineNo = 0;
    Decimal amount; // debit positive, credit negative
    std::string account;
    std::string subsidiary;
    int fiscalPeriod = 0;
};

// The legend line of a problem type; blank for a type that has none.
const char* suspectTypeLegend(int type);

} // namespace corlane::cormisc
