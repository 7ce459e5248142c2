#pragma once
// The routines of the payroll posting run that the pay computation calls for the check it has
// computed: its net-pay and other payroll ledger lines, its quarter and year totals, the month's
// amount of a deduction's year row, and the start of new month-to-date figures. Failures go to
// the run log; each answers the stop byte of the posting routines (0: go on).

#include <cstdint>

namespace corlane::cormisc::payroll {

class PayrollRun;

// Completes the payroll ledger line in the GLTRANS buffer and adds it: the run's CurrentAccount
// validated into its account, journal "P/R", subsidiary "N", the run's period and label, the
// run's GL date, today and now, cleared status "N", job, cost, equipment and reference fields
// cleared (description, check number and employee kept). A written line counts in the run's
// balance and the period balances; one that cannot be written counts nowhere and is logged
// ("GLTrans Write Error", code, ", GLTaddPR"). GLT:PRTransIID is cleared afterwards, whether
// the line went in or not. `written`, when given, learns whether the line was written.
std::uint8_t GLTaddPR(PayrollRun& payroll, bool* written = nullptr);

// Adds the check in the PRTRANS buffer to the employee in the PREMP buffer (its month figures,
// the vacation ones always and the others when its month is the posting's period; its time off
// of the check; its time-off balances) without writing the employee, and to the employee's
// PRPRIOR row of the earnings year (the check date's quarter and the year, both members of each
// pair), which it reads or adds, rewrites ("PRPrior Write Error", code, ", PRaddQTD02") and leaves
// in the buffer. Sets TimesheetPremiumAmount from the check's detail lines.
std::uint8_t PRaddQTD(PayrollRun& payroll);

// The posting month's amount of the PRPRIORD row in the buffer into DedMonthAmount; a posting
// month outside 1 to 12 leaves DedMonthAmount as it was.
std::uint8_t PRPriorDMonth(PayrollRun& payroll);
// DedMonthAmount back into the posting month's amount of the PRPRIORD row, and the row written
// ("PRPriorD Write Error", code, ", SaveMonthToDate01").
std::uint8_t SaveMonthToDate(PayrollRun& payroll);

// When the period of the employee's month-to-date figures (PRE:MTDFiscalPeriod) is not the
// selected period and the selected period is the current one: the employee's month figures and
// those of all of its PREMPS, PREMPL and PREMPD rows start from 0, and the employee row keeps the
// selected period ("PREmp Write Error", code, ", ClearMTDfields01"; rows 02, 03, 04). The PREMP
// buffer holds the employee.
std::uint8_t ClearMTDfields(PayrollRun& payroll);

} // namespace corlane::cormisc::payroll
