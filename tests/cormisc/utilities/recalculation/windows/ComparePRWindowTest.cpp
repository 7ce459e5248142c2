// The payroll totals comparison window: the chosen employee's first quarter shows the check
// total over the stored figure; a user without payroll access sees zeros. A picture is kept.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"
#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/utilities/recalculation/windows/ComparePRWindow.h"
#include "framework/WindowBase.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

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
        globals().USERID = "DEM";
        data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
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
        EXPECT_EQ(priors.primeAutoInc(), 0);
        priors.rec().EmployeeID = 7;
        priors.rec().EarningsYear = 2027;
        priors.rec().Q1FEDGROSSUSER = money("900.00");
        EXPECT_EQ(priors.insert(), 0);
        data::Table<data::PRTRANS>& checks = session().access<data::PRTRANS>();
        checks.clear();
        EXPECT_EQ(checks.primeAutoInc(), 0);
        checks.rec().EmployeeID = 7;
        checks.rec().CHECKDATE = makeDate(2, 5, 2027);
        checks.rec().GROSSPAY = money("1000.00");
        EXPECT_EQ(checks.insert(), 0);
    }
};

struct ComparisonWindowCase {
    std::uint8_t viewPayroll;
    const char* checks;
    const char* stored;
};

TEST(ComparePRWindowTest, TheQuarterOffShowsBothFiguresToAUserWhoMaySeeThem)
{
    for (const ComparisonWindowCase& c :
         {ComparisonWindowCase{1, "1,000.00", "900.00"}, ComparisonWindowCase{0, "0.00", "0.00"}}) {
        ComparisonWindowProgram program(c.viewPayroll);
        program.script.on("ComparePR", [&](fw::WindowBase& window) {
            EXPECT_EQ(window.window().windowTitle(), "Compare Payroll Totals with Transaction Detail");
            auto* employee = window.control<QLineEdit>("?COMPAREEMPLOYEE");
            employee->setText("7");
            emit employee->editingFinished();
            EXPECT_EQ(window.control<QLabel>("?LOCALEMPLOYEENAME")->text(), "Hale, Hank");
            auto* list = window.control<QTableWidget>("?LIST5");
            EXPECT_EQ(list->item(2, 0)->text(), "1st Quarter");
            EXPECT_EQ(list->item(2, 5)->text(), c.checks);
            EXPECT_EQ(list->item(3, 5)->text(), c.stored);
            EXPECT_EQ(window.control<QComboBox>("?COMPARESTATE")->currentText(), "All");
            EXPECT_EQ(window.control<QTableWidget>("?LIST6")->item(2, 2)->text(), c.checks);
            if (c.viewPayroll != 0)
                keepScreenshot(window.window(), "ComparePR");
            window.press("?CLOSE");
        });
        ComparePR(program.session(), program.environment);
        EXPECT_EQ(program.script.remaining(), 0u);
    }
}

} // namespace
} // namespace corlane::cormisc::testing
