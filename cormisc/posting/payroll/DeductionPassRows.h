#pragma once
// The rows the standard-deduction passes read and write: the employee's deductions in priority
// order, the deduction's definition, the employee's prior-year deduction row and the monthly
// deduction total of the run's fiscal period, each into its buffer.

#include "cordata/tables/PREMPD.h"
#include "cormisc/posting/payroll/DeductionAmount.h"
#include "cormisc/posting/payroll/DeductionFigures.h"
#include "cormisc/posting/payroll/EmployeeRows.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {
class RunControl;
}

namespace corlane::cormisc::payroll {

class PayrollRun;

// The employee's deduction rows, in priority order: read from the table, or as the last pass
// read them while the table stands as it was then.
std::vector<data::PREMPD::Record> employeeDeductionRows(PayrollRun& payroll);

// The row into the PREMPD buffer; false when it is gone.
bool fetchEmployeeDeduction(PayrollRun& payroll, std::int32_t recordId);

// Between two rows: the cancel question when the user asked to close; true when the posting is
// cancelled.
bool deductionPassCancelled(PayrollRun& payroll, RunControl& control);

// How a pass uses the rows it is given: read only, or written back (each row is then read again
// as the current row of the table before it is given).
enum class DeductionRowUse { Read, Write };

// Every deduction row of the employee with a rate, in priority order, into the PREMPD buffer and
// through `postRow`; a row gone since it was listed is passed over. A pass that only reads them
// is given the listed rows as they are, unless the table was written since they were listed.
// False when the posting was cancelled between two rows.
bool forEachRatedDeduction(PayrollRun& payroll, RunControl& control, DeductionRowUse use,
                           const std::function<void()>& postRow);

// The definition of the employee row's deduction into the PRDED buffer; answers the read's error
// code. A deduction without definition leaves a cleared buffer (no kind, no exemption, no match)
// rather than the previous deduction's.
int readDeductionDefinition(PayrollRun& payroll);

// The employee's PRPRIORD row of the deduction and the payroll year, added when missing; the
// two tags end the failure lines of the numbering and of the insert.
void fetchPriorDeduction(PayrollRun& payroll, std::string_view autoIncTag, std::string_view insertTag);

enum class MonthlyRow { Missing, Present, ReadError };

// The employee's PRMONDED row of the deduction in the run's fiscal period into its buffer.
MonthlyRow readMonthlyDeduction(PayrollRun& payroll, int& errorCode);

// Adds a PRMONDED row of the deduction with `amount`; the tags end the failure lines.
void addMonthlyDeduction(PayrollRun& payroll, const Decimal& amount, std::string_view autoIncTag,
                         std::string_view insertTag);

// Adds `amount` to the PRMONDED row in the buffer and writes it.
void raiseMonthlyDeduction(PayrollRun& payroll, const Decimal& amount);

// Whether the deduction in the PRDED buffer is exempt from `base`.
bool exemptFrom(PayrollRun& payroll, TaxBase base);

// What the check offers its deductions: its gross and hours, less what the timesheets keep out
// of standard deductions.
DeductionBase checkDeductionBase(PayrollRun& payroll);

// The employee's year's federal gross before this check plus the run's gross.
Decimal priorAndRunGross(PayrollRun& payroll);

// The employer match of a deduction of `amount` (unrounded percentage `unrounded`): the match is
// worked out on the unrounded percentage when it rounds to the amount. Answers the match.
Decimal matchOfDeduction(PayrollRun& payroll, const Decimal& unrounded, const Decimal& amount);

// Records the deduction and its match on the check, on the deduction's week-to-date totals and
// on the payables of the run; the match in hand is 0 afterwards.
void saveDeduction(PayrollRun& payroll, const Decimal& amount, const Decimal& match);

} // namespace corlane::cormisc::payroll
