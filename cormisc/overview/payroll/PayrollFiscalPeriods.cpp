/*
 * Loads the fiscal calendar into a map keyed by period number, from which quarters are then looked
 * up without further reads.
 */
#include "cormisc/overview/payroll/PayrollFiscalPeriods.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "cormisc/overview/company/OverviewTables.h"

namespace corlane::cormisc {

int readPayrollPeriods(data::Session& session, PayrollPeriods& periods)
{
    periods.clear();
    data::Table<data::GLFISCAL>& calendar = readyTable<data::GLFISCAL>(session);
    int code = calendar.setStored();
    // If two calendar rows carry the same period number, the later one read replaces the earlier.
    while (code == 0 && (code = calendar.tryNext()) == 0)
        periods[calendar.rec().FiscalPeriod] = PayrollPeriod{calendar.rec().Quarter, calendar.rec().EndDate};
    // After a failure the map may hold only part of the calendar, so check the code before using
    // it.
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

int quarterOfPeriod(const PayrollPeriods& periods, int period)
{
    const auto found = periods.find(period);
    return found != periods.end() ? found->second.quarter : 0;
}

} // namespace corlane::cormisc
