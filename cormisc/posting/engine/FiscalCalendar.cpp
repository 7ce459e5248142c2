/*
 * Reads the fiscal periods into one earliest-to-latest span and builds the refusal text for a date
 * outside it. The scan borrows the session's shared GLFISCAL buffer and puts the record back
 * before it returns. The refused date and both bounds go through the same formatting, so a date
 * that no picture can show still gets a readable text.
 */
#include "cormisc/posting/engine/FiscalCalendar.h"

#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "runtime/Decimal.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <cctype>

namespace corlane::cormisc {

namespace {

// The years the runtime's date pictures show.
constexpr int FirstShownYear = 1801;
constexpr int LastShownYear = 9999;

} // namespace

std::optional<FiscalCalendar> fiscalCalendar(data::Session& session)
{
    data::Table<data::GLFISCAL>& periods = session.access<data::GLFISCAL>();
    if (periods.tryOpen() != 0)
        return std::nullopt;
    const data::GLFISCAL::Record kept = periods.rec();
    std::optional<FiscalCalendar> calendar;
    if (periods.setFirst(data::GLFISCAL::KeyFiscalPeriodUp) == 0) {
        while (periods.tryNext() == 0) {
            const data::GLFISCAL::Record& row = periods.rec();
            if (row.StartDate == 0 || row.EndDate == 0)
                continue; // a period without its dates bounds nothing
            // The first dated period seeds both bounds, so the default zeros of FiscalCalendar
            // never take part: a first of 0 would win every min after it.
            if (!calendar)
                calendar = FiscalCalendar{row.StartDate, row.EndDate};
            calendar->first = std::min(calendar->first, row.StartDate);
            calendar->last = std::max(calendar->last, row.EndDate);
        }
    }
    periods.rec() = kept;
    return calendar;
}

std::string calendarDateText(Date date)
{
    const int year = yearOf(date);
    // A year past 9999, such as 12752, falls through to the day number, and the year is added only
    // when it is positive.
    if (year >= FirstShownYear && year <= LastShownYear)
        return clip(left(format(Decimal(date), "@D2"), 10));
    std::string text = "day number " + std::to_string(date);
    if (year > 0)
        text += " (the year " + std::to_string(year) + ")";
    return text;
}

std::string outsideCalendarText(std::string_view what, Date date, const FiscalCalendar& calendar)
{
    std::string text = std::string(what) + " " + calendarDateText(date) + " lies outside the company's fiscal calendar (" +
                       calendarDateText(calendar.first) + " to " + calendarDateText(calendar.last) + ").";
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

} // namespace corlane::cormisc
