// The recent transactions window: the tabs and title of each group, the row counts, a receipt
// without a customer, the executives' checks, the viewer of a payment's invoice, the equipment
// distribution, no viewer for a window opened to view, and a picture of each group's window.

#include "cordata/Transaction.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/windows/OVViewRecentAR.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "tests/cormisc/overview/company/OverviewCompany.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::overviewtest {

// Runs the recent transactions window against rows made for each test and checks what it lists and
// which viewer it calls. A test inserts its rows and usually calls open, which sets the group,
// queues a handler and starts the window; the handler works the controls while that call is still
// in progress. The viewers are replaced by registered stubs that add a line to a shared list, read
// once the window has closed. The constructor gives user DEM the payroll right, which the payroll
// group needs before it opens a window.
class OVViewRecentARTest : public ::testing::Test {
protected:
    OVViewRecentARTest()
    {
        rows.addCustomer(1);
        rows.addVendor(1);
        // PRExecutive is not set, so this user starts without the executive right; the test of the
        // executives' checks grants it later.
        data::USERFILE::Record user{};
        user.UserID = "DEM";
        user.ViewPayroll = 1;
        insertRow<data::USERFILE>(program.session(), user);
        for (const char* viewer : {"OVViewARInv", "OVViewARRcpt", "OVViewAPInv", "OVViewPRTrans", "OVViewEQLog"}) {
            const std::string name = viewer;
            // The name is captured by value because the stub runs long after the loop variable is
            // gone.
            registry.add(name, name, [this, name](data::Session& session, fw::WindowEnvironment&) {
                // Notes the viewer, the invoice number in the session's APINV record and the
                // request at the moment of the call. The viewer of invoice 7 called with request 2
                // gives "OVViewAPInv:7:2".
                opened.push_back(name + ":" + std::to_string(session.rec<data::APINV>().InvoiceID) + ":" +
                                 std::to_string(session.thread().GLOBALREQUEST));
            });
        }
    }

    void open(const char* group, const std::function<void(fw::WindowBase&)>& action)
    {
        module.OverviewGroup = group;
        program.script.on(OVViewRecentARName, [action](fw::WindowBase& window) {
            // An ASSERT that fails inside the action leaves the action alone, so the close below
            // is still pressed and OVViewRecentAR can return.
            action(window);
            window.press("?CLOSE");
        });
        OVViewRecentAR(program.session(), program.environment, module, registry);
        // Zero handlers left proves that the window opened and the action ran; otherwise its
        // expectations would be skipped in silence.
        EXPECT_EQ(program.script.remaining(), 0u);
    }

    static std::vector<std::string> shownTabs(fw::WindowBase& window)
    {
        auto* tabs = window.control<QTabWidget>("?CurrentTab");
        // Hidden tabs stay in the widget and are included in count(), so each one is asked whether
        // it is visible. The order of the tabs is kept, and the comparison with the expected list
        // depends on it.
        std::vector<std::string> shown;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i))
                shown.push_back(tabs->tabText(i).toStdString());
        return shown;
    }

    static QTableView& list(fw::WindowBase& window, const char* equate)
    {
        auto* view = window.control<QTableView>(equate);
        EXPECT_NE(view, nullptr) << equate;
        return *view;
    }

    static std::string cell(fw::WindowBase& window, const char* equate, int row, int column)
    {
        QTableView& view = list(window, equate);
        // Row and column count from 0. The text is trimmed, so padding around a value does not
        // affect a comparison.
        return view.model()->data(view.model()->index(row, column)).toString().trimmed().toStdString();
    }

    static std::string label(fw::WindowBase& window, const char* equate)
    {
        auto* shown = window.control<QLabel>(equate);
        // "(none)" tells a control that is missing or is not a label from a label whose text is
        // empty.
        return shown != nullptr ? shown->text().toStdString() : "(none)";
    }

    // Inserts the employee together with the check, so callers pass a new employee number each
    // time as well as a new check id. The hours and the regular pay are the values the payroll
    // test reads back from columns 5 and 6.
    void addCheck(std::uint32_t id, std::uint32_t employee, const char* lastName, std::uint8_t executive)
    {
        data::PREMP::Record person{};
        person.EmployeeID = employee;
        person.LastName = lastName;
        person.FullName = std::string(lastName) + ", Pat";
        person.Executive = executive;
        insertRow<data::PREMP>(program.session(), person);
        data::PRTRANS::Record check{};
        check.TransID = id;
        check.EmployeeID = employee;
        // Check 1 gets the number "1001", check 2 "1002".
        check.CHECKNO = std::to_string(1000 + id);
        check.REGHOURS = money("40.00");
        check.RegularPay = money("800.00");
        check.NETPAY = money("612.34");
        insertRow<data::PRTRANS>(program.session(), check);
    }

    // The order matters: rows is built from program.company, so program has to be constructed
    // first. The stubs write to opened through this, so they must not be called after the fixture
    // is gone.
    testing::WindowTestProgram program{data::allTables()};
    OverviewCompany rows{program.company};
    OverviewModule module;
    fw::ProcedureRegistry registry;
    std::vector<std::string> opened;
};

