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

// One row of the table below. The name and value go to setGlobal unchanged; errorPart is looked
// for inside the error text only when taken is false, so accepted rows leave it empty.
struct SetCase {
    const char* name;
    const char* value;
    bool taken;
    const char* errorPart; // what the refusal says, when refused
};

// Names each case in test listings by what it sets.
void PrintTo(const SetCase& setCase, std::ostream* out) { *out << setCase.name << "=" << setCase.value; }

// GoogleTest ties the parameter type to the fixture class, so SetCase and PrintCase each need a
// class of their own.
class SettableGlobalsTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(SettableGlobalsTest, TakesAValueTheGlobalCanHoldWholeAndRefusesAnyOther)
{
    // Made anew for each row, so that a value one row sets can't influence another.
    data::Globals globals;
    data::ThreadGlobals thread;
    std::string errorText;

    // The message is built after the call has been compared, so errorText already holds what
    // setGlobal wrote.
    EXPECT_EQ(setGlobal(globals, thread, GetParam().name, GetParam().value, errorText), GetParam().taken)
        << GetParam().name << "=" << GetParam().value << ": " << errorText;
    if (!GetParam().taken) {
        EXPECT_NE(errorText.find(GetParam().errorPart), std::string::npos) << errorText;
    }
}

// The rows sit on both sides of each limit. COMPANYID takes the five characters of TARNV and
// refuses the six of TARNVA; POSTTYPE takes 255 and refuses 256 and -1; JCLIMITID takes the lowest
// 32-bit number and refuses the one just above the highest. DECIMALVARIABLE refuses ten digits
// before the point, and 1.005 is refused rather than rounded to two places. 4x is refused as a
// whole, not read as 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettableGlobalsTest,
    ::testing::Values(SetCase{"COMPANYID", "TARNV", true, ""}, SetCase{"COMPANYID", "TARNVA", false, "at most 5 characters"},
                      SetCase{"REPORTFILTER", "Automatic", true, ""}, SetCase{"GLO:TEMPPATH", "/tmp/work", true, ""},
                      SetCase{"POSTTYPE", "255", true, ""}, SetCase{"POSTTYPE", "256", false, "from 0 to 255"},
                      SetCase{"POSTTYPE", "-1", false, "from 0 to 255"}, SetCase{"POSTTYPE", "4x", false, "whole number"},
                      SetCase{"JCLIMITID", "-2147483648", true, ""}, SetCase{"JCLIMITID", "2147483648", false, "to 2147483647"},
                      SetCase{"DECIMALVARIABLE", "-123456789.12", true, ""},
                      SetCase{"DECIMALVARIABLE", "1234567890", false, "at most 9 digits before the point and 2 after"},
                      SetCase{"DECIMALVARIABLE", "1.005", false, "2 after it"},
                      SetCase{"DECIMALVARIABLE", "twelve", false, "takes a number"},
                      SetCase{"GLOBALREQUEST", "4", true, ""},
                      // Who works the program: the user the company was opened as, whose rights count.
                      SetCase{"USERID", "ABC", false, "no global named USERID that can be set"},
                      // Not a text, byte, long or decimal, or no global at all.
                      SetCase{"GLO_INCREMENT", "1.5", false, "no global named GLO_INCREMENT"},
                      SetCase{"TAGQUE", "1", false, "no global named TAGQUE"},
                      SetCase{"NOSUCHGLOBAL", "1", false, "no global named NOSUCHGLOBAL"}));

TEST(SettableGlobals, SetsTheGlobalOfTheProgramOrOfTheThreadThatTheNameGives)
{
    data::Globals globals;
    data::ThreadGlobals thread;
    std::string errorText;

    // Case doesn't matter and a colon stands for the underscore: glo:printpreview reaches
    // GLO_PRINTPREVIEW. A refusal ends the test here, since the comparisons below rely on all five
    // values being set.
    ASSERT_TRUE(setGlobal(globals, thread, "glo:printpreview", "1", errorText)) << errorText;
    ASSERT_TRUE(setGlobal(globals, thread, "MM:TOADDRESS", "office@tarnvalley.example", errorText)) << errorText;
    ASSERT_TRUE(setGlobal(globals, thread, "DecimalVariable", "42.5", errorText)) << errorText;
    ASSERT_TRUE(setGlobal(globals, thread, "GLOBALREQUEST", "4", errorText)) << errorText;
    ASSERT_TRUE(setGlobal(globals, thread, "GLOBALDATE", "82000", errorText)) << errorText;

    EXPECT_EQ(globals.GLO_PRINTPREVIEW, 1);
    EXPECT_EQ(globals.MM_TOADDRESS, "office@tarnvalley.example");
    EXPECT_EQ(globals.DECIMALVARIABLE, Decimal::parse("42.50").value());
    // GLOBALREQUEST is kept in the thread's structure and the other four in the program's, which
    // is why setGlobal is given both.
    EXPECT_EQ(thread.GLOBALREQUEST, data::SelectRecord);
    EXPECT_EQ(globals.GLOBALDATE, 82000);
}

