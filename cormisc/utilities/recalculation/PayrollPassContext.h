#pragma once
// What the steps of the payroll recalculation share while they rebuild one company's figures:
// the session, the options chosen, the run's transaction (for tagged failures), the flags of
// every deduction, and the current year and month that the time off and the conversion of the
// current year's figures go by.

#include "cormisc/utilities/recalculation/RecalcPayroll.h"
#include "cormisc/utilities/recalculation/RemovedRowIds.h"

#include <cstdint>
#include <map>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class UtilityTransaction;

struct PayrollDeductionFlags {
    bool employerPaid = false;
    bool exemptFederal = false;
    bool exemptState = false;
    bool exemptLocal = false;
};

struct PayrollPassContext {
    data::Session& session;
    const RecalcPayrollOptions& options;
    UtilityTransaction& transaction;
    int currentYear = 0;
    int currentMonth = 0;
    // A deduction number that no definition has finds every flag clear.
    std::map<std::uint16_t, PayrollDeductionFlags> deductions;
    // The ids of the year rows removed to be rebuilt, which the rows added again take.
    RemovedRowIds removedRows;

    PayrollDeductionFlags flagsOf(std::uint16_t deduction) const
    {
        const auto found = deductions.find(deduction);
        return found != deductions.end() ? found->second : PayrollDeductionFlags{};
    }
    // A silent run rebuilds the current year only: the rows of other years stay as they are and
    // their checks are not added to them again.
    bool yearInRange(int year) const
    {
        if (options.autoRun)
            return year == currentYear;
        return !options.selectedYears || (year >= options.yearFrom && year <= options.yearTo);
    }
};

// Pay lines (1, 2, 3 and 6) count as wages; type 4 is other pay.
inline bool isPayrollPayLine(std::uint8_t type)
{
    return type == 1 || type == 2 || type == 3 || type == 6;
}

} // namespace corlane::cormisc
