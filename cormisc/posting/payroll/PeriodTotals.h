#pragma once
// The routines that keep an employee's state, local and deduction period totals in step with the
// checks that are posted or voided. They take what the record buffers hold and add it as it
// stands: a void hands in negated amounts (ReversePRDetail negates a detail line) so that the
// same additions take the check back out. Failures go to the run log and the work goes on; each
// answers the stop byte of the posting routines (0: go on).

#include "cordata/tables/PRTDED.h"
#include "cormisc/posting/payroll/HeldRowWrite.h"
#include "runtime/Dates.h"

#include <cstdint>
#include <string_view>

namespace corlane::cormisc::payroll {

class PayrollRun;
class HeldEmployeeTotals;
struct AddRowTexts;

// What fetchOrStartRow (PeriodTotalRows.h) found: no row (it could not be numbered, logged), the
// stored row, or a new row made in the buffer only.
enum class TotalRow { None, Stored, New };

// The quarter (1 to 4) of a check date. A date with no quarter (no date at all) answers 0, after a
// run-log warning naming the check and `routine`: its amounts then reach the year figures only.
int checkQuarter(PayrollRun& payroll, Date checkDate, std::string_view routine);

// Adds the detail line in the PRDETAIL buffer (its check in PRTRANS, the employee in PREMP) to
// the employee's state and locality rows: month-to-date figures on PREMPS and PREMPL when the
// employee's month belongs to the posting's period, quarter and year figures of the run's
// earnings year on PRPRIORS and PRPRIORL. Missing rows are created. Leaves the PRDETAIL,
// PRTRANS and PREMP buffers as they were.
std::uint8_t PREmpSLupdateQTD(PayrollRun& payroll);
// The same for one of the lines of a check, raising the rows `held` holds and holding those it
// reads or adds: the caller writes them (HeldEmployeeTotals::writeAll) once the check's lines
// are done, and reads or writes none of these rows by other means before that.
std::uint8_t PREmpSLupdateQTD(PayrollRun& payroll, HeldEmployeeTotals& held);

// Negates the detail line in the PRDETAIL buffer (hours, pay, wages, withholding and charges;
// the rates and the commission flag stay as they are). Writes nothing.
std::uint8_t ReversePRDetail(PayrollRun& payroll);

// Adds the check's deduction line (PRTDED, its definition in PRDED, the employee's deduction row
// in PREMPD) to the deduction's quarter and year figures (PRPRIORD) and, when the deduction
// counts there, to the state and local deduction figures; a deduction whose state or locality
// the employee has no row for raises the check's unplaced state or local deductions instead.
std::uint8_t PREmpDupdateQTD(PayrollRun& payroll);

// SaveMonthToDate followed by PREmpDupdateQTD, for a caller whose deduction year row is in the
// PRPRIORD buffer with its month amount (DedMonthAmount) still to store: when the row is the
// one PREmpDupdateQTD raises, it is written once with the month amount and the quarter and year
// figures, where the two routines wrote it twice; a failed write is logged as each of them logs
// it. Any other row is stored by SaveMonthToDate first, as before.
std::uint8_t SaveMonthAndUpdateQTD(PayrollRun& payroll);

// The two above for a caller whose own change of the employee's deduction row rides on the
// write of the row here: when the store refuses the row, `riding` is logged after its line.
std::uint8_t PREmpDupdateQTD(PayrollRun& payroll, const HeldRowWrite& riding);
std::uint8_t SaveMonthAndUpdateQTD(PayrollRun& payroll, const HeldRowWrite& riding);

// A voided deduction line's month: the year row of `employee`'s deduction put in the PRPRIORD
// buffer with the month's amount, raised by the line's (negated) amount, in DedMonthAmount.
// A row not there yet is made in the buffer only when the PREMP buffer holds the employee (New),
// for voidDeductionTotals to add with all its figures; otherwise it is added here (Stored).
// None: there is no row (it could not be numbered or added, logged with `texts`).
TotalRow voidDeductionMonth(PayrollRun& payroll, std::int32_t employee, const data::PRTDED::Record& line,
                            const AddRowTexts& texts);

// The deduction totals of the line in the PRTDED buffer after voidDeductionMonth: PREmpDupdateQTD
// for None, SaveMonthAndUpdateQTD for Stored. For New the row is added with its month amount
// and its quarter and year figures by one insert; a refused insert is logged with `texts`'
// insert text, and the row is then read or added and raised as PREmpDupdateQTD does for a
// caller that could not add it. `riding`, when given, as above.
std::uint8_t voidDeductionTotals(PayrollRun& payroll, TotalRow yearRow, const AddRowTexts& texts,
                                 const HeldRowWrite* riding = nullptr);

} // namespace corlane::cormisc::payroll
