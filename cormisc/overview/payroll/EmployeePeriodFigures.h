#pragma once
// One employee's payroll of one earnings year, as the employee overview shows it: the year row,
// the cost to the company by month, quarter and year (gross pay, hours, burden, fringes, total
// and the average of each per hour), and the year's state, locality and deduction rows.

#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRPRIOR.h"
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

// Column 0 the month, 1 to 4 the quarters, 5 the year.
using SixColumns = std::array<Decimal, 6>;
inline constexpr int CostMonth = 0;
inline constexpr int CostYear = 5;

struct EmployeeCostFigures {
    SixColumns hours{}, rate{}, burden{}, burdenRate{}, fringe{}, fringeRate{}, total{}, totalRate{};
};

// A state or locality of the year: its id and name, wages and tax by month, quarters, year.
struct EmployeeTaxRow {
    std::string id;
    std::string name;
    SixColumns wages{};
    SixColumns tax{};
};

// A deduction or employer accrual of the year: "D" or "A", its description, month and columns.
struct EmployeeDeductionRow {
    std::string kind;
    std::string description;
    Decimal month;
    std::array<Decimal, 5> columns{};
};

struct EmployeePeriodFigures {
    bool hasYearRow = false;
    bool monthShown = false;     // the month groups: the earnings year is today's year
    data::PRPRIOR::Record year{}; // cleared when the employee has none for the year
    EmployeeCostFigures cost;
    std::vector<EmployeeTaxRow> states;
    std::vector<EmployeeTaxRow> localities;
    std::vector<EmployeeDeductionRow> deductions;
};

// The figures of `employee` for `earningsYear`. Burden and fringes come from the checks paid in
// the periods of that year (the calendar year its periods end in) up to its last period, in the
// quarter each paid period names (a period missing from the calendar counts in no quarter);
// checks paid in the current period also count in the month. Answers the error code of a read
// that failed, 0 when none did.
int computeEmployeePeriodFigures(data::Session& session, const data::PREMP::Record& employee, int earningsYear,
                                 Date today, int currentPeriod, EmployeePeriodFigures& figures);

} // namespace corlane::cormisc
