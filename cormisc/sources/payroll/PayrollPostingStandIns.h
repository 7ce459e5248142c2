#pragma once
// The steps of the payroll posting after its employee loop that this library does not carry out
// yet. Each stand-in changes nothing; where the step would have written rows that the run has
// gathered (the employer accruals), it logs an error line saying that they were not handled, so
// that the run cannot be taken for complete: it is finished only by a user who may finish with
// errors, and Undo leaves everything as it was. Each answers 0.

#include <cstdint>

namespace corlane::cormisc::payroll {

class PayrollRun;

// The employer accrual lines of the run (its accrual queues).
std::uint8_t AccrualsNotHandled(PayrollRun& payroll);

} // namespace corlane::cormisc::payroll
