#pragma once
// The booking of one fringe rule of a timesheet line: in pass 1 on the check's figures and
// exempt amounts (or as the employee's deduction), on the check's union row and the employee's
// fringe year, and on the union's liability and payable; in pass 2 a flat fringe's share of
// the line.

#include "cordata/tables/PRUNDET.h"
#include "cormisc/posting/payroll/PayrollRun.h"

namespace corlane::cormisc::payroll {

// Whether the employee pays the fringe (PRUD:PaidBy "Employee").
bool paidByEmployee(const data::PRUNDET::Record& rule);
// Whether the fringe is a flat amount per check (basis F).
bool isFlatRule(const data::PRUNDET::Record& rule);

// Pass 1: the rule's amount on the check's wage base and exempt amounts, the line's fringe and
// the workers' compensation offsets, or, for an employee fringe, the employee's deduction.
void bookRuleOnCheck(PayrollRun& pay, const data::PRUNDET::Record& rule, const Decimal& amount);

// Pass 1: the amount added to (or made as) the check's union row in the PRUNTRAN buffer and to
// the employee's fringe year, and the line counted in the flat fringe's FlatFrngQ entry.
// Answers the amount that goes on: 0 for a flat fringe whose row an earlier line made.
Decimal bookUnionRow(PayrollRun& pay, const data::PRUNDET::Record& rule, Decimal amount);

// Pass 1: an employer fringe joins the line's job list entry; the amount raises the fringe's
// union liability and, when union liabilities become payables, its PRcreateAPQue entry. A
// fringe paid to the employee owes the union nothing: answers false, the rule ends there.
bool bookUnionLiability(PayrollRun& pay, const data::PRUNDET::Record& rule, const Decimal& amount);

// Pass 2: the line's share of a flat fringe from its FlatFrngQ entry: the rest for the check's
// last line, else the line's part of the check's hours under the rule.
Decimal takeFlatShare(PayrollRun& pay, const data::PRUNDET::Record& rule, const Decimal& amount);

} // namespace corlane::cormisc::payroll
