// The live Company Overview: its figures from the rows, the regions of figures that are not zero,
// the scope's layout, the drill-downs its regions and keys open with the aging index they hand
// over, the payroll right of the payroll recent list, and a picture of each layout.

#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/windows/OverviewSaved.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "tests/cormisc/overview/company/OverviewCompany.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::overviewtest {

// Opens the live overview on a small company and checks its figures, its layouts and the
// procedures its controls start. The constructor adds rows with known amounts and registers stubs
// for the drill-downs; a stub notes its name and the aging index the window left in the shared
// module. open queues a handler that works the controls and closes the window, and the notes are
// compared afterwards in the order of the presses. No user row is added here, so the payroll right
// is missing unless a test grants it.
class OverviewSavedTest : public ::testing::Test {
protected:
    OverviewSavedTest()
    {
        // One figure in every receivables bucket, billings of the period and year, a payable,
        // cash, a job and equipment costs.
        rows.addCustomer(1);
        // Due dates in days from today. 5 is not yet due; the others are the first day of their
        // bucket: -1 opens 1-30 days, -31 opens 31-60, and so on to -121 for 121 and over. Six
        // invoices of 100.00 make the balance of 600.00.
        const int dues[6] = {5, -1, -31, -61, -91, -121};
        for (std::uint32_t i = 0; i < 6; ++i)
            rows.addARInvoice({.id = i + 1, .amount = "100.00", .dueOffset = dues[i], .periodPosted = CurrentPeriod,
                               .invoiceDate = makeDate(3, 1, 2027)});
        rows.addVendor(1);
        // Due in three days, so the payable is in the balance but in no overdue bucket, which is
        // why the region of the first payables bucket stays hidden.
        rows.addAPInvoice({.approved = "250.00", .dueOffset = 3});
        rows.addAccount("1000", "C", "1500.00", 12, "Operating cash");
        rows.addJob(1, "10000.00", "4000.00", "3000.00", "400.00", "3500.00");
        rows.addEquipmentCost(1, 2027, "750.00");
        for (const char* name : {"OVBrowseARCust", "OVBrowseARCustByPeriod", "OVBrowseAPInv", "OVBrowseCash",
                                 "OVFinancialStatementTree", "OVBrowseJCHeader", "OVBrowseEQHeader"}) {
            const std::string procedure = name;
            // The name is copied into the stub, which runs after the loop has ended. The index is
            // read from the module at the moment of the call, so it shows what the window set just
            // before it.
            registry.add(procedure, procedure, [this, procedure](data::Session&, fw::WindowEnvironment&) {
                opened.push_back(procedure + ":" + std::to_string(module.AgingPeriodIndex));
            });
        }
    }

    void open(const std::function<void(fw::WindowBase&)>& action)
    {
        program.script.on(OverviewSavedName, [action](fw::WindowBase& window) {
            action(window);
            window.press("?CLOSE");
        });
        OverviewSaved(program.session(), program.environment, module, registry);
        // Proves that the handler ran; without a window the expectations inside it would be
        // skipped unnoticed.
        EXPECT_EQ(program.script.remaining(), 0u);
    }

    static std::string text(fw::WindowBase& window, const char* equate)
    {
        auto* label = qobject_cast<QLabel*>(window.control(equate));
        // "(none)" marks a missing label, so that it cannot pass for the empty text a hidden
        // payroll figure has.
        return label != nullptr ? label->text().toStdString() : "(none)";
    }

    static bool shown(fw::WindowBase& window, const std::string& equate)
    {
        QWidget* control = window.control(equate);
        // A control the layout does not have counts as not shown, just like a hidden one; tests
        // that need the difference ask for the control itself.
        return control != nullptr && control->isVisibleTo(&window.window());
    }

    testing::WindowTestProgram program{data::allTables()};
    OverviewCompany rows{program.company};
    OverviewModule module;
    fw::ProcedureRegistry registry;
    std::vector<std::string> opened;
};

