// The Company Overview from its stored snapshot: the stored figures shown and refreshed, zeros
// for a period without a row, the form chosen by the scope, the profit and its statement list,
// the DSO on request, the keys and regions, the cash management regions, the payroll right and
// the start-up choice written back alone; a picture of each form.

#include "cordata/FaultInjector.h"
#include "cordata/Transaction.h"
#include "cordata/tables/GLSTMT.h"
#include "cordata/tables/OVDATA.h"
#include "cordata/tables/OVPROFIT.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/windows/Overview.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/IniFile.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"
#include "tests/cormisc/overview/company/OverviewCompany.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::overviewtest {

// The fixture fills a company with receivables, payables, cash, job, equipment and ledger rows,
// then runs the overview window under a scripted handler. A test passes its presses and checks to
// open, which sets the scope, queues the handler and calls the window; the handler works while the
// window is up. The procedures behind the regions are replaced by registry entries that append
// their names to a list, so a test can check what was opened and in which order. Program, module,
// registry and that list last for the whole test, so a second opening sees what the first one left
// behind.
class OverviewTest : public ::testing::Test {
protected:
    OverviewTest()
    {
        rows.addCustomer(1);
        // One invoice is not yet due and the others are 1, 31, 61, 91 and 121 days late, so 31
        // tests the first day of the 31-60 range. Six invoices of 100.00 give the receivables
        // balance of 600.00 expected below.
        const int dues[6] = {5, -1, -31, -61, -91, -121};
        for (std::uint32_t i = 0; i < 6; ++i)
            rows.addARInvoice({.id = i + 1, .amount = "100.00", .dueOffset = dues[i], .periodPosted = CurrentPeriod,
                               .invoiceDate = makeDate(3, 1, 2027)});
        rows.addVendor(1);
        rows.addAPInvoice({.approved = "250.00", .dueOffset = 3});
        rows.addAccount("1000", "C", "1500.00", 12, "Operating cash");
        rows.addJob(1, "10000.00", "4000.00", "3000.00", "400.00", "3500.00");
        rows.addEquipmentCost(1, 2027, "750.00");
        // Income is held as a negative balance and shown as a positive profit. Account 4000 feeds
        // statement 1, which gives 900.00, and account 4100 feeds statement 2, which gives 300.00.
        rows.addBalance("4000", CurrentPeriod, "-900.00");
        rows.addBalance("4100", CurrentPeriod, "-300.00");
        rows.addStatementLine(1, 1, 10, "S", true, "4000");
        rows.addStatementLine(2, 2, 20, "S", true, "4100");
        program.globals().ACCOUNTFIELD = "O";
        program.environment.setHelpFile("/opt/corlane/help/Corlane.htm");
        for (const char* name : {"OVBrowseARCust", "OVBrowseARCustByPeriod", "OVBrowseAPInv", "OVBrowseCash",
                                 "OVFinancialStatementTree", "OVBrowseJCHeader", "OVBrowseEQHeader", "LIMITARDSO",
                                 "OVViewRecentAR", "OVCashManagementOverview"}) {
            const std::string procedure = name;
            registry.add(procedure, procedure, [this, procedure](data::Session& session, fw::WindowEnvironment&) {
                opened.push_back(procedure);
                // The name is compared when the procedure is called, not when it is registered, so
                // a test can set closingProcedure after the constructor has run. Setting CLOSEALL
                // plays the part of a child window that asks for everything to close.
                if (procedure == closingProcedure)
                    session.globals().CLOSEALL = 1;
            });
        }
    }
    // A failed ASSERT leaves the test body before its own disarm call, and the armed fault would
    // then reach the tests that follow.
    ~OverviewTest() override { data::disarmFault(); }

    // Opens the whole company's overview (the window clears the scope as it closes).
    void open(const std::function<void(fw::WindowBase&)>& action, bool closesItself = false)
    {
        program.globals().ACCOUNTFIELD = scope;
        // The handler is queued before the window is called, because the call returns after the
        // window has closed. Pass closesItself when the action leaves the window already closing,
        // so that ?CLOSE is not pressed on top of it.
        program.script.on(OverviewName, [action, closesItself](fw::WindowBase& window) {
            action(window);
            if (!closesItself)
                window.press("?CLOSE");
        });
        Overview(program.session(), program.environment, module, registry);
        // A handler still in the queue would mean that the window never opened and that none of
        // the checks inside the action ran.
        EXPECT_EQ(program.script.remaining(), 0u);
    }

