// The live Company Overview's statement pick and as-of list: the pick shown only for a company
// with several statements, a picked statement saved and its profit shown, a cancelled pick
// changing nothing; a past period shows its stored snapshot or says none is stored, "Current
// Figures" computes again; periods ending after today are not offered; and opening and closing
// the window leaves the stored snapshot as it was. The statement pick itself lists only the
// layouts that consolidate no companies; the cash management stand-in the open invoices.

#include "cordata/tables/GLSTMT.h"
#include "cordata/tables/OVDATA.h"
#include "cordata/tables/OVPROFIT.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/windows/OverviewFinancialStandIns.h"
#include "cormisc/overview/company/windows/OverviewSaved.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/BrowseWindow.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/IniFile.h"
#include "runtime/Strings.h"
#include "tests/cormisc/overview/company/OverviewCompany.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::overviewtest {

// Checks which figures the live overview shows when a statement is picked or a past period is
// chosen, and what it leaves in storage. The fixture holds two statements that give different
// profits and a third that consolidates companies. open queues a handler and runs the window; the
// handler presses controls and reads labels, while pickRow queues the answer for the statement
// pick that may open inside it. Results that outlast the window are read afterwards from the setup
// file, the module's figures and the tables.
class OverviewSavedSnapshotTest : public ::testing::Test {
protected:
    OverviewSavedSnapshotTest()
    {
        rows.addCustomer(1);
        rows.addARInvoice({.id = 1, .amount = "600.00", .dueOffset = 5});
        // Income is held as a negative balance: the -900.00 of account 4000 appears as a profit of
        // 900.00.
        rows.addBalance("4000", CurrentPeriod, "-900.00");
        rows.addBalance("4100", CurrentPeriod, "-300.00");
        // Statement 1 takes its profit from account 4000 and statement 2 from 4100, so 900.00 or
        // 300.00 on screen tells which statement was used.
        rows.addStatementLine(1, 1, 10, "S", true, "4000");
        rows.addStatementLine(2, 2, 20, "S", true, "4100");
        for (std::uint16_t id : {std::uint16_t{1}, std::uint16_t{2}, std::uint16_t{3}}) {
            data::GLSTMT::Record row{};
            row.StatementID = id;
            row.Description = id == 1 ? "Standard" : id == 2 ? "Bank" : "Consolidated";
            // Statement 3 is the one that consolidates companies; the pick has to leave it out.
            row.MultiCompany = id == 3 ? 1 : 0;
            insertRow<data::GLSTMT>(program.session(), row);
        }
        program.globals().MULTIPLESTATEMENTS = 1;
        program.globals().ACCOUNTFIELD = "O";
        registerOverviewFinancialStandIns(registry);
    }

    void open(const std::function<void(fw::WindowBase&)>& action)
    {
        // Set again for each opening, so the window starts with the same scope whatever ran before
        // it.
        program.globals().ACCOUNTFIELD = "O";
        program.script.on(OverviewSavedName, [action](fw::WindowBase& window) {
            action(window);
            window.press("?CLOSE");
        });
        OverviewSaved(program.session(), program.environment, module, registry);
        // A handler left over means that the overview, or a pick the test counted on, never
        // opened.
        EXPECT_EQ(program.script.remaining(), 0u);
    }

    static std::string text(fw::WindowBase& window, const char* equate)
    {
        auto* label = qobject_cast<QLabel*>(window.control(equate));
        return label != nullptr ? label->text().toStdString() : "(none)";
    }

    static bool shown(fw::WindowBase& window, const char* equate)
    {
        QWidget* control = window.control(equate);
        // isVisibleTo asks whether the control would show if the window did, so the answer does
        // not depend on the window being on screen.
        return control != nullptr && control->isVisibleTo(&window.window());
    }

    std::string iniStatement() const
    {
        // The file is read anew at each call, so what the window wrote is seen. An entry that is
        // not there gives an empty text, which is how a cancelled pick is told from a saved one.
        const IniFile setup(std::filesystem::path(program.company.globals.INIPATH.str()) / "CNSetup.ini");
        return setup.get("Darnmoor Corlane", "OverviewStatementID", "");
    }

