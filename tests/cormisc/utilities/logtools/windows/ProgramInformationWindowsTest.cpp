// The program information window and the report buttons of the posting log: StatScreen shows
// what it gathered (a picture is kept) and prints it from "&Print"; the ACH lines print from
// "&Print" of their browser; "Email Vouchers" hands the posting's journal and voucher kind to
// the payroll library's e-mailer, or tells that the posting made no vouchers.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PLDDEP.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/utilities/logtools/ProgramInformation.h"
#include "cormisc/utilities/logtools/windows/BrowsePostLog.h"
#include "cormisc/utilities/logtools/windows/DirectDepositWindows.h"
#include "cormisc/utilities/logtools/windows/LogToolProcedures.h"
#include "cormisc/utilities/logtools/windows/StatScreen.h"
#include "framework/WindowBase.h"
#include "PostLogListView.h"
#include "framework/core/ProcedureRegistry.h"

#include <QDialog>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;

// Sets up the company for the information window and the report buttons: a user with a full name,
// the system record and a folder for the printed files. It adds no log rows, so a test's list
// holds just what the test puts there with addLog().
class InformationWindowProgram : public WindowTestProgram {
public:
    InformationWindowProgram() : WindowTestProgram(data::allTables())
    {
        company.context.setToday(makeDate(6, 3, 2027));
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        globals().DATAPATH = company.folders().data.string();
        // The folder is made before PDFPATH names it, so it already exists when a test prints.
        fs::create_directories(pdfFolder());
        globals().PDFPATH = pdfFolder().string();
        globals().USERID = "DEM";
        globals().GLO_LISTBOXGREENBAR = 0xE0FFE0;
        data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
        users.clear();
        users.rec().UserID = "DEM";
        users.rec().FullName = "Dana Emery";
        // The voucher test counts a payroll posting among the rows listed for this user.
        users.rec().ViewPayrollPostings = 1;
        EXPECT_EQ(users.insert(), 0);
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        systems.rec().CompanyName = "Hale Construction";
        systems.rec().DATAREVISIONLEVEL = 7;
        EXPECT_EQ(systems.insert(), 0);
    }

    // The constructor and the tests share this one path, so the place printed to and the place
    // looked in can't drift apart.
    fs::path pdfFolder() const { return company.folders().furniture / "pdf"; }

    // Writes one log row and leaves it as the current record of the table's buffer, which the ACH
    // test depends on. Without the last two arguments the row has no confirmation number and
    // journal 0. A failed ASSERT ends this method but not the test that called it.
    void addLog(const char* type, const char* text, Date date, Time time, const char* confirmation = "",
                std::int32_t journal = 0)
    {
        data::Table<data::POSTLOG>& log = session().access<data::POSTLOG>();
        log.clear();
        ASSERT_EQ(log.primeAutoInc(), 0);
        log.rec().Type = type;
        log.rec().Error = text;
        log.rec().UserID = "DEM";
        log.rec().Date = date;
        log.rec().Time = time;
        log.rec().ConfirmationNo = confirmation;
        log.rec().JournalID = journal;
        ASSERT_EQ(log.insert(), 0);
    }
};

