#include "runtime/Dates.h"

namespace corlane {
namespace {

// Civil calendar <-> serial day conversions without loops over years: the proleptic Gregorian
// calendar split into 400-year eras, each year counted from 1 March so the leap day comes last.
// Serial 0 here is 1 March of year 0.
constexpr long long serialFromCivil(long long year, long long month, long long day)
{
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

struct CivilDate {
    int year;
    int month;
    int day;
};

constexpr CivilDate civilFromSerial(long long serial)
{
    const long long era = (serial >= 0 ? serial : serial - 146096) / 146097;
    const long long dayOfEra = serial - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const long long month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

// Day 0 of the runtime's count is 28 December 1800.
constexpr long long kEpoch = serialFromCivil(1800, 12, 28);
constexpr long long kFirstDate = serialFromCivil(1801, 1, 1) - kEpoch;
constexpr long long kLastDate = serialFromCivil(9999, 12, 31) - kEpoch;

static_assert(kFirstDate == 4);
static_assert(civilFromSerial(kEpoch + 4).year == 1801);

// Floor division, so month 0 carries into the previous year and month -12 two years back.
constexpr long long floorDivide(long long value, long long divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

CivilDate civilOf(Date date)
{
    return civilFromSerial(kEpoch + date);
}

} // namespace

int twoDigitYearCentury(int year)
{
    if (year < 0 || year >= 100)
        return year;
    return year < 50 ? 2000 + year : 1900 + year;
}

Date makeDateTwoDigitYear(int month, int day, int year)
{
    return makeDate(month, day, twoDigitYearCentury(year));
}

Date makeDate(int month, int day, int year)
{
    const long long monthIndex = static_cast<long long>(month) - 1;
    const long long carriedYear = static_cast<long long>(year) + floorDivide(monthIndex, 12);
    const long long normalMonth = monthIndex - floorDivide(monthIndex, 12) * 12 + 1;
    // The day counts on from the first of the month, so it runs into later or earlier months.
    const long long date = serialFromCivil(carriedYear, normalMonth, 1) - kEpoch + (static_cast<long long>(day) - 1);
    if (date < kFirstDate || date > kLastDate) {
        return 0;
    }
    return static_cast<Date>(date);
}

int monthOf(Date date)
{
    return date <= 0 ? 0 : civilOf(date).month;
}

int dayOf(Date date)
{
    return date <= 0 ? 0 : civilOf(date).day;
}

int yearOf(Date date)
{
    return date <= 0 ? 0 : civilOf(date).year;
}

int weekdayOf(Date date)
{
    const int weekday = date % 7;
    return weekday < 0 ? weekday + 7 : weekday;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int month, int year)
{
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

Time makeTime(int hours, int minutes, int seconds, int hundredths)
{
    return hours * 360000 + minutes * 6000 + seconds * 100 + hundredths + 1;
}

int hoursOf(Time time)
{
    return time <= 0 ? 0 : (time - 1) / 360000;
}

int minutesOf(Time time)
{
    return time <= 0 ? 0 : (time - 1) % 360000 / 6000;
}

int secondsOf(Time time)
{
    return time <= 0 ? 0 : (time - 1) % 6000 / 100;
}

} // namespace corlane
