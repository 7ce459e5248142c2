// The BusyBusy files sent to a local FTP server, plain and over TLS: byte for byte and in the order
// Accounts, Employees, Jobs, CostCodes, and a refused login reported.

#include "cormisc/transfer/outsidefiles/BusyBusyFiles.h"

#include "cordata/TestCompany.h"
#include "support/FileBytes.h"
#include "support/FtpTestServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

class BusyBusyUploadTest : public ::testing::TestWithParam<const char*> {};

// "tls" takes the user and password only after AUTH TLS and every file only over a protected data
// connection, so the files arriving there show the password and the data went over TLS.
TEST_P(BusyBusyUploadTest, TheFourFilesArriveWholeAndInOrder)
{
    const std::string server = GetParam();
    data::testing::TestCompany company;
    testsupport::TempFolder folder;
    testsupport::FtpTestServer ftp(folder.path() / "ftp");
    const std::vector<BusyBusyFile> files = busyBusyCsvFiles(company.session());
    std::string failure;
    ASSERT_TRUE(writeBusyBusyFiles(files, folder.path(), failure)) << failure;
    std::vector<std::string> names;
    for (const BusyBusyFile& file : files)
        names.push_back(file.name);

    BusyBusyFtpSite site{ftp.host(server), testsupport::FtpTestServer::User, testsupport::FtpTestServer::Password, "",
                         ftp.caFile()};
    EXPECT_EQ(uploadBusyBusyFiles(folder.path(), names, site), "");
    for (const BusyBusyFile& file : files)
        EXPECT_EQ(ftp.file(file.name), file.bytes) << file.name;
    EXPECT_EQ(ftp.received(), "Accounts.csv\nEmployees.csv\nJobs.csv\nCostCodes.csv\n");

    BusyBusyFtpSite refused{ftp.host(server), testsupport::FtpTestServer::User, "wrong", "", ftp.caFile()};
    EXPECT_NE(uploadBusyBusyFiles(folder.path(), names, refused).find("Accounts.csv"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Servers, BusyBusyUploadTest, ::testing::Values("plain", "tls"));

TEST(BusyBusyUploadOverTls, AServerCertificateNotSignedByTheTrustedAuthorityIsRefusedAndNothingIsSent)
{
    data::testing::TestCompany company;
    testsupport::TempFolder folder;
    testsupport::FtpTestServer ftp(folder.path() / "ftp");
    testsupport::FtpTestServer other(folder.path() / "other");
    const std::vector<BusyBusyFile> files = busyBusyCsvFiles(company.session());
    std::string failure;
    ASSERT_TRUE(writeBusyBusyFiles(files, folder.path(), failure)) << failure;

    BusyBusyFtpSite site{ftp.host("tls"), testsupport::FtpTestServer::User, testsupport::FtpTestServer::Password, "",
                         other.caFile()};
    EXPECT_NE(uploadBusyBusyFiles(folder.path(), {files.front().name}, site), "");
    EXPECT_EQ(ftp.received(), "");
}

} // namespace
} // namespace corlane::cormisc::testing
