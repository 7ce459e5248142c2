#pragma once
// Writing one journal line of the pay computation: the GLTRANS buffer as built, with the next
// record id and line number. A line that is written counts in the run's balance (debits raise
// it, credits lower it) and in the period balances; a line that is not written counts nowhere
// and is logged, so that the balances hold exactly the lines in the ledger.

#include "runtime/Decimal.h"

#include <string_view>

namespace corlane::cormisc::payroll {

class PayrollRun;

// Puts `signedAmount` on the buffer as its side ("C" below zero, else "D") and absolute amount.
void setGLLineAmount(PayrollRun& pay, const Decimal& signedAmount);

// Adds the buffer as a new line; a failure logs `failureText` & the error code & `tag` (", X").
// A written line that carries a check (GLT:PRTransIID) sets the payroll bit of the company's
// data integrity test flags. Answers true when the line was written.
bool addPayrollGLLine(PayrollRun& pay, std::string_view failureText, std::string_view tag);

// The run's balance and period balances for a line merged into an earlier row: they count it
// as if it had been written on its own.
void countMergedGLLine(PayrollRun& pay);

} // namespace corlane::cormisc::payroll
