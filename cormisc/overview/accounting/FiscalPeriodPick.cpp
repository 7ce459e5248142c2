/*
 * Checks a picked fiscal period against GLFISCAL, once to describe it and once to confirm it. Both
 * go through one fetch by key, which leaves the period's row in the session's record, and a fetch
 * that fails for whatever reason counts as a period not held.
 */
#include "cormisc/overview/accounting/FiscalPeriodPick.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace fiscal_period_pick_detail {

bool fetchPeriod(data::Session& session, std::uint16_t period)
{
    data::Table<data::GLFISCAL>& periods = readyTable<data::GLFISCAL>(session);
    periods.clear();
    periods.rec().FiscalPeriod = period;
    return periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodDown) == 0;
}

} // namespace fiscal_period_pick_detail

std::string fiscalPeriodPickDescription(data::Session& session, std::uint16_t period)
{
    if (!fiscal_period_pick_detail::fetchPeriod(session, period))
        return "Out of Range";
    // Reads the row fetchPeriod has just left in the session's record, so no other GLFISCAL read
    // may come between.
    return clip(session.rec<data::GLFISCAL>().Description.str());
}

std::uint16_t confirmedFiscalPeriod(data::Session& session, std::uint16_t period)
{
    if (fiscal_period_pick_detail::fetchPeriod(session, period))
        return period;
    return static_cast<std::uint16_t>(session.globals().CURRENTFISCALPERIOD);
}

} // namespace corlane::cormisc
