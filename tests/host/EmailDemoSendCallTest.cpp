// A message sent and logged on a fresh demonstration company, as a user does it through the
// command line: `corlane --demo DIR`, the mail server settings pointed at the local test server
// (SETUPEMAILMESSAGE), then the composer (SENDEMAILMESSAGE) worked by a window script, over TLS
// and then over SSL. The server receives one message each time, its headers, plain part and
// attachments decoding back byte for byte; the company logs it in one EMAILLOG row with two
// IMAGES rows "EmailLog" whose stored copies come out of the attachments store as they went in.

#include "host/CommandLine.h"
#include "runtime/IniFile.h"
#include "support/FileBytes.h"
#include "support/KillHarness.h"
#include "support/MailTestServer.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

namespace fs = std::filesystem;
using testsupport::MailTestServer;

testsupport::Programs ourPrograms()
{
    return {std::string(CORLANE_BUILD_DIR) + "/host/corlane", std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
}

// The rows of `table` in `after` whose id (their first cell) `before` does not hold. A row file
// leaves out the columns no row fills, so rows are told apart by their ids alone.
std::vector<std::string> newRows(const testsupport::RowsDump& before, const testsupport::RowsDump& after,
                                 const std::string& table)
{
    const auto idsOf = [&](const testsupport::RowsDump& dump) {
        std::vector<std::pair<std::string, std::string>> rows;
        const auto found = dump.find(table);
        if (found == dump.end())
            return rows;
        std::istringstream lines(found->second);
        std::string line;
        std::getline(lines, line); // the column names
        while (std::getline(lines, line))
            rows.emplace_back(line.substr(0, line.find('|')), line);
        return rows;
    };
    const auto old = idsOf(before);
    std::vector<std::string> added;
    for (const auto& [id, line] : idsOf(after))
        if (std::none_of(old.begin(), old.end(), [&](const auto& row) { return row.first == id; }))
            added.push_back(line);
    return added;
}

// The cells of a row file's line.
std::vector<std::string> cellsOf(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream text(line);
    while (std::getline(text, cell, '|'))
        cells.push_back(cell);
    if (!line.empty() && line.back() == '|')
        cells.emplace_back();
    return cells;
}

class EmailDemoSendCall : public ::testing::Test {
protected:
    EmailDemoSendCall()
    {
        fs::create_directories(config());
        const testsupport::ProgramRun demo = run({"--demo", data().string()});
        EXPECT_EQ(demo.exitCode, 0) << demo.output;
        EXPECT_TRUE(IniFile(data() / "CNSetup.ini").set("Email", "CAFile", server.caFile().string()));
        testsupport::writeBytes(work.path() / "Statement.pdf", testsupport::randomBytes(40000, 3));
        testsupport::writeBytes(work.path() / "Site.jpeg", testsupport::randomBytes(9000, 4));
    }

    fs::path data() const { return work.path() / "company"; }
    fs::path config() const { return work.path() / "config"; }

    // corlane with the user's own settings folder of this test (the mail password's key).
    testsupport::ProgramRun run(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), ourPrograms().corlane.string());
        std::vector<std::string> environment = testsupport::harmlessEnvironment();
        environment.push_back("XDG_CONFIG_HOME=" + config().string());
        environment.push_back("TMPDIR=" + work.path().string());
        return testsupport::runProgram(arguments, environment);
    }

    testsupport::ProgramRun call(const std::string& procedure, const std::string& scriptName, const std::string& script,
                                 std::vector<std::string> more = {}) const
    {
        const fs::path file = work.path() / scriptName;
        std::ofstream(file) << script;
        std::vector<std::string> arguments{"--data", data().string(), "--user", "DEM", "call", procedure,
                                           "--window-script", file.string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return run(arguments);
    }

    testsupport::RowsDump rows(const std::string& name) const
    {
        const testsupport::Dump dump = testsupport::dumpRows(ourPrograms(), data(), work.path() / name);
        EXPECT_EQ(dump.run.exitCode, 0) << dump.run.output;
        return dump.rows;
    }

    testsupport::TempFolder work;
    MailTestServer server{work.path() / "server"};
};

