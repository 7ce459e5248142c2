#pragma once
// SaveAPDed: when the company pays deductions through accounts payable (SYS:DeductionAP) and the
// amount in hand (WorkDecimal) is not 0 in cents, adds it to the payable of the deduction's
// vendor in PRcreateAPQue, under the deduction's account and description, and the employer match
// (CurrentMatchAmount) to the payable under the match account and "Match: " and the
// description. The vendor is the employee's deduction row's (PREMPD), else the deduction's
// (PRDED). Answers 0.

#include "cormisc/payroll/PayrollRun.h"

#include <cstdint>

namespace corlane::cormisc::payroll {

std::uint8_t SaveAPDed(PayrollRun& payroll);

} // namespace corlane::cormisc::payroll
