#pragma once
// A hand check: a paycheck written outside the system and entered afterwards as a timesheet
// whose header carries the check number, dates and the amounts written on it, with its entered
// deductions (PRHCKDET) and its amount-pay lines (PRTIMDET). HandCheck posts one such check in
// pass 2 of the payroll run: it takes the written amounts as they stand, books the deductions,
// derives the employer's social security, Medicare and Tier II, spreads the written state and
// local withholding over the pay lines, writes their detail rows and ledger lines and the net-pay
// line, and moves the check's date on by one pay period for the next run.
//
// On entry the timesheet is in the PRTIMHD buffer, its batch in the PRBATCH buffer and the
// PRTRANS buffer is primed with the new check's TransID and EmployeeID; the caller stores the
// check afterwards. A hand check whose employee cannot be read is not posted: the check stays
// as primed, with its Paid flag 0, and the caller must not store it. Errors go to the run log
// and the posting goes on; a close request between two rows asks "Do you wish to cancel the
// posting?", Yes leaves run state 4. Answers the stop byte of the routines it calls (0: go on).

#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string_view>

namespace corlane::cormisc {
class RunControl;
}

namespace corlane::cormisc::payroll {

class PayrollRun;

std::uint8_t HandCheck(PayrollRun& payroll, RunControl& control);

// After a hand-check line's PRDETAIL row is written: adds the line's state, disability, workers'
// compensation, unemployment, liability and local figures to the employee's month-to-date rows
// (PREMPS, PREMPL) and to the year's rows by state and locality (PRPRIORS, PRPRIORL), for the
// check date's quarter and the year. Answers the stop byte of ClearMTDfields (0: go on).
std::uint8_t HandCheck2(PayrollRun& payroll);

// The date of the next pay period after `checkDate` by a batch's pay frequency: semi-monthly
// ("Semi-Monthly" or "1") moves a day after the 15th to that day less 15 of the next month and
// another day 15 days on within its month (the month's last day at most); monthly ("Monthly" or
// "2") moves to the same day of the next month, its last day at most; any other adds
// `periodDays`.
Date nextHandCheckDate(Date checkDate, std::string_view payFrequency, int periodDays);

// The employer's match of a deduction matched by percent: `matchPercent` of the amount, to the
// cent, at most the limit when the limit is above 0: an amount per check, or a percent of the
// check's gross (to the cent).
Decimal handCheckDeductionMatch(const Decimal& amount, const Decimal& matchPercent, const Decimal& matchLimit,
                                bool limitIsAmount, const Decimal& checkGross);

} // namespace corlane::cormisc::payroll