struct Secured {
    const char* method; // as the settings window offers it
    const char* port;   // of the test server
};

TEST_F(EmailDemoSendCall, TlsThenSslOneMessageReachesTheServerAndIsLoggedWithItsAttachments)
{
    const std::string attachments = (work.path() / "Statement.pdf").string() + ", " + (work.path() / "Site.jpeg").string();
    int sent = 0;
    for (const Secured secured : {Secured{"Use TLS", "starttls"}, Secured{"Use SSL", "ssl"}}) {
        SCOPED_TRACE(secured.method);
        const testsupport::ProgramRun setup =
            call("SETUPEMAILMESSAGE", "setup.txt",
                 "window SetupEmailMessage\n"
                 "set ?MOD:EMAILSERVER localhost\n"
                 "set ?MOD:EMAILPORT " + std::to_string(server.port(secured.port)) + "\n"
                 "set ?LOC:ENCRYPTIONMETHOD \"" + secured.method + "\"\n"
                 "set ?EMAILAUTHUSER " + MailTestServer::User + "\n"
                 "set ?EMAILAUTHPASSWORD " + MailTestServer::Password + "\n"
                 "press OK\n");
        ASSERT_EQ(setup.exitCode, 0) << setup.output;

        const testsupport::RowsDump before = rows("before");
        const testsupport::ProgramRun send =
            call("SENDEMAILMESSAGE", "send.txt",
                 "window SendEmailMessage\n"
                 "set ?EMAILFROM \"Ann Lee <ann@x.com>\"\n"
                 "set ?EMAILTO \"Bob Ames <bob@y.com>\"\n"
                 "set ?EMAILCC carl@z.com\n"
                 "set ?EMAILSUBJECT \"Statement for May\"\n"
                 "set ?EMAILFILELIST \"" + attachments + "\"\n"
                 "set ?LOC:MESSAGETEXT \"Dear Bob, the \xE2\x80\x9C" "final\xE2\x80\x9D statement is attached.\"\n"
                 "press ?EMAILSEND\n",
                 {"--answer", "1"});
        ASSERT_EQ(send.exitCode, 0) << send.output;
        EXPECT_NE(send.output.find("Email(s) Sent Successfully"), std::string::npos) << send.output;
        ++sent;

        ASSERT_EQ(server.received(), sent);
        const std::string headers = server.decoded(sent, "headers");
        for (const char* header : {"From: Ann Lee <ann@x.com>\n", "To: Bob Ames <bob@y.com>\n", "Cc: carl@z.com\n",
                                   "Subject: Statement for May\n"})
            EXPECT_NE(headers.find(header), std::string::npos) << header << " in\n" << headers;
        EXPECT_EQ(server.decoded(sent, "plain.txt"), "Dear Bob, the \"final\" statement is attached.");
        EXPECT_EQ(server.decoded(sent, "attachments/Statement.pdf"), testsupport::readBytes(work.path() / "Statement.pdf"));
        EXPECT_EQ(server.decoded(sent, "attachments/Site.jpeg"), testsupport::readBytes(work.path() / "Site.jpeg"));

        const testsupport::RowsDump after = rows("after");
        const std::vector<std::string> logged = newRows(before, after, "EMAILLOG");
        ASSERT_EQ(logged.size(), 1U);
        EXPECT_NE(logged[0].find("Bob Ames <bob@y.com>"), std::string::npos) << logged[0];
        EXPECT_NE(logged[0].find("Statement for May"), std::string::npos) << logged[0];
        const std::vector<std::string> copies = newRows(before, after, "IMAGES");
        ASSERT_EQ(copies.size(), 2U);
        std::vector<std::string> kinds;
        for (const std::string& copy : copies) {
            EXPECT_NE(copy.find("|EmailLog|"), std::string::npos) << copy;
            EXPECT_NE(copy.find("|Email Attachment|"), std::string::npos) << copy;
            kinds.push_back(copy.find("|PDF|") != std::string::npos      ? "PDF"
                            : copy.find("|Bitmap|") != std::string::npos ? "Bitmap"
                                                                         : copy);
            // The stored copy comes out of the attachments store as it went in.
            const std::string id = cellsOf(copy).at(0);
            const testsupport::ProgramRun extracted =
                run({"--data", data().string(), "--user", "DEM", "call", "EXTRACTIMAGEFILE", "--row", "IMAGES:" + id,
                     "--print", "PDFFILENAME", "--set", "APPDATAFOLDER=" + (work.path() / "appdata").string()});
            ASSERT_EQ(extracted.exitCode, 0) << extracted.output;
            const std::string original = kinds.back() == "PDF" ? "Statement.pdf" : "Site.jpeg";
            const std::size_t at = extracted.output.find("PDFFILENAME = \"");
            ASSERT_NE(at, std::string::npos) << extracted.output;
            const std::size_t from = at + std::string("PDFFILENAME = \"").size();
            const fs::path copyFile = extracted.output.substr(from, extracted.output.find('"', from) - from);
            EXPECT_EQ(testsupport::readBytes(copyFile), testsupport::readBytes(work.path() / original)) << copyFile;
        }
        std::sort(kinds.begin(), kinds.end());
        EXPECT_EQ(kinds, (std::vector<std::string>{"Bitmap", "PDF"}));
        EXPECT_EQ(IniFile(data() / "CNSetup.ini").get("Email", "LastAddress", ""), "Bob Ames <bob@y.com>");
    }
}

