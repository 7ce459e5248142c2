// The run log: its line format, the counters shared by errors and warnings, the step tags kept
// in POSTERR, the header and closing lines, the data integrity findings, the Missing Accounts
// test and the messages of a run that cannot start.

#include "PostingTestCompany.h"

#include "cormisc/posting/engine/RunLog.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

class PostingRunLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        posting.setUp();
        run = posting.newRun();
        ASSERT_EQ(StartRunLog(*run, "Start Test Posting"), 0);
    }

    std::vector<std::string> tags()
    {
        std::vector<std::string> result;
        for (const std::string& row : posting.rows(data::POSTERR::def()))
            result.push_back(row);
        return result;
    }

    PostingCompany posting;
    // Declared after posting, so it is destroyed first and does not outlive the company it was
    // made from.
    std::unique_ptr<PostingRun> run;
};

// The number is filled with zeros to four digits and two blanks follow the time. Blanks at the
// start of the message are dropped, but those two stay even when the message is empty.
TEST(RunLogLine, NumbersTimesAndLeftAlignsTheMessage)
{
    struct Case {
        int number;
        Time time;
        std::string message;
        std::string line;
    };
    const std::vector<Case> cases{
        {2, makeTime(14, 7, 33), "Error! Missing", "0002 14:07:33  Error! Missing"},
        {17, makeTime(0, 0, 5), "   leading blanks go", "0017 00:00:05  leading blanks go"},
        {1234, makeTime(23, 59, 59), "", "1234 23:59:59  "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runLogLine(c.number, c.time, c.message), c.line) << c.message;
}

TEST(RunLogLine, IsCutAt256Characters)
{
    // The number, the time and their blanks take 15 characters, so 241 of the 300 letters remain
    // within the 256.
    const std::string line = runLogLine(2, makeTime(9, 0, 0), std::string(300, 'x'));
    EXPECT_EQ(line.size(), 256u);
    EXPECT_EQ(line.substr(0, 16), "0002 09:00:00  x");
}

TEST_F(PostingRunLogTest, StartsWithTheHeaderLineAndNoErrorText)
{
    EXPECT_EQ(posting.runLog(),
              std::vector<std::string>{
                  "0001  Start Test Posting 2:07 PM 11/05/24   (2.0 01/02/24 09:15)   RAM used 37%"});
    EXPECT_EQ(run->LastLogText, NoErrorsText);
    // The header counts as an error line, so 1 stands for a run without errors wherever this
    // counter is tested.
    EXPECT_EQ(run->LogErrorCount, 1);
    EXPECT_EQ(run->LogWarningCount, 0);
}

TEST_F(PostingRunLogTest, EmptiesTheLogOfTheRunBefore)
{
    logError(*run, "an error of the first run");
    // The first run is released before the second is made, so that the two do not exist side by
    // side on one session.
    run.reset(); // the run before has ended
    auto second = posting.newRun();
    ASSERT_EQ(StartRunLog(*second, "Start Second Posting"), 0);
    ASSERT_EQ(posting.runLog().size(), 1u);
    EXPECT_EQ(posting.runLog()[0].substr(0, 26), "0001  Start Second Posting");
}

TEST_F(PostingRunLogTest, ClearsTheConfirmationNumberAndTheAbortFlagAtRunStart)
{
    // Both values are set after the start in SetUp, so it is the second StartRunLog that has to
    // clear them.
    posting.globals().CONFIRMATIONNO = "E124B5E07X";
    run->abortFlag = 1;
    ASSERT_EQ(StartRunLog(*run, "Start Test Posting"), 0);
    EXPECT_TRUE(posting.globals().CONFIRMATIONNO.empty());
    EXPECT_EQ(run->abortFlag, 0);
}

TEST_F(PostingRunLogTest, ErrorsAndWarningsShareOneSequenceOfLineNumbers)
{
    logWarning(*run, "first a warning");
    logError(*run, "then an error");
    logWarning(*run, "another warning");

    const std::vector<std::string> log = posting.runLog();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[1], "0002 14:07:33  first a warning");
    EXPECT_EQ(log[2], "0003 14:07:33  then an error");
    EXPECT_EQ(log[3], "0004 14:07:33  another warning");
    EXPECT_EQ(run->LogErrorCount, 2);
    EXPECT_EQ(run->LogWarningCount, 2);
}