// One case per group. The group also becomes the end of the test's name, where gtest accepts
// letters, digits and underscores, and part of the picture's name.
struct RecentWindowCase {
    const char* group;
    const char* title;
    std::vector<std::string> tabs;
};

class RecentWindowGroupTest : public OVViewRecentARTest, public ::testing::WithParamInterface<RecentWindowCase> {};

TEST_P(RecentWindowGroupTest, ShowsExactlyTheTabsOfItsGroupUnderItsTitle)
{
    // The same two rows are added for every group, so the receivables and payroll pictures have a
    // line to show.
    rows.addARInvoice({.id = 1, .amount = "1250.00"});
    addCheck(1, 1, "Lee", 0);
    open(GetParam().group, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), GetParam().title);
        EXPECT_EQ(shownTabs(window), GetParam().tabs);
        testing::keepScreenshot(window.window(), std::string("OVViewRecentAR-") + GetParam().group);
    });
}

// "XX" is no known group: its window still opens, but the title stops after "Recent " and no tab
// is visible.
INSTANTIATE_TEST_SUITE_P(
    Groups, RecentWindowGroupTest,
    ::testing::Values(RecentWindowCase{"AR", "Recent Accounts Receivable Transactions", {"Invoices", "Receipts"}},
                      RecentWindowCase{"AP", "Recent Accounts Payable Transactions", {"Invoices", "Payments"}},
                      RecentWindowCase{"PR", "Recent Payroll Transactions", {"Timesheet Postings and Paychecks"}},
                      RecentWindowCase{"EQ", "Recent Equipment Log Transactions", {"Equipment Log Entries"}},
                      RecentWindowCase{"XX", "Recent ", {}}),
    [](const ::testing::TestParamInfo<RecentWindowCase>& caseInfo) { return std::string(caseInfo.param.group); });

TEST_F(OVViewRecentARTest, CountsTheRowsNewestFirstAndNamesAReceiptWithoutCustomerByItsDescription)
{
    program.globals().GLO_RECORDCOUNTS = 1;
    {
        // The 1250 inserts share one transaction. The block ends it before the receipt is added,
        // as ARRCPT is not among the tables given to begin.
        data::Transaction transaction(program.session());
        ASSERT_EQ(transaction.begin(5, {&data::ARINV::def()}), 0);
        for (std::uint32_t id = 1; id <= 1250; ++id)
            rows.addARInvoice({.id = id, .amount = "10.00"});
        ASSERT_EQ(transaction.commit(), 0);
    }
    // No customer is set, so the receipt belongs to customer 0 and the list has to fall back on
    // the description.
    data::ARRCPT::Record receipt{};
    receipt.ReceiptNumber = 1;
    receipt.Description = "Counter sale, no account";
    receipt.Amount = money("75.00");
    insertRow<data::ARRCPT>(program.session(), receipt);
    open("AR", [&](fw::WindowBase& window) {
        // The two labels cover both forms of the text: a thousands separator with the plural, and
        // the singular for exactly one row.
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAYARINV"), "1,250 Records");
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAYREC"), "1 Record");
        EXPECT_EQ(cell(window, "?LIST", 0, 2), "1250"); // the newest invoice first
        EXPECT_EQ(cell(window, "?LIST:2", 0, 0), "");  // customer 0 is blank
        EXPECT_EQ(cell(window, "?LIST:2", 0, 1), "Counter sale, no account");
    });
}

