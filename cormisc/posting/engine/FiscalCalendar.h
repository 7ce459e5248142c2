#pragma once
// The company's fiscal calendar as the bound of the dates a posting carries: from the earliest
// start to the latest end of its fiscal periods (GLFISCAL), which is the first period's start
// and the last period's end when the periods run in date order, and stays right when they do
// not. A date outside it belongs to no period of the company, such as a check dated in 1800 or
// in 9900, or an invoice in the year 12752 (day number 4,000,000): a posting refuses it, with a
// text that names the date and the bounds, before it posts anything.

#include "runtime/Dates.h"

#include <optional>
#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct FiscalCalendar {
    Date first = 0; // the earliest start date of a period
    Date last = 0;  // the latest end date of a period

    // 0, no date, is none of a posting's business here: its own checks handle a blank date.
    bool holds(Date date) const { return date == 0 || (date >= first && date <= last); }
};

// The calendar of the company's fiscal periods; none when the company has none (or GLFISCAL
// cannot be read), so that nothing is bounded by a calendar that is not there. The GLFISCAL
// buffer is left as it was.
std::optional<FiscalCalendar> fiscalCalendar(data::Session& session);

// A date as the user reads it: "1/15/2027"; one the runtime cannot show as a date, by its day
// number and year ("day number 4000000 (the year 12752)").
std::string calendarDateText(Date date);

// "The check date 1/15/9900 lies outside the company's fiscal calendar (12/31/2026 to
// 12/31/2027)." for `what` "the check date"; the text begins with a capital.
std::string outsideCalendarText(std::string_view what, Date date, const FiscalCalendar& calendar);

} // namespace corlane::cormisc
