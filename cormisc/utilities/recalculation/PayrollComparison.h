#pragma once
// The figures of ComparePR (the window "Compare Payroll Totals with Transaction Detail"): for one
// employee and earnings year, the federal totals that the payroll transactions add up to
// ("Trans. Detail", by check date) beside the totals stored on the employee's year row
// ("Emp. Record", its user-supplied figures), for the year to date and each quarter. Only a
// user with payroll access sees them, and an executive's only with the executive right too.

#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The columns: regular, overtime and premium hours, federal gross, non-taxable pay, federal tax,
// Social Security and Medicare.
inline constexpr std::size_t FederalColumns = 8;
inline constexpr std::array<const char*, FederalColumns> FederalColumnTitles = {
    "Regular Hrs", "Overtime Hrs", "Premium Hrs", "Federal Gross", "Non-Taxable", "Federal Tax", "Social Security",
    "Medicare"};

struct FederalComparison {
    std::string period; // "Year to Date", "1st Quarter" ... "4th Quarter"
    std::array<Decimal, FederalColumns> transactions{};
    std::array<Decimal, FederalColumns> stored{};
};

// The state comparison of one period: the gross and the state tax of the checks beside the
// stored user-supplied figures.
struct StateComparison {
    std::string period;
    Decimal transactionGross;
    Decimal storedGross;
    Decimal transactionTax;
    Decimal storedTax;
};

// Whether the signed-on user may see the employee's payroll figures.
bool mayComparePayroll(data::Session& session, std::uint32_t employee);

// The five entries, year to date first; all zero for an employee the user may not see.
std::vector<FederalComparison> compareFederalTotals(data::Session& session, std::uint32_t employee, int year);
// The five entries for one state, or for "All" states: a check whose lines all lie in the state
// (or that has none) counts whole, a check split over states only with its lines of the state.
// "All" compares with the federal gross and the sum of the state taxes stored.
std::vector<StateComparison> compareStateTotals(data::Session& session, std::uint32_t employee, int year,
                                                const std::string& state);

// The fiscal periods of an earnings year: the first that starts in it and the last that ends in
// it from there on; both 0 when no period starts in the year.
struct YearPeriods {
    int start = 0;
    int end = 0;
};
YearPeriods findYearPeriods(data::Session& session, int year);

// One of the employee's payroll transactions, as the pay period list shows it.
struct PayPeriodTransaction {
    std::uint32_t transId = 0;
    Date periodEnd = 0;
    std::string checkNo;
    Date checkDate = 0;
    Decimal grossPay;
    Decimal regularHours;
    Decimal overtimeHours;
    Decimal premiumHours;
    Decimal netPay;
    Decimal federalTax;
    Decimal socialSecurity;
    Decimal medicare;
};

// One detail line of a transaction: its id, state, amount and state tax.
struct PayPeriodDetailLine {
    std::uint32_t detailId = 0;
    std::string state;
    Decimal amount;
    Decimal stateTax;
};

// The employee's transactions paid in the year's fiscal periods, in transaction order; none for
// an employee the user may not see.
std::vector<PayPeriodTransaction> payPeriodTransactions(data::Session& session, std::uint32_t employee, int year);
// The detail lines of one of the employee's transactions; none for an employee the user may not see.
std::vector<PayPeriodDetailLine> payPeriodDetailLines(data::Session& session, std::uint32_t employee,
                                                      std::uint32_t transId);

} // namespace corlane::cormisc