// A warning must not raise LogErrorCount, because the end of a run takes a count above 1 as
// errors, which some users may not finish with.
TEST_F(PostingRunLogTest, OneWarningAndNoErrorLeavesTheErrorCountAtOne)
{
    logWarning(*run, "Warning! Missing Labor Account");
    EXPECT_EQ(run->LogErrorCount, 1);
    EXPECT_EQ(run->LogWarningCount, 1);
    EXPECT_EQ(posting.runLog().back(), "0002 14:07:33  Warning! Missing Labor Account");
}

TEST_F(PostingRunLogTest, ShowsEveryLoggedTextOnTheRunningWindow)
{
    int redraws = 0;
    posting.module.redisplay = [&] { ++redraws; };
    const std::string message = "A message longer than the fifty characters of the third line";
    logError(*run, message);

    EXPECT_EQ(run->LastLogText, message);
    // The window line holds 50 characters, so the message of 60 is cut there, while LastLogText
    // keeps it whole.
    EXPECT_EQ(posting.module.POSTINGMESSAGE3, message.substr(0, 50));
    EXPECT_EQ(redraws, 1);
}

// Three errors give three log lines after the header, but just one POSTERR row: the repeated tag
// is already there, and an error without a tag adds none.
TEST_F(PostingRunLogTest, RegistersANewStepTagOnce)
{
    logError(*run, "Error Inserting APInv record, APChecKVoid02", "APChecKVoid02");
    logError(*run, "Error Inserting APInv record, APChecKVoid02", "APChecKVoid02");
    logError(*run, "an error without a tag");

    EXPECT_EQ(tags(), std::vector<std::string>{"APChecKVoid02||"});
    EXPECT_EQ(posting.runLog().size(), 4u);
}

TEST_F(PostingRunLogTest, ClosingLineCarriesTheMemoryAndTheJournalList)
{
    logWarning(*run, "one warning");
    run->JournalList = "11,12";
    // LogFinalLine does not count its own line, so the caller does it first. The header and this
    // step make 2, the warning adds 1, and the line gets number 0003.
    ++run->LogErrorCount;
    // The closing text is handed over in the record's Error field, and LogFinalLine builds the
    // complete line in the same place.
    posting.session().rec<data::CONVERTLOG>().Error = "General Ledger posting Completed";
    LogFinalLine(*run);
    EXPECT_EQ(posting.session().rec<data::CONVERTLOG>().Error,
              "0003  General Ledger posting Completed 2:07 PM 11/05/24 RAM 8,000 <JN>11,12</JN>");
}

// Findings are logged in the order in which they were queued. Emptying the queue keeps a later
// call from logging them again.
TEST_F(PostingRunLogTest, ListsTheDataIntegrityFindingsAsErrorsAndEmptiesTheQueue)
{
    for (const char* text : {"AP invoice 12 has no detail lines", "AR invoice 7 has no detail lines"}) {
        posting.module.DITque.buffer.text = text;
        posting.module.DITque.add();
    }
    ListDITErrors(*run);

    const std::vector<std::string> log = posting.runLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1], "0002 14:07:33  AP invoice 12 has no detail lines");
    EXPECT_EQ(log[2], "0003 14:07:33  AR invoice 7 has no detail lines");
    EXPECT_EQ(run->LogErrorCount, 3);
    EXPECT_EQ(posting.module.DITque.records(), 0u);
}

TEST_F(PostingRunLogTest, NoFindingsAppendNothing)
{
    ListDITErrors(*run);
    EXPECT_EQ(posting.runLog().size(), 1u);
    EXPECT_EQ(run->LogErrorCount, 1);
}

TEST_F(PostingRunLogTest, AUsableMissingAccountsAccountPassesTheTest)
{
    // TestMissingAccounts works on the SYSTEMS record in memory, so the stored row has to be read
    // into it first.
    ASSERT_EQ(posting.session().access<data::SYSTEMS>().setStored(), 0);
    ASSERT_EQ(posting.session().access<data::SYSTEMS>().tryNext(), 0);
    TestMissingAccounts(*run);
    EXPECT_EQ(run->runState, RunState::Running);
    EXPECT_EQ(posting.runLog().size(), 1u);
}

// One account that must fail the test, with the log line and the message it leads to.
struct MissingAccountsCase {
    const char* account;
    bool multiplePostings;
    std::string line;
    std::string message; // empty: no message
};