TEST_F(OVViewRecentARTest, ChecksOfExecutivesAreListedOnlyForAUserWithTheExecutiveRight)
{
    // Both checks are in the table for both openings; the change in the row count from 1 to 2
    // comes from the user's right alone.
    addCheck(1, 1, "Lee", 0);
    addCheck(2, 2, "Boss", 1);
    open("PR", [&](fw::WindowBase& window) {
        EXPECT_EQ(list(window, "?LIST:5").model()->rowCount(), 1);
        EXPECT_EQ(cell(window, "?LIST:5", 0, 1), "Lee, Pat");
    });
    data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
    users.rec().UserID = "DEM";
    // The whole user row is fetched first, so the update changes PRExecutive and writes
    // ViewPayroll back as it was. The list needs that right too.
    ASSERT_EQ(users.tryFetch(data::USERFILE::KeyUserID), 0);
    users.rec().PRExecutive = 1;
    ASSERT_EQ(users.tryUpdate(), 0);
    // The second opening has to read the user's rights again to show the executive's check.
    open("PR", [&](fw::WindowBase& window) {
        EXPECT_EQ(list(window, "?LIST:5").model()->rowCount(), 2);
        EXPECT_EQ(cell(window, "?LIST:5", 0, 1), "Boss, Pat"); // the newest check first
        EXPECT_EQ(cell(window, "?LIST:5", 0, 5), "40.00");
        EXPECT_EQ(cell(window, "?LIST:5", 0, 6), "800.00");
    });
}

TEST_F(OVViewRecentARTest, APaymentOpensTheInvoiceItPaid)
{
    // The second invoice is there so that a viewer opened on the wrong one would be noticed.
    rows.addAPInvoice({.id = 7, .approved = "400.00"});
    rows.addAPInvoice({.id = 8, .approved = "90.00"});
    data::APINVPMT::Record payment{};
    payment.RecordID = 1;
    payment.InvoiceID = 7;
    payment.AMOUNTPAID = money("400.00");
    payment.CheckNo = "5001";
    insertRow<data::APINVPMT>(program.session(), payment);
    open("AP", [&](fw::WindowBase& window) {
        // The button acts on the current row, so the payment is made current before the press.
        list(window, "?LIST:4").setCurrentIndex(list(window, "?LIST:4").model()->index(0, 1));
        EXPECT_TRUE(window.press("?CHANGEPAYMENT"));
        // Read after the viewer has returned: the list must still hold the payment.
        EXPECT_EQ(cell(window, "?LIST:4", 0, 4), "5001");
    });
    EXPECT_EQ(opened, std::vector<std::string>{"OVViewAPInv:7:2"});
}

