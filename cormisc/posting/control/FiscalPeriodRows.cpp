/*
 * Finds fiscal periods in GLFISCAL by number, by extent and by date, through the record buffer the
 * session holds for that table. A lookup therefore replaces the row an earlier one left there, and
 * a caller that needs a certain period's row afterwards must read it again.
 */
#include "cormisc/posting/control/FiscalPeriodRows.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"

#include <limits>

namespace corlane::cormisc {

int readFiscalPeriod(data::Session& session, std::int64_t period, FiscalPeriodKey key)
{
    data::Table<data::GLFISCAL>& fiscal = session.access<data::GLFISCAL>();
    if (const int code = fiscal.tryOpen())
        return code;
    // A number no period can have (a typed 70000, a negative period) finds no row; it must not
    // find the period its low bits name.
    if (period < 0 || period > std::numeric_limits<std::uint16_t>::max())
        return session.fail(data::ErrorCode::RecordNotFound);
    // The range check above keeps this cast lossless; without it 70000 would become 4464.
    fiscal.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
    return fiscal.tryFetch(key == FiscalPeriodKey::Up ? data::GLFISCAL::KeyFiscalPeriodUp
                                                      : data::GLFISCAL::KeyFiscalPeriodDown);
}

FiscalPeriodRange fiscalPeriodRange(data::Session& session)
{
    data::Table<data::GLFISCAL>& fiscal = session.access<data::GLFISCAL>();
    FiscalPeriodRange range;
    if (fiscal.tryOpen() != 0 || fiscal.setFirst(data::GLFISCAL::KeyFiscalPeriodUp) != 0)
        return range;
    bool first = true;
    while (fiscal.tryNext() == 0) {
        // The walk ascends, so the first row gives the lowest period and the last row the highest:
        // 3, 4 and 7 give 3 and 7.
        if (first)
            range.lowest = fiscal.rec().FiscalPeriod;
        first = false;
        range.highest = fiscal.rec().FiscalPeriod;
    }
    return range;
}

MatchingFiscalPeriod matchingFiscalPeriod(data::Session& session, Date date)
{
    data::Table<data::GLFISCAL>& fiscal = session.access<data::GLFISCAL>();
    MatchingFiscalPeriod match;
    if (fiscal.tryOpen() != 0 || fiscal.setFirst(data::GLFISCAL::KeyFiscalPeriodDown) != 0)
        return match;
    while (fiscal.tryNext() == 0) {
        const data::GLFISCAL::Record& row = fiscal.rec();
        // Both end dates count as inside the period. The walk descends, so of two open periods
        // holding the date the higher wins.
        if (date >= row.StartDate && date <= row.EndDate && isOpenStatus(row.Status) && row.ClosingPeriod == 0) {
            match.period = row.FiscalPeriod;
            match.label = row.Label;
            break;
        }
    }
    return match;
}

} // namespace corlane::cormisc
