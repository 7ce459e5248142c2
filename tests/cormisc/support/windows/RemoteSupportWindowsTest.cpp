// "Join a Meeting" and "Connect Using CrossLoop": the default meeting ID, the join page opened,
// a short ID refused with the window left open; the client run with its arguments when it is
// installed (else its button off), the download and the guide opened.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/Globals.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/support/windows/RemoteSupportWindows.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace remote_support_windows_test {

// Company in which the user holds the restore right, so both windows open. No client is present
// until a test calls installClient(), which makes the bare constructor the "not installed" case.
class RemoteSupportProgram : public WindowTestProgram {
public:
    RemoteSupportProgram() : WindowTestProgram(data::allTables())
    {
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company || table->store == data::Store::Installation) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        globals().USERID = "DEM";
        data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
        users.clear();
        users.rec().UserID = "DEM";
        users.rec().RestoreData = 1;
        EXPECT_EQ(users.insert(), 0);
        // installClient() writes CNSetup.ini into this same data folder; the two paths have to
        // agree for the client entry to be found.
        globals().INIPATH = company.folders().data.string();
    }

    // The client "installed" where the company's set-up says it is.
    void installClient()
    {
        // A short text file is enough, because the tests hand CrossLoop a callback in place of a
        // real process start and nothing executes the file.
        const std::filesystem::path client = company.folders().data / "CrossLoopConnect.exe";
        std::ofstream(client) << "client";
        // The stream is a temporary, closed at the end of the statement, so the set-up file is
        // complete on disk before a window is opened.
        std::ofstream(company.folders().data / "CNSetup.ini") << "[RemoteSupport]\nCrossLoopProgram=" << client.string()
                                                            << "\n";
    }
};

TEST(RemoteSupportWindowsTest, AMeetingIdOfNineCharactersOpensItsJoinPageAndAShortOneIsRefused)
{
    RemoteSupportProgram program;
    bool stayedOpen = false;
    // The handler runs inside the GoToMeeting call further down, so it and the expected message
    // have to be registered before that call.
    program.script.on(GoToMeetingName, [&](fw::WindowBase& window) {
        auto* id = window.control<QLineEdit>("?MeetingID");
        EXPECT_EQ(id->text(), "462913730");
        keepScreenshot(window.window(), "GoToMeeting");
        // One character short: the default 462913730 has nine, this has eight, so the first
        // "?JOIN" must bring the message.
        id->setText("46291373");
        window.press("?JOIN");
        // Taken before the second "?JOIN", which ends the window; later the value would say
        // nothing about the refusal.
        stayedOpen = !window.closing();
        // Nine characters again, but with letters among them, so the length is what separates this
        // ID from the refused one.
        id->setText("ABC123XYZ");
        window.press("?JOIN");
    });
    program.messages().expect("Please enter a valid Meeting ID.", "OK");
    EXPECT_EQ(GoToMeeting(program.session(), program.environment), data::RequestCompleted);
    EXPECT_TRUE(stayedOpen);
    // Comparing the whole list shows two things: the accepted ID ends the address, and the refused
    // press opened no page.
    EXPECT_EQ(program.desktop.opened, (std::vector<std::string>{"https://global.gotomeeting.com/join/ABC123XYZ"}));
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(RemoteSupportWindowsTest, WithoutTheClientItsRunButtonIsOffAndTheDownloadIsOffered)
{
    RemoteSupportProgram program;
    // Stays false unless the start callback is called, which would mean a client was run although
    // none is installed.
    bool started = false;
    program.script.on(CrossLoopName, [&](fw::WindowBase& window) {
        EXPECT_FALSE(window.control<QPushButton>("?RUN")->isEnabled());
        EXPECT_EQ(window.control<QPushButton>("?INSTALL")->text(), "&Install CrossLoop");
        keepScreenshot(window.window(), "CrossLoop");
        // Pressed twice to show that the guide can be opened repeatedly from the same window; each
        // press adds its own entry to the opened pages.
        window.press("?HELP");
        window.press("?HELP");
        EXPECT_FALSE(window.closing()) << "the guide leaves the window open";
        window.press("?INSTALL");
    });
    CrossLoop(program.session(), program.environment, [&](const std::filesystem::path&, const std::vector<std::string>&) {
        started = true;
        return true;
    });
    EXPECT_FALSE(started);
    // Entries stand in the order of the presses: the guide for each of the two "?HELP", then the
    // set-up program for "?INSTALL".
    EXPECT_EQ(program.desktop.opened,
              (std::vector<std::string>{"https://www.crossloop.com/pdf/CrossLoopGettingStartedGuide03202008.pdf",
                                        "https://www.crossloop.com/pdf/CrossLoopGettingStartedGuide03202008.pdf",
                                        "https://download.crossloop.com/crossloopsetup.exe"}));
}

TEST(RemoteSupportWindowsTest, AnInstalledClientIsStartedWithItsArguments)
{
    RemoteSupportProgram program;
    // Has to come before the window opens, as the handler expects the button text for an installed
    // client from the start.
    program.installClient();
    std::vector<std::string> started;
    program.script.on(CrossLoopName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QPushButton>("?INSTALL")->text(), "&Re-Install CrossLoop");
        window.press("?RUN");
    });
    CrossLoop(program.session(), program.environment,
              [&](const std::filesystem::path& client, const std::vector<std::string>& arguments) {
                  // The file name alone is kept, since the folder in front of it belongs to this
                  // run's company and cannot be written into the expected list.
                  started.push_back(client.filename().string());
                  started.insert(started.end(), arguments.begin(), arguments.end());
                  return true;
              });
    // Program and arguments share one vector, so a missing, additional or reordered argument fails
    // the comparison. A second start would append another set and fail as well.
    EXPECT_EQ(started, (std::vector<std::string>{"CrossLoopConnect.exe", "-ap=crossloop", "-port=5910",
                                                 "-udp=udp.crossloop.com", "-webserver=www.crossloop.com",
                                                 "-webservice=ws.crossloop.com", "-startup=server"}));
}

} // namespace remote_support_windows_test
} // namespace corlane::cormisc::testing
