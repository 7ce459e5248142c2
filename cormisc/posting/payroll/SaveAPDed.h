#pragma once
// SaveAPDed: when payroll liabilities are paid through payables (SYS:PayrollLiabilitiesToAP),
// adds the deduction's employee amount in hand (WorkDecimal) and its employer match
// (CurrentMatchAmount), each rounded to cents and only when not 0, to the run's liabilities
// (PRcreateAPQue). The employee amount goes to the entry of its payee, AP batch, the deduction's
// liability account (PRD:GLAccount) and description; the match to the entry of the match's payee
// and batch, the match account (PRD:MatchGLAccount) and "Match: " and the description. The payee
// and batch are the employee's own (PREMPD) when set, else the deduction's (PRDED); an amount
// without a payee or without a batch is not queued. An entry of the same key grows; a new one is
// added. Reads the deduction and the employee's deduction from their buffers when they hold
// them, else looks them up and leaves the buffers as they were. Answers 0.

#include "cormisc/posting/payroll/PayrollRun.h"

#include <cstdint>

namespace corlane::cormisc::payroll {

std::uint8_t SaveAPDed(PayrollRun& payroll);

} // namespace corlane::cormisc::payroll
