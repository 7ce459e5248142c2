#pragma once
// What the payroll accruals summary adds up from the paychecks of one journal: the employer's
// state charges per state, the federal accruals, the accruals by cost kind, workers'
// compensation and general liability by state, code and rate, and the deductions the employer
// matched. Gathering reads the tables and writes nothing.

#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PayrollJournalRows;

struct PayrollStateAccrual {
    std::string state;
    std::string name; // the state's name, or its code when the state has none on file
    Decimal unemployment, liability, workersComp, additionalWorkersComp;
};

// One line of the workers' compensation or the general-liability section.
struct PayrollRateLine {
    std::string state;
    std::string stateName;
    std::uint8_t rateType = 0; // 3: the rates are per hour
    std::string code;
    double employerRate = 0;
    double employeeRate = 0;
    Decimal hours, gross, employerAmount, employeeAmount;
    Decimal additionalEmployer, additionalEmployee; // workers' compensation only
};

struct PayrollMatchLine {
    int dedNumber = 0;
    std::string description;
    Decimal employee, employer;
};

struct PayrollAccrualFigures {
    std::int64_t checks = 0;
    Decimal socialSecurity, medicare, federalUnemployment, tier2, unionAccruals, otherAccruals;
    Decimal jobCosts, equipmentCosts, overhead;
    std::vector<PayrollStateAccrual> states;   // sorted by state code
    std::vector<PayrollRateLine> workersComp;  // sorted by state, employer rate, employee rate
    std::vector<PayrollRateLine> liability;    // the same order
    std::vector<PayrollMatchLine> matches;     // in the order first met

    Decimal stateUnemployment() const;
    Decimal stateLiability() const;
    Decimal stateWorkersComp() const;
    Decimal stateAdditionalWorkersComp() const;
    Decimal totalAccruals() const;
    Decimal totalByCost() const { return jobCosts + equipmentCosts + overhead; }
};

// The accruals of the paychecks of the rows' journal.
PayrollAccrualFigures gatherPayrollAccruals(PayrollJournalRows& rows);

// The rate of `amount` per 100 of `gross`, 0 without gross, kept to `places`.
Decimal ratePerHundred(const Decimal& amount, const Decimal& gross, int places);

} // namespace corlane::cormisc
