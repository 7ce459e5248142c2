// The BusyBusy files sent to a local FTP server: byte for byte and in the order Accounts,
// Employees, Jobs, CostCodes, and a refused login reported.

#include "cormisc/transfer/exports/BusyBusyFiles.h"

#include "cordata/TestCompany.h"
#include "support/FileBytes.h"
#include "support/FtpTestServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

TEST(BusyBusyUploadTest, TheFourFilesArriveWholeAndInOrder)
{
    data::testing::TestCompany company;
    testsupport::TempFolder folder;
    testsupport::FtpTestServer ftp(folder.path() / "ftp");
    const std::vector<BusyBusyFile> files = busyBusyCsvFiles(company.session());
    std::string failure;
    ASSERT_TRUE(writeBusyBusyFiles(files, folder.path(), failure)) << failure;
    std::vector<std::string> names;
    for (const BusyBusyFile& file : files)
        names.push_back(file.name);

    BusyBusyFtpSite site{ftp.host("plain"), testsupport::FtpTestServer::User, testsupport::FtpTestServer::Password, "",
                         ftp.caFile()};
    EXPECT_EQ(uploadBusyBusyFiles(folder.path(), names, site), "");
    for (const BusyBusyFile& file : files)
        EXPECT_EQ(ftp.file(file.name), file.bytes) << file.name;
    EXPECT_EQ(ftp.received(), "Accounts.csv\nEmployees.csv\nJobs.csv\nCostCodes.csv\n");

    BusyBusyFtpSite refused{ftp.host("plain"), testsupport::FtpTestServer::User, "wrong", "", ftp.caFile()};
    EXPECT_NE(uploadBusyBusyFiles(folder.path(), names, refused).find("Accounts.csv"), std::string::npos);
}

} // namespace
} // namespace corlane::cormisc::testing
