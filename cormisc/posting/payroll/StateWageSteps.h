#pragma once
// The steps by which a state's or a province's taxable wage of the period is adjusted before
// its brackets tax it, shared by StateTaxes and ProvincialTaxes: the state's share of the
// check, the deductions of the federal withholding and of the check's FICA (pension and
// insurance in Canada), the wage tiers, the standard deduction, the exemptions and, after the
// tax, the surtax tiers. They work on the run's StateWage, PayPeriods and tax figures, with the
// state (PRSTATE), the employee's state row (PREMPS) and the table (PRTAXTBL) handed in.

#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTAXTBL.h"
#include "runtime/Decimal.h"

#include <cstdint>

namespace corlane::cormisc::payroll {

class PayrollRun;

// The state's share of the check: its gross over the check's gross when the check's gross is
// positive and larger, else 1.
Decimal stateShareOf(const Decimal& checkGross, const Decimal& stateGross);

// Subtracts the state's share of the federal withholding, to the cent, under the state's
// annual cap, else under `annualLimit` (0 none).
void deductFederalWithholding(PayrollRun& payroll, const data::PRSTATE::Record& state, const Decimal& annualLimit);

// Subtracts the state's share of the check's social security and Medicare withheld (CPP and EI
// in Canada), to the cent, for a state that deducts them without a yearly cap.
void deductCheckFica(PayrollRun& payroll, const data::PRSTATE::Record& state);

// Wage tiers, the standard deduction and the exemptions; a wage below 0 becomes 0. Answers the
// annual exemption total.
Decimal adjustWageByTable(PayrollRun& payroll, const data::PRSTATE::Record& state,
                          const data::PRTAXTBL::Record& table, std::uint8_t exemptions);

// The tax of the period after the exemptions that lower the tax, not below 0, with the surtax
// of the tier the annual adjusted wage reaches (kept unrounded).
Decimal taxAfterExemptionsAndSurtax(PayrollRun& payroll, const data::PRSTATE::Record& state,
                                    const data::PRTAXTBL::Record& table, const Decimal& periodTax,
                                    const Decimal& exemptionTotal);

// The annual exemption amount of `exemptions` claimed.
Decimal exemptionTotalOf(const data::PRTAXTBL::Record& table, std::uint8_t exemptions);

} // namespace corlane::cormisc::payroll
