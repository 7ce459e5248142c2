// Setting globals by name from the command line: names in the suite's spellings, values taken
// whole or refused.

#include "cordata/SettableGlobals.h"

#include "cordata/Globals.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace corlane::data {
namespace {

struct SetCase {
    const char* name;
    const char* value;
    bool taken;
    const char* errorPart; // what the refusal says, when refused
};

// Names each case in test listings by what it sets.
void PrintTo(const SetCase& setCase, std::ostream* out) { *out << setCase.name << "=" << setCase.value; }

class SettableGlobalsTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(SettableGlobalsTest, TakesAValueTheGlobalCanHoldWholeAndRefusesAnyOther)
{
    data::Globals globals;
    data::ThreadGlobals thread;
    std::string errorText;

    EXPECT_EQ(setGlobal(globals, thread, GetParam().name, GetParam().value, errorText), GetParam().taken)
        << GetParam().name << "=" << GetParam().value << ": " << errorText;
    if (!GetParam().taken) {
        EXPECT_NE(errorText.find(GetParam().errorPart), std::string::npos) << errorText;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettableGlobalsTest,
    ::testing::Values(SetCase{"USERID", "ABC", true, ""}, SetCase{"USERID", "ABCD", false, "at most 3 characters"},
                      SetCase{"REPORTFILTER", "Automatic", true, ""}, SetCase{"GLO:TEMPPATH", "/tmp/work", true, ""},
                      SetCase{"POSTTYPE", "255", true, ""}, SetCase{"POSTTYPE", "256", false, "from 0 to 255"},
                      SetCase{"POSTTYPE", "-1", false, "from 0 to 255"}, SetCase{"POSTTYPE", "4x", false, "whole number"},
                      SetCase{"JCLIMITID", "-2147483648", true, ""}, SetCase{"JCLIMITID", "2147483648", false, "to 2147483647"},
                      SetCase{"DECIMALVARIABLE", "-123456789.12", true, ""},
                      SetCase{"DECIMALVARIABLE", "1234567890", false, "at most 9 digits before the point and 2 after"},
                      SetCase{"DECIMALVARIABLE", "1.005", false, "2 after it"},
                      SetCase{"DECIMALVARIABLE", "twelve", false, "takes a number"},
                      SetCase{"GLOBALREQUEST", "4", true, ""},
                      // Not a text, byte, long or decimal, or no global at all.
                      SetCase{"GLO_INCREMENT", "1.5", false, "no global named GLO_INCREMENT"},
                      SetCase{"TAGQUE", "1", false, "no global named TAGQUE"},
                      SetCase{"NOSUCHGLOBAL", "1", false, "no global named NOSUCHGLOBAL"}));

TEST(SettableGlobals, SetsTheGlobalOfTheProgramOrOfTheThreadThatTheNameGives)
{
    data::Globals globals;
    data::ThreadGlobals thread;
    std::string errorText;

    ASSERT_TRUE(setGlobal(globals, thread, "glo:printpreview", "1", errorText)) << errorText;
    ASSERT_TRUE(setGlobal(globals, thread, "MM:TOADDRESS", "office@tarnvalley.example", errorText)) << errorText;
    ASSERT_TRUE(setGlobal(globals, thread, "DecimalVariable", "42.5", errorText)) << errorText;
    ASSERT_TRUE(setGlobal(globals, thread, "GLOBALREQUEST", "4", errorText)) << errorText;
    ASSERT_TRUE(setGlobal(globals, thread, "GLOBALDATE", "82000", errorText)) << errorText;

    EXPECT_EQ(globals.GLO_PRINTPREVIEW, 1);
    EXPECT_EQ(globals.MM_TOADDRESS, "office@tarnvalley.example");
    EXPECT_EQ(globals.DECIMALVARIABLE, Decimal::parse("42.50").value());
    EXPECT_EQ(thread.GLOBALREQUEST, data::SelectRecord);
    EXPECT_EQ(globals.GLOBALDATE, 82000);
}

TEST(SettableGlobals, ARefusedValueLeavesTheGlobalAsItWas)
{
    data::Globals globals;
    data::ThreadGlobals thread;
    globals.JOBFIELD = "1042";
    std::string errorText;

    EXPECT_FALSE(setGlobal(globals, thread, "JOBFIELD", "A-JOB-ID-TOO-LONG", errorText));
    EXPECT_EQ(globals.JOBFIELD, "1042");
}

} // namespace
} // namespace corlane::data
