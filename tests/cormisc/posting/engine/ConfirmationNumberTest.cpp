// The confirmation number: its base-36 digits, its form for a posting and for a preview, the
// hour and minutes taken from the stored clock value, and a second drawing while the posting log
// already holds the number.

#include "PostingTestCompany.h"

#include "cordata/tables/POSTLOG.h"
#include "cormisc/posting/engine/ConfirmationNumber.h"
#include "runtime/FixedRuntimeContext.h"
#include "runtime/ScriptedMessagePort.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// The digit function is checked first, then whole numbers built from a fixed date, clock and
// scripted random values, and last NewConfirmationNo, which repeats the draw against rows in the
// posting log. A posting's number is E, a random digit, the two-digit year, month, day and hour as
// one base-36 digit each, two-digit minutes and a second random digit. The log holds it without
// its first character. Values above 35 come back from the digit function as the character with
// that code, so 36 gives '$'.
TEST(Base36DigitTest, WritesZeroToThirtyFiveAsDigitsAndCapitalLettersAndPassesLargerValues)
{
    struct Case {
        int value;
        char digit;
    };
    for (const Case& c : {Case{0, '0'}, Case{9, '9'}, Case{10, 'A'}, Case{11, 'B'}, Case{23, 'N'}, Case{31, 'V'},
                          Case{35, 'Z'}, Case{36, '$'}, Case{65, 'A'}})
        EXPECT_EQ(Base36Digit(c.value), c.digit) << c.value;
}

// One row of input and expected number. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct DrawCase {
    const char* name;
    Date date;
    Time clock;
    // Used in the order drawn: two values for a posting, its second and last characters, and five
    // for a preview.
    std::vector<int> randoms;
    bool preview;
    const char* number;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of DrawCase.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class DrawConfirmationNoTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawConfirmationNoTest, BuildsTheNumberFromTheDateTheStoredClockAndRandomDigits)
{
    const DrawCase& c = GetParam();
    ScriptedMessagePort port;
    FixedRuntimeContext context(port);
    // Date, clock and random values are all set before the draw, so each case has exactly one
    // possible result.
    context.setToday(c.date);
    context.setClock(c.clock);
    context.scriptRandom(c.randoms);

    EXPECT_EQ(drawConfirmationNo(context, c.preview), c.number);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, DrawConfirmationNoTest,
    ::testing::Values(
        DrawCase{"FifthOfNovemberAtSevenPastTwo", makeDate(11, 5, 2024), makeTime(14, 7, 33), {7, 26}, false,
                 "E724B5E07Q"},
        DrawCase{"Midnight", makeDate(1, 1, 2025), makeTime(0, 0, 0), {0, 35}, false, "E02511000Z"},
        DrawCase{"LastMinuteOfTheYear", makeDate(12, 31, 2009), makeTime(23, 59, 0), {35, 10}, false, "EZ09CVN59A"},
        // The stored clock is one more than the hundredths since midnight, and the hour is taken
        // from it as it is stored: the last hundredth of an hour already counts as the next hour.
        DrawCase{"LastHundredthOfAnHour", makeDate(11, 5, 2024), makeTime(14, 59, 59, 99), {1, 1}, false,
                 "E124B5F001"},
        DrawCase{"Preview", makeDate(11, 5, 2024), makeTime(14, 7, 33), {1, 2, 3, 4, 5}, true, " PRE-12345"},
        DrawCase{"PreviewWithLetters", makeDate(11, 5, 2024), makeTime(14, 7, 33), {35, 10, 9, 0, 11}, true,
                 " PRE-ZA90B"}),
    [](const ::testing::TestParamInfo<DrawCase>& param) { return param.param.name; });

TEST(DrawConfirmationNoTest, ThePreviewsThirdCharacterIsADecimalDigit)
{
    ScriptedMessagePort port;
    FixedRuntimeContext context(port, 20241105);
    // No random values are scripted here. A base-36 digit would be a letter in 26 of 36 cases, so
    // 200 draws would almost surely show one.
    for (int draw = 0; draw < 200; ++draw) {
        const std::string number = drawConfirmationNo(context, true);
        // The size is asserted first because the lines below index into the text; index 7 is the
        // third character after " PRE-".
        ASSERT_EQ(number.size(), 10u);
        EXPECT_EQ(number.substr(0, 5), " PRE-");
        EXPECT_TRUE(number[7] >= '0' && number[7] <= '9') << number;
    }
}

class NewConfirmationNoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        posting.setUp();
        run = posting.newRun();
    }

    // Expects the number as the log stores it, nine characters without the leading E.
    void addPostLogRow(const char* confirmationNo)
    {
        data::Table<data::POSTLOG>& postLog = posting.session().access<data::POSTLOG>();
        ASSERT_EQ(postLog.tryOpen(), 0);
        postLog.clear();
        postLog.rec().Type = "P";
        postLog.rec().ConfirmationNo = confirmationNo;
        ASSERT_EQ(postLog.tryPrimeAutoInc(), 0);
        ASSERT_EQ(postLog.tryInsert(), 0);
    }

    // Declared before the run that is made from it, so the run is destroyed first.
    PostingCompany posting;
    std::unique_ptr<PostingRun> run;
};

TEST_F(NewConfirmationNoTest, DrawsAgainWhileThePostingLogHoldsTheNumber)
{
    addPostLogRow("724B5E07Q");
    addPostLogRow("824B5E07Q");
    // Three pairs are scripted: 7 and 8 meet the rows added above, and 9 gives a free number.
    posting.company.context.scriptRandom({7, 26, 8, 26, 9, 26});

    NewConfirmationNo(*run);

    EXPECT_EQ(posting.globals().CONFIRMATIONNO, "E924B5E07Q");
    const data::POSTLOG::Record& buffer = posting.session().rec<data::POSTLOG>();
    EXPECT_EQ(buffer.ConfirmationNo, "924B5E07Q");
    EXPECT_EQ(buffer.RecordID, 0); // no row found by an earlier drawing stays in the buffer
}

TEST_F(NewConfirmationNoTest, APreviewGetsAPreviewNumber)
{
    posting.module.PreviewMode = 1;
    posting.company.context.scriptRandom({1, 2, 3, 4, 5});

    NewConfirmationNo(*run);

    EXPECT_EQ(posting.globals().CONFIRMATIONNO, " PRE-12345");
    // The leading blank of a preview number is dropped in the log's buffer just as the E is.
    EXPECT_EQ(posting.session().rec<data::POSTLOG>().ConfirmationNo, "PRE-12345");
}

TEST_F(NewConfirmationNoTest, TwoRunsInTheSameMinuteGetDifferentNumbers)
{
    NewConfirmationNo(*run);
    const std::string first = posting.globals().CONFIRMATIONNO.str();
    // Storing the first number forces another draw should the same random digits come up again.
    addPostLogRow(first.substr(1).c_str());

    NewConfirmationNo(*run);

    EXPECT_NE(posting.globals().CONFIRMATIONNO.str(), first);
    // Characters 2 to 8 hold date and time and are equal in both runs, so only the two random
    // digits can tell the numbers apart.
    EXPECT_EQ(posting.globals().CONFIRMATIONNO.str().substr(2, 7), "24B5E07");
}

} // namespace
} // namespace corlane::cormisc::testing