// A send that fails (the server's certificate is not one the system trusts) is told, and the
// composer waits again for the user: a call, which has none, ends as a failure instead of
// waiting, and nothing is logged.
TEST_F(EmailDemoSendCall, ASendThatFailsEndsTheCallAsAFailureWithNothingLogged)
{
    ASSERT_TRUE(IniFile(data() / "CNSetup.ini").set("Email", "CAFile", ""));
    const testsupport::ProgramRun setup =
        call("SETUPEMAILMESSAGE", "setup.txt",
             "window SetupEmailMessage\n"
             "set ?MOD:EMAILSERVER localhost\n"
             "set ?MOD:EMAILPORT " + std::to_string(server.port("ssl")) + "\n"
             "set ?LOC:ENCRYPTIONMETHOD \"Use SSL\"\n"
             "set ?EMAILAUTHUSER " + MailTestServer::User + "\n"
             "set ?EMAILAUTHPASSWORD " + MailTestServer::Password + "\n"
             "press OK\n");
    ASSERT_EQ(setup.exitCode, 0) << setup.output;
    const testsupport::RowsDump before = rows("before");
    const testsupport::ProgramRun send = call("SENDEMAILMESSAGE", "send.txt",
                                              "window SendEmailMessage\n"
                                              "set ?EMAILFROM \"Ann Lee <ann@x.com>\"\n"
                                              "set ?EMAILTO \"Bob Ames <bob@y.com>\"\n"
                                              "set ?EMAILSUBJECT \"Statement for May\"\n"
                                              "press ?EMAILSEND\n",
                                              {"--answer", "1"});
    EXPECT_EQ(send.exitCode, ExitNotFinished) << send.output;
    EXPECT_NE(send.output.find("is still open after the last line of its block"), std::string::npos) << send.output;
    EXPECT_EQ(send.output.find("Email(s) Sent Successfully"), std::string::npos) << send.output;
    EXPECT_EQ(server.received(), 0);
    EXPECT_TRUE(newRows(before, rows("after"), "EMAILLOG").empty());
}

} // namespace
} // namespace corlane::host
