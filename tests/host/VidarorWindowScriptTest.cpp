// The vidaroR upload worked by a window script through the real program: the first job's line
// selected, its profit changed in the profit window, Upload, the key given in the key window, the
// reply waited for, Close. The service receives the job with the changed profit and the key in
// its Authorization header, the success message is answered, and the key is kept enciphered.

#include "HostTestProgram.h"
#include "host/CommandLine.h"

#include "runtime/IniFile.h"
#include "support/FileBytes.h"
#include "support/HttpsTestServer.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace corlane::host {
namespace {

// The company sends its uploads to the test service, whose certificate it trusts.
void useTheService(const testing::HostTestProgram& test, const testsupport::HttpsTestServer& https)
{
    ASSERT_TRUE(IniFile(test.dataFolder() / "Corlane.ini").set("Darnmoor Corlane", "vidaroRAPIHost", https.url("trusted")));
    ASSERT_TRUE(IniFile(test.dataFolder() / "CNSetup.ini").set("Email", "CAFile", https.caFile().string()));
}

// ExportVidaror worked by the script, its one message answered.
testsupport::ProgramRun exportVidaror(const testing::HostTestProgram& test, const std::filesystem::path& script)
{
    const std::filesystem::path config = test.folder.path() / "config";
    return testsupport::runProgram(
        {std::string(CORLANE_BUILD_DIR) + "/host/corlane", "--data", test.dataFolder().string(), "--user", "DEM", "call",
         "ExportVidaror", "--window-script", script.string(), "--answer", "1"},
        {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + config.string(), "CORLANE_TEST_FAULT="});
}

// A demonstration company that sends its uploads to the test service.
class VidarorWindowScriptTest : public ::testing::Test {
protected:
    VidarorWindowScriptTest() { useTheService(test, https); }

    testing::HostTestProgram test;
    testsupport::HttpsTestServer https{test.folder.path() / "https"};
    const std::filesystem::path script = test.folder.path() / "vidaror.txt";
};

TEST_F(VidarorWindowScriptTest, TheUploadWindowSendsAJobAndWaitsForTheServicesReply)
{
    const std::filesystem::path picture = test.folder.path() / "vidaror-answered.png";
    std::ofstream(script) << "select List 1\n"
                             "press ChangeProfit\n"
                             "press Upload\n"
                             "wait\n"
                             "shot "
                          << picture.string()
                          << "\n"
                             "press Close\n"
                             "window UpdateProfitFigureVidaroR\n"
                             "set LJQ:PROFITTODATE -250.75\n"
                             "press OK\n"
                             "window ProvideAPIKey\n"
                             "set MOD:APIKEY reply-201\n"
                             "press OK\n";

    const testsupport::ProgramRun run = exportVidaror(test, script);

    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("has been successfully uploaded to vidaroR"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Confirmation: abc"), std::string::npos) << run.output;
    EXPECT_NE(https.headers(1).find("reply-201"), std::string::npos) << https.headers(1);
    EXPECT_NE(https.body(1).find("\"formNumber\": "), std::string::npos) << https.body(1);
    EXPECT_NE(https.body(1).find("\"actualProfit\": \"-250.75\""), std::string::npos) << https.body(1);
    EXPECT_TRUE(std::filesystem::exists(picture));
    const std::string settings = testsupport::readBytes(test.dataFolder() / "Corlane.ini");
    EXPECT_EQ(settings.find("reply-201"), std::string::npos) << "the key is kept enciphered: " << settings;
}

// An upload the service refuses (a key it does not know, a request it cannot read, its own
// failure) or never answers is told, and the call ends as a failure, not as a run to its end.
class VidarorFailedUploadTest : public VidarorWindowScriptTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(VidarorFailedUploadTest, AnUploadThatFailsEndsTheCallAsAFailure)
{
    std::ofstream(script) << "select List 1\n"
                             "press Upload\n"
                             "wait\n"
                             "press Close\n"
                             "window ProvideAPIKey\n"
                             "set MOD:APIKEY "
                          << GetParam() << "\npress OK\n";
    const testsupport::ProgramRun run = exportVidaror(test, script);
    EXPECT_EQ(run.exitCode, ExitNotFinished) << run.output;
    EXPECT_NE(run.output.find("The information for the highlighted job has NOT"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("corlane: ExportVidaror did not end well: Upload Failed: "), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("ran to its end"), std::string::npos) << run.output;
}

// The key names the service's answer: refused keys, a request it cannot read, its own failure,
// no answer at all.
INSTANTIATE_TEST_SUITE_P(Replies, VidarorFailedUploadTest,
                         ::testing::Values("reply-401", "reply-400", "reply-500", "reply-none"),
                         [](const ::testing::TestParamInfo<const char*>& reply) {
                             std::string name = reply.param;
                             name.erase(name.find('-'), 1);
                             return name;
                         });

} // namespace
} // namespace corlane::host