TEST_F(OverviewSavedTest, ShowsTheFiguresAndARegionOnlyOverThoseThatAreNotZero)
{
    open([&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Company Overview");
        EXPECT_EQ(text(window, "?CURRENTARBALANCE"), "600.00");
        EXPECT_EQ(text(window, "?ARAGING5"), "100.00");
        EXPECT_EQ(text(window, "?AGING2DESC"), "31-60 Days");
        EXPECT_EQ(text(window, "?CURRENTAPBALANCE"), "250.00");
        EXPECT_EQ(text(window, "?CASHBALANCE"), "1,500.00");
        EXPECT_EQ(text(window, "?TOTALJOBCONTRACTS"), "10,000.00");
        EXPECT_EQ(text(window, "?EQUIPMENTCOSTS"), "750.00");
        EXPECT_TRUE(shown(window, "?CURRENTARBALANCEREGION"));
        EXPECT_TRUE(shown(window, "?CASHBALANCEREGION"));
        // The fixture has no credit card account and no purchase order, so these figures are zero
        // and get no region to press.
        EXPECT_FALSE(shown(window, "?CREDITCARDBALANCEREGION"));
        EXPECT_FALSE(shown(window, "?APAGING1REGION"));
        EXPECT_FALSE(shown(window, "?OPENPOSREGION"));
        auto* profit = qobject_cast<QGroupBox*>(window.control("?GROUP5"));
        ASSERT_NE(profit, nullptr);
        // The date is the last day of the current period, not today's.
        EXPECT_EQ(profit->title().toStdString(), "  Profitability (as of 3/31/27)");
        testing::keepScreenshot(window.window(), "OverviewSaved");
    });
    // The customer's flags are written: the live window took its transaction.
    EXPECT_EQ(program.session().rec<data::ARCUST>().CUSTOMERID, 1u);
}

TEST_F(OverviewSavedTest, ScopeRShowsTheReceivablesAloneUnderItsOwnTitle)
{
    // The scope has to be set before the window opens, as it decides the title and which groups
    // are built.
    program.globals().ACCOUNTFIELD = "R";
    open([&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "AR Overview");
        EXPECT_NE(window.control("?ARGROUP"), nullptr);
        // The other groups are absent from this layout, not merely hidden, so asking for them
        // gives a null pointer.
        EXPECT_EQ(window.control("?APGROUP"), nullptr);
        EXPECT_EQ(window.control("?CASHGROUP"), nullptr);
        EXPECT_EQ(text(window, "?CURRENTARBALANCE"), "600.00");
        testing::keepScreenshot(window.window(), "OverviewSaved-AR");
    });
    // The second opening uses the same module and session, so nothing of the receivables layout
    // may carry over.
    program.globals().ACCOUNTFIELD = "P";
    open([&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "AP Overview");
        EXPECT_EQ(window.control("?ARGROUP"), nullptr);
        testing::keepScreenshot(window.window(), "OverviewSaved-AP");
    });
}

TEST_F(OverviewSavedTest, RegionsHandTheirAgingPeriodToTheDrillDown)
{
    open([&](fw::WindowBase& window) {
        // Pressed one after another in a single window, so an index left over from the region
        // before would show up in the list below.
        for (const char* region : {"?ARAGINGCURRENTREGION", "?ARAGING1REGION", "?ARAGING2REGION", "?ARAGING3REGION",
                                   "?ARAGING4REGION", "?ARAGING5REGION", "?MTDSALESREGION", "?YTDSALESREGION"})
            EXPECT_TRUE(window.press(region)) << region;
    });
    // 0 is the current amount and 1 to 5 are the overdue buckets. The sales of the month and of
    // the year use the same drill-down with 11 and 12, outside that range.
    EXPECT_EQ(opened, (std::vector<std::string>{"OVBrowseARCustByPeriod:0", "OVBrowseARCustByPeriod:1",
                                                "OVBrowseARCustByPeriod:2", "OVBrowseARCustByPeriod:3",
                                                "OVBrowseARCustByPeriod:4", "OVBrowseARCustByPeriod:5",
                                                "OVBrowseARCustByPeriod:11", "OVBrowseARCustByPeriod:12"}));
}

