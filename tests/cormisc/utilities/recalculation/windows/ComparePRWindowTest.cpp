// The payroll totals comparison window: the chosen employee's first quarter shows the check
// total over the stored figure; a user without payroll access sees zeros. A picture is kept.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"
#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/utilities/recalculation/windows/ComparePRWindow.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <vector>

namespace corlane::cormisc::testing {
namespace {

class ComparisonWindowProgram : public WindowTestProgram {
public:
    explicit ComparisonWindowProgram(std::uint8_t viewPayroll) : WindowTestProgram(data::allTables())
    {
        company.context.setToday(makeDate(6, 15, 2027));
        for (const data::TableDef* table : data::allTables()) {
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        }
        // The user id must match the USERFILE row added below, since that row carries the payroll
        // permission under test.
        globals().USERID = "DEM";
        data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
        // The loop above opens the tables of the company store only, so this one is opened here
        // before its row is inserted.
        EXPECT_EQ(users.open(), 0);
        users.clear();
        users.rec().UserID = "DEM";
        users.rec().ViewPayroll = viewPayroll;
        EXPECT_EQ(users.insert(), 0);
        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = 7;
        employees.rec().FullName = "Hale, Hank";
        EXPECT_EQ(employees.insert(), 0);
        data::Table<data::PRPRIOR>& priors = session().access<data::PRPRIOR>();
        priors.clear();
        // Primed after the clear, which would otherwise wipe the new id. The employee row above
        // needs no priming, as its id is set by hand.
        EXPECT_EQ(priors.primeAutoInc(), 0);
        priors.rec().EmployeeID = 7;
        priors.rec().EarningsYear = 2027;
        // The stored side of the comparison, 100.00 below the check that follows.
        priors.rec().Q1FEDGROSSUSER = money("900.00");
        EXPECT_EQ(priors.insert(), 0);
        data::Table<data::PRTRANS>& checks = session().access<data::PRTRANS>();
        checks.clear();
        EXPECT_EQ(checks.primeAutoInc(), 0);
        checks.rec().EmployeeID = 7;
        // February 5 puts the check in the first quarter, the same quarter and year as the stored
        // figure.
        checks.rec().CHECKDATE = makeDate(2, 5, 2027);
        checks.rec().GROSSPAY = money("1000.00");
        EXPECT_EQ(checks.insert(), 0);
    }
};

// One user and the cell texts expected for that user: the total of the checks and the stored
// figure.
struct ComparisonWindowCase {
    std::uint8_t viewPayroll;
    const char* checks;
    const char* stored;
};

// The same data is shown to two users. With the permission the cells read 1,000.00 and 900.00;
// without it both read 0.00, though the employee's name still appears.
TEST(ComparePRWindowTest, TheQuarterOffShowsBothFiguresToAUserWhoMaySeeThem)
{
    for (const ComparisonWindowCase& c :
         {ComparisonWindowCase{1, "1,000.00", "900.00"}, ComparisonWindowCase{0, "0.00", "0.00"}}) {
        ComparisonWindowProgram program(c.viewPayroll);
        // The handler is registered before ComparePR is called, because the window is worked by
        // the script while that call is running.
        program.script.on("ComparePR", [&](fw::WindowBase& window) {
            EXPECT_EQ(window.window().windowTitle(), "Compare Payroll Totals with Transaction Detail");
            auto* employee = window.control<QLineEdit>("?COMPAREEMPLOYEE");
            employee->setText("7");
            // In Qt setText does not emit editingFinished, so the signal is sent by hand. The
            // window looks up the employee and fills its lists in answer to it.
            emit employee->editingFinished();
            EXPECT_EQ(window.control<QLabel>("?LOCALEMPLOYEENAME")->text(), "Hale, Hank");
            auto* list = window.control<QTableWidget>("?LIST5");
            EXPECT_EQ(list->item(2, 0)->text(), "1st Quarter");
            // The total from the checks stands in the quarter's own row and the stored figure in
            // the same column one row below.
            EXPECT_EQ(list->item(2, 5)->text(), c.checks);
            EXPECT_EQ(list->item(3, 5)->text(), c.stored);
            // The state list starts on "All", and with that choice the second list gives the same
            // total of the checks.
            EXPECT_EQ(window.control<QComboBox>("?COMPARESTATE")->currentText(), "All");
            EXPECT_EQ(window.control<QTableWidget>("?LIST6")->item(2, 2)->text(), c.checks);
            // Only the case with real figures is photographed, so the picture is not replaced by
            // one full of zeros.
            if (c.viewPayroll != 0)
                keepScreenshot(window.window(), "ComparePR");
            window.press("?CLOSE");
        });
        ComparePR(program.session(), program.environment);
        // Shows that the window did open and its handler ran. Otherwise the checks inside the
        // handler could be skipped without a failure.
        EXPECT_EQ(program.script.remaining(), 0u);
    }
}

// Follows the link from a transaction to its detail lines: moving the highlight in the upper list
// must refill the lower one.
TEST(ComparePRWindowTest, ThePayPeriodTabListsTheYearsTransactionsAndTheHighlightedOnesLines)
{
    ComparisonWindowProgram program(1);
    data::Table<data::GLFISCAL>& periods = program.session().access<data::GLFISCAL>();
    periods.clear();
    // One fiscal period covers the whole of 2027, and the two checks below name it as the period
    // they were paid in.
    periods.rec().FiscalPeriod = 1;
    periods.rec().StartDate = makeDate(1, 1, 2027);
    periods.rec().EndDate = makeDate(12, 31, 2027);
    ASSERT_EQ(periods.insert(), 0);
    data::Table<data::PRTRANS>& checks = program.session().access<data::PRTRANS>();
    std::vector<std::uint32_t> ids;
    for (const char* checkNo : {"5001", "5002"}) {
        checks.clear();
        ASSERT_EQ(checks.primeAutoInc(), 0);
        checks.rec().EmployeeID = 7;
        // The constructor's check never sets this field, which is what keeps it off the list:
        // three checks are stored and two are shown.
        checks.rec().FPPaid = 1;
        checks.rec().CHECKNO = checkNo;
        checks.rec().CHECKDATE = makeDate(3, 5, 2027);
        checks.rec().GROSSPAY = money("1000.00");
        ASSERT_EQ(checks.insert(), 0);
        // The id was given by primeAutoInc. It is collected here because the detail lines refer to
        // their check by it.
        ids.push_back(checks.rec().TransID);
    }
    data::Table<data::PRDETAIL>& lines = program.session().access<data::PRDETAIL>();
    // Check 5001 gets one line and 5002 gets two, so the row count alone tells which check's lines
    // are shown. "WI" occurs only under 5002.
    for (const auto& [trans, state] : {std::pair<std::uint32_t, const char*>{ids[0], "IL"}, {ids[1], "IL"}, {ids[1], "WI"}}) {
        lines.clear();
        ASSERT_EQ(lines.primeAutoInc(), 0);
        lines.rec().TransID = trans;
        lines.rec().EmployeeID = 7;
        lines.rec().State = state;
        lines.rec().AMOUNT = money("500.00");
        ASSERT_EQ(lines.insert(), 0);
    }
    program.script.on("ComparePR", [&](fw::WindowBase& window) {
        auto* employee = window.control<QLineEdit>("?COMPAREEMPLOYEE");
        employee->setText("7");
        emit employee->editingFinished();
        window.control<QTabWidget>("?SHEET1")->setCurrentIndex(2);
        auto* transactions = window.control<QTableWidget>("?LIST");
        auto* detail = window.control<QTableWidget>("?LIST:2");
        // Asserted rather than expected, because item() returns null for a row that does not exist
        // and the next lines dereference it.
        ASSERT_EQ(transactions->rowCount(), 2); // the check without a paid period is not listed
        EXPECT_EQ(transactions->item(0, 2)->text(), "5001");
        EXPECT_EQ(transactions->item(0, 3)->text(), "3/05/27");
        EXPECT_EQ(transactions->item(0, 4)->text(), "1,000.00");
        // Nothing has been selected yet, so the lower list must already belong to the first row,
        // check 5001 with its single line.
        EXPECT_EQ(detail->rowCount(), 1);
        // Changing the current cell stands for the user moving the highlight. The lower list is
        // expected to be refilled by the time the call returns.
        transactions->setCurrentCell(1, 0);
        ASSERT_EQ(detail->rowCount(), 2);
        EXPECT_EQ(detail->item(1, 1)->text(), "WI");
        EXPECT_EQ(detail->item(1, 2)->text(), "500.00");
        keepScreenshot(window.window(), "ComparePR-PayPeriodDetail");
        window.press("?CLOSE");
    });
    ComparePR(program.session(), program.environment);
    EXPECT_EQ(program.script.remaining(), 0u);
}

// The window can be made larger, and its tabs and lists grow with it.
TEST(ComparePRWindowTest, AResizedWindowKeepsItsTabsAndListsFillingIt)
{
    ComparisonWindowProgram program(1);
    program.script.on("ComparePR", [&](fw::WindowBase& window) {
        QDialog& frame = window.window();
        auto* sheet = window.control<QTabWidget>("?SHEET1");
        auto* federal = window.control<QTableWidget>("?LIST5");
        // Pending layout work has to be done before the sizes are taken, or the comparison would
        // start from sizes that are not yet settled. The same holds after the resize and after the
        // change of tab.
        QApplication::processEvents();
        const QSize sheetBefore = sheet->size();
        const QSize listBefore = federal->size();
        frame.resize(frame.width() + 300, frame.height() + 200);
        QApplication::processEvents();
        // The tab sheet must take up the whole growth, 300 across and 200 down. The list inside it
        // is allowed a little less, more than 250 and more than 150.
        EXPECT_EQ(sheet->width(), sheetBefore.width() + 300);
        EXPECT_EQ(sheet->height(), sheetBefore.height() + 200);
        EXPECT_GT(federal->width(), listBefore.width() + 250);
        EXPECT_GT(federal->height(), listBefore.height() + 150);
        // The lists measured next are on the third tab, which has to be the current one for its
        // layout to be up to date.
        sheet->setCurrentIndex(2);
        QApplication::processEvents();
        const int listsHeight = window.control<QTableWidget>("?LIST")->height() +
                                window.control<QTableWidget>("?LIST:2")->height();
        EXPECT_GT(listsHeight, sheet->height() / 2); // the two lists share the tab's height
        window.press("?CLOSE");
    });
    ComparePR(program.session(), program.environment);
    EXPECT_EQ(program.script.remaining(), 0u);
}

// The picker opens in two ways, by leaving the field with an unknown id and by pressing the
// button, and it can end with or without a choice.
TEST(ComparePRWindowTest, TheEmployeeLooksUpThroughThePayrollLibrarysPicker)
{
    ComparisonWindowProgram program(1);
    // The picker below captures this list and the flag by reference, so both are declared before
    // the registry and live through the window's run.
    std::vector<std::uint32_t> openedOn;
    bool picks = true;
    fw::ProcedureRegistry registry;
    registry.add("BROWSEPREMP", "Employees", [&](data::Session& session, fw::WindowEnvironment&) {
        // The window hands over the id through the employee record buffer. Noting it here shows
        // what the picker was opened on.
        openedOn.push_back(session.rec<data::PREMP>().EmployeeID);
        EXPECT_EQ(session.thread().GLOBALREQUEST, data::SelectRecord);
        if (!picks) {
            // A cancelled pick changes neither the buffer nor the field, so the window has to go
            // by the response.
            session.thread().GLOBALRESPONSE = data::RequestCancelled;
            return;
        }
        data::Table<data::PREMP>& employees = session.access<data::PREMP>();
        employees.rec().EmployeeID = 7;
        // Picking means leaving the chosen row in the session's buffer and answering
        // RequestCompleted. The window then takes the id, the name and the totals of employee 7.
        EXPECT_EQ(employees.fetch(data::PREMP::KeyEmployeeID), 0);
        session.thread().GLOBALRESPONSE = data::RequestCompleted;
    });
    program.script.on("ComparePR", [&](fw::WindowBase& window) {
        auto* employee = window.control<QLineEdit>("?COMPAREEMPLOYEE");
        employee->setText("99"); // no such employee: the picker
        emit employee->editingFinished();
        EXPECT_EQ(employee->text(), "7");
        EXPECT_EQ(window.control<QLabel>("?LOCALEMPLOYEENAME")->text(), "Hale, Hank");
        EXPECT_EQ(window.control<QTableWidget>("?LIST5")->item(2, 5)->text(), "1,000.00");
        // The picker reads this flag when it is called, so from here on it cancels.
        picks = false;
        window.press("?CALLLOOKUP"); // the button opens it on the id shown; nothing picked
        EXPECT_EQ(employee->text(), "7");
        window.press("?CLOSE");
    });
    ComparePR(program.session(), program.environment, &registry);
    // First the unknown id that was typed, then the 7 shown when the button was pressed.
    EXPECT_EQ(openedOn, (std::vector<std::uint32_t>{99, 7}));
}

} // namespace
} // namespace corlane::cormisc::testing
