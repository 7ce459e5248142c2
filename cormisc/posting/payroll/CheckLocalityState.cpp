/*
 * Looks the line's locality up in PRLOCAL; a blank or unfound one leaves the state allowed.
 */
#include "cormisc/posting/payroll/CheckLocalityState.h"

#include "cordata/Session.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRTIMDET.h"
#include "cormisc/posting/payroll/PayrollRun.h"

namespace corlane::cormisc::payroll {

void CheckLocalityState(PayrollRun& payroll)
{
    // Set before the early return, so that a 0 from an earlier line cannot carry over.
    payroll.LocalityAllowsState = 1;
    data::Session& session = payroll.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    if (line.Locality.empty())
        return;
    data::Table<data::PRLOCAL>& localities = session.access<data::PRLOCAL>();
    localities.rec().LocalID = line.Locality;
    if (localities.tryFetch(data::PRLOCAL::KeyLocalID) == 0 && localities.rec().ExcludesState != 0)
        payroll.LocalityAllowsState = 0;
}

} // namespace corlane::cormisc::payroll
