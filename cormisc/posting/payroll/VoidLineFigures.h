#pragma once
// Figures a paycheck void takes back line by line, shared by the check-only void and the
// reversal of a paycheck row.
//
//   lowerUnemploymentWageBase   a detail line that carried state unemployment (employer accrual
//                               or employee share) lowers the employee's first paid-to-date wage
//                               base by the wages the charge was taken on: 100 x charge / rate,
//                               with the line's own rate (the one the charge was computed with).
//                               A rate of 0 leaves the figure, with a run-log warning naming
//                               `routine`. True when the PREMP buffer changed (the caller writes
//                               the employee).
//   queuePrepaidTips            the (negated) prepaid tips of the line into TipsQue, by account;
//                               a failed update names `updateTag`
//   queueDirectDepositTransfer  a direct-deposit deduction's (negated) amount into the run's
//                               direct-deposit transfer queue, by checking account

#include "cordata/tables/PRDETAIL.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "runtime/Decimal.h"

#include <string>
#include <string_view>

namespace corlane::cormisc::payroll {

bool lowerUnemploymentWageBase(PayrollRun& payroll, const data::PRDETAIL::Record& line, std::string_view routine);
void queuePrepaidTips(PayrollRun& payroll, const data::PRDETAIL::Record& line, std::string_view updateTag);
void queueDirectDepositTransfer(PayrollRun& payroll, std::string_view checkingAccount, const Decimal& amount);

} // namespace corlane::cormisc::payroll