    // A control that is missing or is not a label gives "(none)", which keeps it apart from a
    // label that is present but empty, as the DSO is before its calculation.
    static std::string text(fw::WindowBase& window, const char* equate)
    {
        auto* label = qobject_cast<QLabel*>(window.control(equate));
        return label != nullptr ? label->text().toStdString() : "(none)";
    }

    // isVisibleTo asks whether the control would show once the window does, so the answer does not
    // depend on the window being on screen. A control that does not exist counts as not shown.
    static bool shown(fw::WindowBase& window, const std::string& equate)
    {
        QWidget* control = window.control(equate);
        return control != nullptr && control->isVisibleTo(&window.window());
    }

    // A link is recognised by the underline in the label's own style sheet.
    static bool drawnAsLink(fw::WindowBase& window, const char* equate)
    {
        auto* label = qobject_cast<QLabel*>(window.control(equate));
        return label != nullptr && label->styleSheet().contains(QStringLiteral("underline"));
    }

    // Formats a stored value for comparison with a label. The picture pads the figure to its
    // width, and left and clip take the padding off, so 600 becomes "600.00".
    static std::string amount(const Decimal& value)
    {
        const std::string shown = Picture::parse("n-19.2").format(value);
        return clip(left(shown, static_cast<int>(shown.size())));
    }

    // Reads the current period's row by key and returns a copy, so a row taken before an action
    // can be compared with one taken after it. The check is an EXPECT because gtest's ASSERT
    // cannot be used in a function that returns a value.
    data::OVDATA::Record storedRow()
    {
        data::Table<data::OVDATA>& table = program.session().access<data::OVDATA>();
        table.clear();
        table.rec().FiscalPeriod = CurrentPeriod;
        EXPECT_EQ(table.tryFetch(data::OVDATA::KeyFiscalPeriod), 0);
        return table.rec();
    }

    void addUser(std::uint8_t startup, std::uint8_t payroll)
    {
        data::USERFILE::Record user{};
        user.UserID = "DEM";
        user.ShowOverviewAtStartup = startup;
        user.ViewPayroll = payroll;
        insertRow<data::USERFILE>(program.session(), user);
    }

    // Two layouts together with the MULTIPLESTATEMENTS flag make the window offer its statement
    // list; a test that does not call this gets a window without the list.
    void addLayouts()
    {
        for (std::uint16_t id : {std::uint16_t{1}, std::uint16_t{2}}) {
            data::GLSTMT::Record row{};
            row.StatementID = id;
            row.Description = id == 1 ? "Standard Financial Statement" : "Bank Statement";
            insertRow<data::GLSTMT>(program.session(), row);
        }
        program.globals().MULTIPLESTATEMENTS = 1;
    }

    // Members are built in the order declared, and rows takes program.company, so program has to
    // stay ahead of it.
    testing::WindowTestProgram program{data::allTables()};
    OverviewCompany rows{program.company};
    OverviewModule module;
    fw::ProcedureRegistry registry;
    std::vector<std::string> opened;
    std::string closingProcedure;
    std::string scope = "O";
};

TEST_F(OverviewTest, ShowsTheRefreshedFiguresAsTheyAreStoredForThePeriod)
{
    open([&](fw::WindowBase& window) {
        // Read while the window is open, so this is the row as the opening refresh left it.
        const data::OVDATA::Record row = storedRow();
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Company Overview");
        EXPECT_EQ(text(window, "?CURRENTARBALANCE"), amount(row.CurrentARBalance));
        // The fixed figure is needed beside the comparison above, which would also hold if the
        // stored row and the label were wrong in the same way.
        EXPECT_EQ(text(window, "?CURRENTARBALANCE"), "600.00");
        EXPECT_EQ(text(window, "?ARAGING5"), amount(row.ARAging5));
        EXPECT_EQ(text(window, "?AGING2DESC"), "31-60 Days");
        EXPECT_EQ(text(window, "?CURRENTAPBALANCE"), amount(row.CurrentAPBalance));
        EXPECT_EQ(text(window, "?CASHBALANCE"), amount(row.CashBalance));
        EXPECT_EQ(text(window, "?TOTALJOBCONTRACTS"), amount(row.TotalJobContracts));
        EXPECT_EQ(text(window, "?EQUIPMENTCOSTS"), amount(row.YTDEquipmentCosts));
        EXPECT_EQ(text(window, "?YTDPROFIT"), "900.00");
        EXPECT_TRUE(shown(window, "?CURRENTARBALANCEREGION"));
        EXPECT_TRUE(shown(window, "?TOTALJOBCOSTSREGION"));
        // The fixture adds no credit card account. A figure of zero has no region to click and is
        // not drawn as a link.
        EXPECT_FALSE(shown(window, "?CREDITCARDBALANCEREGION"));
        EXPECT_FALSE(drawnAsLink(window, "?CREDITCARDBALANCE"));
        EXPECT_FALSE(shown(window, "?REFRESHING"));
        auto* profit = qobject_cast<QGroupBox*>(window.control("?GROUP5"));
        ASSERT_NE(profit, nullptr);
        EXPECT_EQ(profit->title().toStdString(), "  Profitability (as of 3/31/27)");
        testing::keepScreenshot(window.window(), "Overview");
    });
    EXPECT_TRUE(program.globals().ACCOUNTFIELD.empty());
}

