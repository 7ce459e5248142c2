// Date and time pictures: the fixed-column forms, the long date, blank and out-of-range
// values, and reading written dates and times back.

#include "runtime/Dates.h"
#include "runtime/Picture.h"

#include "PictureTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::date_time_picture_test {
// Named apart from the other test files, which unity builds compile together.
namespace {

using test::blanks;
using test::dec;
using test::hashes;

// Days are plain numbers: 4 stands for January 1, 1801 and 2994626 for December 31, 9999. The
// expected text includes its padding blanks, so a row checks the width as well as the date.
struct DateCase {
    std::string picture;
    Date day;
    std::string expected;
};

TEST(PictureDate, FormatsDayNumbersInTheRuntimesDateForms)
{
    // A one-digit month is padded with a blank by "d1" and "D2" but with a zero by "d01"; the day
    // has two digits in all three. "d4" is as wide as its longest date, "September 30, 2000" with
    // 18 characters, so "May 1, 2024" with 11 gets 7 blanks after it. The last two rows give raw
    // numbers to pin both ends of the calendar.
    const std::vector<DateCase> cases = {
        {"d1", makeDate(1, 5, 1999), " 1/05/99"},
        {"D1", makeDate(12, 31, 1999), "12/31/99"},
        {"@d1", makeDate(10, 1, 2005), "10/01/05"},
        {"d1b", makeDate(7, 4, 2000), " 7/04/00"},
        {"d01", makeDate(1, 5, 1999), "01/05/99"},
        {"@D01", makeDate(11, 9, 2023), "11/09/23"},
        {"d01b", makeDate(2, 29, 2024), "02/29/24"},
        {"@D01B", makeDate(12, 31, 1999), "12/31/99"},
        {"D2", makeDate(1, 5, 2005), " 1/05/2005"},
        {"D2", makeDate(12, 31, 1899), "12/31/1899"},
        {"d4", makeDate(1, 5, 1999), "January 5, 1999" + blanks(3)},
        {"@d4", makeDate(9, 30, 2000), "September 30, 2000"},
        {"D4", makeDate(5, 1, 2024), "May 1, 2024" + blanks(7)},
        {"d1", 4, " 1/01/01"},
        {"D2", 2994626, "12/31/9999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("picture \"" + c.picture + "\", day " + std::to_string(c.day));
        EXPECT_EQ(format(Decimal(c.day), c.picture), c.expected);
    }
}

TEST(PictureDate, DayZeroIsNoDateAndPrintsBlankWithOrWithoutB)
{
    for (const std::string picture : {"d1", "d1b", "d01", "d01b", "D2", "d4"}) {
        SCOPED_TRACE(picture);
        // The expected width comes from the parsed picture, so one check serves fields of 8, 10
        // and 18 positions.
        const Picture parsed = Picture::parse(picture);
        EXPECT_EQ(parsed.format(Decimal(0)), blanks(parsed.width()));
    }
}

TEST(PictureDate, DayNumbersOutsideTheCalendarFillTheFieldWithHashes)
{
    // Day 3 is just below the first day and 2994627 just above the last, and neither is moved to
    // the nearest date. The twenty-digit value is larger than a signed 64-bit integer holds, so
    // the range must be judged before narrowing, or the value could wrap round to a valid day.
    EXPECT_EQ(format(Decimal(-1), "d1"), hashes(8));
    EXPECT_EQ(format(Decimal(3), "d1"), hashes(8));
    EXPECT_EQ(format(Decimal(2994627), "D2"), hashes(10));
    EXPECT_EQ(format(dec("12345678901234567890"), "d01"), hashes(8));
    EXPECT_EQ(format(Decimal(-5), "d4"), hashes(18));
}

TEST(PictureDate, OnlyTheWholePartOfAValueIsTheDay)
{
    // The fraction is cut, not rounded: 72686 is December 31, 1999, while rounding up to 72687
    // would print " 1/01/00".
    EXPECT_EQ(format(dec("72686.75"), "d1"), "12/31/99");
    EXPECT_EQ(format(std::string_view("72686"), "d1"), "12/31/99");
}

struct DateReadCase {
    std::string picture;
    std::string text;
    Date expected;
};

TEST(PictureDate, DeformatReadsWrittenDatesBackToDayNumbers)
{
    // Reading is looser than printing: single digits, dashes, a four-digit year under a two-digit
    // picture, short month names and a left-out comma are accepted. Two-digit years from 69 up
    // belong to the 1900s and those up to 68 to the 2000s. Blank text gives 0, the number that
    // means no date.
    const std::vector<DateReadCase> cases = {
        {"d1", "12/31/99", makeDate(12, 31, 1999)},
        {"d1", " 1/05/99", makeDate(1, 5, 1999)},
        {"d1", "1/5/05", makeDate(1, 5, 2005)},
        {"d01", "01-05-2005", makeDate(1, 5, 2005)},
        {"D2", "12/31/1999", makeDate(12, 31, 1999)},
        {"D2", "2/29/2024", makeDate(2, 29, 2024)},
        {"d1", "12/31/68", makeDate(12, 31, 2068)},
        {"d1", "1/1/69", makeDate(1, 1, 1969)},
        {"d1", "1/1/00", makeDate(1, 1, 2000)},
        {"d4", "January 5, 1999", makeDate(1, 5, 1999)},
        {"d4", "sep 30 2000   ", makeDate(9, 30, 2000)},
        {"d1", "", 0},
        {"d1b", "        ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("picture \"" + c.picture + "\", text \"" + c.text + "\"");
        EXPECT_EQ(deformat(c.text, c.picture), Decimal(c.expected));
    }
}

TEST(PictureDate, DeformatGivesZeroForTextThatIsNotACalendarDate)
{
    // Each text breaks one rule, for instance a day its month lacks, a missing or extra part, a
    // three-digit year, or colons as separators. "12/31/1800" is a real date, but one day before
    // the calendar begins. The result is the same 0 as for blank text, so a caller cannot tell the
    // two apart.
    for (const std::string text : {"02/30/99", "2/29/2023", "13/01/99", "0/10/99", "12/00/99", "12/31", "12/31/99/1",
                                   "12/31/1800", "12/31/999", "tomorrow", "12:31:99", "123/1/99"}) {
        SCOPED_TRACE("text \"" + text + "\"");
        EXPECT_EQ(deformat(text, "d1"), Decimal(0));
    }
    EXPECT_EQ(deformat("Smarch 5, 1999", "d4"), Decimal(0));
    EXPECT_EQ(deformat("5 January 1999", "d4"), Decimal(0));
}

TEST(PictureDate, DeformatTextIsTheDayNumber)
{
    // The text form is the day number in digits, here "72686", not the date as it was written.
    EXPECT_EQ(Picture::parse("d1").deformatText("12/31/99"), std::to_string(makeDate(12, 31, 1999)));
}

// Every date each form can show reads back as the same day (two-digit years within the
// window that reading two-digit years covers).
TEST(PictureDate, FormattedDatesReadBackAsTheSameDay)
{
    const Date firstOf1969 = makeDate(1, 1, 1969);
    const Date lastOf2068 = makeDate(12, 31, 2068);
    // The element type is spelled out because the list holds character pointers; as a std::string,
    // the == below compares contents.
    for (const std::string text : {"d1", "d01", "D2", "d4"}) {
        const Picture picture = Picture::parse(text);
        const bool twoDigitYear = text == "d1" || text == "d01";
        // A step of 997 days samples 3,004 days per picture, spread over months and years, without
        // formatting nearly three million dates.
        for (Date day = 4; day <= 2994626; day += 997) {
            // A two-digit year loses its century: day 4 prints as " 1/01/01" and would read back
            // as 2001, not 1801.
            if (twoDigitYear && (day < firstOf1969 || day > lastOf2068)) {
                continue;
            }
            const std::string shown = picture.format(Decimal(day));
            ASSERT_EQ(picture.deformat(shown), Decimal(day)) << text << " \"" << shown << "\"";
        }
    }
}

struct TimeCase {
    std::string picture;
    Time clock;
    std::string expected;
};

TEST(PictureTime, FormatsHoursAndMinutesWithAmOrPm)
{
    // Seconds are cut, so 11:59:59.99 still shows 11:59 and does not round up to noon. Midnight
    // and noon both print as 12, told apart by AM and PM. "t7" is one position wider than "T3" for
    // the blank before AM or PM.
    const std::vector<TimeCase> cases = {
        {"T3", makeTime(17, 30, 0), " 5:30PM"},
        {"t3", makeTime(0, 0, 0), "12:00AM"},
        {"T3", makeTime(12, 5, 0), "12:05PM"},
        {"T3", makeTime(11, 59, 59, 99), "11:59AM"},
        {"T3B", makeTime(23, 1, 30), "11:01PM"},
        {"@T3", makeTime(10, 0, 0), "10:00AM"},
        {"t7", makeTime(9, 7, 0), " 9:07 AM"},
        {"T7", makeTime(13, 45, 0), " 1:45 PM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("picture \"" + c.picture + "\", clock " + std::to_string(c.clock));
        EXPECT_EQ(format(Decimal(c.clock), c.picture), c.expected);
    }
}

TEST(PictureTime, ClockZeroIsNoTimeAndOutOfDayValuesFillWithHashes)
{
    // A day has 24 * 60 * 60 * 100 = 8640000 hundredths of a second, and the clock counts them
    // from 1. That leaves 0 free to mean no time, which prints blank even without B, while
    // midnight is 1 and prints "12:00AM".
    EXPECT_EQ(format(Decimal(0), "T3B"), blanks(7));
    EXPECT_EQ(format(Decimal(0), "T3"), blanks(7));
    EXPECT_EQ(format(Decimal(0), "t7"), blanks(8));
    EXPECT_EQ(format(Decimal(8640001), "T3"), hashes(7));
    EXPECT_EQ(format(Decimal(-1), "T3"), hashes(7));
    EXPECT_EQ(format(Decimal(8640000), "T3"), "11:59PM");
}

struct TimeReadCase {
    std::string picture;
    std::string text;
    Time expected;
};

TEST(PictureTime, DeformatReadsWrittenTimesBackToClockValues)
{
    // Times on a 24-hour clock are read too, and seconds are kept although "T3" does not show
    // them. With AM or PM the hour must be 1 to 12, so "13:00PM" and "0:30AM" give 0. That differs
    // from "12:00AM", which gives the clock value of midnight.
    const std::vector<TimeReadCase> cases = {
        {"T3", " 5:30PM", makeTime(17, 30, 0)},
        {"T3", "12:00AM", makeTime(0, 0, 0)},
        {"T3", "12:00pm", makeTime(12, 0, 0)},
        {"t7", "12:05 PM", makeTime(12, 5, 0)},
        {"T3", "17:30", makeTime(17, 30, 0)},
        {"T3", "17:30:15", makeTime(17, 30, 15)},
        {"T3", "", 0},
        {"T3", "13:00PM", 0},
        {"T3", "0:30AM", 0},
        {"T3", "5:60PM", 0},
        {"T3", "24:00", 0},
        {"T3", "5:30XM", 0},
        {"T3", "530", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("picture \"" + c.picture + "\", text \"" + c.text + "\"");
        EXPECT_EQ(deformat(c.text, c.picture), Decimal(c.expected));
    }
}

TEST(PictureTime, EveryMinuteOfTheDayReadsBack)
{
    for (const std::string text : {"T3", "t7"}) {
        const Picture picture = Picture::parse(text);
        for (int minute = 0; minute < 24 * 60; ++minute) {
            // Whole minutes are used because these pictures drop the seconds, which could not come
            // back. Minute 805 becomes 13:25 and shows as " 1:25PM" under "T3".
            const Time clock = makeTime(minute / 60, minute % 60, 0);
            const std::string shown = picture.format(Decimal(clock));
            ASSERT_EQ(picture.deformat(shown), Decimal(clock)) << text << " \"" << shown << "\"";
        }
    }
}

} // namespace
} // namespace corlane::date_time_picture_test
