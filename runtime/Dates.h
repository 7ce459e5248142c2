#pragma once
// The runtime's dates and times.
// A date is a day number: days since 28 December 1800 (day 0 = no date; 1 January 1801 is day 4);
// the day number modulo 7 is the weekday, 0 Sunday to 6 Saturday.
// A time is a clock value: hundredths of a second since midnight plus one (0 = no time).

#include <cstdint>

namespace corlane {

using Date = std::int32_t;
using Time = std::int32_t;

// DATE(m, d, y): months above 12 carry into later years and below 1 into earlier years; a day
// past the month's end runs into the next month (31 April is 1 May); day 0 is the last day of
// the previous month. Two-digit years are taken as they are (year 99 is 99 AD); answers 0 for
// dates before 1 January 1801 or after 31 December 9999.
Date makeDate(int month, int day, int year);
// The century rule of dates written with two-digit years (import files): a year of 0 to 49 is
// 2000 to 2049, a year of 50 to 99 is 1950 to 1999; a year of 100 or more is taken as written.
int twoDigitYearCentury(int year);
// DATE(m, d, y) with the year read by that rule.
Date makeDateTwoDigitYear(int month, int day, int year);
// MONTH, DAY and YEAR of 0 (no date) answer 0.
int monthOf(Date date); // MONTH
int dayOf(Date date);   // DAY
int yearOf(Date date);  // YEAR
int weekdayOf(Date date); // 0 Sunday ... 6 Saturday
bool isLeapYear(int year);
int daysInMonth(int month, int year);

// A clock value from its parts; hours, minutes, seconds and hundredths in range.
// hoursOf, minutesOf and secondsOf take it apart again (0 for no time).
Time makeTime(int hours, int minutes, int seconds, int hundredths = 0);
int hoursOf(Time time);
int minutesOf(Time time);
int secondsOf(Time time);

} // namespace corlane