TEST_F(OverviewTest, WithoutARefreshItShowsWhatIsStoredAndZerosWhenNothingIs)
{
    // A second session holds ARCUST in a transaction, so the refresh cannot get at it. The window
    // reports this in a message, answered in advance here, and then goes on with what is stored.
    // No row is stored yet, so the figures are zero and their regions hidden.
    std::unique_ptr<data::Session> other = program.company.newSession();
    data::Transaction held(*other);
    ASSERT_EQ(held.begin(1, {&data::ARCUST::def()}), 0);
    program.messages().answer(1);
    open([&](fw::WindowBase& window) {
        EXPECT_EQ(text(window, "?CURRENTARBALANCE"), "0.00");
        EXPECT_EQ(text(window, "?CASHBALANCE"), "0.00");
        EXPECT_EQ(text(window, "?YTDPROFIT"), "0.00");
        EXPECT_FALSE(shown(window, "?CURRENTARBALANCEREGION"));
        EXPECT_FALSE(shown(window, "?YTDPROFITREGION"));
    });
    held.rollback();

    // These rows are written directly, with a balance that differs from the 600.00 a refresh would
    // calculate. Seeing 123.45 at the second opening therefore shows that the stored figure was
    // used.
    data::OVDATA::Record row{};
    row.RecordID = 1;
    row.FiscalPeriod = CurrentPeriod;
    row.CurrentARBalance = money("123.45");
    insertRow<data::OVDATA>(program.session(), row);
    data::OVPROFIT::Record profit{};
    profit.RecordID = 1;
    profit.FiscalPeriod = CurrentPeriod;
    profit.StatementID = 1;
    profit.YTDProfit = money("-50.00");
    insertRow<data::OVPROFIT>(program.session(), profit);
    data::Transaction heldAgain(*other);
    ASSERT_EQ(heldAgain.begin(1, {&data::ARCUST::def()}), 0);
    program.messages().answer(1);
    open([&](fw::WindowBase& window) {
        EXPECT_EQ(text(window, "?CURRENTARBALANCE"), "123.45");
        EXPECT_EQ(text(window, "?CASHBALANCE"), "0.00");
        // A loss is a link like any profit that is not 0.
        EXPECT_EQ(text(window, "?YTDPROFIT"), "-50.00");
        EXPECT_TRUE(drawnAsLink(window, "?YTDPROFIT"));
        EXPECT_TRUE(shown(window, "?YTDPROFITREGION"));
    });
    heldAgain.rollback();
    // Two openings met a held table, so there must be one message for each.
    ASSERT_EQ(program.messages().shown().size(), 2u);
    for (const Message& message : program.messages().shown())
        EXPECT_NE(message.text.find("another station"), std::string::npos) << message.text;
}

// One scope with the form it must produce. The two flags say whether the receivables and payables
// groups exist in the window at all, not merely whether they are visible.
struct FormCase {
    const char* scope;
    const char* title;
    bool receivables;
    bool payables;
    const char* helpPage; // nullptr: no page of its own
    const char* screenshot;
};

