#pragma once
// The overview's figures of the company's operations: open active jobs, the year's payroll, the
// year's equipment costs and the open purchase orders.

#include "cormisc/overview/company/OverviewFigures.h"
#include "runtime/Dates.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

int computeJobs(data::Session& session, OverviewFigures& figures);
// Payroll of the calendar year of `today`, by quarter and for the year.
int computePayroll(data::Session& session, Date today, OverviewFigures& figures);
// Equipment costs of the calendar year in which the fiscal period ends.
int computeEquipment(data::Session& session, int fiscalPeriod, OverviewFigures& figures);
// The amounts still open on orders not fully reconciled.
int computeOpenPOs(data::Session& session, OverviewFigures& figures);

} // namespace corlane::cormisc
