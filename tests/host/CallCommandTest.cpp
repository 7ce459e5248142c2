// `corlane call` inside the test process: what the procedure finds set when it runs, how its
// messages are printed and answered, and how a call that cannot go on ends.

#include "host/CallCommand.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "framework/ProcedureRegistry.h"
#include "framework/WindowBase.h"
#include "framework/WindowEnvironment.h"
#include "framework/WindowScript.h"
#include "host/CallMessagePort.h"
#include "host/HostTestProgram.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

using testing::HostTestProgram;

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class CallCommandTest : public ::testing::Test {
protected:
    explicit CallCommandTest(std::vector<int> answers = {}) : messages(std::move(answers), out) {}

    ExitStatus call(const CallRequest& request) { return runCall(test.program, request, out, errors); }

    std::ostringstream out;
    std::ostringstream errors;
    CallMessagePort messages;
    HostTestProgram test{&messages};
};

TEST_F(CallCommandTest, SetsTheGlobalsAndFillsTagqueBeforeTheProcedureRuns)
{
    std::vector<std::int32_t> tags;
    std::uint8_t postType = 0;
    std::uint8_t request = 0;
    std::string filter;
    test.program.registry().add("PostingProbe", "Post", [&](data::Session& session, fw::WindowEnvironment&) {
        data::Globals& globals = session.globals();
        postType = globals.POSTTYPE;
        filter = globals.REPORTFILTER.clip();
        request = session.thread().GLOBALREQUEST;
        for (std::size_t i = 1; globals.TAGQUE.get(i) == 0; ++i)
            tags.push_back(globals.TAGQUE.buffer.id);
    });

    const CallRequest postGeneralLedger{
        "postingprobe", {{"POSTTYPE", "4"}, {"reportfilter", "Automatic"}, {"GLOBALREQUEST", "4"}}, {17, 3, 9}, {}};
    EXPECT_EQ(call(postGeneralLedger), ExitDone) << errors.str();

    EXPECT_EQ(postType, 4);
    EXPECT_EQ(filter, "Automatic");
    EXPECT_EQ(request, data::SelectRecord);
    EXPECT_EQ(tags, (std::vector<std::int32_t>{3, 9, 17})); // TAGQUE is kept in id order
    EXPECT_TRUE(contains(out.str(), "postingprobe ran to its end.")) << out.str();
}

// The user answers About's question with No, or with Yes.
class CallAnsweredNo : public CallCommandTest {
protected:
    CallAnsweredNo() : CallCommandTest({2}) {}
};

class CallAnsweredYes : public CallCommandTest {
protected:
    CallAnsweredYes() : CallCommandTest({1}) {}
};

TEST_F(CallAnsweredNo, AGlobalSetOnTheCommandLineWinsOverTheCompanysValue)
{
    const CallRequest about{"AboutCorlane", {{"COMPANYNAME", "Tarn Valley Paving"}}, {}, {}};

    EXPECT_EQ(call(about), ExitDone) << errors.str();
    EXPECT_TRUE(contains(out.str(), "Company: Tarn Valley Paving")) << out.str();
}

TEST_F(CallAnsweredYes, PrintsEachMessageWithItsButtonsAndTheAnswerGiven)
{
    EXPECT_EQ(call({"AboutCorlane", {}, {}, {}}), ExitDone) << errors.str();

    const std::string printed = out.str();
    EXPECT_TRUE(contains(printed, "Message: About Corlane\n  Corlane\n  Accounting for construction contractors\n  \n"))
        << printed;
    EXPECT_TRUE(contains(printed, "  Open the data folder?\n  Buttons: Yes | No\nAnswer: 1 (Yes)\n")) << printed;
    EXPECT_EQ(test.desktop.opened, std::vector<std::string>{test.dataFolder().string()});
}

struct StopCase {
    const char* name;
    std::vector<int> answers;
    const char* printed;
};

class CallStopTest : public CallCommandTest, public ::testing::WithParamInterface<StopCase> {
protected:
    CallStopTest() : CallCommandTest(GetParam().answers) {}
};

TEST_P(CallStopTest, AMessageThatCannotBeAnsweredEndsTheCallUnfinished)
{
    EXPECT_EQ(call({"AboutCorlane", {}, {}, {}}), ExitNotFinished);

    EXPECT_TRUE(contains(out.str(), GetParam().printed)) << out.str();
    EXPECT_TRUE(contains(errors.str(), "AboutCorlane stopped at a message that the answers given do not answer")) << errors.str();
    EXPECT_FALSE(contains(out.str(), "ran to its end")) << out.str();
}

INSTANTIATE_TEST_SUITE_P(Cases, CallStopTest,
                         ::testing::Values(StopCase{"NoAnswerLeft", {}, "No answer left for this message."},
                                           StopCase{"NotAButton", {3}, "The answer 3 is not one of this message's buttons."}),
                         [](const ::testing::TestParamInfo<StopCase>& caseInfo) { return std::string(caseInfo.param.name); });

// A window that nobody can work: with no display, the call gives the windows an empty script.
class SmallWindow : public fw::WindowBase {
public:
    using WindowBase::WindowBase;
};

TEST_F(CallCommandTest, AWindowThatNobodyCanWorkEndsTheCallUnfinished)
{
    fw::WindowScript noWindows;
    test.program.environment().setScript(&noWindows);
    test.program.registry().add("BROWSESAMPLELIST", "Sample list", [](data::Session& session, fw::WindowEnvironment& environment) {
        SmallWindow(session, environment, "BROWSESAMPLELIST").run();
    });

    EXPECT_EQ(call({"BROWSESAMPLELIST", {}, {}, {}}), ExitNotFinished);
    EXPECT_TRUE(contains(errors.str(), "opened a window that nobody can work")) << errors.str();
}

TEST(CallCheck, RefusesAnUnknownProcedureOrGlobalBeforeAnyCompanyOpens)
{
    fw::ProcedureRegistry registry;
    registry.add("AboutCorlane", "About", [](data::Session&, fw::WindowEnvironment&) {});
    std::string errorText;

    EXPECT_TRUE(checkCall(registry, {"aboutcorlane", {{"USERID", "JSM"}}, {}, {}}, errorText)) << errorText;
    EXPECT_FALSE(checkCall(registry, {"AboutCorlan", {}, {}, {}}, errorText));
    EXPECT_EQ(errorText, "there is no procedure named AboutCorlan");
    EXPECT_FALSE(checkCall(registry, {"AboutCorlane", {{"USERNAME", "JSM"}}, {}, {}}, errorText));
    EXPECT_EQ(errorText, "there is no global named USERNAME that can be set");
}

} // namespace
} // namespace corlane::host
