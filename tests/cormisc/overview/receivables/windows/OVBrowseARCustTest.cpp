// The AR overview: its customers with their figures, the company totals as stored whatever the
// list shows, the headers of the aging columns, Show All, Print Now and the e-mail check.

#include "cordata/tables/ARLIMITS.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/receivables/ReceivablesPrints.h"
#include "cormisc/overview/receivables/windows/OVBrowseARCust.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "tests/cormisc/overview/receivables/HandedAgingRow.h"
#include "tests/cormisc/overview/receivables/ReceivablesCompany.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QCheckBox>
#include <QLabel>
#include <QTableView>

#include <gtest/gtest.h>

namespace corlane::cormisc::receivablestest {
namespace {

// Checks the receivables overview against two customers, one flagged and one not, and against
// company figures stored apart from them. The constructor sets the figures and registers recorders
// for the aging report and the customer viewer; a test then fills the tables if it needs rows,
// queues messages and a window handler, and calls the window. Checks on the screen sit in the
// handler, while the window is open. What was handed to other procedures is checked after the
// call, from the recorders and the globals.
class OVBrowseARCustTest : public ::testing::Test {
protected:
    OVBrowseARCustTest()
    {
        program.company.context.setToday(Today);
        program.globals().USERID = "DEM";
        program.globals().GLO_RECORDCOUNTS = 1;
        module.figures.AgingPeriodDays = StandardLimits;
        module.figures.AgingDesc = {"1-30 Days", "31-60 Days", "61-90 Days", "91-120 Days", "121+ Days"};
        module.figures.ARAgingCurrent = money("100.00");
        // The window has one column for everything past 90 days, so the last two amounts appear
        // together: 40.00 + 500.00 = 540.00.
        module.figures.ARAging = {money("1000.00"), money("2.00"), money("3.00"), money("40.00"), money("500.00")};
        // Cannot be reached by adding up the seeded invoices, so the test can tell that the stored
        // balance is shown.
        module.figures.CurrentARBalance = money("98765.43");
        module.figures.RetentionReceivable = money("80.00");
        readHandedAgingRows(registry, handed);
        // Takes the customer from the shared record buffer, which is how the window tells the
        // viewer which row was chosen.
        registry.add("OVViewARCust", "", [this](data::Session& session, fw::WindowEnvironment&) {
            viewed.push_back(session.access<data::ARCUST>().rec().CUSTOMERID);
        });
    }

    // Adds one row: `set` fills a cleared record, and a result other than 0 from open or insert
    // fails the test.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& set)
    {
        data::Table<T>& table = program.session().template access<T>();
        ASSERT_EQ(table.open(), 0);
        table.clear();
        set(table.rec());
        ASSERT_EQ(table.insert(), 0);
    }

    // Gives customer 7 one invoice with an open amount, one with retention left on it and one
    // receipt. Customer 8 has no flag and no invoices, so it appears once Show All is checked.
    void fill()
    {
        add<data::ARCUST>([](auto& r) {
            r.CUSTOMERID = 7;
            r.CustomerName = "Acme Builders";
            r.Aging1 = 1;
            // Has no "@", which the e-mail test relies on to be refused.
            r.Email = "no address";
            r.ATTACHMENTS = 1;
        });
        add<data::ARCUST>([](auto& r) {
            r.CUSTOMERID = 8;
            r.CustomerName = "Bayside Homes";
        });
        add<data::ARINV>([](auto& r) {
            r.InvoiceID = 1;
            r.CustomerID = 7;
            r.Amount = money("1000.00");
            r.DueDate = Today - 10;
        });
        // 500.00 less 420.00 leaves 80.00, and all of that is retention. It therefore goes to the
        // retention column and not to 91+ Days, though the invoice is 100 days overdue.
        add<data::ARINV>([](auto& r) {
            r.InvoiceID = 2;
            r.CustomerID = 7;
            r.Amount = money("500.00");
            r.AmountReconciled = money("420.00");
            r.Retention = money("80.00");
            r.DueDate = Today - 100;
        });
        // No invoice is linked to this receipt, so its 200.00 counts as unapplied and lowers the
        // customer's balance from 1,000.00 to 800.00.
        add<data::ARRCPT>([](auto& r) {
            r.ReceiptNumber = 1;
            r.CUSTOMERID = 7;
            r.Amount = money("200.00");
        });
    }

    static std::string text(fw::WindowBase& window, const char* equate)
    {
        return window.control<QLabel>(equate)->text().trimmed().toStdString();
    }
    static std::string cell(fw::WindowBase& window, int row, int column)
    {
        auto* view = window.control<QTableView>("?BROWSE:1");
        return view->model()->data(view->model()->index(row, column)).toString().trimmed().toStdString();
    }
    // Read from the model, as the aging column titles are built from the periods in the module's
    // figures.
    static std::string header(fw::WindowBase& window, int column)
    {
        auto* view = window.control<QTableView>("?BROWSE:1");
        return view->model()->headerData(column, Qt::Horizontal).toString().trimmed().toStdString();
    }
    static int rows(fw::WindowBase& window)
    {
        return window.control<QTableView>("?BROWSE:1")->model()->rowCount();
    }

