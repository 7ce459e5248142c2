#pragma once
// The standard deductions of a regular paycheck (the employee's PREMPD rows, defined in PRDED),
// taken in three passes of the payroll run:
//
//   PreTaxDeductions        end of pass 1, before the withholding: what each deduction lowers
//                           or raises the check's taxable wages by; nothing is written
//   PostTaxDeductions       after the withholding: every deduction but "Percent of Net", with
//                           the employee's rows written and each deduction recorded on the check
//   PercentOfNetDeductions  end of pass 2, when the net pay is known: the "Percent of Net" ones
//
// with the two routines a taken deduction goes through:
//
//   DeductionMatch                the employer match of the deduction in hand
//   SplitDeductionByJurisdiction  the deduction in hand recorded on the check, split over the
//                                 check's states and localities by their wages
//
// The deduction in hand is the run's WorkDecimal (amount) and CurrentMatchAmount (match). Each
// answers the stop byte of the posting routines, always 0: failures go to the run log and the
// pass goes on with the next row. A cancel answered Yes leaves run state 4.

#include <cstdint>

namespace corlane::cormisc {
class RunControl;
}

namespace corlane::cormisc::payroll {

class PayrollRun;

std::uint8_t DeductionMatch(PayrollRun& payroll);
std::uint8_t SplitDeductionByJurisdiction(PayrollRun& payroll);

std::uint8_t PreTaxDeductions(PayrollRun& payroll, RunControl& control);
std::uint8_t PostTaxDeductions(PayrollRun& payroll, RunControl& control);
std::uint8_t PercentOfNetDeductions(PayrollRun& payroll, RunControl& control);

} // namespace corlane::cormisc::payroll
