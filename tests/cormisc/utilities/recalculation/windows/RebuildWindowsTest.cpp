// The windows of the rebuilds: the balance rebuild asks first (No leaves it as it was) and ends
// with its note, "Automatic" presses Proceed by itself and asks nothing while "AutomaticX" asks;
// the accruals work as their window opens. A picture of each is kept.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"
#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/utilities/recalculation/RecalcEquipment.h"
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

// A company with just enough for a balance rebuild: one fiscal period, January 2027, and one
// ledger account. One account in one period gives a single balance row once the rebuild has run.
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

    // No balance row is added by the setup, so 0 means that no rebuild took place and 1 that it
    // did.
    std::int64_t balanceRows() { return session().access<data::GLBAL>().records(); }
};

// Proceed is pressed twice in one opening of the window, first answered No and then Yes. That
// shows the window can still be used after a refusal.
TEST(RebuildWindowsTest, TheBalanceWindowAsksFirstAndNoLeavesItAsItWas)
{
    RebuildWindowProgram program;
    program.script.on("RecalcGLBal", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Recalculate Balances");
        EXPECT_EQ(window.control<QLabel>("?PROMPT4")->text(),
                  "This utility will recalculate the balances of all fiscal periods for all general ledger accounts.");
        keepScreenshot(window.window(), "RecalcGLBal");
        window.press("?PROCEED"); // answered No
        // A No must leave the window open and the balance table empty; the second press relies on
        // both.
        EXPECT_FALSE(window.closing());
        EXPECT_EQ(program.balanceRows(), 0);
        window.press("?PROCEED");
    });
    // The answers are given in the order the messages come: the question for each press and the
    // closing note after the run that was accepted.
    program.messages().expect(RecalcGLBalQuestion, "No").expect(RecalcGLBalQuestion, "Yes").expect(RecalcGLBalDone, "OK");
    EXPECT_EQ(RecalcGLBal(program.session(), program.environment), data::RequestCompleted);
    EXPECT_EQ(program.balanceRows(), 1);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

// A value of the report filter and whether the window is to run by itself for it.
struct SilentWindowCase {
    const char* reportFilter;
    bool silent;
};

// Trailing blanks do not matter, but the rest must match in full: a filter that merely begins with
// "Automatic" is still asked the question.
const SilentWindowCase silentWindowCases[] = {
    {"Automatic   ", true},
    {"AutomaticX", false},
};

