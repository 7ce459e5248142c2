#pragma once
// The employer's social security, Medicare and Tier II of a hand check, which carries only the
// employee's withholding as written. From the check's gross, the year's wages before it, the
// exempt deductions and the tax year's rates and limits it derives the wage bases and the
// employer amounts; with "match withheld" set the employer amounts follow the written employee
// amounts instead. Every amount is rounded to the cent.

#include "runtime/Decimal.h"

namespace corlane::cormisc::payroll {

class PayrollRun;

struct HandCheckEmployerInputs {
    Decimal checkGross;           // G: PRE:CheckGross
    Decimal ssWageLess;           // SSWageLess, MCWageLess, Tier2WageLess
    Decimal mcWageLess;
    Decimal tier2WageLess;
    Decimal ssWageLimit;          // 0: none
    Decimal yearGross;            // PRP:YTDFEDGROSSUSER
    Decimal runGross;             // PRE:RunGross
    Decimal runSSExempt;          // PRE:RunSSExempt, RunMedicareExempt, RunT2Exempt
    Decimal runMedicareExempt;
    Decimal runT2Exempt;
    Decimal ssExemptRun;          // PRE:SSExemptRun
    Decimal checkSSExempt;        // PRE:CheckSSExempt, CheckMCExempt
    Decimal checkMCExempt;
    Decimal ssRate;               // employer rates in percent
    Decimal employeeSSRate;
    Decimal medicareRate;
    Decimal medicareWageLimit;    // 0: none
    Decimal addlMedicareRate;
    Decimal addlMedicareThreshold;
    Decimal t2WageLimit2;         // the employer's Tier II wage limit (0: none)
    Decimal t2Rate;               // the employer's Tier II rate
    bool matchWithheld = false;   // PRTH:MatchWithheld
    bool railroad = false;        // SYS:RailroadRetirement
    Decimal socSecWithheld;       // the written PRTH:SocSecWH, MedicareWH, AddMedicareWH, T2WH
    Decimal medicareWithheld;
    Decimal addMedicareWithheld;
    Decimal t2Withheld;
};

struct HandCheckEmployerAmounts {
    Decimal ssWages;
    Decimal medicareWages;
    Decimal pensionContribution;  // the employer's social security
    Decimal insurancePremium;     // the employer's Medicare
    Decimal insuranceWithheld;    // the employee's Medicare written, or expected across the threshold
    Decimal addMedicareEntered;
    bool matchWithheld = false;
    Decimal t2Wages;
    Decimal t2Withheld;
    Decimal t2YearWages;
    Decimal employerT2;
};

HandCheckEmployerAmounts handCheckEmployerAmounts(const HandCheckEmployerInputs& in);

// The step of HandCheck: when the employee is subject to social security and Medicare, the
// amounts of the check in the buffers (PREMP, PRPRIOR, PRTIMHD, PRTAXYR) into the check record
// (PRTRANS) and the figures that the pay lines share out.
void HandCheckEmployerShares(PayrollRun& payroll);

} // namespace corlane::cormisc::payroll
