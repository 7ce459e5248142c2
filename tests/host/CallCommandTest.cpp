// `corlane call` inside the test process: what the procedure finds set when it runs, how its
// messages are printed and answered, and how a call that cannot go on ends.

#include "host/CallCommand.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLMASTER.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/WindowBase.h"
#include "framework/core/WindowEnvironment.h"
#include "framework/WindowScript.h"
#include "host/CallMessagePort.h"
#include "host/CallStop.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
#include "runtime/ScriptedMessagePort.h"
#include "HostTestProgram.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

using testing::HostTestProgram;

// Runs calls through runCall() inside the test process, mostly with small procedures registered on
// the spot, and reads the outcome from the exit status and from two streams: out for messages and
// results, errors for the reason a call was refused or left unfinished. The fixtures feed the
// program's messages to a CallMessagePort that holds the answers given beforehand. When the
// answers run out, a port with a CallStop closes the message and lets the procedure go on to clean
// up, and runCall() must get the same CallStop to report the call as unfinished. The last tests
// use checkCall(), which needs a registry but no company.
bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class CallCommandTest : public ::testing::Test {
protected:
    // The answers are button numbers counted from 1 and are used up in the order of the messages.
    // The port gets no CallStop here.
    explicit CallCommandTest(std::vector<int> answers = {}) : messages(std::move(answers), out) {}

    // Passes no CallStop, so this helper does not suit a test in which the procedure must go on
    // after an unanswered message.
    ExitStatus call(const CallRequest& request) { return runCall(test.program, request, out, errors); }

    // The order of these members matters: the port writes to out and the program holds a pointer
    // to the port. They are built from the top down and destroyed from the bottom up, so the
    // program goes first and never outlives its port.
    std::ostringstream out;
    std::ostringstream errors;
    CallMessagePort messages;
    HostTestProgram test{&messages};
};

TEST_F(CallCommandTest, SetsTheGlobalsAndFillsTagqueBeforeTheProcedureRuns)
{
    // The procedure below copies what it finds into these locals, which it holds by reference; the
    // checks wait until the call has returned.
    std::vector<std::int32_t> tags;
    std::uint8_t postType = 0;
    std::uint8_t request = 0;
    std::string filter;
    test.program.registry().add("PostingProbe", "Post", [&](data::Session& session, fw::WindowEnvironment&) {
        data::Globals& globals = session.globals();
        postType = globals.POSTTYPE;
        filter = globals.REPORTFILTER.clip();
        // The request is read from the session's thread state, not from the globals, though the
        // command line sets it by name like the others.
        request = session.thread().GLOBALREQUEST;
        // Entries count from 1, and get() puts the entry into the queue's buffer and returns 0.
        // Any other result, as past the last entry, ends the loop.
        for (std::size_t i = 1; globals.TAGQUE.get(i) == 0; ++i)
            tags.push_back(globals.TAGQUE.buffer.id);
    });

    // The procedure and one global are written in another case than their own names and must still
    // be found. The values come as texts: "4" has to arrive as the number 4 in POSTTYPE.
    const CallRequest postGeneralLedger{
        "postingprobe", {{"POSTTYPE", "4"}, {"reportfilter", "Automatic"}, {"GLOBALREQUEST", "4"}}, {17, 3, 9}, {}};
    EXPECT_EQ(call(postGeneralLedger), ExitDone) << errors.str();

    EXPECT_EQ(postType, 4);
    EXPECT_EQ(filter, "Automatic");
    EXPECT_EQ(request, data::SelectRecord);
    EXPECT_EQ(tags, (std::vector<std::int32_t>{3, 9, 17})); // TAGQUE is kept in id order
    // The closing line names the procedure as the request wrote it, not as it was registered.
    EXPECT_TRUE(contains(out.str(), "postingprobe ran to its end.")) << out.str();
}

// The user answers About's question with No, or with Yes.
class CallAnsweredNo : public CallCommandTest {
protected:
    // Button 2 of "Yes | No".
    CallAnsweredNo() : CallCommandTest({2}) {}
};

