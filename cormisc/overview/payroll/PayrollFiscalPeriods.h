#pragma once
// The fiscal calendar as the payroll overviews read it: each period's quarter and last day, read
// once per computation so that the checks of an employee find their quarter without a read each.

#include "runtime/Dates.h"

#include <map>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct PayrollPeriod {
    int quarter = 0;
    Date endDate = 0;
};

using PayrollPeriods = std::map<int, PayrollPeriod>;

// Every period of GLFISCAL by its number. Answers the error code of a read that failed.
int readPayrollPeriods(data::Session& session, PayrollPeriods& periods);

// The quarter of a paid period, 0 when the calendar does not hold the period.
int quarterOfPeriod(const PayrollPeriods& periods, int period);

} // namespace corlane::cormisc
