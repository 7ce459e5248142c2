// The BusyBusy settings window and its export: the site's controls follow the upload box,
// "Export Now" writes the files, sends them to a local FTP server from a worker thread and
// records the day only when the export went well; the close box keeps the export type and the
// daily flag but not the site; the password never stands in clear in CNSetup.ini.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/transfer/outsidefiles/windows/ExportBusyBusyControl.h"
#include "framework/WindowBase.h"
#include "runtime/IniFile.h"
#include "support/FileBytes.h"
#include "support/FtpTestServer.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

// Drives the settings window through a script and then checks what it left behind: the exported
// files, the local FTP server's record, the settings string in SYSTEMS and the site's entries in
// CNSetup.ini. The constructor points the data and INI paths at temporary folders and stores a
// starting settings string. Each test queues its scripts and messages before opening the window,
// because the call returns only when the window is done. Comparing the stored string with its
// starting value shows which settings were kept.
class ExportBusyBusyControlTest : public ::testing::Test {
protected:
    ExportBusyBusyControlTest()
    {
        ::setenv("XDG_CONFIG_HOME", (folder.path() / "config").c_str(), 1);
        // The day expected in the stored settings after a successful export. It differs from the
        // one stored at the start.
        program.company.context.setToday(makeDate(3, 2, 2027));
        program.globals().DATAPATH = program.company.folders().data.string();
        program.globals().INIPATH = folder.path().string();
        addRows();
    }

    // The environment belongs to the whole process, so the setting is removed before later tests
    // run.
    ~ExportBusyBusyControlTest() override { ::unsetenv("XDG_CONFIG_HOME"); }

    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    void addRows()
    {
        data::Session& session = program.session();
        auto& systems = session.access<data::SYSTEMS>();
        ASSERT_EQ(systems.tryOpen(), 0);
        systems.clear();
        // As the tests below show, the first character is the daily flag, the second the type (C
        // for CSV, S for spreadsheet), and the last the upload flag. The digits between, 82563
        // here, are the day of the last export.
        systems.rec().BusyBusySettings = "0C825630";
        ASSERT_EQ(systems.tryInsert(), 0);
        auto& accounts = session.access<data::GLMASTER>();
        ASSERT_EQ(accounts.tryOpen(), 0);
        accounts.clear();
        accounts.rec().AccountNumber = "1000";
        accounts.rec().Description = "Operating Checking";
        ASSERT_EQ(accounts.tryInsert(), 0);
    }

    // Reads the row again from the table, so the result is what the window wrote and not a value
    // left in the record.
    std::string stored()
    {
        auto& systems = program.session().access<data::SYSTEMS>();
        systems.clear();
        systems.setStored();
        EXPECT_EQ(systems.tryNext(), 0);
        return systems.rec().BusyBusySettings.str();
    }

    std::filesystem::path cnSetup() const { return folder.path() / "CNSetup.ini"; }
    std::filesystem::path data() { return program.company.folders().data; }

    // Declared before the program so that the folder outlives it.
    testsupport::TempFolder folder;
    WindowTestProgram program{{&data::SYSTEMS::def(), &data::GLMASTER::def(), &data::JCHEADER::def(),
                               &data::JCCOST::def(), &data::PREMP::def()}};
};

TEST_F(ExportBusyBusyControlTest, ExportNowWithoutUploadWritesTheFilesAndRecordsTheDay)
{
    program.messages().expect("created in the|" + data().string() + " folder.", 1);
    program.script.on("ExportBusyBusyControl", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Export Data for BusyBusy");
        EXPECT_TRUE(window.control<QRadioButton>("?EXPORTTYPE:CSV")->isChecked());
        EXPECT_FALSE(window.control<QCheckBox>("?MOD:BUSYBUSYUPLOAD")->isChecked());
        // These follow the upload box, which starts off because the stored string ends in 0.
        for (const char* equate : {"?MOD:BusyBusyFTPServer", "?MOD:BusyBusyFTPUsername", "?MOD:BusyBusyPassword",
                                   "?MOD:BUSYBUSYFTPSERVER:PROMPT", "?MOD:BusyBusyFTPAllowPlain"})
            EXPECT_FALSE(window.control(equate)->isEnabled()) << equate;
        window.press("?MOD:BUSYBUSYUPLOAD");
        EXPECT_TRUE(window.control("?MOD:BusyBusyFTPServer")->isEnabled());
        EXPECT_TRUE(window.control("?MOD:BusyBusyFTPAllowPlain")->isEnabled());
        EXPECT_FALSE(window.control<QCheckBox>("?MOD:BusyBusyFTPAllowPlain")->isChecked()) << "off unless turned on";
        EXPECT_EQ(window.control<QLineEdit>("?MOD:BusyBusyPassword")->echoMode(), QLineEdit::Password);
        testing::keepScreenshot(window.window(), "ExportBusyBusyControl");
        // Switched off again after the look at the controls, so the export below runs without a
        // site.
        window.press("?MOD:BUSYBUSYUPLOAD");
        window.press("?EXPORT");
    });
    // The progress window opens during the export and needs a script of its own; TearDown would
    // report it if it never appeared.
    program.script.on("ExportBusyBusyCodeWindow", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Creating Files ...");
        testing::keepScreenshot(window.window(), "ExportBusyBusyCodeWindow");
    });

    ExportBusyBusyControl(program.session(), program.environment);

    EXPECT_NE(testsupport::readBytes(data() / "Accounts.csv").find("1000,\"Operating Checking\""), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(data() / "Employees.csv"));
    // The new day replaces 82563, while the type and both flags stay as they were.
    EXPECT_EQ(stored(), "0C" + std::to_string(makeDate(3, 2, 2027)) + "0");
}

