// "Email Report (pdf)" of the posting reports' previewer: a user with his own mail server sends
// the PDF through it (the local test mail server here), a user whose server type is "None"
// hands it to his desktop's mail program, and a failure is shown with its reason.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/organiser/MailPassword.h"
#include "cormisc/posting/windows/PreviewedPostingReports.h"
#include "framework/ScriptedReportPrintPort.h"
#include "runtime/IniFile.h"

#include "support/FileBytes.h"
#include "support/MailTestServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace corlane::cormisc::testing {
namespace {

using testsupport::MailTestServer;

// The members are built in the order of their declaration and destroyed in reverse. The mail
// server works in a subfolder of folder, so folder must stay declared before it.
class EmailReportTest : public ::testing::Test {
protected:
    EmailReportTest()
    {
        // The user's own key file, in the test's folder.
        ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        program.globals().USERID = "ANN";
        program.globals().INIPATH = program.company.folders().control.string();
        // Names the test server's certificate authority in the CNSetup.ini of the control folder,
        // the same folder INIPATH has just been set to.
        EXPECT_TRUE(IniFile(program.company.folders().control / "CNSetup.ini")
                        .set("Email", "CAFile", server.caFile().string()));
        // Random bytes stand in for the PDF. The tests compare the attachment byte for byte, so
        // damage done by encoding or by text handling would show.
        testsupport::writeBytes(pdf(), testsupport::randomBytes(30000, 5));
    }
    // The variable belongs to the whole process and would otherwise carry this test's folder into
    // the tests that run after it.
    ~EmailReportTest() override { ::unsetenv("XDG_CONFIG_HOME"); }

    // An ASSERT that fails here leaves this method only; the calling test goes on with whatever
    // was stored.
    void setUser(const char* serverType, const char* password)
    {
        data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
        ASSERT_EQ(users.open(), 0);
        users.clear();
        users.rec().UserID = "ANN";
        users.rec().FirstName = "Ann";
        users.rec().LastName = "Lee";
        users.rec().EmailAddress = "ann@x.com";
        users.rec().EmailServerType = serverType;
        users.rec().EmailServer = "localhost";
        users.rec().EmailPort = server.port("starttls");
        users.rec().EmailAuthUser = MailTestServer::User;
        // The key file is looked up here, after the constructor has pointed XDG_CONFIG_HOME at the
        // test's folder.
        users.rec().EmailAuthPassword = *protectMailPassword(password, mailPasswordKeyFile());
        users.rec().EmailTLS = 1;
        ASSERT_EQ(users.insert(), 0);
    }

    void email()
    {
        PreviewedPostingReports reports(program.session(), program.environment, printer);
        reports.emailPdf({pdf(), "office@y.com", "Office", "Posting Error Log", "The log is attached."});
    }

    // The file's name, blanks included, is also the name under which the first test finds the
    // attachment at the server.
    std::filesystem::path pdf() const { return folder / "Posting Error Log.pdf"; }

    testsupport::TempFolder folder;
    MailTestServer server{folder / "server"};
    WindowTestProgram program{{&data::USERFILE::def(), &data::SYSTEMS::def()}};
    fw::ScriptedReportPrintPort printer;
};

TEST_F(EmailReportTest, TheUsersOwnServerSendsThePdf)
{
    setUser("User", MailTestServer::Password);
    program.messages().expect("Email(s) Sent Successfully", 1);
    email();
    ASSERT_EQ(server.received(), 1);
    EXPECT_NE(server.decoded(1, "headers").find("From: Ann Lee <ann@x.com>\nTo: Office <office@y.com>\n"),
              std::string::npos);
    EXPECT_EQ(server.decoded(1, "attachments/Posting Error Log.pdf"), testsupport::readBytes(pdf()));
    EXPECT_EQ(server.decoded(1, "plain.txt"), "The log is attached.");
    EXPECT_TRUE(program.desktop.opened.empty());
}

TEST_F(EmailReportTest, AFailureIsShownWithItsReason)
{
    // An empty server type is neither "User" nor "None", yet the mail still goes by way of the
    // server, as the refused login shows.
    setUser("", "wrong-password");
    // Only the fixed opening is expected here. The reason follows the blank line and is looked for
    // in the shown message below.
    program.messages().expect("Email(s) Failed to Send\r\n\r\n", 1);
    email();
    EXPECT_EQ(server.received(), 0);
    EXPECT_NE(program.messages().shown().back().text.find("Login denied"), std::string::npos);
}

TEST_F(EmailReportTest, NoneHandsThePdfToTheDesktopsMailProgram)
{
    setUser("None", MailTestServer::Password);
    email();
    EXPECT_EQ(server.received(), 0);
    ASSERT_EQ(program.desktop.opened.size(), 1u);
    // rfind from position 0 tests for a prefix: the address must open the link, whatever follows
    // it.
    EXPECT_EQ(program.desktop.opened[0].rfind("mailto:office@y.com", 0), 0u) << program.desktop.opened[0];
}

} // namespace
} // namespace corlane::cormisc::testing
