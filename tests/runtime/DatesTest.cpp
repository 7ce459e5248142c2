#include "runtime/Dates.h"

#include <gtest/gtest.h>

namespace {

using namespace corlane;

TEST(DatesTest, DayNumbersCountFromTwentyEighthDecember1800)
{
    EXPECT_EQ(makeDate(1, 1, 1801), 4);
    EXPECT_EQ(makeDate(1, 1, 2000), 72687);
    EXPECT_EQ(makeDate(2, 29, 2000), 72746);
    EXPECT_EQ(makeDate(3, 1, 1900), 36222); // 1900 was no leap year
    EXPECT_EQ(makeDate(12, 31, 9999), 2994626);
}

TEST(DatesTest, WeekdayIsTheDayNumberModuloSeven)
{
    EXPECT_EQ(weekdayOf(makeDate(1, 1, 2000)), 6); // a Saturday
    EXPECT_EQ(weekdayOf(makeDate(7, 4, 2021)), 0); // a Sunday
    EXPECT_EQ(weekdayOf(makeDate(3, 15, 2023)), 3); // a Wednesday
}

struct NormalisationCase {
    int month;
    int day;
    int year;
    int expectedMonth;
    int expectedDay;
    int expectedYear;
};

TEST(DatesTest, MakeDateCarriesMonthsAndDaysIntoNeighbouringMonthsAndYears)
{
    const NormalisationCase cases[] = {
        {4, 31, 2023, 5, 1, 2023},    // 31 April is 1 May
        {2, 31, 2023, 3, 3, 2023},    // 31 February
        {2, 31, 2024, 3, 2, 2024},    // the same in a leap year
        {2, 29, 2023, 3, 1, 2023},
        {12, 32, 2023, 1, 1, 2024},   // past the end of the year
        {3, 0, 2024, 2, 29, 2024},    // day 0 is the last day of the previous month
        {1, 0, 2024, 12, 31, 2023},
        {3, -1, 2023, 2, 27, 2023},   // negative days go further back
        {1, -365, 2024, 12, 31, 2022},
        {13, 1, 2023, 1, 1, 2024},    // month 13 is January of the next year
        {25, 15, 2023, 1, 15, 2025},
        {0, 15, 2023, 12, 15, 2022},  // month 0 is December of the previous year
        {-1, 15, 2023, 11, 15, 2022},
        {-12, 15, 2023, 12, 15, 2021},
        {14, 31, 2023, 3, 2, 2024},   // both carries at once: 31 February of the leap year 2024
    };
    for (const auto& c : cases) {
        const Date date = makeDate(c.month, c.day, c.year);
        EXPECT_EQ(date, makeDate(c.expectedMonth, c.expectedDay, c.expectedYear))
            << c.month << '/' << c.day << '/' << c.year;
        EXPECT_EQ(monthOf(date), c.expectedMonth) << c.month << '/' << c.day << '/' << c.year;
        EXPECT_EQ(dayOf(date), c.expectedDay) << c.month << '/' << c.day << '/' << c.year;
        EXPECT_EQ(yearOf(date), c.expectedYear) << c.month << '/' << c.day << '/' << c.year;
    }
}

TEST(DatesTest, DatesOutsideTheCalendarAreZero)
{
    EXPECT_EQ(makeDate(12, 31, 1800), 0);
    EXPECT_EQ(makeDate(1, 0, 1801), 0);
    EXPECT_EQ(makeDate(1, 1, 10000), 0);
    EXPECT_EQ(makeDate(12, 32, 9999), 0);
    EXPECT_EQ(makeDate(5, 17, 99), 0); // a two-digit year is the year 99
    EXPECT_EQ(makeDate(1, 1, -2147483647 - 1), 0);
    EXPECT_EQ(makeDate(2147483647, 2147483647, 2147483647), 0);
}

TEST(DatesTest, PartsOfNoDateAreZero)
{
    EXPECT_EQ(monthOf(0), 0);
    EXPECT_EQ(dayOf(0), 0);
    EXPECT_EQ(yearOf(0), 0);
}

TEST(DatesTest, EveryDayOfTheRangeRoundTripsThroughItsParts)
{
    // Walks day by day across leap and century years, so each conversion agrees with its
    // neighbour: the day after the last of a month is the first of the next.
    Date previous = makeDate(1, 1, 1801);
    for (Date date = previous + 1; date <= makeDate(12, 31, 2401); ++date) {
        ASSERT_EQ(makeDate(monthOf(date), dayOf(date), yearOf(date)), date);
        if (dayOf(date) == 1) {
            ASSERT_EQ(dayOf(previous), daysInMonth(monthOf(previous), yearOf(previous))) << previous;
        } else {
            ASSERT_EQ(dayOf(date), dayOf(previous) + 1) << date;
        }
        previous = date;
    }
}

TEST(DatesTest, LeapYearsFollowTheGregorianRule)
{
    EXPECT_TRUE(isLeapYear(2024));
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_FALSE(isLeapYear(2023));
    EXPECT_EQ(daysInMonth(2, 2024), 29);
    EXPECT_EQ(daysInMonth(2, 2100), 28);
    EXPECT_EQ(daysInMonth(4, 2023), 30);
    EXPECT_EQ(daysInMonth(13, 2023), 0);
}

TEST(DatesTest, ClockValuesAreHundredthsSinceMidnightPlusOne)
{
    EXPECT_EQ(makeTime(0, 0, 0, 0), 1);
    EXPECT_EQ(makeTime(1, 2, 3, 4), 360000 + 12000 + 300 + 4 + 1);
    EXPECT_EQ(makeTime(23, 59, 59, 99), 8640000);
}

TEST(DatesTest, TimePartsInvertMakeTime)
{
    struct Case {
        int hours, minutes, seconds, hundredths;
    };
    const Case cases[] = {{0, 0, 0, 0}, {0, 59, 59, 99}, {1, 0, 0, 0}, {13, 45, 30, 50}, {23, 59, 59, 99}};
    for (const auto& c : cases) {
        const Time time = makeTime(c.hours, c.minutes, c.seconds, c.hundredths);
        EXPECT_EQ(hoursOf(time), c.hours) << time;
        EXPECT_EQ(minutesOf(time), c.minutes) << time;
        EXPECT_EQ(secondsOf(time), c.seconds) << time;
    }
    EXPECT_EQ(hoursOf(0), 0);
    EXPECT_EQ(minutesOf(0), 0);
    EXPECT_EQ(secondsOf(0), 0);
}

} // namespace
