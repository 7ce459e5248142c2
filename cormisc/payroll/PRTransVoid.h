#pragma once
// The reversal of one paycheck row inside the void pass of a payroll posting. The voided row
// stays as it was; a reversing row with every amount negated is added and the two are linked.
// The voided row's detail lines, deductions, union fringes and commission links get reversing
// rows of their own, and their negated amounts run through the same totals, ledger lines, job
// and equipment costs, accruals and period figures that the check's posting raised, so that each
// falls back by the voided amounts. Void kinds 3, 4, 6 and 7 also re-create the check's timesheet.
//
// Needs: the row to reverse in the PRTRANS buffer, the void request in the PRTIMHD buffer, the
// void run values (kind, last paycheck id, last detail id, target batch) in the void work, the
// run's journal number and the current GLT:RecordID and GLT:LineNo in the GLTRANS buffer.
// Failures go to the run log and the reversal goes on; a non-zero stop code from a routine it
// calls ends it at once and is answered.

#include <cstdint>

namespace corlane::cormisc::payroll {

class PayrollRun;
struct PayrollVoidWork;

std::uint8_t PRTransVoid(PayrollRun& payroll, PayrollVoidWork& work);

} // namespace corlane::cormisc::payroll
