#pragma once
// The steps of the pay computation on the rows of the employee being computed: the employee's
// row of a state, a locality or a state's year, found or made; a row rewritten, with the
// computation's message when that fails; a real or cents figure of a row added to; the line's
// exemption flags read.

#include "cormisc/payroll/PayrollRun.h"

#include <string>
#include <string_view>

namespace corlane::cormisc::payroll {

// The timesheet's employee (PRTH:EmployeeID) as the messages write it.
std::string employeeText(PayrollRun& payroll);

// Adds an exact amount to a real field of a record, through its exact reading.
void addToReal(double& field, const Decimal& amount);
// Adds an amount to a field kept to the cent.
void addToCents(Decimal& field, const Decimal& amount);

// Whether position `position` (from 1) of the line's ExemptFlags holds '1'.
bool isExempt(const PayrollRun& payroll, int position);

// The tags of the two failures of a row made when missing.
struct MakeRowTags {
    std::string_view autoIncrement; // "PRdetail02.1"
    std::string_view insert;        // "PRdetail02.2"
};

// The employee's PREMPS row of `state` into its buffer, made when missing ("Error
// AutoIncrementing PREmpS, " / "Error Inserting PREmpS record, " and the tag). Answers whether
// the buffer then holds the employee's row of that state.
bool FindOrMakeEmployeeState(PayrollRun& payroll, std::string_view state, const MakeRowTags& tags);
// The same for the employee's PREMPL row of `locality`.
bool FindOrMakeEmployeeLocality(PayrollRun& payroll, std::string_view locality, const MakeRowTags& tags);
// The same for the employee's PRPRIORS row of `state` and the payroll year.
bool FindOrMakeStateYear(PayrollRun& payroll, std::string_view state, const MakeRowTags& tags);

// Rewrites the current row of table T; a failure logs "Emp#", the employee, `what` (": PRState
// Write Error"), the error code, ", " and the tag.
template <class T>
void rewriteEmployeeRow(PayrollRun& payroll, std::string_view what, std::string_view tag);

// The table's error text of the last operation, clipped, as the hour limit and the pay-period
// caps begin their messages with it.
std::string lastErrorText(PayrollRun& payroll);

} // namespace corlane::cormisc::payroll

#include "cormisc/payroll/EmployeeRowsRewrite.h"