TEST_F(OverviewTest, TheScopeChoosesTheFormAndOnlyPGetsThePayablesHelp)
{
    // An empty or unknown scope falls back to the payables form, but not to its help page: "P" and
    // "X" share a title and differ in the page that ?HELP opens.
    const std::vector<FormCase> cases = {
        {"O", "Company Overview", true, true, "html/OV_Company_Overview.htm", nullptr},
        {"R", "AR Overview", true, false, "html/OV_AR_Quick.htm", "Overview-AR"},
        {"P", "AP Overview", false, true, "html/OV_AP_Quick.htm", "Overview-AP"},
        {"", "AP Overview", false, true, nullptr, nullptr},
        {"X", "AP Overview", false, true, nullptr, nullptr},
    };
    for (const FormCase& c : cases) {
        scope = c.scope;
        // The list of opened targets is emptied for each case, so that the count of one below
        // refers to this case's press of ?HELP.
        program.desktop.opened.clear();
        open([&](fw::WindowBase& window) {
            EXPECT_EQ(window.window().windowTitle().toStdString(), c.title) << c.scope;
            EXPECT_EQ(window.control("?ARGROUP") != nullptr, c.receivables) << c.scope;
            EXPECT_EQ(window.control("?APGROUP") != nullptr, c.payables) << c.scope;
            EXPECT_EQ(window.control("?CASHGROUP") != nullptr, std::string(c.scope) == "O") << c.scope;
            EXPECT_TRUE(window.press("?HELP"));
            if (c.screenshot != nullptr)
                testing::keepScreenshot(window.window(), c.screenshot);
        });
        ASSERT_EQ(program.desktop.opened.size(), 1u) << c.scope;
        const std::string target = program.desktop.opened[0];
        if (c.helpPage != nullptr)
            EXPECT_NE(target.find(c.helpPage), std::string::npos) << c.scope << ": " << target;
        else
            EXPECT_EQ(target.find("OV_"), std::string::npos) << c.scope << ": " << target;
    }
}

TEST_F(OverviewTest, AProfitOfZeroIsPlain)
{
    rows.addBalance("4000", 2, "0"); // keeps the line; the period's profit comes to 0
    rows.addBalance("4100", 2, "0");
    // The fixture's -900.00 and -300.00 are posted to CurrentPeriod, so they do not count once
    // period 2 is current and the zero balances above decide the profit.
    program.globals().CURRENTFISCALPERIOD = 2;
    open([&](fw::WindowBase& window) {
        EXPECT_EQ(text(window, "?YTDPROFIT"), "0.00");
        EXPECT_FALSE(drawnAsLink(window, "?YTDPROFIT"));
        EXPECT_FALSE(shown(window, "?YTDPROFITREGION"));
    });
}

TEST_F(OverviewTest, OneStatementShowsNoListAndTheProfitOfTheFirstLinesStatement)
{
    // The first line in sort order belongs to statement 2.
    rows.addBalance("4200", CurrentPeriod, "-40.00");
    // Sort order 5 comes before the 10 of statement 1's line, so statement 2 is taken. Its
    // accounts 4100 and 4200 give 300.00 + 40.00 = 340.00; statement 1 would have given 900.00.
    rows.addStatementLine(3, 2, 5, "S", true, "4200");
    open([&](fw::WindowBase& window) {
        EXPECT_EQ(window.control("?GLS:DESCRIPTION"), nullptr);
        EXPECT_EQ(text(window, "?YTDPROFIT"), "340.00");
    });
}

TEST_F(OverviewTest, AStatementChosenInTheListIsSavedAndOnlyItsProfitIsRefreshed)
{
    addLayouts();
    open([&](fw::WindowBase& window) {
        auto* list = qobject_cast<QComboBox*>(window.control("?GLS:DESCRIPTION"));
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(shown(window, "?GLS:DESCRIPTION:PROMPT"));
        EXPECT_EQ(list->currentText().toStdString(), "Standard Financial Statement");
        EXPECT_EQ(text(window, "?YTDPROFIT"), "900.00");
        const data::OVDATA::Record before = storedRow();
        // A new invoice and a moved clock make a full refresh visible: it would raise the
        // receivables to 1,600.00 and change CalcTime. Both stay as they were, so the choice in
        // the list recalculated the profit and nothing else.
        rows.addARInvoice({.id = 20, .amount = "1000.00", .dueOffset = 5});
        program.company.context.setClock(7000000);
        list->setCurrentIndex(1);
        // Changing the index only moves the combo box; the press makes the window act on the new
        // choice.
        EXPECT_TRUE(window.press("?GLS:DESCRIPTION"));
        EXPECT_EQ(text(window, "?YTDPROFIT"), "300.00");
        const data::OVDATA::Record after = storedRow();
        EXPECT_EQ(after.CalcTime, before.CalcTime);
        EXPECT_EQ(text(window, "?CURRENTARBALANCE"), "600.00");
    });
    const IniFile setup(std::filesystem::path(program.globals().INIPATH.str()) / "CNSetup.ini");
    EXPECT_EQ(setup.get("Darnmoor Corlane", "OverviewStatementID", ""), "2");
    // Profits are stored per period and statement, so the row for statement 2 is looked up with
    // both parts of the key.
    data::Table<data::OVPROFIT>& profits = program.session().access<data::OVPROFIT>();
    profits.clear();
    profits.rec().FiscalPeriod = CurrentPeriod;
    profits.rec().StatementID = 2;
    ASSERT_EQ(profits.tryFetch(data::OVPROFIT::KeyFPSID), 0);
    EXPECT_EQ(profits.rec().YTDProfit.toString(2), "300.00");
}

