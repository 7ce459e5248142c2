/*
 * Turns a check type and a void option into one void kind, after clipping and upper-casing both,
 * so "v" with "c" gives CheckOnly; an unlisted pair gives None.
 */
#include "cormisc/posting/payroll/PayrollVoidWork.h"

#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll::VoidKinds {

std::uint8_t fromLetters(std::string_view checkType, std::string_view voidOption)
{
    const std::string type = upper(clip(checkType));
    const std::string option = upper(clip(voidOption));
    if (type == "V") {
        if (option == "C")
            return CheckOnly;
        if (option == "B")
            return CheckAndPay;
        if (option == "O")
            return CheckToOwnBatch;
        if (option == "S")
            return CheckToTargetBatch;
    } else if (type == "S") {
        // Options are read within their type: "O" gives TimesheetToOwnBatch here but
        // CheckToOwnBatch under "V".
        if (option == "N")
            return Timesheet;
        if (option == "O")
            return TimesheetToOwnBatch;
        if (option == "S")
            return TimesheetToTargetBatch;
    }
    return None;
}

} // namespace corlane::cormisc::payroll::VoidKinds
