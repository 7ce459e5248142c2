#pragma once
// The steps of a paycheck's withholding block (PaycheckWithholding): the federal tax of one part
// of the check, and the state and local withholding once the federal tax is known. They share
// the block's work values.

#include "runtime/Decimal.h"

#include <map>
#include <string>

namespace corlane::cormisc {
class RunControl;
}

namespace corlane::cormisc::payroll {

class PayrollRun;

// The tax and wages of the check's special pays that came with their own state tax, per state.
struct StateSpecialPay {
    Decimal tax;
    Decimal wages;
};

struct CheckWithholding {
    Decimal netPay;        // the check's pay before withholding: gross and nontaxable pay
    Decimal federalSeen;   // the federal tax the state computations see
    Decimal stateTaxSoFar; // the state tax withheld so far
    std::map<std::string, StateSpecialPay> stateSpecialPays;
    std::map<std::string, Decimal> stateTaxable; // each state's taxable wages of the check
    std::map<std::string, Decimal> stateTax;     // each state's tax of the check
    std::map<std::string, Decimal> targetNetWages; // grossed-up payments no line of pass 2 carries
};

// The federal tax of one part of the check: `taxable` adjusted by the employee's withholding
// certificate for `payPeriods`, taxed by the employee's table, times `multiplier`, to the cent
// (to the dollar when the company rounds federal tax), never below 0.
Decimal federalTaxOfPart(PayrollRun& payroll, RunControl& control, const Decimal& taxable, const Decimal& payPeriods,
                         const Decimal& multiplier);

// The state withholding of each of the employee's states, then the local withholding of each
// locality; every tax is capped at the net the check has left.
void withholdStates(PayrollRun& payroll, RunControl& control, CheckWithholding& work);
void withholdLocalities(PayrollRun& payroll, RunControl& control, CheckWithholding& work);

} // namespace corlane::cormisc::payroll
