#pragma once
// The employee's state and locality total rows (PREMPS, PREMPL) and their year rows (PRPRIORS,
// PRPRIORL), held while PREmpSLupdateQTD adds the detail lines of one check to them and written
// once when the check's lines are done (HeldRows). A check's lines raise the rows of the one or
// two states and localities they name, line after line.

#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cormisc/posting/payroll/HeldRows.h"

namespace corlane::cormisc {
class PostingRun;
}

namespace corlane::cormisc::payroll {

class HeldEmployeeTotals {
public:
    HeldRows<data::PREMPS> states{data::PREMPS::KeyEmployeeState};
    HeldRows<data::PRPRIORS> stateYears{data::PRPRIORS::KeyEmployeeStateYear};
    HeldRows<data::PREMPL> localities{data::PREMPL::KeyEmployeeLocality};
    HeldRows<data::PRPRIORL> localityYears{data::PRPRIORL::KeyEmployeeLocalityYear};

    // Every held row written and let go; a failed write is logged as the routine logged it
    // ("PREmpS Write Error<code>, PREmpSLupdateQTD02"), with the tag of the row's last raise.
    void writeAll(PostingRun& run);
};

} // namespace corlane::cormisc::payroll
