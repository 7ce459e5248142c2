#pragma once
// What the payroll posting summary adds up from the paychecks of one journal: pay by kind,
// withholding by state and locality, deductions, net pay and hand checks, the projected direct
// deposit, union fringes, pay by cost kind, and the federal liability with the earned income
// credit taken from the journal's own transfer line. Gathering reads the tables and writes
// nothing; a row that cannot be found counts as nothing and names nothing.

#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PayrollJournalRows;

// One line of a list kept in the order its key was first met.
struct PayrollSummaryLine {
    std::string key;   // state code, locality id, deduction number or description
    std::string label; // the printed name, blank when the lookup found nothing
    Decimal amount;
};

struct PayrollSummaryFringe {
    int fringeId = 0;
    std::string payer; // "Employee" or "Employer"
    bool taxable = false;
    std::string name;  // blank when the fringe is not on file
    Decimal amount;
};

struct PayrollSummaryFigures {
    std::int64_t checks = 0;            // the paychecks of the journal
    std::vector<Date> periodEndDates;   // distinct, in the order first met
    Decimal grossPay, nonTaxableOther, hourlyPay, salaries;
    Decimal federal, sdi, socialSecurity, medicare, tier2;
    Decimal employeeWorkersComp, employeeLiability, employeeUnemployment;
    Decimal netPay, handChecks, directDeposit;
    Decimal jobCosts, equipmentCosts;
    Decimal socialSecurityAccrual, medicareAccrual, tier2Accrual;
    Decimal eicPaid;     // minus the advance EIC payments of the checks
    Decimal eicTransfer; // the signed amount of the journal's last "EIC Transfer, (" line
    std::vector<PayrollSummaryLine> stateTaxes;    // rounded to the cent, by state code
    std::vector<PayrollSummaryLine> localTaxes;    // rounded to the cent, by locality id
    std::vector<PayrollSummaryLine> deductions;    // employee deductions by number
    std::vector<PayrollSummaryLine> miscDeductions; // record type 5 lines by description
    std::vector<PayrollSummaryFringe> fringes;     // sorted by payer, taxable flag, number as text

    Decimal totalGross() const { return grossPay + nonTaxableOther; }
    Decimal taxableOther() const { return grossPay - (salaries + hourlyPay); }
    Decimal otherCosts() const { return totalGross() - jobCosts - equipmentCosts; }
    Decimal totalFederalLiability() const
    {
        return medicareAccrual + socialSecurityAccrual + socialSecurity + medicare + federal + tier2Accrual + tier2;
    }
};

// The figures of the paychecks of the rows' journal.
PayrollSummaryFigures gatherPayrollSummary(data::Session& session, PayrollJournalRows& rows);

// "For Pay Period Ending: 03/05/26", or "For Pay Periods Ending: " with the dates joined by
// ", ", cut at 200 characters; blank without a date.
std::string payPeriodText(const std::vector<Date>& dates);

} // namespace corlane::cormisc
