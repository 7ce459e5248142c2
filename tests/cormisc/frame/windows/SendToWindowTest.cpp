// The send-to kit's window: the list goes to the printer as pages, to a CSV file or a workbook
// named by its title (then opened), or to a message of the composer with the file attached; a
// user who mails through the outside e-mail program is told where the file is, and nothing is sent.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/Session.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/frame/windows/SendToWindow.h"
#include "framework/ScriptedReportPrintPort.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "support/TempFolder.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

// Drives SendTo_Window without a person at the screen and checks where the list ended up. A
// handler queued in the program's script under the window's name makes the choices and presses the
// buttons, so it has to be queued before the window is opened. Afterwards the tests read the
// results from the scripted printer, the desktop's list of opened files, the two mailed strings
// and the files on disk. The print dialog's answers and the expected messages are queued
// beforehand in the same way.
std::string fileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SendToWindowTest : public ::testing::Test {
protected:
    SendToWindowTest()
    {
        // The title also serves as the file's name and the print job's name, and the last text is
        // the description the window shows.
        parameters.list = {"To Do List",
                           {"Date", "Details"},
                           {{"03/09/27", "Call the inspector"}, {"03/01/27", "Order rebar"}},
                           "User: DEM   Status: Active"};
        // Neither level of this folder is made here. A first file therefore has to bring the
        // folder into being, and a test can tell from its absence that no file was written.
        parameters.folder = folder.path() / "Darnmoor" / "To Do List";
        // Registered under the composer's name, this handler notes the filter and the attachment
        // at the moment of the call, so a test sees what the composer would have been handed.
        procedures.add("SENDEMAILMESSAGE", "Send an Email Message",
                       [this](data::Session& session, fw::WindowEnvironment&) {
                           mailedFilter = session.globals().REPORTFILTER.str();
                           mailedAttachment = session.globals().RXQUEUE.buffer.line.str();
                       });
    }

    void TearDown() override
    {
        // Anything still queued fails the test, such as a window that never opened or a message
        // that was never shown.
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
        EXPECT_EQ(printer.remaining(), 0U);
    }

    void send(const std::vector<const char*>& choices, bool keepPicture = false)
    {
        // The handler captures the arguments by reference, which holds because the window is
        // opened and finished before send() returns.
        program.script.on("SendTo_Window", [&](fw::WindowBase& window) {
            EXPECT_EQ(window.window().windowTitle().toStdString(), "Send List Contents To...");
            EXPECT_EQ(window.control<QLabel>("?LISTDESCRIPTION")->text().toStdString(), "User: DEM   Status: Active");
            // With no choices the window keeps its own defaults, which the first file case shows
            // to be a CSV file.
            for (const char* choice : choices)
                window.control<QRadioButton>(choice)->setChecked(true);
            if (keepPicture)
                testing::keepScreenshot(window.window(), "SendTo_Window");
            window.press("?OK");
        });
        SendTo_Window(program.session(), program.environment, parameters, {&printer, &procedures});
    }

    // Declared first, so it is destroyed last, after the program, the printer and the procedures.
    testsupport::TempFolder folder;
    // The signed-on user's row with the given mail server type.
    void mailThrough(const std::string& serverType)
    {
        program.globals().USERID = "DEM";
        data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
        ASSERT_EQ(users.open(), 0);
        users.clear();
        users.rec().UserID = "DEM";
        // A result of 0 means the row was found. Once DEM has a row, later calls in the same test
        // change its server type instead of inserting the user again.
        const bool known = users.tryFetch(data::USERFILE::KeyUserID) == 0;
        users.rec().EmailServerType = serverType;
        ASSERT_EQ(known ? users.update() : users.insert(), 0);
    }

    WindowTestProgram program{{&data::USERFILE::def()}};
    fw::ScriptedReportPrintPort printer;
    fw::ProcedureRegistry procedures;
    SendToWindowParameters parameters;
    // Both strings stay empty unless the composer's handler runs, so empty means nothing was
    // mailed.
    std::string mailedFilter;
    std::string mailedAttachment;
};

TEST_F(SendToWindowTest, AFileGoesToTheListsFolderInTheChosenFormatAndOpens)
{
    struct Case {
        std::vector<const char*> choices;
        const char* name;
        // Only this many leading bytes are compared. The CSV case spells out its heading and both
        // rows; a workbook is a zip archive, which begins with "PK".
        const char* start; // the file's first bytes
    };
    const Case cases[] = {
        {{}, "To Do List.csv", "Date,Details\r\n03/09/27,Call the inspector\r\n03/01/27,Order rebar\r\n"},
        {{"?SENDTOFILE", "?FORMATXLSX"}, "To Do List.xlsx", "PK"},
    };
    for (const Case& c : cases) {
        // The list of opened files carries over from the case before, and the check below wants
        // exactly one entry.
        program.desktop.opened.clear();
        // Only the case with the default choices keeps a picture of the window.
        send(c.choices, c.choices.empty());
        const std::filesystem::path file = parameters.folder / c.name;
        EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted) << c.name;
        EXPECT_EQ(program.desktop.opened, std::vector<std::string>{file.string()}) << c.name;
        EXPECT_EQ(fileText(file).substr(0, std::string(c.start).size()), c.start) << c.name;
        EXPECT_TRUE(printer.printed().empty());
        EXPECT_TRUE(mailedFilter.empty());
    }
}