void PrintTo(const MissingAccountsCase& c, std::ostream* out)
{
    *out << "account \"" << c.account << "\"" << (c.multiplePostings ? " with multiple postings" : "");
}

class MissingAccountsTest : public PostingRunLogTest,
                            public ::testing::WithParamInterface<MissingAccountsCase> {};

TEST_P(MissingAccountsTest, TerminatesTheRunWithAnErrorLine)
{
    const MissingAccountsCase& c = GetParam();
    // Changing the record in memory is enough; nothing is written to the table.
    posting.session().rec<data::SYSTEMS>().MissingAccounts = c.account;
    posting.globals().MULTIPLEPOSTINGS = c.multiplePostings ? 1 : 0;
    // The message has to be queued before the call that shows it. A part of its text is enough, as
    // the row for 8888 shows.
    if (!c.message.empty())
        posting.company.port.expect(c.message, 1);

    TestMissingAccounts(*run);

    EXPECT_EQ(run->runState, RunState::Terminated);
    // The error line is due in each case, also when multiple postings suppress the message.
    EXPECT_EQ(posting.runLog().back(), "0002 14:07:33  " + c.line);
    EXPECT_EQ(posting.company.port.remaining(), 0u);
    if (!c.message.empty()) {
        EXPECT_EQ(posting.company.port.shown().back().caption, "Posting Terminated");
        EXPECT_EQ(posting.company.port.shown().back().icon, MessageIcon::Exclamation);
    }
}

// An empty account and 8888 are not found, which gives code 35. Account 5000 is found, hence code
// 0, but fails because it is a distribution account. With multiple postings the run is still
// terminated and logged, but without a message for the user.
INSTANTIATE_TEST_SUITE_P(
    Accounts, MissingAccountsTest,
    ::testing::Values(
        MissingAccountsCase{"", false, "Error:35, Failed Missing Accounts Test, Acc:",
                            "\"Missing Accounts\" in Setup must have a valid account.|(Go to \"Accounting "
                            "Options\" under Setup and edit that field)||The posting process was halted."},
        MissingAccountsCase{"8888", false, "Error:35, Failed Missing Accounts Test, Acc:8888", "must have a valid"},
        MissingAccountsCase{"8888", true, "Error:35, Failed Missing Accounts Test, Acc:8888", ""},
        MissingAccountsCase{"5000", false, "Error:0, Failed Missing Accounts Test, Acc:5000",
                            "\"Missing Accounts\" in Setup must NOT be a distribution account.|(Go to "
                            "\"Accounting Options\" under Setup and edit that field)||The posting process was "
                            "halted."}));

// HaltText opens the message, and MULTIUSER chooses the rest: with other stations the user is told
// to try again, on a single one to restart the computer.
TEST_F(PostingRunLogTest, NoExclusiveAccessNamesTheHaltAndClearsThePostingType)
{
    struct Case {
        std::uint8_t multiUser;
        std::string text;
        std::string caption;
    };
    const std::vector<Case> cases{
        {1,
         "Error32, LOGOUT failed|This posting process cannot gain exclusive|access to one or more required "
         "data files.||    --- Please TRY AGAIN Momentarily --- ",
         "Conflict Error"},
        {0,
         "Error32, LOGOUT failed|One or more files are not responding. A proper|restart of your computer may "
         "clear this problem.|| --- Restart your computer after logging off.",
         "Access Error"},
    };
    for (const Case& c : cases) {
        posting.globals().MULTIUSER = c.multiUser;
        // Set again in each round, because NoExclusiveAccess resets it; otherwise the second round
        // would prove nothing.
        posting.globals().POSTTYPE = PostType::Equipment;
        run->HaltText = "Error32, LOGOUT failed";
        posting.company.port.answer(1);
        NoExclusiveAccess(*run);
        const Message& shown = posting.company.port.shown().back();
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.caption, c.caption);
        EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
        EXPECT_EQ(posting.globals().POSTTYPE, PostType::NotCommitted);
    }
}