TEST(ProgramInformationWindowsTest, TheStatisticsWindowShowsWhatItGatheredAndPrintsItFromPrint)
{
    InformationWindowProgram program;
    // Of the two backups, the one dated today is expected in the window; the one from 32 days
    // earlier must be left out.
    program.addLog("B", "Backup of all data to /backups/monday", makeDate(6, 3, 2027), makeTime(17, 30, 0));
    program.addLog("B", "Backup of all data to /backups/old", makeDate(5, 2, 2027), makeTime(9, 0, 0));
    program.script.on("StatScreen", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Statistics");
        // The system record holds 7, shown with one decimal.
        EXPECT_EQ(window.control<QLabel>("?SYS:DATAREVISIONLEVEL")->text(), "7.0");
        // Memory and disk space differ from machine to machine, so only the unit at the end of
        // each text is checked.
        EXPECT_TRUE(window.control<QLabel>("?RAMPROMPT")->text().endsWith(" GB"));
        EXPECT_TRUE(window.control<QLabel>("?PRAMPROMPT")->text().endsWith("%"));
        EXPECT_TRUE(window.control<QLabel>("?DATADRIVESPACE")->text().endsWith(" GB"));
        auto* data = window.control<QTableWidget>("?LIST2");
        // Ends the script here if the control isn't found, before the pointer is used.
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->rowCount(), 19);
        EXPECT_EQ(data->item(0, 0)->text(), "APDetail.tps");
        EXPECT_EQ(data->item(0, 0)->background().color(), QColor(0xE0, 0xFF, 0xE0));
        // Shading starts with the first row and skips the second, so an unshaded row has no brush
        // at all.
        EXPECT_EQ(data->item(1, 0)->background().style(), Qt::NoBrush);
        auto* backups = window.control<QTableWidget>("?LIST3");
        ASSERT_EQ(backups->rowCount(), 1);
        // The log row stores the ID alone; the full name comes from the user record made in the
        // constructor.
        EXPECT_EQ(backups->item(0, 0)->text(), "(DEM) Dana Emery");
        // The folder is taken from the end of the logged text: "Backup of all data to
        // /backups/monday" gives "/backups/monday".
        EXPECT_EQ(backups->item(0, 3)->text(), "/backups/monday");
        // The files the running program is made of: the test program and the shared libraries
        // of a shared build, nothing of the list in a static one.
        std::vector<std::string> programFiles;
        // The expected names come from the same search in the running program, so the check holds
        // for different builds. Comparing whole vectors requires the same order too.
        for (const ProgramFileRow& file : findProgramFiles(programFolders()))
            programFiles.push_back(file.name);
        auto* files = window.control<QTableWidget>("?LIST1");
        ASSERT_NE(files, nullptr);
        std::vector<std::string> listed;
        for (int row = 0; row < files->rowCount(); ++row)
            listed.push_back(files->item(row, 0)->text().toStdString());
        EXPECT_EQ(listed, programFiles);
        EXPECT_EQ(window.window().property("icon").toString().toStdString(), "corlane.ico");
        keepScreenshot(window.window(), "StatScreen");
        window.press("?PRINT");
        window.press("?OK");
    });
    StatScreen(program.session(), program.environment, nullptr);
    EXPECT_TRUE(fs::exists(program.pdfFolder() / "Statistics.pdf"));
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(ProgramInformationWindowsTest, PrintOfTheAchLinesReprintsThePostingInTheBuffer)
{
    InformationWindowProgram program;
    // This is the last row written to the posting log before the browser opens, so it is the one
    // in the buffer when Print is pressed. Another addLog() after it would change which posting is
    // printed.
    program.addLog("P", "0002  AP Check Posting Completed", makeDate(6, 3, 2027), makeTime(10, 0, 0), "1CK9D4E44");
    data::Table<data::PLDDEP>& lines = program.session().access<data::PLDDEP>();
    lines.clear();
    ASSERT_EQ(lines.primeAutoInc(), 0);
    // The same confirmation number as the posting's ties this line to it.
    lines.rec().ConfirmationNo = "1CK9D4E44";
    lines.rec().DataString = "101 091000019 123456789";
    ASSERT_EQ(lines.insert(), 0);
    fw::ProcedureRegistry registry;
    // The registry starts out empty, so the procedures are registered before it is handed to the
    // browser.
    registerLogToolProcedures(registry);
    program.script.on("BrowsePLDDep", [](fw::WindowBase& window) {
        window.press("?PRINT");
        window.press("?CLOSE");
    });
    BrowsePLDDep(program.session(), program.environment, &registry);
    // The file is named by the confirmation number 1CK9D4E44 with one more 4 after it.
    EXPECT_TRUE(fs::exists(program.pdfFolder() / "1CK9D4E444.pdf"));
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(ProgramInformationWindowsTest, EmailVouchersHandsTheJournalAndKindOnOrTellsThereAreNone)
{
    InformationWindowProgram program;
    program.addLog("P", "0002  Payroll Check Posting Completed", makeDate(6, 3, 2027), makeTime(10, 0, 0), "1PR000001",
                   1042);
    program.addLog("P", "0002  GL Posting Completed", makeDate(6, 2, 2027), makeTime(10, 0, 0), "1GL000001", 1043);
    data::Table<data::GLTRANS>& ledger = program.session().access<data::GLTRANS>();
    ledger.clear();
    ledger.rec().RecordID = 1;
    // Journal 1042 has an employee's ledger row and 1043 has none. That is the difference between
    // the posting that is handed on and the one that brings up the message.
    ledger.rec().JournalNo = 1042;
    ledger.rec().EmployeeID = 7;
    ASSERT_EQ(ledger.insert(), 0);
    fw::ProcedureRegistry registry;
    std::string kind;
    std::string journal;
    // Takes the place of the payroll library's procedure and notes what it was given. The globals
    // are read during the call because REPORTFILTER is expected to be empty again once the browser
    // has returned.
    registry.add("EMAILVOUCHERS", "Email Vouchers", [&](data::Session& session, fw::WindowEnvironment&) {
        kind = session.globals().REPORTFILTER.str();
        // Formatted without decimals, so the number compares as "1042".
        journal = Decimal(session.globals().DECIMALVARIABLE).toString(0);
    });
    program.script.on("BrowsePostLog", [](fw::WindowBase& window) {
        auto* list = window.control<QTableView>("?BROWSE:1");
        ASSERT_EQ(listRows(*list), 2);
        selectListRow(*list, 0); // newest first: the payroll check posting
        window.press("?EMAILVOUCHERS");
        // The GL posting of the day before. If it were handed on as well, the recorded journal
        // would become 1043 and the check below would fail.
        selectListRow(*list, 1);
        window.press("?EMAILVOUCHERS");
        window.press("?CLOSE");
    });
    // One message for two presses: the payroll posting must not show it, and the GL posting must.
    program.messages().expect("No PDF Voucher Images were created for this posting.", "OK");
    BrowsePostLog(program.session(), program.environment, &registry);
    EXPECT_EQ(kind, "Paychecks");
    EXPECT_EQ(journal, "1042");
    EXPECT_EQ(program.globals().REPORTFILTER.str(), "");
    EXPECT_EQ(program.messages().remaining(), 0u);
}

} // namespace
} // namespace corlane::cormisc::testing
