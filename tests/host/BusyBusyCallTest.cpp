// The BusyBusy export from the command line on the demonstration company: the four CSV files in
// the data folder, each record after CR LF; with the upload on, the files sent to a local FTP
// server in their order; killed after its first file, that file whole and no work file left.

#include "DemoCheckRuns.h"
#include "HostTestProgram.h"

#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "host/CommandLine.h"
#include "runtime/IniFile.h"
#include "support/FileBytes.h"
#include "support/FtpTestServer.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

constexpr const char* BusyBusyFileNames[] = {"Accounts.csv", "Employees.csv", "Jobs.csv", "CostCodes.csv"};

TEST(BusyBusyCallTest, TheUnattendedExportWritesTheFourFiles)
{
    testing::HostTestProgram test;
    const auto [status, output] = testing::call(test.dataFolder(), {"EXPORTBUSYBUSYCODEWINDOW"});
    ASSERT_EQ(status, ExitDone) << output;
    const std::string employees = testsupport::readBytes(test.dataFolder() / "Employees.csv");
    EXPECT_EQ(employees.rfind("EmpID,ExternalID,FirstName,LastName,MiddleName,Status\r\n", 0), 0U) << employees;
    EXPECT_NE(employees.find("\"Hank\",\"Hale\""), std::string::npos) << employees;
    EXPECT_NE(employees.back(), '\n');
    const std::string accounts = testsupport::readBytes(test.dataFolder() / "Accounts.csv");
    EXPECT_NE(accounts.find("\r\n1000,\""), std::string::npos) << accounts;
    for (const char* file : {"Jobs.csv", "CostCodes.csv"})
        EXPECT_TRUE(std::filesystem::exists(test.dataFolder() / file)) << file;
}

TEST(BusyBusyCallTest, WithTheUploadOnTheFilesReachTheFtpSiteInTheirOrderOverPlainFtpOnlyWhenAllowed)
{
    testing::HostTestProgram test;
    testsupport::FtpTestServer ftp(test.folder.path() / "ftp");
    auto& systems = test.program.session().access<data::SYSTEMS>();
    ASSERT_EQ(systems.tryOpen(), 0);
    systems.clear();
    systems.setStored();
    ASSERT_EQ(systems.tryNext(), 0);
    systems.rec().BusyBusySettings = "0C825631";
    ASSERT_EQ(systems.tryUpdate(), 0);
    IniFile setup(test.dataFolder() / "CNSetup.ini");
    ASSERT_TRUE(setup.set("Darnmoor Corlane", "BusyBusyFTPServer", ftp.host("plain")));
    ASSERT_TRUE(setup.set("Darnmoor Corlane", "BusyBusyFTPUsername", testsupport::FtpTestServer::User));
    // A password an earlier program stored in clear is read as it stands.
    ASSERT_TRUE(setup.set("Darnmoor Corlane", "BusyBusyFTPpw", testsupport::FtpTestServer::Password));

    // The site offers no TLS: the password goes to it only once the settings allow plain FTP.
    const auto [refusedStatus, refused] = testing::call(test.dataFolder(), {"EXPORTBUSYBUSYCODEWINDOW"});
    EXPECT_NE(refused.find("The FTP server " + ftp.host("plain") + " does not offer an encrypted connection"),
              std::string::npos)
        << refused;
    EXPECT_EQ(ftp.passwords(), "") << refusedStatus;
    EXPECT_EQ(ftp.received(), "");
    ASSERT_TRUE(setup.set("Darnmoor Corlane", "BusyBusyFTPAllowPlain", "1"));

    const auto [status, output] = testing::call(test.dataFolder(), {"EXPORTBUSYBUSYCODEWINDOW"});

    ASSERT_EQ(status, ExitDone) << output;
    EXPECT_EQ(ftp.passwords(), "plain secret\n");
    EXPECT_EQ(ftp.received(), "Accounts.csv\nEmployees.csv\nJobs.csv\nCostCodes.csv\n");
    for (const char* name : BusyBusyFileNames)
        EXPECT_EQ(ftp.file(name), testsupport::readBytes(test.dataFolder() / name)) << name;
}

TEST(BusyBusyCallTest, AnExportKilledAfterItsFirstFileLeavesItWholeAndNoWorkFile)
{
    testing::HostTestProgram test;
    const auto [status, output] = testing::call(test.dataFolder(), {"EXPORTBUSYBUSYCODEWINDOW"});
    ASSERT_EQ(status, ExitDone) << output;
    const std::string accounts = testsupport::readBytes(test.dataFolder() / "Accounts.csv");
    for (const char* name : BusyBusyFileNames)
        std::filesystem::remove(test.dataFolder() / name);
    const std::vector<std::string> before = testsupport::entriesOf(test.dataFolder());

    const testsupport::ProgramRun killed = testsupport::runProgram(
        {std::string(CORLANE_BUILD_DIR) + "/host/corlane", "--data", test.dataFolder().string(), "--user", "DEM", "call",
         "EXPORTBUSYBUSYCODEWINDOW"},
        {"CORLANE_TEST_FAULT=kill:step:BusyBusyFilePlaced:1", "QT_QPA_PLATFORM=offscreen"});

    EXPECT_EQ(killed.signal, SIGKILL) << killed.output;
    EXPECT_EQ(testsupport::readBytes(test.dataFolder() / "Accounts.csv"), accounts);
    std::vector<std::string> after;
    for (const std::string& name : testsupport::entriesOf(test.dataFolder()))
        if (name != "Accounts.csv")
            after.push_back(name);
    EXPECT_EQ(after, before);
}

} // namespace
} // namespace corlane::host
