// The to-do list's stored times, its date ranges on fixed days and its filter.

#include "cordata/Predicate.h"
#include "cordata/tables/TODOLIST.h"
#include "cormisc/organiser/ToDoFilter.h"
#include "cormisc/organiser/ToDoTime.h"

#include <gtest/gtest.h>

namespace corlane::cormisc {
namespace {

struct TimeCase {
    ToDoClock clock;
    // Hundredths of a second since midnight, plus 1: an hour is 360000 and a minute 6000, so
    // midnight is stored as 1 and not as 0.
    Time stored;
};

TEST(ToDoTimes, StoredAndReopenedTheSame)
{
    // The hours at 12 are the special ones: 12 AM counts as hour 0 and 12 PM as hour 12, while 1
    // PM becomes 13.
    const TimeCase cases[] = {
        {{12, 0, "AM"}, 1},
        {{12, 30, "PM"}, 12 * 360000 + 30 * 6000 + 1},
        {{11, 59, "PM"}, 23 * 360000 + 59 * 6000 + 1},
        {{9, 5, "AM"}, 9 * 360000 + 5 * 6000 + 1},
        {{1, 0, "PM"}, 13 * 360000 + 1},
    };
    for (const TimeCase& c : cases) {
        EXPECT_EQ(joinToDoTime(c.clock), c.stored) << c.clock.hour << ":" << c.clock.minute << c.clock.ampm;
        // Split from the expected value and not from the joined one, so a mistake in one direction
        // cannot hide the same mistake in the other.
        const ToDoClock reopened = splitToDoTime(c.stored);
        EXPECT_EQ(reopened.hour, c.clock.hour);
        EXPECT_EQ(reopened.minute, c.clock.minute);
        EXPECT_EQ(reopened.ampm, c.clock.ampm);
    }
    // The same times as plain numbers check the sums in the table: 12 * 360000 + 30 * 6000 + 1 =
    // 4500001.
    EXPECT_EQ(joinToDoTime({12, 0, "AM"}), 1);
    EXPECT_EQ(joinToDoTime({12, 30, "PM"}), 4500001);
    EXPECT_EQ(joinToDoTime({11, 59, "PM"}), 8634001);
}

struct RangeCase {
    const char* choice;
    // Passed in and not read from the clock, so the ranges do not depend on the day of the run.
    Date today;
    // First and last day, both included.
    DayRange range;
};

TEST(ToDoDateRanges, OnFixedDays)
{
    // The two ends of one week, which runs from Sunday to Saturday; a mistake at either edge would
    // give the week before or after.
    const Date sunday = makeDate(5, 16, 2027);
    const Date saturday = makeDate(5, 22, 2027);
    // Last Month and Next Month each cross a year end, and February 2028 has 29 days. The "to
    // Date" choices keep the start of their period and end on today.
    const RangeCase cases[] = {
        {"This Week", sunday, {sunday, sunday + 6}},
        {"This Week", saturday, {saturday - 6, saturday}},
        {"This Week to Date", saturday, {saturday - 6, saturday}},
        {"Last Week", sunday, {sunday - 7, sunday - 1}},
        {"Next Week", saturday, {saturday + 1, saturday + 7}},
        {"Today", sunday, {sunday, sunday}},
        {"Tomorrow", sunday, {sunday + 1, sunday + 1}},
        {"Yesterday", sunday, {sunday - 1, sunday - 1}},
        {"Last Month", makeDate(1, 20, 2027), {makeDate(12, 1, 2026), makeDate(12, 31, 2026)}},
        {"Next Month", makeDate(12, 5, 2027), {makeDate(1, 1, 2028), makeDate(1, 31, 2028)}},
        {"This Month", makeDate(2, 10, 2028), {makeDate(2, 1, 2028), makeDate(2, 29, 2028)}},
        {"This Month to Date", makeDate(2, 10, 2028), {makeDate(2, 1, 2028), makeDate(2, 10, 2028)}},
        {"This Quarter", makeDate(5, 13, 2027), {makeDate(4, 1, 2027), makeDate(6, 30, 2027)}},
        {"This Quarter to Date", makeDate(5, 13, 2027), {makeDate(4, 1, 2027), makeDate(5, 13, 2027)}},
        {"This Year", makeDate(5, 13, 2027), {makeDate(1, 1, 2027), makeDate(12, 31, 2027)}},
        {"This Year to Date", makeDate(5, 13, 2027), {makeDate(1, 1, 2027), makeDate(5, 13, 2027)}},
        {"Last Year", makeDate(5, 13, 2027), {makeDate(1, 1, 2026), makeDate(12, 31, 2026)}},
        {"Next Year", makeDate(5, 13, 2027), {makeDate(1, 1, 2028), makeDate(12, 31, 2028)}},
    };
    for (const RangeCase& c : cases) {
        const auto range = toDoDateRange(c.choice, c.today);
        ASSERT_TRUE(range.has_value()) << c.choice;
        EXPECT_EQ(*range, c.range) << c.choice;
    }
    // "All" sets no limit, which is an empty optional and not a very wide range.
    EXPECT_FALSE(toDoDateRange("All", sunday).has_value());
}

TEST(ToDoListFilter, ChoicesAreBoundValuesAndTheTextStillGoesToReportFilter)
{
    const Date today = makeDate(5, 13, 2027);
    ToDoChoices choices;
    EXPECT_TRUE(toDoFilter(choices, today).isAlways());
    EXPECT_EQ(toDoFilterText(choices, today), "");
    choices.user = "O'B";
    choices.with = "Customer";
    choices.date = "Today";
    // In the text the quote of O'B is doubled and a day is written as its number.
    EXPECT_EQ(toDoFilterText(choices, today), " TDL:UserID='O''B' and TDL:EntityType='Customer' and TDL:Date >= " +
                                                  std::to_string(today) + " and TDL:Date <= " + std::to_string(today));
    const data::Predicate filter = toDoFilter(choices, today);
    data::TODOLIST::Record item{};
    // The predicate compares with the bound value itself, so the quote stays single here.
    item.UserID = "O'B";
    item.EntityType = "Customer";
    item.Date = today;
    // Returns the same record whichever table is asked for, and captures it by reference, so later
    // changes to `item` reach the filter already built.
    const data::BufferLookup buffers = [&](const data::TableDef&) -> const void* { return &item; };
    EXPECT_TRUE(filter.matches(buffers));
    // A cleared link keeps its kind, so the item still matches that kind.
    item.WithEntity = 0;
    item.EntityID = 0;
    EXPECT_TRUE(filter.matches(buffers));
    item.UserID = "DEM";
    EXPECT_FALSE(filter.matches(buffers));
    // Choices left alone, here status and priority, read as All.
    EXPECT_EQ(toDoDescriptionLine(choices), "Users: O'B   Status: All   With: Customer   Dates: Today   Priority: All");
}

} // namespace
} // namespace corlane::cormisc