TEST_F(OverviewTest, TheDsoIsEmptyUntilCalculatedAndTheButtonThenHides)
{
    // February (28 days) billed 1,000.00 that is still owed: 28 days outstanding; January
    // billed nothing and counts for nothing.
    rows.addARInvoice({.id = 30, .amount = "1000.00", .dueOffset = 5, .periodPosted = 2});
    open([&](fw::WindowBase& window) {
        EXPECT_EQ(text(window, "?DSO"), "");
        EXPECT_FALSE(shown(window, "?DSOREGION"));
        EXPECT_TRUE(window.press("?CALCDSOBUTTON"));
        EXPECT_FALSE(shown(window, "?CALCDSOBUTTON"));
        EXPECT_EQ(text(window, "?DSO"), "28");
        // The region is hidden while there is no figure, so it can be pressed after the
        // calculation and not before.
        EXPECT_TRUE(window.press("?DSOREGION"));
    });
    EXPECT_EQ(opened, (std::vector<std::string>{"LIMITARDSO"}));
}

TEST_F(OverviewTest, KeysActAsTheirRegions)
{
    open([&](fw::WindowBase& window) {
        // The registered procedures return at once, so the window is ready for the next key each
        // time. The recorded order must follow the order of the keys, with Y ending at the
        // statement tree.
        for (Qt::Key key : {Qt::Key_C, Qt::Key_J, Qt::Key_P, Qt::Key_R, Qt::Key_Y})
            window.pressKey(key);
    });
    EXPECT_EQ(opened, (std::vector<std::string>{"OVBrowseCash", "OVBrowseJCHeader", "OVBrowseAPInv", "OVBrowseARCust",
                                                "OVFinancialStatementTree"}));
}

TEST_F(OverviewTest, TheCashManagementRegionsOpenItAndCloseAllClosesTheWindowAfterIt)
{
    open([&](fw::WindowBase& window) {
        EXPECT_TRUE(window.press("?CASHMANAGEMENTOVERVIEWAPREGION"));
        EXPECT_FALSE(window.closing());
    });
    // On the first opening CLOSEALL stayed unset, so the window remained open and the helper
    // closed it. From here the registered procedure sets the flag, and the overview must already
    // be closing when the press returns.
    closingProcedure = "OVCashManagementOverview";
    open(
        [&](fw::WindowBase& window) {
            EXPECT_TRUE(window.press("?CASHMANAGEMENTOVERVIEWARREGION"));
            EXPECT_TRUE(window.closing());
        },
        true);
    EXPECT_EQ(opened, (std::vector<std::string>{"OVCashManagementOverview", "OVCashManagementOverview"}));
}

TEST_F(OverviewTest, ThePayrollRecentListNeedsThePayrollRight)
{
    // No user row is added, so nothing grants the payroll right. The message must appear on the
    // press, and no recorded procedure may have run.
    program.messages().expect("User access level is insufficient for viewing employee payment information.", 1);
    open([&](fw::WindowBase& window) { EXPECT_TRUE(window.press("?PRRECENT")); });
    ASSERT_EQ(program.messages().shown().size(), 1u);
    EXPECT_EQ(program.messages().shown()[0].caption, "Access Denied");
    EXPECT_TRUE(opened.empty());
}