class CallAnsweredYes : public CallCommandTest {
protected:
    // Button 1, which makes About open the data folder.
    CallAnsweredYes() : CallCommandTest({1}) {}
};

TEST_F(CallAnsweredNo, AGlobalSetOnTheCommandLineWinsOverTheCompanysValue)
{
    // The company has a name of its own, so the value given must still stand when About builds its
    // message; setting it before the company's values are loaded would lose it.
    const CallRequest about{"AboutCorlane", {{"COMPANYNAME", "Tarn Valley Paving"}}, {}, {}};

    EXPECT_EQ(call(about), ExitDone) << errors.str();
    EXPECT_TRUE(contains(out.str(), "Company: Tarn Valley Paving")) << out.str();
}

TEST_F(CallAnsweredYes, PrintsEachMessageWithItsButtonsAndTheAnswerGiven)
{
    EXPECT_EQ(call({"AboutCorlane", {}, {}, {}}), ExitDone) << errors.str();

    const std::string printed = out.str();
    // The last line of this part is an empty line of the message, printed with the same indent of
    // two blanks as the others.
    EXPECT_TRUE(contains(printed, "Message: About Corlane\n  Corlane\n  Accounting for construction contractors\n  \n"))
        << printed;
    EXPECT_TRUE(contains(printed, "  Open the data folder?\n  Buttons: Yes | No\nAnswer: 1 (Yes)\n")) << printed;
    // The opening goes to the test program's desktop, which notes the folder, so the test can
    // check that the answer reached the procedure.
    EXPECT_EQ(test.desktop.opened, std::vector<std::string>{test.dataFolder().string()});
}

// One case of an answer list that does not fit About's single question, with the line the port
// prints for it.
struct StopCase {
    const char* name;
    std::vector<int> answers;
    const char* printed;
};

// CallCommandTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class CallStopTest : public CallCommandTest, public ::testing::WithParamInterface<StopCase> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam() can be used in the
    // constructor.
    CallStopTest() : CallCommandTest(GetParam().answers) {}
};

TEST_P(CallStopTest, AMessageThatCannotBeAnsweredEndsTheCallUnfinished)
{
    EXPECT_EQ(call({"AboutCorlane", {}, {}, {}}), ExitNotFinished);

    EXPECT_TRUE(contains(out.str(), GetParam().printed)) << out.str();
    // The port's own line goes to out at the message, and the reason for the call's end goes to
    // errors.
    EXPECT_TRUE(contains(errors.str(), "AboutCorlane stopped at a message that the answers given do not answer")) << errors.str();
    EXPECT_FALSE(contains(out.str(), "ran to its end")) << out.str();
}

// About offers two buttons, so 1 and 2 would be answers. An empty list and the answer 3 fail for
// different reasons and print different lines, but end the call with the same status.
INSTANTIATE_TEST_SUITE_P(Cases, CallStopTest,
                         ::testing::Values(StopCase{"NoAnswerLeft", {}, "No answer left for this message."},
                                           StopCase{"NotAButton", {3}, "The answer 3 is not one of this message's buttons."}),
                         [](const ::testing::TestParamInfo<StopCase>& caseInfo) { return std::string(caseInfo.param.name); });

// A procedure that asks twice and cleans up after each answer, as a print takes its work row
// back; the answers given on the command line run out at the first or the second question.
struct RanOutCase {
    const char* name;
    std::vector<int> answers;
    // Includes the buttons that the port chose when it closed a message, not just the answers from
    // the command line.
    std::vector<int> seen; // the answers the procedure saw
};

class AnswersRunOutTest : public ::testing::TestWithParam<RanOutCase> {
protected:
    // With the CallStop the port can note that an answer was missing and still return a button, so
    // the procedure goes on to its cleanup.
    AnswersRunOutTest() : messages(GetParam().answers, out, &stop) {}

