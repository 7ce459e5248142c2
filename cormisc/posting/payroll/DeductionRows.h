#pragma once
// The deduction rows of the check being computed: the check's PRTDED rows (one per deduction,
// state and locality) and the employee's PREMPD row of the deduction. Both take the deduction
// from the payroll run's hand-over figures (DeductionNumber, WorkDecimal, CurrentMatchAmount,
// DeductionState, DeductionLocality, DetailCall), write failures into the run log and answer
// its stop flag (0: go on).

#include <cstdint>

namespace corlane::cormisc::payroll {

class PayrollRun;

// Adds the deduction and its match to the check's row of the deduction's state and locality,
// making the row when there is none, and adds the match to what the lines still share.
std::uint8_t FillDeduction(PayrollRun& pay);

// Adds the deduction and its match to the employee's deduction row, making it on first use.
std::uint8_t SavePREmpDWTD(PayrollRun& pay);

} // namespace corlane::cormisc::payroll
