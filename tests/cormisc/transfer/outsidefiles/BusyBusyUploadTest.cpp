// The BusyBusy files sent to a local FTP server, plain and over TLS: byte for byte and in the order
// Accounts, Employees, Jobs, CostCodes, and a refused login reported; a server without TLS is
// sent the password only when the settings allow plain FTP.

#include "cormisc/transfer/outsidefiles/BusyBusyFiles.h"
#include "cormisc/transfer/outsidefiles/BusyBusySite.h"

#include "cordata/TestCompany.h"
#include "support/FileBytes.h"
#include "support/FtpTestServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// The parameter picks the host that the test server answers for, and "plain" also turns on the
// site's permission for unencrypted FTP.
class BusyBusyUploadTest : public ::testing::TestWithParam<const char*> {};

// "tls" takes the user and password only after AUTH TLS and every file only over a protected data
// connection, so the files arriving there show the password and the data went over TLS.
TEST_P(BusyBusyUploadTest, TheFourFilesArriveWholeAndInOrder)
{
    const std::string server = GetParam();
    data::testing::TestCompany company;
    testsupport::TempFolder folder;
    // The server works in a subfolder of its own, apart from the CSV files that are written to the
    // parent and sent from there.
    testsupport::FtpTestServer ftp(folder.path() / "ftp");
    const std::vector<BusyBusyFile> files = busyBusyCsvFiles(company.session());
    std::string failure;
    ASSERT_TRUE(writeBusyBusyFiles(files, folder.path(), failure)) << failure;
    // The upload gets names and a folder, not the bytes, so the files must be on disk first. The
    // names keep the order of busyBusyCsvFiles, which is the order expected at the server.
    std::vector<std::string> names;
    for (const BusyBusyFile& file : files)
        names.push_back(file.name);

    // The members are filled by position, so a change to their order in BusyBusyFtpSite must be
    // carried over here. The last one allows plain FTP, without which the "plain" run would be
    // refused.
    BusyBusyFtpSite site{ftp.host(server), testsupport::FtpTestServer::User, testsupport::FtpTestServer::Password, "",
                         ftp.caFile(), server == "plain"};
    // An empty answer means success; a failure comes back as the text to show.
    EXPECT_EQ(uploadBusyBusyFiles(folder.path(), names, site), "");
    for (const BusyBusyFile& file : files)
        EXPECT_EQ(ftp.file(file.name), file.bytes) << file.name;
    EXPECT_EQ(ftp.received(), "Accounts.csv\nEmployees.csv\nJobs.csv\nCostCodes.csv\n");

    BusyBusyFtpSite refused{ftp.host(server), testsupport::FtpTestServer::User, "wrong", "", ftp.caFile(),
                            server == "plain"};
    // The login is refused before a file has gone, so the message names the first file,
    // Accounts.csv.
    EXPECT_NE(uploadBusyBusyFiles(folder.path(), names, refused).find("Accounts.csv"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Servers, BusyBusyUploadTest, ::testing::Values("plain", "tls"));

TEST(BusyBusyUploadOverTls, AServerWithoutTlsIsSentThePasswordOnlyWhenPlainFtpIsAllowed)
{
    data::testing::TestCompany company;
    testsupport::TempFolder folder;
    testsupport::FtpTestServer ftp(folder.path() / "ftp");
    const std::vector<BusyBusyFile> files = busyBusyCsvFiles(company.session());
    std::string failure;
    ASSERT_TRUE(writeBusyBusyFiles(files, folder.path(), failure)) << failure;
    // The refused pass has to come first. Both passes share one server whose records add up, so
    // the empty passwords() and received() could no longer be seen once the allowed pass had
    // logged in.
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "plain FTP allowed" : "plain FTP not allowed");
        BusyBusyFtpSite site{ftp.host("plain"), testsupport::FtpTestServer::User, testsupport::FtpTestServer::Password,
                             "", ftp.caFile(), allowed};
        // One file is enough here, as the question is settled at the login. The first of the list
        // is Accounts.csv.
        const std::string told = uploadBusyBusyFiles(folder.path(), {files.front().name}, site);
        if (allowed) {
            EXPECT_EQ(told, "");
            // A single entry also shows that the earlier pass added none.
            EXPECT_EQ(ftp.passwords(), "plain secret\n");
            EXPECT_EQ(ftp.received(), "Accounts.csv\n");
        } else {
            EXPECT_NE(told.find("The FTP server " + site.server + " does not offer an encrypted connection"),
                      std::string::npos)
                << told;
            EXPECT_EQ(ftp.passwords(), "") << "no password went in clear";
            EXPECT_EQ(ftp.received(), "");
        }
    }
}

TEST(BusyBusySiteTest, PlainFtpIsOffUnlessTheSettingTurnsItOn)
{
    testsupport::TempFolder folder;
    const std::filesystem::path ini = folder.path() / "CNSetup.ini";
    const std::filesystem::path key = folder.path() / "key";
    // Neither the ini file nor the key exists at this point, so a missing setting reads as off.
    EXPECT_FALSE(readBusyBusySite(ini, key).plainAllowed);
    BusyBusyFtpSite site{"ftp.example", "bb", "secret", "", "", true};
    ASSERT_TRUE(writeBusyBusySite(ini, site, key));
    EXPECT_NE(testsupport::readBytes(ini).find("BusyBusyFTPAllowPlain=1"), std::string::npos);
    EXPECT_TRUE(readBusyBusySite(ini, key).plainAllowed);
    // Turning the setting off must replace the stored 1. If the write skipped a false value, the
    // old permission would stay in force.
    site.plainAllowed = false;
    ASSERT_TRUE(writeBusyBusySite(ini, site, key));
    EXPECT_FALSE(readBusyBusySite(ini, key).plainAllowed);
}

TEST(BusyBusyUploadOverTls, AServerCertificateNotSignedByTheTrustedAuthorityIsRefusedAndNothingIsSent)
{
    data::testing::TestCompany company;
    testsupport::TempFolder folder;
    testsupport::FtpTestServer ftp(folder.path() / "ftp");
    // The second server is there for its CA file, an authority that did not sign the certificate
    // of the first.
    testsupport::FtpTestServer other(folder.path() / "other");
    const std::vector<BusyBusyFile> files = busyBusyCsvFiles(company.session());
    std::string failure;
    ASSERT_TRUE(writeBusyBusyFiles(files, folder.path(), failure)) << failure;

    // User, password and host are right, which leaves the certificate as the reason for the
    // refusal.
    BusyBusyFtpSite site{ftp.host("tls"), testsupport::FtpTestServer::User, testsupport::FtpTestServer::Password, "",
                         other.caFile()};
    // Any failure text passes, so the test does not hang on the wording of the TLS error.
    EXPECT_NE(uploadBusyBusyFiles(folder.path(), {files.front().name}, site), "");
    EXPECT_EQ(ftp.received(), "");
}

} // namespace
} // namespace corlane::cormisc::testing
