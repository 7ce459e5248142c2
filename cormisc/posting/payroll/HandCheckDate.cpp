// The roll of a hand check's date to its next pay period.

#include "cormisc/posting/payroll/HandCheck.h"

#include "runtime/Strings.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace corlane::cormisc::payroll {

namespace {

// Turns a batch's pay frequency text into one of three ways of moving a date, then works out the
// next date by calendar month or by adding days. Text that names neither monthly form, empty text
// included, falls to the day count.
enum class RollKind { SemiMonthly, Monthly, ByDays };

RollKind rollKindOf(std::string_view payFrequency)
{
    std::string name(clip(payFrequency));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // With case, hyphens and blanks gone, "Semi-Monthly" and "semi monthly" both compare as
    // "semimonthly".
    name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return c == '-' || c == ' '; }), name.end());
    if (name == "1" || name == "semimonthly")
        return RollKind::SemiMonthly;
    if (name == "2" || name == "monthly")
        return RollKind::Monthly;
    return RollKind::ByDays;
}

// `day` of the month after `month` of `year`, at most that month's last day.
Date dayOfNextMonth(int month, int year, int day)
{
    const int nextMonth = month == 12 ? 1 : month + 1;
    const int nextYear = month == 12 ? year + 1 : year;
    return makeDate(nextMonth, std::min(day, daysInMonth(nextMonth, nextYear)), nextYear);
}

} // namespace

Date nextHandCheckDate(Date checkDate, std::string_view payFrequency, int periodDays)
{
    const int month = monthOf(checkDate);
    const int day = dayOf(checkDate);
    const int year = yearOf(checkDate);
    switch (rollKindOf(payFrequency)) {
    case RollKind::SemiMonthly:
        if (day > 15)
            return dayOfNextMonth(month, year, day - 15);
        // The sum is at most 30, so only February can cut it short: the 10th gives the 25th, but
        // 14 February of a common year gives the 28th.
        return makeDate(month, std::min(day + 15, daysInMonth(month, year)), year);
    case RollKind::Monthly:
        return dayOfNextMonth(month, year, day);
    case RollKind::ByDays:
        break;
    }
    return checkDate + periodDays;
}

} // namespace corlane::cormisc::payroll
