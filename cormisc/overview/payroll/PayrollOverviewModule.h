#pragma once
// The payroll overviews' values for the whole program: the company's figures as the payroll
// overview last computed them, and the cost figures and employee of the employee overview last
// computed. A print is handed the figures of the window that prints (PrintOverview3's request),
// so a second window's computation never changes what the first prints.

#include "cormisc/overview/payroll/EmployeePeriodFigures.h"
#include "cormisc/overview/payroll/PayrollOverviewFigures.h"

#include <cstdint>

namespace corlane::cormisc {

struct PayrollOverviewModule {
    PayrollOverviewFigures figures;
    EmployeeCostFigures employeeCost;
    std::uint32_t OverviewEmployeeID = 0;
};

} // namespace corlane::cormisc