    // The statement pick answers with the list's row `row` (from 0), or cancels when -1; it
    // notes the statements it offers.
    void pickRow(int row)
    {
        // Must be called before open, as the pick opens while the overview is still running. The
        // row is captured by value because this method has returned by then.
        program.script.on(PickStatementName, [this, row](fw::WindowBase& window) {
            auto& pick = static_cast<fw::BrowseWindow&>(window);
            // The descriptions are collected before a button is pressed, while the window and its
            // list still exist.
            for (int i = 0; i < pick.browse().rowCount(); ++i)
                offered.push_back(clip(pick.browse().model().cellText(i, 1)));
            if (row < 0) {
                window.press("?Close");
                // Leaves before the selection below, which would otherwise be given row -1.
                return;
            }
            pick.browse().selectRow(row);
            window.press("?Select");
        });
    }

    void storeSnapshot(int period, const char* receivables, const char* profit)
    {
        // A snapshot is spread over two tables: OVDATA holds the balances of a period, OVPROFIT
        // the profit of a period and statement. The period also serves as the RecordID in both,
        // and the profit is stored for statement 1, the one in use when none has been picked.
        data::OVDATA::Record row{};
        row.RecordID = period;
        row.FiscalPeriod = period;
        row.CurrentARBalance = money(receivables);
        insertRow<data::OVDATA>(program.session(), row);
        data::OVPROFIT::Record stored{};
        stored.RecordID = period;
        stored.FiscalPeriod = period;
        stored.StatementID = 1;
        stored.YTDProfit = money(profit);
        insertRow<data::OVPROFIT>(program.session(), stored);
    }

    testing::WindowTestProgram program{data::allTables()};
    OverviewCompany rows{program.company};
    OverviewModule module;
    fw::ProcedureRegistry registry;
    std::vector<std::string> offered;
};

TEST_F(OverviewSavedSnapshotTest, APickedStatementIsSavedAndItsProfitShown)
{
    // Rows count from 0, so this picks "Bank", which is statement 2.
    pickRow(1);
    open([&](fw::WindowBase& window) {
        EXPECT_TRUE(shown(window, "?SELECTFINANCIALSTATEMENT"));
        EXPECT_EQ(text(window, "?YTDPROFIT"), "900.00");
        EXPECT_TRUE(window.press("?SELECTFINANCIALSTATEMENT"));
        // The new profit is on screen by the time the press returns, without opening the overview
        // again.
        EXPECT_EQ(text(window, "?YTDPROFIT"), "300.00");
    });
    EXPECT_EQ(offered, (std::vector<std::string>{"Standard", "Bank"}));
    EXPECT_EQ(iniStatement(), "2");
    EXPECT_EQ(module.figures.OverviewStatement, 2u);
}

TEST_F(OverviewSavedSnapshotTest, ACancelledPickChangesNothing)
{
    pickRow(-1);
    open([&](fw::WindowBase& window) {
        EXPECT_TRUE(window.press("?SELECTFINANCIALSTATEMENT"));
        EXPECT_EQ(text(window, "?YTDPROFIT"), "900.00");
    });
    EXPECT_EQ(iniStatement(), "");
    // Statement 1 is in use although the setup file names none.
    EXPECT_EQ(module.figures.OverviewStatement, 1u);
}

TEST_F(OverviewSavedSnapshotTest, OneStatementOffersNoPick)
{
    // The statement rows of the fixture are still there, so it is this setting and not their
    // number that hides the button.
    program.globals().MULTIPLESTATEMENTS = 0;
    open([&](fw::WindowBase& window) { EXPECT_FALSE(shown(window, "?SELECTFINANCIALSTATEMENT")); });
}