    std::ostringstream out;
    std::ostringstream errors;
    // Declared before the port, which keeps a pointer to it.
    CallStop stop;
    CallMessagePort messages;
    HostTestProgram test{&messages};
};

TEST_P(AnswersRunOutTest, TheMessageIsClosedAsEscClosesItAndTheProcedureCleansUp)
{
    std::vector<int> seen;
    bool cleanedUp = false;
    test.program.registry().add("ASKTWICE", "Ask twice", [&](data::Session& session, fw::WindowEnvironment&) {
        Message question;
        question.caption = "Print";
        question.text = "Print the labels?";
        question.buttons = "&Yes|&No|&Cancel";
        // Escape buttons count from 1 like the answers, so a closed first question returns 3,
        // Cancel.
        question.escapeButton = 3;
        seen.push_back(session.context().messages().ask(question));
        // The same Message is asked again with other buttons, so the escape button must be set
        // anew: 3 would lie outside these two.
        question.buttons = "&Yes|&No";
        question.escapeButton = 0; // the last button
        seen.push_back(session.context().messages().ask(question));
        // Reached only if both questions return; an exception from either would skip it.
        cleanedUp = true;
    });

    // The CallStop is the one the port holds. The procedure returns in the normal way, so this is
    // how runCall() learns that the call is not finished.
    EXPECT_EQ(runCall(test.program, {"ASKTWICE", {}, {}, {}}, out, errors, nullptr, false, &stop), ExitNotFinished);

    // With no answers, the questions return 3 and then 2, the last button. With the one answer 1,
    // the first returns 1 and the second is closed with 2.
    EXPECT_EQ(seen, GetParam().seen);
    EXPECT_TRUE(cleanedUp);
    EXPECT_TRUE(contains(out.str(), "No answer left for this message.\nClosed as Esc closes it: ")) << out.str();
    EXPECT_TRUE(contains(errors.str(), "ASKTWICE stopped at a message that the answers given do not answer"))
        << errors.str();
    EXPECT_FALSE(contains(out.str(), "ran to its end")) << out.str();
}

