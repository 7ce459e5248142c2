#pragma once
// The payroll overview's four graphs as chart descriptions, from the full computation's figures:
// the year's fringes, burden and gross pay; the year's premium, overtime and regular hours; the
// federal taxes and the state taxes and insurance by quarter.

#include "cormisc/overview/payroll/PayrollOverviewFigures.h"
#include "framework/report/Chart.h"

namespace corlane::cormisc {

report::Chart payrollCostGraph(const PayrollOverviewFigures& figures);    // ThisGraph3, Total Payroll
report::Chart payrollHoursGraph(const PayrollOverviewFigures& figures);   // ThisGraph4, Hours & Rates
report::Chart payrollFederalGraph(const PayrollOverviewFigures& figures); // ThisGraph5, Federal
report::Chart payrollStateGraph(const PayrollOverviewFigures& figures);   // ThisGraph6, State

} // namespace corlane::cormisc