TEST_F(OverviewSavedSnapshotTest, APastPeriodShowsItsStoredSnapshotOrSaysNoneIsStored)
{
    // Period 1 gets a snapshot and period 2 does not, so one opening covers both outcomes.
    storeSnapshot(1, "123.45", "-75.00");
    program.messages().expect("No overview figures are stored for fiscal period 2.", 1);
    open([&](fw::WindowBase& window) {
        auto* list = qobject_cast<QListWidget*>(window.control("?ASOFLIST"));
        ASSERT_NE(list, nullptr);
        // Periods 1 and 2 have ended by March 15; the third ends on the 31st.
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(text(window, "?CURRENTARBALANCE"), "600.00");
        // The latest period first.
        EXPECT_EQ(list->item(1)->text().toStdString(), "Figures as of FP 2 (Period 2)");
        // Changing the row loads the figures at once. Row 0 stands for the current figures, row 1
        // for period 2 and row 2 for period 1.
        list->setCurrentRow(1);
        // With nothing stored the balance goes to zero; the 600.00 shown before must not stay.
        EXPECT_EQ(text(window, "?CURRENTARBALANCE"), "0.00");
        list->setCurrentRow(2);
        EXPECT_EQ(text(window, "?CURRENTARBALANCE"), "123.45");
        EXPECT_EQ(text(window, "?YTDPROFIT"), "-75.00");
        // Going back must bring the computed figures again, not those of the snapshot shown last.
        list->setCurrentRow(0);
        EXPECT_EQ(text(window, "?CURRENTARBALANCE"), "600.00");
        EXPECT_EQ(text(window, "?YTDPROFIT"), "900.00");
    });
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST_F(OverviewSavedSnapshotTest, OpeningAndClosingLeavesTheStoredSnapshotAlone)
{
    // 10.00 and 20.00 differ from the computed 600.00 and 900.00, so a snapshot written over by
    // the window would be noticed.
    storeSnapshot(CurrentPeriod, "10.00", "20.00");
    open([&](fw::WindowBase& window) { EXPECT_EQ(text(window, "?CURRENTARBALANCE"), "600.00"); });
    data::Table<data::OVDATA>& stored = program.session().access<data::OVDATA>();
    // The count would reveal an added row, the fetch below a changed one.
    EXPECT_EQ(stored.manager().records(), 1);
    stored.clear();
    stored.rec().FiscalPeriod = CurrentPeriod;
    ASSERT_EQ(stored.tryFetch(data::OVDATA::KeyFiscalPeriod), 0);
    EXPECT_EQ(stored.rec().CurrentARBalance.toString(2), "10.00");
    data::Table<data::OVPROFIT>& profits = program.session().access<data::OVPROFIT>();
    EXPECT_EQ(profits.manager().records(), 1);
    profits.clear();
    profits.rec().FiscalPeriod = CurrentPeriod;
    // The key is made of the period and the statement, so both are set after the clear and before
    // the fetch.
    profits.rec().StatementID = 1;
    ASSERT_EQ(profits.tryFetch(data::OVPROFIT::KeyFPSID), 0);
    EXPECT_EQ(profits.rec().YTDProfit.toString(2), "20.00");
}

TEST_F(OverviewSavedSnapshotTest, ThePickOffersTheStatementsAsAPicture)
{
    program.script.on(PickStatementName, [](fw::WindowBase& window) {
        testing::keepScreenshot(window.window(), "OVPickStatement-StandIn");
        window.press("?Close");
    });
    // The pick is called through the registry without an overview around it, so the test sets the
    // request itself and reads the response the pick leaves when closed without a selection.
    program.session().thread().GLOBALREQUEST = 4;
    ASSERT_TRUE(registry.call(PickStatementName, program.session(), program.environment));
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, 2);
}

TEST_F(OverviewSavedSnapshotTest, TheCashManagementStandInListsTheOpenInvoicesWithAPicture)
{
    rows.addARInvoice({.id = 2, .amount = "75.00", .dueOffset = 5, .payStatus = "P"});
    // Starts at -1 so that a window that never opened is not mistaken for an empty list.
    int listed = -1;
    program.script.on(CashManagementOverviewName, [&](fw::WindowBase& window) {
        listed = static_cast<fw::BrowseWindow&>(window).browse().rowCount();
        EXPECT_NE(window.control("?CLOSEALL"), nullptr);
        testing::keepScreenshot(window.window(), "OVCashManagementOverview-StandIn");
        window.press("?Close");
    });
    ASSERT_TRUE(registry.call(CashManagementOverviewName, program.session(), program.environment));
    EXPECT_EQ(listed, 1); // the paid invoice is not open
}

} // namespace corlane::cormisc::overviewtest
