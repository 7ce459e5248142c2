/*
 * Proposes a year-end period and tests a new period before it is inserted. Both read the calendar
 * by period number through one fetch helper, and neither writes anything. The test goes through
 * blank entries first and dates after them, and answers with the first problem, so the date
 * comparisons can count on filled dates.
 */
#include "cormisc/utilities/moves/FiscalPeriodInsertion.h"

#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "runtime/Decimal.h"
#include "runtime/Picture.h"

#include <string>

namespace corlane::cormisc {

namespace {

// The table's own record serves as the search key. Any nonzero fetch answers false and leaves the
// caller's period as it was.
bool fetchFiscalPeriod(data::Session& session, int number, data::GLFISCAL::Record& period)
{
    data::Table<data::GLFISCAL>& calendar = session.access<data::GLFISCAL>();
    calendar.clear();
    calendar.rec().FiscalPeriod = static_cast<std::uint16_t>(number);
    if (calendar.tryFetch(data::GLFISCAL::KeyFiscalPeriodDown) != 0)
        return false;
    period = calendar.rec();
    return true;
}

std::string shortDate(Date date)
{
    return format(Decimal(date), "@D01");
}

} // namespace

NewFiscalPeriod proposeYearEnd(data::Session& session, std::uint16_t afterPeriod)
{
    NewFiscalPeriod proposal;
    data::GLFISCAL::Record chosen;
    if (!fetchFiscalPeriod(session, afterPeriod, chosen))
        return proposal;
    proposal.afterPeriod = afterPeriod;
    proposal.begin = chosen.EndDate;
    // Begin and end are the same day. checkNewFiscalPeriod accepts that, since it refuses only a
    // begin earlier than the chosen period's end.
    proposal.end = chosen.EndDate;
    proposal.description = "Year End " + std::to_string(yearOf(chosen.EndDate));
    // Positions 11 and 12, counted from 0, hold the last two digits of the year: "Year End 2027"
    // gives "27". The offset depends on the wording of the description.
    proposal.label = "END" + proposal.description.substr(11, 2);
    proposal.quarter = chosen.Quarter;
    proposal.closing = 1;
    return proposal;
}

std::optional<FiscalPeriodProblem> checkNewFiscalPeriod(data::Session& session, const NewFiscalPeriod& period)
{
    data::GLFISCAL::Record before;
    if (period.afterPeriod == 0 || !fetchFiscalPeriod(session, period.afterPeriod, before))
        return FiscalPeriodProblem{"Missing Fiscal Period", "Please select a fiscal period."};
    if (period.label.empty())
        return FiscalPeriodProblem{"Missing Label", "Please provide a fiscal period label."};
    if (period.description.empty())
        return FiscalPeriodProblem{"Missing Description", "Please provide a description."};
    if (period.begin == 0)
        return FiscalPeriodProblem{"Missing Date", "Please provide a fiscal period start date."};
    if (period.end == 0)
        return FiscalPeriodProblem{"Missing Date", "Please provide a fiscal period end date."};
    if (period.quarter == 0)
        return FiscalPeriodProblem{"Missing Quarter", "Please provide a payroll quarter."};
    // The calendar stays in date order: no period starts before the one before it ends.
    if (period.begin > period.end)
        return FiscalPeriodProblem{"Invalid Dates", "The begin date " + shortDate(period.begin) +
                                                        " is after the end date " + shortDate(period.end) + "."};
    // Sharing a day is allowed: after a period that ends on June 30, a begin of June 30 passes and
    // June 29 is refused.
    if (period.begin < before.EndDate)
        return FiscalPeriodProblem{"Overlapping Dates", "The new period begins before period " +
                                                            std::to_string(before.FiscalPeriod) + " ends (" +
                                                            shortDate(before.EndDate) + ")."};
    // After the last period the fetch finds nothing, and the end date has no upper limit.
    data::GLFISCAL::Record after;
    if (fetchFiscalPeriod(session, period.afterPeriod + 1, after) && period.end > after.StartDate)
        return FiscalPeriodProblem{"Overlapping Dates", "The new period ends after period " +
                                                            std::to_string(after.FiscalPeriod) + " begins (" +
                                                            shortDate(after.StartDate) + ")."};
    return std::nullopt;
}

} // namespace corlane::cormisc
