// The payroll overview's windows on a fresh demonstration company, its clock fixed: the year's
// quarters and employees of OVPayroll, the union foreman's overview with his photograph and his
// two attached cards, his January check opening the PDF stored with it, the December salary that
// has no check saying so, and the foreman's posted excavator use; a picture of every tab.

#include "cordata/tables/AllTables.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/overview/payroll/PayrollOverviewModule.h"
#include "cormisc/overview/payroll/windows/PayrollOverviewWindows.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "host/demo/DemoCompany.h"
#include "runtime/Dates.h"
#include "support/CommandOutput.h"
#include "support/TempFolder.h"

#include <QDialog>
#include <QAbstractItemModel>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::host {
namespace demo_payroll_overview_windows_test {

class DemoPayrollOverviewWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock is fixed before the company is created, so whatever asks this context for
        // today's date, then or in a window later, gets 15 June 2027 and not the day of the test
        // run.
        program.company.context.setToday(makeDate(6, 15, 2027));
        ASSERT_EQ(createDemoCompany(program.session()), 0) << program.session().errorText();
        program.globals().USERID = "DEM";
        program.globals().APPDATAFOLDER = (appData.path() / "appdata").string();
        // The overview keeps its last employee count in the settings file of this folder.
        program.globals().INIPATH = appData.path().string();
        program.globals().GLO_RECORDCOUNTS = 1;
        // The tests pass this same registry to the window procedures, so it is filled before any
        // of them is called.
        cormisc::registerPayrollOverviewWindows(registry, module, nullptr);
    }

    // A missing control gives "(none)" instead of a null dereference, so a wrong equate shows up
    // as a failed comparison and stays distinct from a label that is there but empty.
    static std::string label(fw::WindowBase& window, const char* equate)
    {
        auto* shown = window.control<QLabel>(equate);
        return shown != nullptr ? shown->text().trimmed().toStdString() : "(none)";
    }

    // Every cell of a list, row by row, to look a text up in.
    static std::vector<std::string> listTexts(fw::WindowBase& window, const char* equate)
    {
        // Row and column are lost in the flat result: 3 rows of 2 columns give 6 texts, the first
        // row's two cells first. The equate must name a table view that already has its model.
        std::vector<std::string> texts;
        const QAbstractItemModel* model = window.control<QTableView>(equate)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                texts.push_back(model->index(row, column).data().toString().trimmed().toStdString());
        return texts;
    }

    // Compares whole cells, case included: "OSHA 30" would not be found in a cell reading "OSHA 30
    // card".
    static bool holds(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // A tab widget draws only its current page, so each tab is made current before its picture is
    // taken. File names count from 1: tab 0 of "OVPayroll-demo" becomes "OVPayroll-demo-tab1". The
    // last tab is left current.
    static void shootTabs(fw::WindowBase& window, const std::string& name)
    {
        auto* sheet = window.control<QTabWidget>("?SHEET1");
        for (int tab = 0; tab < sheet->count(); ++tab) {
            sheet->setCurrentIndex(tab);
            cormisc::testing::keepScreenshot(window.window(), name + "-tab" + std::to_string(tab + 1));
        }
    }

    // The row the next window shows, as a caller leaves it in the session for a change.
    void showEmployee(std::uint32_t id)
    {
        data::Table<data::PREMP>& employees = program.session().access<data::PREMP>();
        ASSERT_EQ(employees.tryOpen(), 0);
        // The key field is set in the record buffer first, because tryFetch takes the value to
        // look for from there and then fills the same buffer with the row found.
        employees.rec().EmployeeID = id;
        ASSERT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0);
        program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    }

    // Works as showEmployee does, for a paycheck. These helpers return void because the ASSERT
    // macros can only be used in functions that do.
    void showCheck(std::uint32_t id)
    {
        data::Table<data::PRTRANS>& checks = program.session().access<data::PRTRANS>();
        ASSERT_EQ(checks.tryOpen(), 0);
        checks.rec().TransID = id;
        ASSERT_EQ(checks.tryFetch(data::PRTRANS::KeyTransID), 0);
        program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    }

    void showUsage(std::int32_t id)
    {
        data::Table<data::EQLOG>& usage = program.session().access<data::EQLOG>();
        ASSERT_EQ(usage.tryOpen(), 0);
        usage.rec().LOGID = id;
        ASSERT_EQ(usage.tryFetch(data::EQLOG::KeyLOGID), 0);
        program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    }

    // Declared before program so that it is destroyed after it: the globals hold paths into this
    // folder for as long as the program exists.
    testsupport::TempFolder appData;
    cormisc::testing::WindowTestProgram program{data::allTables()};
    cormisc::PayrollOverviewModule module;
    fw::ProcedureRegistry registry;
};