TEST_F(OverviewSavedTest, KeysOpenTheirFiguresDrillDowns)
{
    // The keys stand for cash, payables, receivables, profit, jobs and equipment, in this order.
    // They concern whole balances, so the index stays 0.
    open([&](fw::WindowBase& window) {
        for (Qt::Key key : {Qt::Key_C, Qt::Key_P, Qt::Key_R, Qt::Key_Y, Qt::Key_J, Qt::Key_Q})
            window.pressKey(key);
    });
    EXPECT_EQ(opened, (std::vector<std::string>{"OVBrowseCash:0", "OVBrowseAPInv:0", "OVBrowseARCust:0",
                                                "OVFinancialStatementTree:0", "OVBrowseJCHeader:0",
                                                "OVBrowseEQHeader:0"}));
}

TEST_F(OverviewSavedTest, ThePayrollRecentListNeedsThePayrollRight)
{
    program.messages().expect("User access level is insufficient for viewing employee payment information.", 1);
    // The press itself succeeds: the button is not disabled for a user without the right, and the
    // refusal comes as a message.
    open([&](fw::WindowBase& window) { EXPECT_TRUE(window.press("?PRRECENT")); });
    ASSERT_EQ(program.messages().shown().size(), 1u);
    EXPECT_EQ(program.messages().shown()[0].caption, "Access Denied");
}

TEST_F(OverviewSavedTest, ThePayrollGraphNeedsThePayrollRightToo)
{
    // Added for this test alone; it notes the group the window puts in the module before the call.
    registry.add("DrawGraphs", "DrawGraphs",
                 [this](data::Session&, fw::WindowEnvironment&) { opened.push_back("DrawGraphs:" + module.GraphGroup); });
    program.messages().expect("User access level is insufficient for viewing employee payment information.", 1);
    open([&](fw::WindowBase& window) {
        // The refused payroll graph must leave the window usable: the equipment graph pressed next
        // still opens, and it is the one call noted.
        EXPECT_TRUE(window.press("?PRGRAPH"));
        EXPECT_TRUE(window.press("?EQUIPMENTGRAPH"));
    });
    EXPECT_EQ(opened, std::vector<std::string>{"DrawGraphs:EQ"});
}

TEST_F(OverviewSavedTest, RecentButtonsHandTheirGroupToTheirList)
{
    for (const char* name : {"OVViewRecentAR", "OVViewRecentCash", "OVBrowsePO"}) {
        const std::string procedure = name;
        registry.add(procedure, procedure, [this, procedure](data::Session& session, fw::WindowEnvironment&) {
            // Notes both values a list may depend on: the group in the module and the filter in
            // the globals. The three recent lists share this stub body.
            opened.push_back(procedure + ":" + module.OverviewGroup + ":" + session.globals().REPORTFILTER.str());
        });
    }
    // Emptied first, so that a filter noted below was set by the window.
    program.globals().REPORTFILTER = "";
    open([&](fw::WindowBase& window) {
        for (const char* button : {"?ARRECENT", "?APRECENT", "?EQRECENT", "?CASHRECENT", "?CREDITRECENT:",
                                   "?GLRECENT", "?PORECENT"})
            EXPECT_TRUE(window.press(button)) << button;
    });
    // The purchase order button sets the filter to "Recent" but not the group, so "Adj" from the
    // ledger button pressed before it is still there. A change in the order of the buttons changes
    // this last entry.
    EXPECT_EQ(opened, (std::vector<std::string>{"OVViewRecentAR:AR:", "OVViewRecentAR:AP:", "OVViewRecentAR:EQ:",
                                                "OVViewRecentCash:Cash:", "OVViewRecentCash:Credit:",
                                                "OVViewRecentCash:Adj:", "OVBrowsePO:Adj:Recent"}));
}

TEST_F(OverviewSavedTest, TheYearsPayrollShowsOnlyToAUserWithThePayrollRight)
{
    rows.addPayroll(1, 2027, "1000.00", "0");
    // Without the right the label is empty and not "0.00", so the screen does not claim that there
    // was no payroll.
    open([&](fw::WindowBase& window) { EXPECT_EQ(text(window, "?YTDPAYROLL"), ""); });
    data::USERFILE::Record user{};
    user.UserID = "DEM";
    user.ViewPayroll = 1;
    // The right is added between two openings of the same session, so the window has to look the
    // user up each time it opens.
    insertRow<data::USERFILE>(program.session(), user);
    open([&](fw::WindowBase& window) { EXPECT_EQ(text(window, "?YTDPAYROLL"), "4,000.00"); });
}

} // namespace corlane::cormisc::overviewtest
