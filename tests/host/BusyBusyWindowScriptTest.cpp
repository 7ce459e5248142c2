// The BusyBusy settings window worked by a window script through the real program: the upload
// switched on, the site, user and password entered, "Export Now"; the files reach the local FTP
// server in their order, the site is stored with the password enciphered under the user's own
// key, and the SYSTEMS row holds the upload and a new export day.

#include "DemoCheckRuns.h"
#include "HostTestProgram.h"

#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/IniFile.h"
#include "support/FileBytes.h"
#include "support/FtpTestServer.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace corlane::host {
namespace {

TEST(BusyBusyWindowScriptTest, TheSettingsWindowExportsAndUploadsAsTheScriptWorksIt)
{
    testing::HostTestProgram test;
    testsupport::FtpTestServer ftp(test.folder.path() / "ftp");
    const std::filesystem::path script = test.folder.path() / "busybusy.txt";
    std::ofstream(script) << "window ExportBusyBusyControl\n"
                             "set MOD:BUSYBUSYUPLOAD on\n"
                             "set MOD:BusyBusyFTPServer "
                          << ftp.host("plain")
                          << "\n"
                             "set MOD:BusyBusyFTPUsername bb\n"
                             "set MOD:BusyBusyPassword secret\n"
                             "set MOD:BusyBusyFTPAllowPlain on\n"
                             "press EXPORT\n";
    const std::filesystem::path config = test.folder.path() / "config";

    const testsupport::ProgramRun run = testsupport::runProgram(
        {std::string(CORLANE_BUILD_DIR) + "/host/corlane", "--data", test.dataFolder().string(), "--user", "DEM", "call",
         "ExportBusyBusyControl", "--window-script", script.string(), "--answer", "1"},
        {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + config.string(), "CORLANE_TEST_FAULT="});

    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ftp.received(), "Accounts.csv\nEmployees.csv\nJobs.csv\nCostCodes.csv\n");
    EXPECT_EQ(ftp.file("Employees.csv"), testsupport::readBytes(test.dataFolder() / "Employees.csv"));
    const std::string setup = testsupport::readBytes(test.dataFolder() / "CNSetup.ini");
    EXPECT_EQ(setup.find("=secret"), std::string::npos) << setup;
    EXPECT_TRUE(std::filesystem::exists(config / "corlane" / "MailPassword.key"));
    auto& systems = test.program.session().access<data::SYSTEMS>();
    ASSERT_EQ(systems.tryOpen(), 0);
    systems.clear();
    systems.setStored();
    ASSERT_EQ(systems.tryNext(), 0);
    const std::string stored = systems.rec().BusyBusySettings.str();
    ASSERT_EQ(stored.size(), 8U) << stored;
    EXPECT_EQ(stored.substr(0, 2), "0C");
    EXPECT_NE(stored.substr(2, 5), "82563") << "the day of this export";
    EXPECT_EQ(stored[7], '1');
}

} // namespace
} // namespace corlane::host