TEST(RebuildWindowsTest, OnlyAutomaticRunsTheBalanceWindowWithoutAQuestion)
{
    for (const SilentWindowCase& c : silentWindowCases) {
        // A new company for each case, so the balance count starts from 0 again and the rows
        // cannot come from the case before.
        RebuildWindowProgram program;
        program.globals().REPORTFILTER = c.reportFilter;
        if (c.silent) {
            // This handler presses nothing. That a balance row exists afterwards shows that the
            // window started the run and closed by itself.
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

// Checks both the window, which offers no button to start or stop the work, and its result, a next
// accrual date moved on.
TEST(RebuildWindowsTest, TheAccrualsWorkAsTheirWindowOpensAndCloseIt)
{
    RebuildWindowProgram program;
    data::Table<data::PREMP>& employees = program.session().access<data::PREMP>();
    employees.clear();
    employees.rec().EmployeeID = 7;
    employees.rec().VacAccrualBasis = "Month";
    employees.rec().VacAccrualRate = 8;
    // March 1 has been reached, as today is March 15. One interval of one month moves the date to
    // April 1, which is still ahead, so one step is expected.
    employees.rec().VacNextDate = makeDate(3, 1, 2027);
    employees.rec().VacInterval = Decimal(1);
    ASSERT_EQ(employees.insert(), 0);
    program.script.on("PayrollAccruals", [](fw::WindowBase& window) {
        // With no button to press, the handler only looks. The window has to end without its help.
        EXPECT_TRUE(window.window().findChildren<QPushButton*>().isEmpty());
        EXPECT_NE(window.control<QProgressBar>("?PERCENTCOMPLETE"), nullptr);
        keepScreenshot(window.window(), "PayrollAccruals");
    });
    EXPECT_EQ(PayrollAccruals(program.session(), program.environment), data::RequestCompleted);
    // The buffer still holds the row as it was inserted. Only a fresh fetch shows the date that
    // the accrual stored.
    employees.rec().EmployeeID = 7;
    ASSERT_EQ(employees.fetch(data::PREMP::KeyEmployeeID), 0);
    EXPECT_EQ(employees.rec().VacNextDate, makeDate(4, 1, 2027));
}

// A unit with a stale cost total and one posted fuel line of 60.00.
void addEquipmentCost(RebuildWindowProgram& program)
{
    data::Session& session = program.session();
    data::Table<data::EQHEADER>& units = session.access<data::EQHEADER>();
    units.clear();
    units.rec().EQUIPMENTID = "EX-1";
    ASSERT_EQ(units.insert(), 0);
    data::Table<data::EQCOST>& costs = session.access<data::EQCOST>();
    costs.clear();
    // The key is the unit id filled with blanks to ten characters, followed by the category:
    // "EX-1", six blanks, "FUEL".
    costs.rec().RecordID = "EX-1      FUEL";
    costs.rec().CostCategory = "FUEL";
    // Differs from the 60.00 of the journal line, so the total read afterwards tells whether the
    // rebuild was kept.
    costs.rec().CumulativeAmount = money("5.00");
    ASSERT_EQ(costs.insert(), 0);
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    lines.clear();
    lines.rec().RecordID = 1;
    lines.rec().SubsidiaryID = "E";
    // The same text as the cost row's key. It ties the journal line to that row, so any change
    // must be made in both places and in fuelTotal.
    lines.rec().SubsidiaryCode = "EX-1      FUEL";
    lines.rec().FiscalPeriod = 1;
    lines.rec().Posted = 1;
    lines.rec().CreditDebit = "D";
    lines.rec().Amount = money("60.00");
    ASSERT_EQ(lines.insert(), 0);
}

// Reads the total from the table again rather than from what an earlier call left in the buffer.
// It uses EXPECT because an ASSERT cannot be used in a function that returns a value.
Decimal fuelTotal(RebuildWindowProgram& program)
{
    data::Table<data::EQCOST>& costs = program.session().access<data::EQCOST>();
    costs.clear();
    costs.rec().RecordID = "EX-1      FUEL";
    EXPECT_EQ(costs.fetch(data::EQCOST::KeyRecordID), 0);
    return costs.rec().CumulativeAmount;
}

// How the window is called, how its closing question is answered, and the fuel total that must be
// stored afterwards.
struct EquipmentWindowCase {
    const char* name;
    const char* reportFilter;
    const char* answer; // at "&Finish|&Undo"; blank: not asked
    const char* total;
};

// Undo must bring back the old 5.00, while both Finish and a silent call keep the rebuilt 60.00.
const EquipmentWindowCase equipmentWindowCases[] = {
    {"finished", "", "Finish", "60.00"},
    {"undone", "", "Undo", "5.00"},
    {"called silently", "Automatic", "", "60.00"},
};

// The total is read after the window has gone, so it shows what was finally stored and not what
// the run held before the answer.
TEST(RebuildWindowsTest, TheEquipmentWindowEndsWithFinishOrUndoButNotWhenCalledSilently)
{
    for (const EquipmentWindowCase& c : equipmentWindowCases) {
        RebuildWindowProgram program;
        addEquipmentCost(program);
        program.globals().REPORTFILTER = c.reportFilter;
        const bool silent = std::string(c.reportFilter) == "Automatic";
        program.script.on("RecalcEquipment", [&](fw::WindowBase& window) {
            EXPECT_EQ(window.window().windowTitle(), "Recalculate Equipment Costs");
            EXPECT_FALSE(window.control("?RESETCUMULATIVE")->isVisible()); // no period is locked
            // A silent call starts and ends by itself, so nothing is pressed. The title and the
            // hidden control are still checked first.
            if (silent)
                return;
            keepScreenshot(window.window(), "RecalcEquipment");
            window.press("?PROCEED");
            // After Finish the window is already closing. After Undo it is not, and without this
            // press it would stay open.
            if (!window.closing())
                window.press("?CLOSE"); // undone: the window stayed open
        });
        // Only the cases that ask are given answers. The silent one goes without any message,
        // neither question nor closing note.
        if (!silent)
            program.messages()
                .expect(RecalcEquipmentQuestion, "Yes")
                .expect("The Equipment Cost Recalculation process has been completed", c.answer);
        RecalcEquipment(program.session(), program.environment);
        EXPECT_EQ(fuelTotal(program), money(c.total)) << c.name;
        EXPECT_EQ(program.messages().remaining(), 0u) << c.name;
    }
}

// The setup adds no equipment cost row and addEquipmentCost is not called, so the run finds
// nothing. The question still comes first, as the lack of rows is told only after the Yes.
TEST(RebuildWindowsTest, TheEquipmentWindowTellsThatThereIsNothingToRebuild)
{
    RebuildWindowProgram program;
    program.script.on("RecalcEquipment", [](fw::WindowBase& window) {
        window.press("?PROCEED");
        EXPECT_FALSE(window.closing()); // the window stays open
        window.press("?CLOSE");
    });
    program.messages()
        .expect(RecalcEquipmentQuestion, "Yes")
        .expect("There are no Equipment Cost records to recalculate", "OK");
    RecalcEquipment(program.session(), program.environment);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

} // namespace
} // namespace corlane::cormisc::testing
