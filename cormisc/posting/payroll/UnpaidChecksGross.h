#pragma once
// The workers' compensation and liability gross that an employee's unpaid checks hold, as the
// pay-period caps last added it up from the checks' detail rows. It stays good while the check
// being built is the one it was added up for and the detail table has had no write since but
// the detail rows the line distribution added to that check, which it counts in as they are
// added (noteCheckDetailAdded): the caps of the check's next lines then read no row again.
//
// The check being built is not written for the walks either: its stored row is found in the walk
// and counted as the buffer holds it. Its figures wait for the check's own next write, while the
// checks table has had no write since the first such walk (checkWrites); after a write the next
// walk writes the check first and reads it back, as it would have without the wait.

#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/TableWrites.h"
#include "runtime/Decimal.h"

#include <cstdint>

namespace corlane::cormisc::payroll {

struct UnpaidChecksGross {
    std::uint32_t employee = 0;
    std::uint32_t transId = 0;      // the check being built when added up; 0: nothing kept
    std::uint64_t detailWrites = 0; // the detail table's write figure (Table::writes) then
    Decimal workersComp;
    Decimal liability;
    TableWriteCounter detailCounter{data::PRDETAIL::def()}; // finds the detail table's write figure
    std::uint32_t unwrittenCheck = 0; // the check whose figures wait for its own write; 0: none
    TableWriteMark checkWrites;       // the checks table's writes when that wait began
    TableWriteCounter checkCounter{data::PRTRANS::def()};
};

} // namespace corlane::cormisc::payroll
