// The command line of corlane.

#include "host/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::host {
namespace {

using Arguments = std::vector<std::string>;

// The options of the call are interleaved here on purpose: each repeatable option must gather its
// values into its own list, in the order given, whatever stands between them. So --tag 17 and
// --tag -3, parted by --set and --answer, still come out as {17, -3}.
TEST(CommandLine, ReadsACallWithItsGlobalsTagsAndAnswersInOrder)
{
    HostOptions options;
    std::string errorText;
    // The parse is asserted rather than expected, since the checks below mean nothing after a
    // refusal; the streamed errorText then shows why the line was refused.
    ASSERT_TRUE(parseCommandLine(Arguments{"--data", "/srv/tarn", "--control", "/srv/control", "call", "PostingControl",
                                           "--set", "POSTTYPE=4", "--tag", "17", "--set", "REPORTFILTER=a=b",
                                           "--answer", "2", "--tag", "-3", "--answer", "1"},
                                 options, errorText))
        << errorText;

    EXPECT_EQ(options.data, "/srv/tarn");
    EXPECT_EQ(options.control, "/srv/control");
    EXPECT_FALSE(options.demo);
    // Asserted because the lines below dereference the optional, which is undefined behaviour when
    // it is empty.
    ASSERT_TRUE(options.call.has_value());
    EXPECT_EQ(options.call->procedure, "PostingControl");
    // An assignment splits at its first equals sign only, so REPORTFILTER=a=b gives the global
    // REPORTFILTER and the value "a=b".
    EXPECT_EQ(options.call->assignments,
              (std::vector<GlobalAssignment>{{"POSTTYPE", "4"}, {"REPORTFILTER", "a=b"}}));
    // A value may itself begin with a dash: the -3 after --tag is read as its record id and not as
    // an option.
    EXPECT_EQ(options.call->tags, (std::vector<std::int32_t>{17, -3}));
    EXPECT_EQ(options.call->answers, (std::vector<int>{2, 1}));
    EXPECT_TRUE(options.call->arguments.empty());
    EXPECT_TRUE(options.call->prints.empty());
}

TEST(CommandLine, ReadsTheQueueEntriesOfACallAndRefusesOtherQueues)
{
    HostOptions options;
    std::string errorText;
    // GLOGROUPQUE comes twice with RXQUEUE between, so that merging entries by queue or dropping
    // the earlier one would show up below.
    ASSERT_TRUE(parseCommandLine(Arguments{"--data", "/srv/tarn", "call", "PRINTLABEL", "--queue", "GLOGROUPQUE=740",
                                           "--queue", "RXQUEUE=Ann Lee|1 Elm=Oak", "--queue", "GLOGROUPQUE=741"},
                                 options, errorText))
        << errorText;
    ASSERT_TRUE(options.call.has_value());
    // Entries of different queues share one list in command line order, and a repeated queue adds
    // an entry instead of replacing one. The RXQUEUE value keeps its spaces, its bar and its
    // second equals sign.
    EXPECT_EQ(options.call->queueEntries,
              (std::vector<GlobalAssignment>{
                  {"GLOGROUPQUE", "740"}, {"RXQUEUE", "Ann Lee|1 Elm=Oak"}, {"GLOGROUPQUE", "741"}}));
    // Three ways to be refused: a queue that --queue does not take, a GLOGROUPQUE entry that is
    // not a number, and a queue name without an equals sign and value.
    for (const char* refused : {"TAGQUE=1", "GLOGROUPQUE=first", "RXQUEUE"}) {
        HostOptions other;
        EXPECT_FALSE(parseCommandLine(Arguments{"--data", "/srv/tarn", "call", "PRINTLABEL", "--queue", refused}, other,
                                      errorText))
            << refused;
        EXPECT_NE(errorText.find("--queue"), std::string::npos) << errorText;
    }
}

TEST(CommandLine, ReadsTheProceduresArgumentsBeforeItsOptionsAndTheGlobalsToPrint)
{
    HostOptions options;
    std::string errorText;
    // Whatever follows the procedure's name counts as its argument until the first option.
    // "-1234.5" has a single dash and stays an argument, so a negative amount needs no quoting or
    // escape.
    ASSERT_TRUE(parseCommandLine(Arguments{"--data", "/srv/tarn", "call", "EDITCURRENCY", "-1234.5", "", "Amount ",
                                           "--print", "ACCOUNTFIELD", "--set", "GLO_CURRENCY=2", "--print", "tagque"},
                                 options, errorText))
        << errorText;

    ASSERT_TRUE(options.call.has_value());
    EXPECT_EQ(options.call->procedure, "EDITCURRENCY");
    // Arguments arrive exactly as typed: the empty one keeps its place, so those after it do not
    // shift, and the trailing space of "Amount " is not trimmed.
    EXPECT_EQ(options.call->arguments, (std::vector<std::string>{"-1234.5", "", "Amount "}));
    // The names to print keep the case they were typed in; the parser does not turn tagque into
    // capitals.
    EXPECT_EQ(options.call->prints, (std::vector<std::string>{"ACCOUNTFIELD", "tagque"}));
    EXPECT_EQ(options.call->assignments, (std::vector<GlobalAssignment>{{"GLO_CURRENCY", "2"}}));
    // Empty stands for no script given. That is unambiguous because an empty --window-script value
    // is itself refused, as a case in the table below checks.
    EXPECT_TRUE(options.call->windowScript.empty());
}

TEST(CommandLine, ReadsTheWindowScriptOfACallAmongItsOptions)
{
    HostOptions options;
    std::string errorText;
    ASSERT_TRUE(parseCommandLine(Arguments{"--data", "/srv/tarn", "call", "UpdateLimList", "--set", "JOBFIELD=APLimits",
                                           "--window-script", "scripts/add vendor.txt", "--answer", "1"},
                                 options, errorText))
        << errorText;

    ASSERT_TRUE(options.call.has_value());
    EXPECT_EQ(options.call->windowScript, "scripts/add vendor.txt");
    EXPECT_EQ(options.call->answers, (std::vector<int>{1}));
    EXPECT_EQ(options.call->assignments, (std::vector<GlobalAssignment>{{"JOBFIELD", "APLimits"}}));
}

TEST(CommandLine, ReadsTheDemonstrationWithoutACommand)
{
    HostOptions options;
    std::string errorText;
    ASSERT_TRUE(parseCommandLine(Arguments{"--demo", "corlane-demo"}, options, errorText)) << errorText;

    // --demo fills the same data field as --data and also sets the demo flag, which is why the two
    // cannot be given together.
    EXPECT_EQ(options.data, "corlane-demo");
    EXPECT_TRUE(options.control.empty());
    EXPECT_TRUE(options.demo);
    EXPECT_FALSE(options.call.has_value());
    EXPECT_TRUE(options.mainWindowScript.empty());
}

TEST(CommandLine, ReadsTheMainWindowsScriptWithoutACommand)
{
    HostOptions options;
    std::string errorText;
    // The position of --window-script decides its meaning: without a command it fills
    // mainWindowScript, after call it fills the call's own windowScript, and before a call it is
    // refused.
    ASSERT_TRUE(parseCommandLine(Arguments{"--demo", "corlane-demo", "--window-script", "main.txt"}, options, errorText))
        << errorText;

    EXPECT_EQ(options.mainWindowScript, "main.txt");
    EXPECT_FALSE(options.call.has_value());
}

TEST(CommandLine, LeavesTheSuiteSwitchesToTheLibrary)
{
    HostOptions options;
    std::string errorText;
    // Switches that begin with a slash are passed over, both before and after --data, whereas an
    // unknown argument with dashes, such as --verbose, is an error.
    ASSERT_TRUE(parseCommandLine(Arguments{"/nettalklog", "--data", "/srv/acme", "/netall=1"}, options, errorText))
        << errorText;

    EXPECT_EQ(options.data, "/srv/acme");
    EXPECT_FALSE(options.demo);
}

TEST(CommandLine, ReadsAStationWithItsUserAnswerAndTime)
{
    HostOptions options;
    std::string errorText;
    // --user belongs to the program and stands before the command; --answer and --seconds belong
    // to station and follow it.
    ASSERT_TRUE(parseCommandLine(Arguments{"--data", "/srv/acme", "--user", "oth", "station", "--answer", "2",
                                           "--seconds", "60"},
                                 options, errorText))
        << errorText;

    EXPECT_EQ(options.user, "oth");
    EXPECT_FALSE(options.call.has_value());
    ASSERT_TRUE(options.station.has_value());
    EXPECT_EQ(options.station->answer, 2);
    EXPECT_EQ(options.station->seconds, 60);

    // The same options object is parsed into again, still holding the user and seconds of the
    // first line. The parser must therefore start from fresh values: without that, "oth" and 60
    // would survive into a line that gives neither.
    ASSERT_TRUE(parseCommandLine(Arguments{"--data", "/srv/acme", "station", "--answer", "1"}, options, errorText))
        << errorText;
    EXPECT_TRUE(options.user.empty());
    EXPECT_FALSE(options.station->seconds.has_value()); // until it is terminated
}

struct WrongCase {
    Arguments arguments;
    // Only a part of the expected text, matched anywhere in the message, so the rest of the
    // wording can change without breaking the case.
    const char* errorPart;
};

class WrongCommandLineTest : public ::testing::TestWithParam<WrongCase> {};

// Runs once for each row of the table below, with its own options and errorText, so no row sees
// what another left behind.
TEST_P(WrongCommandLineTest, IsRefusedWithATextThatNamesTheFault)
{
    HostOptions options;
    std::string errorText;
    EXPECT_FALSE(parseCommandLine(GetParam().arguments, options, errorText));
    EXPECT_NE(errorText.find(GetParam().errorPart), std::string::npos) << errorText;
}

// Most rows break a single rule at its edge. The tag 17a has a digit prefix but trailing text, and
// 99999999999 is all digits but exceeds the 32-bit maximum of 2147483647. Button positions and
// seconds both start at 1, so 0 is refused for each. Options are also checked by place: --data is
// unknown once call has been read, and --tag is unknown to station. A new option or rule needs its
// row here, with arguments that are otherwise valid, or another fault may be reported first.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrongCommandLineTest,
    ::testing::Values(WrongCase{{}, "--demo DIR or --data DIR is missing"},
                      WrongCase{{"--control", "/srv/control"}, "--demo DIR or --data DIR is missing"},
                      WrongCase{{"--data"}, "--data needs a value"},
                      WrongCase{{"--data", "a", "--demo", "b"}, "once"},
                      WrongCase{{"--data", "a", "--verbose"}, "unknown argument --verbose"},
                      WrongCase{{"--data", "a", "call"}, "call needs the name of a procedure"},
                      WrongCase{{"--data", "a", "call", "X", "--set", "POSTTYPE"}, "--set takes GLOBAL=VALUE"},
                      WrongCase{{"--data", "a", "call", "X", "--set", "=4"}, "--set takes GLOBAL=VALUE"},
                      WrongCase{{"--data", "a", "call", "X", "--tag", "17a"}, "--tag takes a record id"},
                      WrongCase{{"--data", "a", "call", "X", "--tag", "99999999999"}, "--tag takes a record id"},
                      WrongCase{{"--data", "a", "call", "X", "--answer", "0"}, "--answer takes a button position"},
                      WrongCase{{"--data", "a", "call", "X", "--answer"}, "--answer needs a value"},
                      WrongCase{{"--data", "a", "call", "X", "--data", "b"}, "unknown argument --data"},
                      WrongCase{{"--data", "a", "call", "X", "--print"}, "--print needs a value"},
                      WrongCase{{"--data", "a", "call", "X", "--window-script"}, "--window-script needs a value"},
                      WrongCase{{"--data", "a", "--window-script", "m.txt", "call", "X"},
                                "--window-script before call works the main window"},
                      WrongCase{{"--data", "a", "--window-script", "m.txt", "--window-script", "n.txt"},
                                "give --window-script one file, once"},
                      WrongCase{{"--data", "a", "call", "X", "--window-script", ""}, "give --window-script one file"},
                      WrongCase{{"--data", "a", "call", "X", "--window-script", "a.txt", "--window-script", "b.txt"},
                                "give --window-script one file, once"},
                      WrongCase{{"--data", "a", "station", "--answer", "1", "--window-script", "a.txt"},
                                "unknown argument --window-script"},
                      // The procedure's arguments stand before the options.
                      WrongCase{{"--data", "a", "call", "X", "--answer", "1", "12"}, "unknown argument 12"},
                      WrongCase{{"--data", "a", "--user", "ABCD"}, "--user takes a user id of 1 to 3 characters"},
                      WrongCase{{"--data", "a", "--user", ""}, "--user takes a user id of 1 to 3 characters"},
                      WrongCase{{"--data", "a", "station"}, "station needs --answer N"},
                      WrongCase{{"--data", "a", "station", "--answer", "3"}, "--answer takes 1 (clear) or 2"},
                      WrongCase{{"--data", "a", "station", "--answer", "1", "--seconds", "0"},
                                "--seconds takes a number of seconds from 1"},
                      WrongCase{{"--data", "a", "station", "--answer", "1", "--tag", "4"}, "unknown argument --tag"}));

} // namespace
} // namespace corlane::host
