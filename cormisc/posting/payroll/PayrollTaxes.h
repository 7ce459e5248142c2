#pragma once
// The income taxes and social contributions of a check, computed by the payroll posting run
// between the two passes of an employee's timesheets:
//
//   SetTaxYearFigures    the tax year's row into its buffer and the year's maxima, rates and
//                        additional Medicare threshold into the run's figures
//   PRPeriodTotals       what the employee's posted, unpaid checks already withheld
//   SocialContributions  social security, Medicare and Tier II, or CPP/QPP and EI
//   FederalTaxes         the federal tax of BracketBase by the employee's bracket table
//   FindStateTaxTable    whether a state withholds, and the employee's table of it
//   StateTaxes           the state tax of the period into WorkDecimal
//   ProvincialTaxes      the provincial tax of the period (Canadian companies)
//   LocalTaxes           a locality's tax of the period
//   StateTax             the state tax of the current special-pay entry
//
// Each answers the stop byte of the posting routines, always 0: errors go to the run log and the
// tax stays 0. A user who cancels the posting during a bracket reading leaves run state 4, which
// the caller tests.

#include "runtime/Decimal.h"

#include <cstdint>
#include <string_view>

namespace corlane::cormisc {
class RunControl;
}

namespace corlane::cormisc::payroll {

class PayrollRun;

std::uint8_t SetTaxYearFigures(PayrollRun& payroll);
std::uint8_t PRPeriodTotals(PayrollRun& payroll);
std::uint8_t SocialContributions(PayrollRun& payroll);
std::uint8_t FederalTaxes(PayrollRun& payroll, RunControl& control);
std::uint8_t FindStateTaxTable(PayrollRun& payroll);
std::uint8_t StateTaxes(PayrollRun& payroll, RunControl& control);
std::uint8_t ProvincialTaxes(PayrollRun& payroll, RunControl& control);
std::uint8_t LocalTaxes(PayrollRun& payroll, RunControl& control);
std::uint8_t StateTax(PayrollRun& payroll, RunControl& control);

// The pay frequency name of a number of pay periods per year ("Weekly" for 52); empty for a
// number no table is kept for.
std::string_view payFrequencyName(const Decimal& payPeriods);

} // namespace corlane::cormisc::payroll