    testing::WindowTestProgram program{data::allTables()};
    OverviewModule module;
    fw::ProcedureRegistry registry;
    std::vector<RowByOffset> handed;
    std::vector<std::uint32_t> viewed;
};

TEST_F(OVBrowseARCustTest, ListsTheFlaggedCustomersWithTheirFiguresAndTheStoredTotals)
{
    fill();
    program.script.on(OVBrowseARCustName, [&](fw::WindowBase& window) {
        // Customer 7 alone: the list starts with flagged customers.
        EXPECT_EQ(rows(window), 1);
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "1 Record");
        EXPECT_EQ(cell(window, 0, 2), "Acme Builders");
        EXPECT_EQ(cell(window, 0, 3), "800.00");   // 1,000.00 open less 200.00 unapplied
        EXPECT_EQ(cell(window, 0, 4), "");         // nothing current
        EXPECT_EQ(cell(window, 0, 5), "1,000.00"); // 1-30 Days
        EXPECT_EQ(cell(window, 0, 8), "");         // only retention is left on the old one
        EXPECT_EQ(cell(window, 0, 9), "80.00");
        EXPECT_EQ(header(window, 5), "1-30 Days");
        // The fourth and fifth periods share this column, so its title is neither of their stored
        // descriptions.
        EXPECT_EQ(header(window, 8), "91+ Days");
        EXPECT_EQ(text(window, "?CURRENTARBALANCE"), "98,765.43");
        EXPECT_EQ(text(window, "?ARAGINGLAST"), "540.00");
        EXPECT_EQ(text(window, "?ARAGING1"), "1,000.00");
        testing::keepScreenshot(window.window(), "OVBrowseARCust");
        // Changing the box refreshes the list at once, so the new row count can be read on the
        // next line.
        window.control<QCheckBox>("?SHOWALL")->setChecked(true);
        EXPECT_EQ(rows(window), 2);
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "2 Records");
        EXPECT_EQ(text(window, "?CURRENTARBALANCE"), "98,765.43"); // unchanged by the refresh
        // Selected again after the refresh; the viewer must then be handed customer 7, the first
        // of the two rows.
        window.control<QTableView>("?BROWSE:1")->selectRow(0);
        window.press("?CHANGE");
        window.press("?CLOSE");
    });
    OVBrowseARCust(program.session(), program.environment, registry, module);
    EXPECT_EQ(viewed, (std::vector<std::uint32_t>{7}));
}

TEST_F(OVBrowseARCustTest, PrintNowHandsTheAgingItsRowAndLeavesNone)
{
    fill();
    // A part of the question is enough to match it; the second argument is the button that
    // answers.
    program.messages().expect("a full current AR Aging Report", "&Print Now");
    program.script.on(OVBrowseARCustName, [&](fw::WindowBase& window) {
        window.press("?PRINT");
        window.press("?CLOSE");
    });
    OVBrowseARCust(program.session(), program.environment, registry, module);
    // Stops here if nothing was handed over, because the next line reads the first row.
    ASSERT_EQ(handed.size(), 1U);
    EXPECT_EQ(handed[0], overviewAgingRow());
    // The limits row exists for the length of the print; the one compared above was captured by
    // the recorder.
    EXPECT_EQ(program.session().access<data::ARLIMITS>().records(), 0);
    EXPECT_EQ(program.globals().GLO_PRINTPREVIEW, 1);
}

TEST_F(OVBrowseARCustTest, ACustomerWithoutAnAddressGetsTheMessageAndNoMail)
{
    fill();
    // Refusal is expected before a message window opens, so no handler for that window is queued.
    program.messages().expect("Please enter a valid email address.", 1);
    program.script.on(OVBrowseARCustName, [&](fw::WindowBase& window) {
        window.control<QTableView>("?BROWSE:1")->selectRow(0);
        window.press("?SENDEMAIL");
        window.press("?CLOSE");
    });
    OVBrowseARCust(program.session(), program.environment, registry, module);
    EXPECT_EQ(program.globals().REPORTFILTER.str(), "");
}

TEST_F(OVBrowseARCustTest, RowButtonsAreOffWhileTheListIsEmpty)
{
    // The tables are left unfilled on purpose: with no row to act on, the three buttons that need
    // one must be disabled.
    program.script.on(OVBrowseARCustName, [&](fw::WindowBase& window) {
        EXPECT_EQ(rows(window), 0);
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "0 Records");
        for (const char* equate : {"?CHANGE", "?SENDEMAIL", "?SENDTO"})
            EXPECT_FALSE(window.control<QWidget>(equate)->isEnabled()) << equate;
        window.press("?CLOSE");
    });
    OVBrowseARCust(program.session(), program.environment, registry, module);
}

} // namespace
} // namespace corlane::cormisc::receivablestest
