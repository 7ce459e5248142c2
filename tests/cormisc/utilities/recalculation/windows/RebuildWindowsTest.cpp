// The windows of the rebuilds: the balance rebuild asks first (No leaves it as it was) and ends
// with its note, "Automatic" presses Proceed by itself and asks nothing while "AutomaticX" asks;
// the accruals work as their window opens. A picture of each is kept.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"
#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/utilities/recalculation/RecalcGLBal.h"
#include "cormisc/utilities/recalculation/windows/RebuildWindows.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

class RebuildWindowProgram : public WindowTestProgram {
public:
    RebuildWindowProgram() : WindowTestProgram(data::allTables())
    {
        company.context.setToday(makeDate(3, 15, 2027));
        for (const data::TableDef* table : data::allTables()) {
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        }
        data::Table<data::GLFISCAL>& periods = session().access<data::GLFISCAL>();
        periods.clear();
        periods.rec().FiscalPeriod = 1;
        periods.rec().StartDate = makeDate(1, 1, 2027);
        periods.rec().EndDate = makeDate(1, 31, 2027);
        EXPECT_EQ(periods.insert(), 0);
        data::Table<data::GLMASTER>& accounts = session().access<data::GLMASTER>();
        accounts.clear();
        accounts.rec().AccountNumber = "1000";
        EXPECT_EQ(accounts.insert(), 0);
    }

    std::int64_t balanceRows() { return session().access<data::GLBAL>().records(); }
};

TEST(RebuildWindowsTest, TheBalanceWindowAsksFirstAndNoLeavesItAsItWas)
{
    RebuildWindowProgram program;
    program.script.on("RecalcGLBal", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Recalculate Balances");
        EXPECT_EQ(window.control<QLabel>("?PROMPT4")->text(),
                  "This utility will recalculate the balances of all fiscal periods for all general ledger accounts.");
        keepScreenshot(window.window(), "RecalcGLBal");
        window.press("?PROCEED"); // answered No
        EXPECT_FALSE(window.closing());
        EXPECT_EQ(program.balanceRows(), 0);
        window.press("?PROCEED");
    });
    program.messages().expect(RecalcGLBalQuestion, "No").expect(RecalcGLBalQuestion, "Yes").expect(RecalcGLBalDone, "OK");
    EXPECT_EQ(RecalcGLBal(program.session(), program.environment), data::RequestCompleted);
    EXPECT_EQ(program.balanceRows(), 1);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

struct SilentWindowCase {
    const char* reportFilter;
    bool silent;
};

const SilentWindowCase silentWindowCases[] = {
    {"Automatic   ", true},
    {"AutomaticX", false},
};

TEST(RebuildWindowsTest, OnlyAutomaticRunsTheBalanceWindowWithoutAQuestion)
{
    for (const SilentWindowCase& c : silentWindowCases) {
        RebuildWindowProgram program;
        program.globals().REPORTFILTER = c.reportFilter;
        if (c.silent) {
            program.script.on("RecalcGLBal", [](fw::WindowBase& window) {
                EXPECT_FALSE(window.control("?PROCEED")->isVisible());
            });
        } else {
            program.script.on("RecalcGLBal", [](fw::WindowBase& window) { window.press("?PROCEED"); });
            program.messages().expect(RecalcGLBalQuestion, "Yes").expect(RecalcGLBalDone, "OK");
        }
        EXPECT_EQ(RecalcGLBal(program.session(), program.environment), data::RequestCompleted) << c.reportFilter;
        EXPECT_EQ(program.balanceRows(), 1) << c.reportFilter;
        EXPECT_EQ(program.messages().remaining(), 0u) << c.reportFilter;
        EXPECT_EQ(program.script.remaining(), 0u) << c.reportFilter;
    }
}

TEST(RebuildWindowsTest, TheAccrualsWorkAsTheirWindowOpensAndCloseIt)
{
    RebuildWindowProgram program;
    data::Table<data::PREMP>& employees = program.session().access<data::PREMP>();
    employees.clear();
    employees.rec().EmployeeID = 7;
    employees.rec().VacAccrualBasis = "Month";
    employees.rec().VacAccrualRate = 8;
    employees.rec().VacNextDate = makeDate(3, 1, 2027);
    employees.rec().VacInterval = Decimal(1);
    ASSERT_EQ(employees.insert(), 0);
    program.script.on("PayrollAccruals", [](fw::WindowBase& window) {
        EXPECT_TRUE(window.window().findChildren<QPushButton*>().isEmpty());
        EXPECT_NE(window.control<QProgressBar>("?PERCENTCOMPLETE"), nullptr);
        keepScreenshot(window.window(), "PayrollAccruals");
    });
    EXPECT_EQ(PayrollAccruals(program.session(), program.environment), data::RequestCompleted);
    employees.rec().EmployeeID = 7;
    ASSERT_EQ(employees.fetch(data::PREMP::KeyEmployeeID), 0);
    EXPECT_EQ(employees.rec().VacNextDate, makeDate(4, 1, 2027));
}

} // namespace
} // namespace corlane::cormisc::testing