TEST_F(OVViewRecentARTest, ALogEntryShowsWhereItWasCharged)
{
    data::EQHEADER::Record unit{};
    unit.EQUIPMENTID = "EQ1";
    unit.DESCRIPTION = "Loader";
    unit.USAGEUNIT = "HRS";
    insertRow<data::EQHEADER>(program.session(), unit);
    // The first entry has a detail type and a category, the second a category alone.
    const std::vector<std::pair<const char*, const char*>> entries = {{"Maintenance", "TIRES"}, {"", "FUEL"}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        data::EQLOG::Record entry{};
        entry.LOGID = static_cast<std::int32_t>(i + 1);
        entry.EquipmentID = "EQ1";
        // The journal numbers are 1 and 2, and the list starts with the highest. The entry in row
        // 0 is therefore the second one inserted, and "Maintenance" is in row 1.
        entry.JournalNumber = Decimal(static_cast<long long>(i + 1));
        entry.DETAILTYPE = entries[i].first;
        entry.CostCategory = entries[i].second;
        insertRow<data::EQLOG>(program.session(), entry);
    }
    open("EQ", [&](fw::WindowBase& window) {
        ASSERT_EQ(list(window, "?LIST:6").model()->rowCount(), 2);
        EXPECT_EQ(cell(window, "?LIST:6", 0, 6), ""); // journal 2 first: no detail type
        // The detail type and the category are joined into one text; for the other entry "FUEL" is
        // not shown, as it has no detail type.
        EXPECT_EQ(cell(window, "?LIST:6", 1, 6), "Maintenance Category TIRES");
        // The unit is not part of the log entry as inserted here; it comes from the equipment row
        // with the same EQUIPMENTID.
        EXPECT_EQ(cell(window, "?LIST:6", 1, 4), "HRS");
    });
}

TEST_F(OVViewRecentARTest, ThePayrollListChecksThePayrollRightItself)
{
    data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
    users.rec().UserID = "DEM";
    ASSERT_EQ(users.tryFetch(data::USERFILE::KeyUserID), 0);
    users.rec().ViewPayroll = 0;
    ASSERT_EQ(users.tryUpdate(), 0);
    program.messages().expect("User access level is insufficient for viewing employee payment information.", 1);
    module.OverviewGroup = "PR";
    // Called directly and not through open, whose handler would be left over when the window is
    // refused.
    OVViewRecentAR(program.session(), program.environment, module, registry); // no window opens
    ASSERT_EQ(program.messages().shown().size(), 1u);
    EXPECT_EQ(program.messages().shown()[0].caption, "Access Denied");
    // The refusal is also reported to the caller, as a cancelled request.
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
    open("AR", [](fw::WindowBase&) {}); // the other groups need no payroll right
}

TEST_F(OVViewRecentARTest, F10PressesClose)
{
    module.OverviewGroup = "AR";
    // open is not used here because it presses "?CLOSE" itself, which would hide whether the key
    // had any effect.
    program.script.on(OVViewRecentARName, [](fw::WindowBase& window) {
        window.pressKey(Qt::Key_F10);
        EXPECT_TRUE(window.closing());
    });
    OVViewRecentAR(program.session(), program.environment, module, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
}

TEST_F(OVViewRecentARTest, OpenedToViewItOpensNoViewer)
{
    rows.addARInvoice({.id = 1});
    // Set before the window opens, so that the window finds the view request when it starts.
    program.session().thread().GLOBALREQUEST = data::ViewRecord;
    open("AR", [&](fw::WindowBase& window) {
        list(window, "?LIST").setCurrentIndex(list(window, "?LIST").model()->index(0, 1));
        // The result of the press is left unchecked: what counts is that no viewer was called,
        // whether or not the button could be pressed.
        window.press("?CHANGEINVOICE");
    });
    EXPECT_TRUE(opened.empty());
    // The view request is not set again, and the same row and button now open the viewer. This
    // shows that the first opening was stopped by the request and not by a missing row or stub.
    open("AR", [&](fw::WindowBase& window) {
        list(window, "?LIST").setCurrentIndex(list(window, "?LIST").model()->index(0, 1));
        EXPECT_TRUE(window.press("?CHANGEINVOICE"));
    });
    EXPECT_EQ(opened.size(), 1u);
}

} // namespace corlane::cormisc::overviewtest
