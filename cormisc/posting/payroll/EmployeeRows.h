#pragma once
// The steps of the pay computation on the rows of the employee being computed: the employee's
// row of a state, a locality or a state's year, found or made; a row rewritten, with the
// computation's message when that fails; a real or cents figure of a row added to; the line's
// exemption flags read.

#include "cormisc/posting/payroll/PayrollRun.h"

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

// The row of table T whose key `key` the buffer's values give, into the buffer: the held row
// that `isRow` answers true for while the timesheet's rows are held (HeldStateRows), or else the
// stored row, which is then held. Answers the read's code.
template <class T, class IsRow>
int readEmployeeRow(PayrollRun& payroll, int key, IsRow isRow);
// The row just read into the buffer of table T by other means is held, while rows are held.
template <class T>
void holdEmployeeRow(PayrollRun& payroll);
// The state `state` into the PRSTATE buffer, as readEmployeeRow reads it.
int readStateRow(PayrollRun& payroll, const FixedText& state);
// While the buffer's row of table T is held, the held row takes the buffer as the rewrite would
// have written it (`tag` names the rewrite in the message of a failed write) and the answer is
// true; false otherwise, when the caller writes the row itself.
template <class T>
bool raiseHeldRow(PayrollRun& payroll, std::string_view tag);

// Rewrites the current row of table T (or raises its held row, raiseHeldRow); a failure logs "Emp#", the employee, `what` (": PRState
// Write Error"), the error code, ", " and the tag.
template <class T>
void rewriteEmployeeRow(PayrollRun& payroll, std::string_view what, std::string_view tag);

// The table's error text of the last operation, clipped, as the hour limit and the pay-period
// caps begin their messages with it.
std::string lastErrorText(PayrollRun& payroll);

} // namespace corlane::cormisc::payroll

#include "cormisc/posting/payroll/EmployeeRowsRewrite.h"
