#pragma once
// One employer accrual line of a payroll posting's "P/R" journal: an account line on the
// kind's account setting (with the entry's department put into the account), or a job line
// on the job's cost line named by the kind's cost-code setting. A job line whose cost line or
// control account is missing goes to the Missing Accounts account and keeps its description,
// so that no amount leaves the journal. Every failure is logged and the run goes on.

#include "runtime/Decimal.h"

#include <string>
#include <string_view>

namespace corlane::cormisc::payroll {

class PayrollRun;

// What a kind of accrual line is posted on and how its lines and messages read.
struct AccrualLineKind {
    std::string setting;      // the account, or cost code, type and group of a job line
    std::string settingName;  // "SYS:FieldAccrualsFICA": named by the account check
    std::string jobText;      // a job line reads "JOB: (" + job + jobText
    std::string accountText;  // the description of an account line
    std::string costCodeText; // the message of a job whose cost line is missing
    std::string missingText;  // the message of a cost line whose control account is missing
    std::string costCodeTag;  // step tags of the failures: the cost line is missing, ...
    std::string missingTag;   // ... its control account is missing, ...
    std::string writeTag;     // ... it could not be written, ...
    std::string addTag;       // ... the journal line could not be added
};

// An account line of `amount` (a debit, or a credit of its negation below zero) on the kind's
// setting, the department `department` put into the account's department segment.
void writeAccrualAccountLine(PayrollRun& pay, const AccrualLineKind& kind, std::string_view department,
                             const Decimal& amount);

// A job line of `amount` charged to `job` on the cost line of the kind's setting: the cost
// line's cost this posting and to date and the job's totals take the amount; a cost line with
// burden rates posts the line at the amount its burden leaves.
void writeAccrualJobLine(PayrollRun& pay, const AccrualLineKind& kind, std::string_view job, const Decimal& amount);

} // namespace corlane::cormisc::payroll
