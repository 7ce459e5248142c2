// The window "Confirm Delete of Employees": it lists the employees it is handed by name and
// answers yes only for "Yes"; a payroll purge from the history purge window asks it about the
// employees it left without checks, deletes them on "Yes", and the purge window then closes.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/utilities/purge/windows/ConfirmEmployeeDeleteWindow.h"
#include "cormisc/utilities/purge/windows/PurgeHistoryWindow.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace corlane::cormisc::testing {
namespace confirm_employee_delete_window_test {

// Opens the confirmation window on its own with two employees and checks the answer for each way
// out of it, then runs a payroll purge that leads into the same window. A handler is registered
// under a window's name and runs when that window opens, so handlers and expected messages must be
// in place before the procedure is called. In the purge test the handlers nest: the confirmation
// is answered while the purge window's handler is still inside its press of ?PROCEED.
const std::vector<EmployeeToDelete> listed = {{"Adams, Eve", 12}, {"Dunn, Finn", 7}};

// Reads the first column from top to bottom, so comparing the result checks the order of the rows
// too. Each row must have an item in that column, as item() gives null for an empty cell.
std::vector<std::string> listedNames(fw::WindowBase& window)
{
    std::vector<std::string> names;
    auto* list = window.control<QTableWidget>("?EMPLOYEELIST");
    for (int row = 0; row < list->rowCount(); ++row)
        names.push_back(list->item(row, 0)->text().toStdString());
    return names;
}

TEST(ConfirmEmployeeDeleteWindowTest, ItListsTheEmployeesAndAnswersYesOnlyForYes)
{
    const struct {
        const char* button; // blank: the close box
        bool answer;
    } cases[] = {{"?YES", true}, {"?NO", false}, {"", false}};
    for (const auto& c : cases) {
        // A new program for each case, so that no handler or window state carries over from the
        // case before.
        WindowTestProgram program(data::allTables());
        program.script.on(ConfirmEmployeeDeleteName, [&](fw::WindowBase& window) {
            EXPECT_EQ(window.window().windowTitle(), "Confirm Delete of Employees");
            EXPECT_EQ(listedNames(window), (std::vector<std::string>{"Adams, Eve", "Dunn, Finn"}));
            EXPECT_EQ(window.control<QPushButton>("?NO")->text(), "&No");
            EXPECT_EQ(window.control<QPushButton>("?YES")->text(), "Yes");
            if (std::string(c.button) == "?YES")
                keepScreenshot(window.window(), "ConfirmEmployeeDelete");
            // Closing the dialog without a button must count as a refusal, just like ?NO.
            if (std::string(c.button).empty())
                window.window().close();
            else
                window.press(c.button);
        });
        EXPECT_EQ(ConfirmEmployeeDelete(program.session(), program.environment, listed), c.answer) << c.button;
    }
}

TEST(ConfirmEmployeeDeleteWindowTest, APayrollPurgeAsksAboutTheEmployeesLeftWithoutChecksAndClosesThePurgeWindow)
{
    WindowTestProgram program(data::allTables());
    program.company.context.setToday(makeDate(12, 20, 2027));
    program.company.globals.DATAPATH = program.company.folders().data.string();
    program.company.globals.USERID = "DEM";
    for (const data::TableDef* table : data::allTables())
        if (table->store == data::Store::Company) {
            ASSERT_EQ(program.session().manager(*table).open(), 0) << table->name;
        }
    data::Table<data::PREMP>& employees = program.session().access<data::PREMP>();
    for (const auto& [id, name] : {std::pair<std::uint32_t, const char*>{5, "Baker, Ann"},
                                   std::pair<std::uint32_t, const char*>{7, "Dunn, Finn"}}) {
        employees.clear();
        employees.rec().EmployeeID = id;
        employees.rec().FullName = name;
        ASSERT_EQ(employees.insert(), 0);
    }
    data::Table<data::PRTRANS>& checks = program.session().access<data::PRTRANS>();
    // The cut-off below is period 2. Check 1 of employee 7, posted in period 1, is purged and
    // leaves that employee without checks; check 2 of employee 5, posted in period 3, stays and
    // keeps employee 5 off the list.
    for (const auto& [id, employee, period] : {std::tuple<std::uint32_t, std::uint32_t, std::uint16_t>{1, 7, 1},
                                               std::tuple<std::uint32_t, std::uint32_t, std::uint16_t>{2, 5, 3}}) {
        checks.clear();
        checks.rec().TransID = id;
        checks.rec().EmployeeID = employee;
        checks.rec().Paid = 1;
        checks.rec().FPPosted = period;
        ASSERT_EQ(checks.insert(), 0);
    }
    // Set inside the handler, while the window still exists; it stays false if the handler never
    // runs.
    bool closed = false;
    program.script.on("PurgeHistory", [&](fw::WindowBase& window) {
        auto* list = window.control<QComboBox>("?FILETOPURGE");
        const int index = list->findText(QStringLiteral("Payroll"));
        list->setCurrentIndex(index);
        // Qt sends activated() only when the user picks an entry, not on setCurrentIndex(), so the
        // signal is sent by hand.
        emit list->activated(index);
        window.control<QLineEdit>("?FPTO")->setText("2");
        window.control<QCheckBox>("?DELETEEMPLOYEES")->setChecked(true);
        window.press("?PROCEED");
        // Read right after the press, which shows that the purge window closes itself: the handler
        // presses no close button.
        closed = window.closing();
    });
    program.script.on(ConfirmEmployeeDeleteName, [&](fw::WindowBase& window) {
        EXPECT_EQ(listedNames(window), (std::vector<std::string>{"Dunn, Finn"}));
        window.press("?YES");
    });
    program.messages()
        .expect("Payroll Transaction files", "&Yes")
        .expect("Payroll History Purge has been completed.", "&OK")
        .expect("The payroll records have been purged.", 1);
    PurgeHistory(program.session(), program.environment, fw::ProcedureRegistry{});
    EXPECT_TRUE(closed);
    EXPECT_EQ(program.messages().remaining(), 0u);
    // Employee 5 and check 2 are what is left.
    EXPECT_EQ(employees.records(), 1);
    EXPECT_EQ(checks.records(), 1);
}

} // namespace confirm_employee_delete_window_test
} // namespace corlane::cormisc::testing