TEST(SettableGlobals, ARefusedValueLeavesTheGlobalAsItWas)
{
    data::Globals globals;
    data::ThreadGlobals thread;
    globals.JOBFIELD = "1042";
    std::string errorText;

    // The 17 characters don't fit. The earlier 1042 must remain, neither replaced by a shortened
    // text nor cleared.
    EXPECT_FALSE(setGlobal(globals, thread, "JOBFIELD", "A-JOB-ID-TOO-LONG", errorText));
    EXPECT_EQ(globals.JOBFIELD, "1042");
}

// The printed text is compared whole, including the line break that ends each line.
struct PrintCase {
    const char* name;
    const char* printed;
};

// GoogleTest finds this by the namespace of PrintCase, so it must stay beside the type. It shows
// the name alone and leaves out the expected text, which can run over several lines.
void PrintTo(const PrintCase& printCase, std::ostream* out) { *out << printCase.name; }

class PrintedGlobalsTest : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PrintedGlobalsTest, PrintsTheGlobalInItsOwnSpellingQueuesOneEntryALine)
{
    // Every case fills the same globals and prints one of them. JOBFIELD and TAGQUE are left
    // untouched, so that their cases show an empty text and an empty queue.
    data::Globals globals;
    data::ThreadGlobals thread;
    globals.ACCOUNTFIELD = "1000";
    globals.REPORTFILTER = "say \"so\"";
    globals.GLO_PRINTPREVIEW = 1;
    // Given with one decimal but printed as -42.50, with both places of the field.
    globals.DECIMALVARIABLE = Decimal::parse("-42.5").value();
    globals.GLOBALDATE = 82000;
    globals.ACCNUMLEN = {4, 2, 2};
    globals.GLO_INCREMENT = 1.25;
    thread.GLOBALREQUEST = data::SelectRecord;
    // A queue entry is made in two steps: the buffer is filled, then add() appends what it holds.
    // The second entry has an empty job name, which is still printed, as jobName="".
    globals.JOBSEARCHQ.buffer = {"2701", "Tarn Valley Bridge"};
    globals.JOBSEARCHQ.add();
    globals.JOBSEARCHQ.buffer = {"2702", ""};
    globals.JOBSEARCHQ.add();
    // A single entry, so that the heading reads "1 entry" and not "1 entries".
    globals.TAGQUE2.buffer.id = 17;
    globals.TAGQUE2.add();
    std::string printed;
    std::string errorText;

    ASSERT_TRUE(printGlobal(globals, thread, GetParam().name, printed, errorText)) << errorText;
    EXPECT_EQ(printed, GetParam().printed);
}

// Names are asked for in several spellings, but the output uses the global's own: accountfield
// prints as ACCOUNTFIELD and GLO:PRINTPREVIEW as GLO_PRINTPREVIEW. Texts are quoted, with a
// backslash before each inner quote, while numbers stand bare.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintedGlobalsTest,
    ::testing::Values(PrintCase{"accountfield", "ACCOUNTFIELD = \"1000\"\n"},
                      PrintCase{"REPORTFILTER", "REPORTFILTER = \"say \\\"so\\\"\"\n"},
                      PrintCase{"JOBFIELD", "JOBFIELD = \"\"\n"},
                      PrintCase{"GLO:PRINTPREVIEW", "GLO_PRINTPREVIEW = 1\n"},
                      PrintCase{"DECIMALVARIABLE", "DECIMALVARIABLE = -42.50\n"},
                      PrintCase{"GLOBALDATE", "GLOBALDATE = 82000\n"},
                      PrintCase{"GLOBALREQUEST", "GLOBALREQUEST = 4\n"},
                      PrintCase{"ACCNUMLEN", "ACCNUMLEN = 4 2 2\n"},
                      PrintCase{"GLO_INCREMENT", "GLO_INCREMENT = 1.25\n"},
                      PrintCase{"TAGQUE", "TAGQUE: 0 entries\n"},
                      PrintCase{"TagQue2", "TAGQUE2: 1 entry\n  1: id=17\n"},
                      PrintCase{"JOBSEARCHQ", "JOBSEARCHQ: 2 entries\n"
                                              "  1: jobId=\"2701\" jobName=\"Tarn Valley Bridge\"\n"
                                              "  2: jobId=\"2702\" jobName=\"\"\n"}));

TEST(PrintedGlobals, AnUnknownNameIsRefused)
{
    data::Globals globals;
    data::ThreadGlobals thread;
    std::string printed;
    std::string errorText;

    // The name in the error is the one asked for, and here the full text is compared, not just a
    // part of it.
    EXPECT_FALSE(printGlobal(globals, thread, "PASSQUEUES", printed, errorText));
    EXPECT_EQ(errorText, "there is no global named PASSQUEUES");
}

} // namespace
} // namespace corlane::data
