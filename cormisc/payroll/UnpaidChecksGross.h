#pragma once
// The workers' compensation and liability gross that an employee's unpaid checks hold, as the
// pay-period caps last added it up from the checks' detail rows. It stays good while the check
// being built is the one it was added up for and the detail table has had no write since but
// the detail rows the line distribution added to that check, which it counts in as they are
// added (noteCheckDetailAdded): the caps of the check's next lines then read no row again.

#include "cordata/tables/PRDETAIL.h"
#include "cormisc/payroll/TableWrites.h"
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
};

} // namespace corlane::cormisc::payroll