// The names become part of the test names, where GoogleTest does not allow blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, AnswersRunOutTest,
                         ::testing::Values(RanOutCase{"AtTheFirstQuestion", {}, {3, 2}},
                                           RanOutCase{"AtTheSecondQuestion", {1}, {1, 2}}),
                         [](const ::testing::TestParamInfo<RanOutCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(CallMessagePortTest, AProcedureThatKeepsAskingPastTheClosedMessagesStops)
{
    std::ostringstream out;
    CallStop stop;
    // No answers at all, so the first question is already one to close.
    CallMessagePort messages({}, out, &stop);
    Message question;
    // The escape button is left at its default, which closes with the last button, here 2.
    question.buttons = "&OK|&Cancel";
    // Closing has a limit, because a procedure that repeats its question until it gets another
    // answer would otherwise never return.
    for (int i = 0; i < CallMessagePort::MaxClosedMessages; ++i)
        EXPECT_EQ(messages.ask(question), 2);
    // One question past the limit throws instead of returning a button, which breaks the
    // procedure's loop.
    EXPECT_THROW(messages.ask(question), UnexpectedMessage);
    // The stop is still noted after the exception, so a caller can tell this end from a normal
    // one.
    EXPECT_TRUE(stop.stopped());
}

// A window that nobody can work: with no display, the call gives the windows an empty script.
class SmallWindow : public fw::WindowBase {
public:
    using WindowBase::WindowBase;
};

TEST_F(CallCommandTest, AWindowThatNobodyCanWorkEndsTheCallUnfinished)
{
    fw::WindowScript noWindows;
    // The environment gets a pointer, so the script has to live until the call below has returned.
    test.program.environment().setScript(&noWindows);
    test.program.registry().add("BROWSESAMPLELIST", "Sample list", [](data::Session& session, fw::WindowEnvironment& environment) {
        // The script has no entry for this window; run() must come back with the call ended
        // instead of waiting for input.
        SmallWindow(session, environment, "BROWSESAMPLELIST").run();
    });

    EXPECT_EQ(call({"BROWSESAMPLELIST", {}, {}, {}}), ExitNotFinished);
    EXPECT_TRUE(contains(errors.str(), "opened a window that nobody can work")) << errors.str();
}

// A window that the call answers by itself (the offer of a backup before a posting is skipped)
// and that the answer leaves open, here one without the button the answer presses, would wait
// for a user: it ends the call unfinished.
TEST_F(CallCommandTest, AWindowThatTheCallsOwnAnswerLeavesOpenEndsTheCallUnfinished)
{
    fw::WindowScript unattended;
    // Fills the script with the answers a call gives by itself, among them one for PrePostBackup.
    addUnattendedWindows(unattended);
    test.program.environment().setScript(&unattended);
    test.program.registry().add("OFFERBACKUP", "Offer", [](data::Session& session, fw::WindowEnvironment& environment) {
        // Opened under the name that the script knows, but as a bare window without the button, so
        // the answer changes nothing and the window stays open.
        SmallWindow(session, environment, "PrePostBackup").run();
    });

    EXPECT_EQ(call({"OFFERBACKUP", {}, {}, {}}), ExitNotFinished);
    // The text names the window and differs from the one for a window without any script entry, so
    // the two causes can be told apart.
    EXPECT_TRUE(contains(errors.str(), "the window PrePostBackup is still open after the call's own answer to it"))
        << errors.str();
}

// A procedure that tells of its failure and returns ends the call unfinished, and the call's
// last line names the failure as the message told it, its lines joined.
class CallAnsweredOnce : public CallCommandTest {
protected:
    // One answer for the notice and one for the failure. With fewer, the call would end for want
    // of an answer and the test would not reach what it checks.
    CallAnsweredOnce() : CallCommandTest({1, 1}) {}
};

TEST_F(CallAnsweredOnce, AFailureThatTheProcedureToldEndsTheCallUnfinishedAndIsNamed)
{
    test.program.registry().add("TELLSFAILURE", "Fails", [](data::Session& session, fw::WindowEnvironment&) {
        Message notice;
        // Has no failure mark, so it must neither end the call nor be named in its last line.
        notice.text = "Only a notice.";
        session.context().messages().ask(notice);
        Message failure;
        failure.caption = "Sample Purge";
        // The bars part the lines. The first line is followed by a colon, the rest are joined with
        // single blanks and the empty line between two bars vanishes: "cannot be |written
        // to.||Nothing" becomes "cannot be written to. Nothing".
        failure.text = "Backup Failed|The folder cannot be |written to.||Nothing was changed";
        // This mark, not the wording, makes the message a failure; the procedure itself returns
        // normally afterwards.
        failure.failure = true;
        session.context().messages().ask(failure);
    });

    EXPECT_EQ(call({"TELLSFAILURE", {}, {}, {}}), ExitNotFinished);
    EXPECT_TRUE(contains(errors.str(), "corlane: TELLSFAILURE did not end well: Sample Purge: Backup Failed: The "
                                       "folder cannot be written to. Nothing was changed\n"))
        << errors.str();
    EXPECT_FALSE(contains(out.str(), "ran to its end")) << out.str();
}

// A call with the procedure's arguments and the globals to print afterwards.
CallRequest callWith(std::string procedure, std::vector<std::string> arguments, std::vector<std::string> prints,
                     std::vector<std::int32_t> tags = {})
{
    // The arguments and the globals to print are set by member name below, so they do not depend
    // on their place in the initializer.
    CallRequest request{std::move(procedure), {}, std::move(tags), {}};
    request.arguments = std::move(arguments);
    request.prints = std::move(prints);
    return request;
}

TEST_F(CallCommandTest, CallsAnEditorWithItsArgumentsAndPrintsItsResultAndTheGlobalsAskedFor)
{
    // The demonstration's account numbers have one segment of four digits; the field given is
    // four wide.
    EXPECT_EQ(call(callWith("editaccountnum", {"10  "}, {"ACCOUNTFIELD", "TAGQUE"}, {5})), ExitDone) << errors.str();

    // The whole output is compared, so the order counts: the result, then the globals in the order
    // asked for, then the closing line. The result line has the registered name, the closing line
    // the name as typed. The argument "10  " is by value and is not printed.
    EXPECT_EQ(out.str(), "EDITACCOUNTNUM returned \"1000\"\n"
                         "ACCOUNTFIELD = \"1000\"\n"
                         "TAGQUE: 1 entry\n"
                         "  1: id=5\n"
                         "editaccountnum ran to its end.\n");
}

// Renames an account in its buffer, as a form would before saving it.
void registerRenameAccount(HostProgram& program, std::string& seen)
{
    // The procedure keeps a reference to seen, so the caller's string must live as long as the
    // procedure can be called.
    program.registry().add(
        "RENAMEACCOUNT", "Rename",
        {{fw::byReference(fw::recordParameter("account", "GLMASTER")), fw::textParameter("description")}, {}},
        [&seen](data::Session& session, fw::WindowEnvironment&, std::vector<fw::ProcedureValue>& arguments) {
            auto& GLM = *static_cast<data::GLMASTER::Record*>(arguments[0].record().record());
            // Read before the change below, so it shows the description as fetched from the table.
            seen = GLM.Description.str();
            GLM.Description = arguments[1].text();
            // The record behind the argument and the session's GLMASTER buffer are the same
            // object, so the new description is visible through both.
            EXPECT_EQ(&GLM, &session.rec<data::GLMASTER>());
            return fw::ProcedureValue();
        });
}

TEST_F(CallCommandTest, ARecordArgumentIsFetchedByItsIdAndPrintedAfterTheCallWhenPassedByReference)
{
    std::string seen;
    registerRenameAccount(test.program, seen);

    EXPECT_EQ(call(callWith("RENAMEACCOUNT", {"GLMASTER:1000", "Petty cash"}, {})), ExitDone) << errors.str();

    EXPECT_EQ(seen, "Operating cash - First Builders Bank");
    // The fields are printed after the procedure has run: the description is the new one, while
    // the number still shows the row that was fetched.
    EXPECT_TRUE(contains(out.str(), "argument 1 (account) = GLMASTER record\n"
                                    "  GLM:RecordID = 0\n"
                                    "  GLM:AccountNumber = \"1000\"\n"
                                    "  GLM:Description = \"Petty cash\"\n"))
        << out.str();
    // The description is passed by value and stays out of the output.
    EXPECT_FALSE(contains(out.str(), "argument 2")) << out.str();
}

TEST_F(CallCommandTest, ARecordThatIsNotThereIsRefusedBeforeTheProcedureRuns)
{
    std::string seen = "not run";
    registerRenameAccount(test.program, seen);

    // A missing row counts as a wrong command, not as an unfinished call, because the procedure
    // has not started.
    EXPECT_EQ(call(callWith("RENAMEACCOUNT", {"GLMASTER:4242", "Petty cash"}, {})), ExitWrongCommand);

    EXPECT_EQ(errors.str(), "corlane: RENAMEACCOUNT argument 1 (account): there is no GLMASTER row whose AccountNumber "
                            "is 4242\n");
    EXPECT_EQ(seen, "not run");
    // Not even the closing line is printed; the refusal goes to errors alone.
    EXPECT_EQ(out.str(), "");
}

TEST_F(CallCommandTest, ARowNamedWithRowIsInItsTablesBufferWhenTheProcedureRuns)
{
    std::string seen = "not run";
    test.program.registry().add("ACCOUNTINBUFFER", "Account", [&](data::Session& session, fw::WindowEnvironment&) {
        seen = session.access<data::GLMASTER>().rec().Description.clip();
    });
    CallRequest request;
    request.procedure = "ACCOUNTINBUFFER";
    // The table is found in any case, and the row is loaded although the procedure takes no
    // arguments; it reads the buffer through the session.
    request.rows = {"glmaster:1000"};

    EXPECT_EQ(call(request), ExitDone) << errors.str();
    EXPECT_EQ(seen, "Operating cash - First Builders Bank");

    // Set back, because the first call left the description in it and a second run could not be
    // noticed.
    seen = "not run";
    request.rows = {"GLMASTER:4242"};
    EXPECT_EQ(call(request), ExitWrongCommand);
    // The stream gathers the output of both calls, so this exact text also shows that the first
    // wrote no error.
    EXPECT_EQ(errors.str(), "corlane: --row GLMASTER:4242: there is no GLMASTER row whose AccountNumber is 4242\n");
    EXPECT_EQ(seen, "not run");

    std::string errorText;
    request.rows = {"GLMASTERS:1000"};
    // An unknown table is already refused by checkCall(), without a company; the missing row 4242
    // could not be found until the company was open.
    EXPECT_FALSE(checkCall(test.program.registry(), request, errorText));
    EXPECT_EQ(errorText, "--row names the table GLMASTERS, which the company does not have");
}

TEST(CallCheck, RefusesAWrongCountABadValueOrAnUnknownGlobalToPrintBeforeAnyCompanyOpens)
{
    fw::ProcedureRegistry registry;
    // The signature lists the parameters and then the type of the result. checkCall() reads the
    // signature and does not run the procedure.
    registry.add("GETCOLUMNNAME", "Column", {{fw::wholeParameter<std::uint8_t>("column")}, fw::ValueType::Text},
                 [](data::Session&, fw::WindowEnvironment&, std::vector<fw::ProcedureValue>&) {
                     return fw::ProcedureValue::ofText(String<3>("A"));
                 });
    std::string errorText;

    // 255 is the highest value of std::uint8_t and passes, and the name is found though its case
    // differs.
    EXPECT_TRUE(checkCall(registry, callWith("GetColumnName", {"255"}, {"ACCOUNTFIELD", "JOBSEARCHQ"}), errorText))
        << errorText;
    EXPECT_FALSE(checkCall(registry, callWith("GETCOLUMNNAME", {}, {}), errorText));
    EXPECT_EQ(errorText, "GETCOLUMNNAME takes 1 argument: column (a whole number); 0 given");
    EXPECT_FALSE(checkCall(registry, callWith("GETCOLUMNNAME", {"256"}, {}), errorText));
    EXPECT_EQ(errorText, "GETCOLUMNNAME argument 1 (column) takes a whole number from 0 to 255, not 256");
    // The argument is valid here, so the refusal comes from the global to print.
    EXPECT_FALSE(checkCall(registry, callWith("GETCOLUMNNAME", {"1"}, {"ACCOUNTFIELDS"}), errorText));
    EXPECT_EQ(errorText, "there is no global named ACCOUNTFIELDS");
}

TEST(CallCheck, RefusesAnUnknownProcedureOrGlobalBeforeAnyCompanyOpens)
{
    fw::ProcedureRegistry registry;
    registry.add("AboutCorlane", "About", [](data::Session&, fw::WindowEnvironment&) {});
    std::string errorText;

    EXPECT_TRUE(checkCall(registry, {"aboutcorlane", {{"COMPANYID", "JSM"}}, {}, {}}, errorText)) << errorText;
    EXPECT_FALSE(checkCall(registry, {"AboutCorlan", {}, {}, {}}, errorText));
    EXPECT_EQ(errorText, "there is no procedure named AboutCorlan");
    // USERNAME is refused with another text than an unknown global to print: here the question is
    // whether the name can be set.
    EXPECT_FALSE(checkCall(registry, {"AboutCorlane", {{"USERNAME", "JSM"}}, {}, {}}, errorText));
    EXPECT_EQ(errorText, "there is no global named USERNAME that can be set");
}

} // namespace
} // namespace corlane::host