TEST_F(OverviewTest, ClosingWritesTheStartupChoiceAloneAndOnlyWhenChanged)
{
    addUser(0, 0);
    // Unchanged: the user's row is not written.
    data::Fault fault;
    std::string why;
    ASSERT_TRUE(data::parseFault("update:USERFILE", fault, why)) << why;
    data::armFault(fault);
    open([&](fw::WindowBase& window) {
        EXPECT_FALSE(qobject_cast<QCheckBox*>(window.control("?OVERVIEWONSTARTUP"))->isChecked());
    });
    EXPECT_FALSE(data::faultStruck());
    // The next opening has to write the row, so the fault must be gone first.
    data::disarmFault();

    open([&](fw::WindowBase& window) {
        // The box is ticked before the other session writes, and the window closes after it. If
        // closing wrote back the whole row as read at opening, ViewPayroll would return to 0;
        // finding both fields at 1 shows that the startup choice alone was changed.
        qobject_cast<QCheckBox*>(window.control("?OVERVIEWONSTARTUP"))->setChecked(true);
        // Meanwhile another station grants the payroll right.
        std::unique_ptr<data::Session> other = program.company.newSession();
        data::Table<data::USERFILE>& users = other->access<data::USERFILE>();
        ASSERT_EQ(users.open(), 0);
        users.clear();
        users.rec().UserID = "DEM";
        ASSERT_EQ(users.tryFetch(data::USERFILE::KeyUserID), 0);
        users.rec().ViewPayroll = 1;
        ASSERT_EQ(users.tryUpdate(), 0);
    });
    data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
    users.clear();
    users.rec().UserID = "DEM";
    ASSERT_EQ(users.tryFetch(data::USERFILE::KeyUserID), 0);
    EXPECT_EQ(users.rec().ShowOverviewAtStartup, 1);
    EXPECT_EQ(users.rec().ViewPayroll, 1);
}

// One way of printing and the state the print procedure must find. For example, menu choice 2
// answered with Yes runs with the preview flag at 0 and graphs at 1, recorded as "Company
// Overview|O|0|1". Menu choice 3 prints nothing.
struct PrintChoiceCase {
    int menuChoice;      // 0: a click, no menu
    int graphsAnswer;    // "Include Graphs?": 1 Yes, 2 No
    bool printed;
    std::uint8_t previewDuringPrint;
    int includeGraphs;
};

TEST_F(OverviewTest, PrintAsksForGraphsAndItsRightClickMenuPrintsStraightAwayOnce)
{
    std::vector<std::string> printed;
    // The values are taken down during the call, because the preview flag is back at its old value
    // once the window has closed.
    registry.add("PrintOverview", "Print", [&](data::Session& session, fw::WindowEnvironment&) {
        printed.push_back(session.globals().REPORTFILTER.str() + "|" + session.globals().ACCOUNTFIELD.str() + "|" +
                          std::to_string(session.globals().GLO_PRINTPREVIEW) + "|" +
                          std::to_string(module.IncludeGraphs));
    });
    const std::vector<PrintChoiceCase> cases = {
        {0, 1, true, 1, 1}, {0, 2, true, 1, 0}, {1, 2, true, 1, 0}, {2, 1, true, 0, 1}, {3, 1, false, 1, 0}};
    for (const PrintChoiceCase& c : cases) {
        printed.clear();
        program.globals().GLO_PRINTPREVIEW = 1;
        // The question about graphs is expected just where something is printed. An expected
        // message that never came would stay in the queue and fail the check at the end of the
        // loop.
        if (c.printed)
            program.messages().expect("Do you wish to include graphs in your printout?", c.graphsAnswer);
        open([&](fw::WindowBase& window) {
            if (c.menuChoice == 0) {
                EXPECT_TRUE(window.press("?PRINT"));
                // Leaves the handler, not the test; the helper still closes the window afterwards.
                return;
            }
            // The menu's answer has to be waiting before the signal is emitted, since the menu
            // opens in response to it. The signal stands in for a right click on the button.
            program.menu.answer(c.menuChoice);
            QWidget* button = window.control("?PRINT");
            emit button->customContextMenuRequested(QPoint(3, 3));
        });
        const std::string expected = "Company Overview|O|" + std::to_string(c.previewDuringPrint) + "|" +
                                     std::to_string(c.includeGraphs);
        EXPECT_EQ(printed, c.printed ? std::vector<std::string>{expected} : std::vector<std::string>{})
            << "menu " << c.menuChoice;
        // A menu choice may change the preview flag for a single print, so it must be 1 again
        // after each case, including the one that printed with 0.
        EXPECT_EQ(program.globals().GLO_PRINTPREVIEW, 1) << "menu " << c.menuChoice;
        EXPECT_EQ(program.messages().remaining(), 0u);
    }
}

} // namespace corlane::cormisc::overviewtest
