// The hand-off file of SENDVIAEMAILCLIENT appears whole or not at all, also when the program is
// killed on its way: killed once the new file is written beside it, the old hand-off file stands
// as it was; killed once the old file is removed, no hand-off file stands at all. Never half of
// one. The company's rows are as they were, and the next hand-off writes the whole new file over
// the work file the killed run left.

#include "HostTestProgram.h"
#include "support/FileBytes.h"
#include "support/KillHarness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

namespace fs = std::filesystem;
using testing::HostTestProgram;

std::string handOffText(const std::string& company, const std::string& first, const std::string& email)
{
    return "<Main>\r\n"
           "  <Company>" + company + "</Company>\r\n"
           "  <Subject></Subject>\r\n"
           "  <Recipient>\r\n"
           "    <First>" + first + "</First>\r\n"
           "    <Last></Last>\r\n"
           "    <Email>" + email + "</Email>\r\n"
           "    <Body></Body>\r\n"
           "  </Recipient>\r\n"
           "</Main>\r\n";
}

struct KilledHandOff {
    const char* point;
    bool oldFileStays; // false: no hand-off file stands after the kill
};

class EmailClientKill : public ::testing::TestWithParam<KilledHandOff> {};

TEST_P(EmailClientKill, TheHandOffFileIsWholeOrAbsent)
{
    HostTestProgram company;
    testsupport::TempFolder work;
    const fs::path appData = work.path() / "appdata";
    const fs::path handOff = appData / "Darnmoor" / "EmailClient.txt";
    const std::string data = company.dataFolder().string();
    const std::string corlane = std::string(CORLANE_BUILD_DIR) + "/host/corlane";
    const auto handOffCall = [&](const std::string& name) {
        return std::vector<std::string>{"--data", data, "--user", "DEM", "call", "SENDVIAEMAILCLIENT", "ann@x.com",
                                        name, "--set", "APPDATAFOLDER=" + appData.string(), "--answer", "1"};
    };
    const auto run = [&](const std::vector<std::string>& arguments) {
        std::vector<std::string> command{corlane};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return testsupport::runProgram(command, testsupport::harmlessEnvironment());
    };
    const std::string name(company.globals.COMPANYNAME.clip());
    const std::string oldText = handOffText(name, "", "ann@x.com");
    const std::string newText = handOffText(name, "Ann Lee", "Ann Lee (ann@x.com)");

    // An earlier hand-off, to a blank name; no mail program is set up, so none starts.
    run(handOffCall(""));
    ASSERT_EQ(testsupport::readBytes(handOff), oldText);

    const testsupport::Programs programs{corlane, std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    const testsupport::KillPlan plan{programs,
                                     company.dataFolder(),
                                     work.path() / "dumps",
                                     handOffCall("Ann Lee"),
                                     std::string("step:") + GetParam().point,
                                     {"--data", data, "--user", "DEM", "call", "EDITACCOUNTNUM", "1000"},
                                     testsupport::killedRunLogAndStation()};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    EXPECT_EQ(outcome.reopened.exitCode, 0) << outcome.reopened.output;
    EXPECT_EQ(testsupport::differencesText(outcome.changed), "");
    if (GetParam().oldFileStays)
        EXPECT_EQ(testsupport::readBytes(handOff), oldText);
    else
        EXPECT_FALSE(fs::exists(handOff));

    // The next hand-off is whole, and the killed run's work file is gone with it.
    run(handOffCall("Ann Lee"));
    EXPECT_EQ(testsupport::readBytes(handOff), newText);
    EXPECT_EQ(testsupport::entriesOf(handOff.parent_path()), std::vector<std::string>{"EmailClient.txt"});
}

INSTANTIATE_TEST_SUITE_P(Steps, EmailClientKill,
                         ::testing::Values(KilledHandOff{"HandOffWritten", true}, KilledHandOff{"HandOffRemoved", false}),
                         [](const ::testing::TestParamInfo<KilledHandOff>& param) { return std::string(param.param.point); });

} // namespace
} // namespace corlane::host