TEST_F(SendToWindowTest, ThePrinterGetsTheListAsPagesUnderItsTitleAndDescription)
{
    // The dialog's answer is queued before the window opens; its 2 comes back below as the number
    // of copies.
    printer.choose({2, true});
    send({"?SENDTOPRINTER"});
    ASSERT_EQ(printer.printed().size(), 1u);
    EXPECT_EQ(printer.printed()[0].jobName, "To Do List");
    EXPECT_EQ(printer.printed()[0].pageCount, 1);
    EXPECT_EQ(printer.printed()[0].settings.copies, 2);
    // Printing writes no file, so the list's folder is not even created.
    EXPECT_FALSE(std::filesystem::exists(parameters.folder));
}

TEST_F(SendToWindowTest, ACancelledPrintDialogKeepsTheWindowForAnotherChoice)
{
    printer.cancel();
    // send() presses OK and nothing more, so this test has its own handler: OK must leave the
    // window open after the cancelled dialog, and Cancel then ends it.
    program.script.on("SendTo_Window", [&](fw::WindowBase& window) {
        window.control<QRadioButton>("?SENDTOPRINTER")->setChecked(true);
        // Choosing the printer disables the file format and blanks the file name, as no file will
        // be written.
        EXPECT_FALSE(window.control<QWidget>("?FORMATCSV")->isEnabled());
        EXPECT_TRUE(window.control<QLineEdit>("?FILENAME")->text().isEmpty());
        window.press("?OK");
        EXPECT_FALSE(window.closing());
        window.press("?CANCEL");
    });
    SendTo_Window(program.session(), program.environment, parameters, {&printer, &procedures});
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_TRUE(printer.printed().empty());
}

TEST_F(SendToWindowTest, EmailWritesTheFileAndOpensTheComposerWithItAttached)
{
    send({"?SENDTOEMAIL", "?FORMATXLSX"});
    EXPECT_EQ(mailedFilter, "Email FileCabinet");
    EXPECT_EQ(mailedAttachment, (parameters.folder / "To Do List.xlsx").string());
    EXPECT_TRUE(std::filesystem::exists(parameters.folder / "To Do List.xlsx"));
    // Unlike the file choice, mailing does not open the file on the desktop.
    EXPECT_TRUE(program.desktop.opened.empty());
}

TEST_F(SendToWindowTest, TheMailServerTypeNoneKeepsTheFileAndSaysNothingWasSent)
{
    struct Case {
        const char* serverType;
        bool composer; // else the user is told and no message is sent
    };
    // A blank server type behaves like "User"; only "None" keeps the composer from being called.
    const Case cases[] = {{"User", true}, {"", true}, {"None", false}};
    const std::filesystem::path file = parameters.folder / "To Do List.csv";
    for (const Case& c : cases) {
        mailThrough(c.serverType);
        // The strings still hold what the previous case mailed, which would hide a composer that
        // was wrongly called or not called.
        mailedFilter.clear();
        mailedAttachment.clear();
        // The message is queued only for the case that shows it, since an unused one would fail
        // TearDown. The bars separate its lines, and 1 is the button that answers it.
        if (!c.composer)
            program.messages().expect("The list was not e-mailed: your default e-mail program cannot be handed an "
                                      "attachment.|The list was saved as " +
                                          file.string() + "|Attach that file to a message in your e-mail program.",
                                      1);
        send({"?SENDTOEMAIL"});
        EXPECT_EQ(mailedFilter, c.composer ? "Email FileCabinet" : "") << c.serverType;
        EXPECT_EQ(mailedAttachment, c.composer ? file.string() : "") << c.serverType;
        EXPECT_TRUE(std::filesystem::exists(file)) << c.serverType;
        EXPECT_TRUE(program.desktop.opened.empty()) << c.serverType;
        if (!c.composer) {
            // back() needs at least one message, so the test stops here if none was shown.
            ASSERT_FALSE(program.messages().shown().empty());
            EXPECT_EQ(program.messages().shown().back().caption, "E-mail");
        }
    }
}

TEST_F(SendToWindowTest, AFolderThatCannotBeMadeIsToldAndTheWindowStays)
{
    // A plain file takes the name of the parent folder, so no folder can be made below it.
    std::ofstream(folder.path() / "Darnmoor") << "a file where the folder should be";
    std::error_code why;
    // The same failure is provoked here first to get the system's own wording, which the expected
    // message then repeats after the folder's path.
    std::filesystem::create_directories(parameters.folder, why);
    ASSERT_TRUE(why);
    program.messages().expect(parameters.folder.string() + ": " + why.message(), 1);
    program.script.on("SendTo_Window", [&](fw::WindowBase& window) {
        window.press("?OK");
        // The failed write must leave the window open, so that the user can choose again or
        // cancel.
        EXPECT_FALSE(window.closing());
        window.press("?CANCEL");
    });
    SendTo_Window(program.session(), program.environment, parameters, {&printer, &procedures});
    EXPECT_TRUE(program.desktop.opened.empty());
}

} // namespace
} // namespace corlane::cormisc