TEST_F(DemoPayrollOverviewWindows, TheOverviewShowsTheYearsPaychecksByQuarterAndTheEmployees)
{
    // The handler can capture by reference because it runs during the OVPayroll call below, within
    // this test's scope.
    program.script.on(cormisc::OVPayrollName, [&](fw::WindowBase& window) {
        EXPECT_EQ(label(window, "?Q1PAYROLL"), "11,805.00");
        EXPECT_EQ(label(window, "?Q2PAYROLL"), "11,634.00");
        EXPECT_EQ(label(window, "?Q3PAYROLL"), "11,862.00");
        EXPECT_EQ(label(window, "?Q4PAYROLL"), "11,520.00");
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY"), "8 Records");
        // Every employee by last name with his first name (and initial) after it, as the full
        // names written first name first give them.
        const QAbstractItemModel* list = window.control<QTableView>("?LIST")->model();
        // Names are taken from column 1 in the order of the model's rows, so the comparison checks
        // the sorting as well as the names.
        std::vector<std::string> names;
        for (int row = 0; row < list->rowCount(); ++row)
            names.push_back(list->index(row, 1).data().toString().trimmed().toStdString());
        // Keep the window's order here. A plain sort of these texts would put the shorter
        // "Ostrander, Gail" before "Ostrander, Gail A.".
        EXPECT_EQ(names, (std::vector<std::string>{"Darnmoor, Margaret", "Ferreira, Luis", "Hale, Hank",
                                                   "Marquez, Rosa", "Ostrander, Gail A.", "Ostrander, Gail",
                                                   "SMITH, JOHN", "Whitcomb, Dale"}));
        shootTabs(window, "OVPayroll-demo");
        window.press("?CLOSE");
    });
    cormisc::OVPayroll(program.session(), program.environment, module, registry, nullptr);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_TRUE(std::filesystem::exists(appData.path() / "Corlane.ini"));
}

TEST_F(DemoPayrollOverviewWindows, TheForemansOverviewShowsHisPhotoHisCardsAndHisYear)
{
    showEmployee(110);
    program.script.on(cormisc::OVViewEmpName, [&](fw::WindowBase& window) {
        EXPECT_EQ(label(window, "?Q1FEDGROSS"), "1,805.00");
        EXPECT_EQ(label(window, "?Q3FEDGROSS"), "1,862.00");
        auto* photo = window.control<QLabel>("?IMAGE1");
        EXPECT_EQ(photo->text().toStdString(), "");
        // Empty text alone would also fit a blank label, so the pixmap must be there too.
        EXPECT_FALSE(photo->pixmap().isNull());
        const std::vector<std::string> cards = listTexts(window, "?IMAGELIST");
        EXPECT_TRUE(holds(cards, "Union card, Carpenters Local 270")) << cards.size();
        EXPECT_TRUE(holds(cards, "OSHA 30 card")) << cards.size();
        EXPECT_FALSE(holds(cards, "Employee Photo")); // the photograph is not one of his attachments
        shootTabs(window, "OVViewEmp-demo");
        window.press("?OK");
    });
    cormisc::OVViewEmp(program.session(), program.environment, module, registry, nullptr);
    EXPECT_EQ(program.script.remaining(), 0u);
}

TEST_F(DemoPayrollOverviewWindows, TheJanuaryCheckOpensItsStoredPdf)
{
    showCheck(2);
    // Declared outside the handler so that the extracted text outlives the window. It stays empty
    // unless exactly one file was opened, and then the last expectation fails.
    std::string text;
    program.script.on(cormisc::OVViewPRTransName, [&](fw::WindowBase& window) {
        window.press("?VIEWCHECKPDF");
        // The copy goes with the window: read it while the window is open.
        if (program.desktop.opened.size() == 1) {
            // Starts at -1 so that a status that was never set cannot pass for success.
            int status = -1;
            // The "-" makes pdftotext write to standard output, where commandOutput collects it.
            // The tool must be installed on the machine running the test.
            text = testsupport::commandOutput("pdftotext '" + program.desktop.opened.front() + "' - 2>/dev/null", status);
            EXPECT_EQ(status, 0);
        }
        cormisc::testing::keepScreenshot(window.window(), "OVViewPRTrans-demo-10001");
        EXPECT_TRUE(window.press("?OK"));
    });
    cormisc::OVViewPRTrans(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.desktop.opened.size(), 1u);
    EXPECT_TRUE(program.messages().shown().empty());
    // The demonstration's own check, not one made in its place.
    EXPECT_NE(text.find("Pay to the order of Luis Ferreira"), std::string::npos) << text;
}

TEST_F(DemoPayrollOverviewWindows, TheSalaryWithoutACheckHasNoImageToShow)
{
    showCheck(11);
    // Registered before the window opens, because the message comes up while the handler is
    // pressing the button.
    program.messages().expect("No image is available for viewing.", 1);
    program.script.on(cormisc::OVViewPRTransName, [&](fw::WindowBase& window) {
        window.press("?VIEWCHECKPDF");
        EXPECT_TRUE(window.press("?OK"));
    });
    cormisc::OVViewPRTrans(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    // An ASSERT, since front() on an empty list in the next line would be undefined.
    ASSERT_EQ(program.messages().shown().size(), 1u);
    EXPECT_EQ(program.messages().shown().front().caption, "Image Unavailable");
    EXPECT_TRUE(program.desktop.opened.empty());
}

TEST_F(DemoPayrollOverviewWindows, TheForemansPostedExcavatorUseShowsWhereItsCostWent)
{
    showUsage(1);
    program.script.on(cormisc::OVViewEQLogName, [&](fw::WindowBase& window) {
        EXPECT_EQ(label(window, "?EQH:DESCRIPTION"), "Excavator CAT 320 GC");
        EXPECT_EQ(label(window, "?DISTRIBUTION1:PROMPT"), "Account:");
        // label() trims only the ends, so the two blanks after the hyphen belong to the expected
        // text.
        EXPECT_EQ(label(window, "?DISTRIBUTION1"), "6100 -  Equipment repairs and maintenance");
        EXPECT_EQ(label(window, "?EMPLOYEENAME"), "(110) Luis Ferreira");
        cormisc::testing::keepScreenshot(window.window(), "OVViewEQLog-demo");
        window.press("?CLOSE");
    });
    cormisc::OVViewEQLog(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
}

} // namespace demo_payroll_overview_windows_test
} // namespace corlane::host
