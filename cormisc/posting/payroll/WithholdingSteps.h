#pragma once
// The steps of a paycheck's withholding block (PaycheckWithholding): the federal tax of one part
// of the check, and the state and local withholding once the federal tax is known. They share
// the block's work values.

#include "cordata/tables/PRSTATE.h"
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
    // The social security and Medicare (CPP and EI) of the check before any target-net trial,
    // which the additional federal withholding is tested against.
    Decimal startingContributions;
    std::map<std::string, StateSpecialPay> stateSpecialPays;
    std::map<std::string, Decimal> stateTaxable; // each state's taxable wages of the check
    std::map<std::string, Decimal> stateTax;     // each state's tax of the check
    std::map<std::string, Decimal> targetNetWages; // grossed-up payments no line of pass 2 carries
};

// A state's disability tax of the check and the disability wages it was taken on.
struct StateDisability {
    Decimal amount;
    Decimal wages;
};

// The disability tax of `state` on the check's disability `wages`: its fixed amount, or its
// rate on the wages, once the wages are cut to what the yearly wage limit leaves over the
// year's disability wages `yearWages`; nothing once the limit is reached.
StateDisability stateDisability(const data::PRSTATE::Record& state, const Decimal& wages, const Decimal& yearWages);

// The employee's year row (PRPRIORS) of `state` and the payroll year into its buffer, made when
// missing; answers whether the buffer holds it.
bool findOrMakeCheckStateYear(PayrollRun& payroll, const std::string& state);

// Adds the check's disability withheld in the state to the total of the state row in the PREMPS
// buffer (written by the caller). The month-to-date, quarter and year figures of the state and
// locality rows are the check run's: it adds each paid check's lines to them.
void addStateDisabilityTotal(PayrollRun& payroll, const StateDisability& disability);

// The progress lines of the withholding: the federal tax the states see with the check's
// contributions, gross and federal wages; a state's tax so far and wages; a locality's.
void showFederalProgress(PayrollRun& payroll, const Decimal& federalSeen);
void showStateProgress(PayrollRun& payroll, const std::string& state, const Decimal& wages);
void showLocalProgress(PayrollRun& payroll, const std::string& locality, const Decimal& wages);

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
