// SENDVIAEMAILCLIENT called by name on the demonstration company, as the README shows it
// (`corlane --data DIR call SENDVIAEMAILCLIENT ann@x.com "Ann Lee"`): the hand-off file is
// written whole in the user's work folder, and a program that is not set up or cannot start is
// told and ends the call with a status other than 0. No mail program is ever started here: the
// one named does not exist.

#include "runtime/IniFile.h"
#include "CorlaneProcess.h"
#include "HostTestProgram.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corlane::host {
namespace {

namespace fs = std::filesystem;
using testing::HostTestProgram;

class EmailClientCallTest : public ::testing::Test {
protected:
    std::pair<int, std::string> call(const QStringList& arguments)
    {
        return testing::runCorlane(QStringList{"--data", QString::fromStdString(test.dataFolder().string()), "--user",
                                               "DEM", "call", "SENDVIAEMAILCLIENT"} +
                                   arguments +
                                   QStringList{"--set", QString::fromStdString("APPDATAFOLDER=" + appData().string()),
                                               "--answer", "1"});
    }

    fs::path appData() const { return test.folder.path() / "appdata"; }
    fs::path handOff() const { return appData() / "Darnmoor" / "EmailClient.txt"; }

    HostTestProgram test;
};

TEST_F(EmailClientCallTest, TheHandOffFileIsWrittenAndAProgramThatCannotStartIsTold)
{
    ASSERT_TRUE(IniFile(test.dataFolder() / "CNSetup.ini")
                    .set("Email", "EmailClientProgram", (test.folder.path() / "no-such-mail-program").string()));
    const auto [status, output] = call({"ann@x.com", "Ann Lee"});
    EXPECT_NE(status, 0) << output;
    EXPECT_NE(output.find("cannot be started"), std::string::npos) << output;
    const std::string company(test.globals.COMPANYNAME.clip());
    EXPECT_EQ(testsupport::readBytes(handOff()), "<Main>\r\n"
                                                 "  <Company>" + company + "</Company>\r\n"
                                                 "  <Subject></Subject>\r\n"
                                                 "  <Recipient>\r\n"
                                                 "    <First>Ann Lee</First>\r\n"
                                                 "    <Last></Last>\r\n"
                                                 "    <Email>Ann Lee (ann@x.com)</Email>\r\n"
                                                 "    <Body></Body>\r\n"
                                                 "  </Recipient>\r\n"
                                                 "</Main>\r\n");
    EXPECT_EQ(testsupport::entriesOf(handOff().parent_path()), std::vector<std::string>{"EmailClient.txt"});
}

TEST_F(EmailClientCallTest, AProgramThatIsNotSetUpIsTold)
{
    const auto [status, output] = call({"ann@x.com", ""});
    EXPECT_NE(status, 0) << output;
    EXPECT_NE(output.find("No e-mail program is set up"), std::string::npos) << output;
    EXPECT_NE(testsupport::readBytes(handOff()).find("    <Email>ann@x.com</Email>\r\n"), std::string::npos);
}

} // namespace
} // namespace corlane::host