TEST_F(ExportBusyBusyControlTest, TheUploadSendsTheFilesAndTheSiteIsStoredWithItsPasswordEnciphered)
{
    testsupport::FtpTestServer ftp(folder.path() / "ftp");
    // Must be written before the window opens: the upload takes its CA file from this entry, and
    // the test server's certificate is accepted through it.
    ASSERT_TRUE(IniFile(cnSetup()).set("Email", "CAFile", ftp.caFile().string()));
    const std::string host = ftp.host("tls"); // takes the password only over TLS
    program.messages().expect(" folder.|They have also been uploaded to the ftp site.", 1);
    program.script.on("ExportBusyBusyControl", [&host](fw::WindowBase& window) {
        // Comes first because the site's fields are disabled until the box is on.
        window.press("?MOD:BUSYBUSYUPLOAD");
        window.control<QLineEdit>("?MOD:BusyBusyFTPServer")->setText(QString::fromStdString(host));
        window.control<QLineEdit>("?MOD:BusyBusyFTPUsername")->setText(testsupport::FtpTestServer::User);
        window.control<QLineEdit>("?MOD:BusyBusyPassword")->setText(testsupport::FtpTestServer::Password);
        window.press("?EXPORT");
    });

    ExportBusyBusyControl(program.session(), program.environment);

    // Fixes the order of sending as well as the set of files.
    EXPECT_EQ(ftp.received(), "Accounts.csv\nEmployees.csv\nJobs.csv\nCostCodes.csv\n");
    for (const char* name : {"Accounts.csv", "Employees.csv", "Jobs.csv", "CostCodes.csv"})
        EXPECT_EQ(ftp.file(name), testsupport::readBytes(data() / name)) << name;
    // The last character is now 1, so the upload choice is stored along with the new day.
    EXPECT_EQ(stored(), "0C" + std::to_string(makeDate(3, 2, 2027)) + "1");
    const std::string setup = testsupport::readBytes(cnSetup());
    // The host may stand in clear, but the password as typed must not occur anywhere in the file.
    EXPECT_EQ(setup.find(testsupport::FtpTestServer::Password), std::string::npos) << setup;
    EXPECT_NE(setup.find("BusyBusyFTPServer=" + host), std::string::npos) << setup;
}

TEST_F(ExportBusyBusyControlTest, ARefusedLoginIsToldAndTheDayIsNotRecorded)
{
    testsupport::FtpTestServer ftp(folder.path() / "ftp");
    const std::string host = ftp.host("plain");
    // The message names the first file, since the refused login stops the upload at Accounts.csv.
    program.messages().expect("The BusyBusy files could not be sent to the FTP site " + host + ":|Accounts.csv", 1);
    program.script.on("ExportBusyBusyControl", [&host](fw::WindowBase& window) {
        window.press("?MOD:BUSYBUSYUPLOAD");
        window.control<QLineEdit>("?MOD:BusyBusyFTPServer")->setText(QString::fromStdString(host));
        window.control<QLineEdit>("?MOD:BusyBusyFTPUsername")->setText(testsupport::FtpTestServer::User);
        window.control<QLineEdit>("?MOD:BusyBusyPassword")->setText("wrong");
        window.press("?MOD:BusyBusyFTPAllowPlain"); // the site offers no TLS
        window.press("?EXPORT");
    });

    ExportBusyBusyControl(program.session(), program.environment);

    EXPECT_EQ(ftp.received(), "");
    // Shows that exactly one login was tried, with the password as typed.
    EXPECT_EQ(ftp.passwords(), "plain wrong\n");
    // The day is still 82563, but the upload flag has become 1: the settings are saved even though
    // the export failed.
    EXPECT_EQ(stored(), "0C825631");
    EXPECT_NE(testsupport::readBytes(cnSetup()).find("BusyBusyFTPAllowPlain=1"), std::string::npos);
}

TEST_F(ExportBusyBusyControlTest, TheCloseBoxKeepsTheTypeAndTheDailyFlagButNotTheSite)
{
    program.script.on("ExportBusyBusyControl", [](fw::WindowBase& window) {
        window.control<QRadioButton>("?EXPORTTYPE:SPREADSHEET")->setChecked(true);
        window.press("?AUTOEXPORT");
        window.press("?MOD:BUSYBUSYUPLOAD");
        window.control<QLineEdit>("?MOD:BusyBusyFTPServer")->setText("ftp.busybusy.test");
        // Leaves by the close box instead of a button, the path on which only part of the settings
        // is kept.
        window.requestClose();
    });

    ExportBusyBusyControl(program.session(), program.environment);

    // Daily flag and type have changed to 1 and S. The day is untouched, and the upload flag is
    // still 0 although the box was on, as it counts with the site.
    EXPECT_EQ(stored(), "1S825630");
    EXPECT_EQ(IniFile(cnSetup()).get("Darnmoor Corlane", "BusyBusyFTPServer"), "");
}

} // namespace
} // namespace corlane::cormisc
