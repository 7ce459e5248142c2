#pragma once
// The points of the payroll and equipment graphs, read from the company's rows when the graph
// is drawn: the year's fringes, employer burden and gross pay; the equipment's year-to-date
// revenue, costs and profit.

#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <array>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct PayrollDistribution {
    Decimal fringes;
    Decimal burden;
    Decimal grossPay;
};

struct EquipmentAnalysis {
    Decimal revenue;
    Decimal costs;
    Decimal profit() const { return revenue - costs; }
};

// The first period of the fiscal year that holds `currentPeriod`: the period after the last
// quarter-4 period before the year's first quarter; 0 when the periods do not show one.
int fiscalYearStartPeriod(data::Session& session, int currentPeriod);

// Gross pay of the calendar year of `today` (the pay the year's payroll figure counts); the
// employer burden and the employer-paid union fringes of the checks paid from `startPeriod` on.
// Answers the error code of a read that failed, 0 when none did.
int payrollDistribution(data::Session& session, Date today, int startPeriod, PayrollDistribution& distribution);

// Every unit's year-to-date internal and rental income, and every cost row's year-to-date cost.
int equipmentAnalysis(data::Session& session, EquipmentAnalysis& analysis);

} // namespace corlane::cormisc