TEST(RunLogStart, ALogThatCannotBeEmptiedStopsTheRunWithTheCvtLogMessage)
{
    // Without a CONVERTLOG table the log cannot be emptied, which gives error 2, the number that
    // appears in the message.
    PostingCompany posting(allTablesWithout(data::CONVERTLOG::def()));
    posting.globals().MULTIUSER = 1;
    posting.globals().POSTTYPE = PostType::Equipment;
    posting.company.port.answer(1);
    auto run = posting.newRun();

    // StartRunLog shows the message and resets POSTTYPE itself; the caller learns from the
    // returned code that it must not go on.
    EXPECT_EQ(StartRunLog(*run, "Start Equipment Posting"), data::ErrorCode::FileNotFound);

    const Message& shown = posting.company.port.shown().back();
    EXPECT_EQ(shown.text, " A Backup or Posting is most likely in progress.|| --- Please TRY AGAIN "
                          "Momentarily --- (Error2, CVTLOG Problem)");
    EXPECT_EQ(shown.caption, "Conflict Error");
    EXPECT_EQ(posting.globals().POSTTYPE, PostType::NotCommitted);
}

// The single-station text puts the error number at its end, where the multi-user text has it in
// brackets.
TEST(RunLogStart, TheSingleStationTextOfTheCvtLogMessage)
{
    PostingCompany posting;
    posting.globals().MULTIUSER = 0;
    posting.company.port.answer(1);
    auto run = posting.newRun();
    CvtLogProblem(*run, 32);
    const Message& shown = posting.company.port.shown().back();
    EXPECT_EQ(shown.text, " One or more files are not responding. A proper|restart of your computer may clear "
                          "this problem.|| --- Restart your computer after logging off. --- ||Error32, CVTLOG "
                          "Problem.");
    EXPECT_EQ(shown.caption, "Access Error");
}


// ---- A log line that cannot be written ----------------------------------------------------------

struct UnwrittenLineCase {
    const char* name;
    bool warning;
    // This decides which step fails. Without the table the line already fails at the automatic
    // numbering, step 01; with it, the insert is refused at step 02, and the message can quote the
    // line that was lost.
    bool logTableKept; // false: the company has no run log table at all
    const char* shown;
};

void PrintTo(const UnwrittenLineCase& c, std::ostream* os) { *os << c.name; }

class UnwrittenLogLineTest : public ::testing::TestWithParam<UnwrittenLineCase> {};

// No log is started here, so the counters have the values of a new run: LogErrorCount is already
// 1, and the first line is therefore numbered 0002.
TEST_P(UnwrittenLogLineTest, TellsTheUserAtOnceAndKeepsTheLineCounted)
{
    const UnwrittenLineCase& c = GetParam();
    PostingCompany posting(c.logTableKept ? data::allTables() : allTablesWithout(data::CONVERTLOG::def()));
    if (c.logTableKept)
        posting.refuseInserts(data::CONVERTLOG::def());
    posting.company.port.answer(1);
    auto run = posting.newRun();

    if (c.warning)
        logWarning(*run, "Account 2000 is a control account");
    else
        logError(*run, "Job 300 is not on file", "GLposting08");

    ASSERT_EQ(posting.company.port.shown().size(), 1u);
    const Message& shown = posting.company.port.shown().front();
    EXPECT_EQ(shown.text, c.shown);
    EXPECT_TRUE(shown.caption.empty());
    // The line is counted although it was not written, so a run with a lost error still ends as
    // one with errors.
    EXPECT_EQ(run->LogErrorCount, c.warning ? 1 : 2);
    EXPECT_EQ(run->LogWarningCount, c.warning ? 1 : 0);
    EXPECT_TRUE(posting.runLog().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, UnwrittenLogLineTest,
    ::testing::Values(
        UnwrittenLineCase{"ErrorNotInserted", false, true,
                          "Error Inserting ConvertLog record, LogError02.||Failed to Log Error:|"
                          "0002 14:07:33  Job 300 is not on file"},
        UnwrittenLineCase{"WarningNotInserted", true, true,
                          "Error Inserting ConvertLog record, LogWarning02.||Failed to Log Warning:|"
                          "0002 14:07:33  Account 2000 is a control account"},
        UnwrittenLineCase{"ErrorWithoutALogTable", false, false, "Error AutoIncrementing ConvertLog, LogError01."},
        UnwrittenLineCase{"WarningWithoutALogTable", true, false, "Error AutoIncrementing ConvertLog, LogWarning01."}),
    [](const ::testing::TestParamInfo<UnwrittenLineCase>& param) { return param.param.name; });

} // namespace
} // namespace corlane::cormisc::testing
