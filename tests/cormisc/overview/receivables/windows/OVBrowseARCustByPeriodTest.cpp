// The overdue invoices of one figure: the flagged customers, the selected customer's invoices of
// the period with their total, hidden voids, the company total as stored, the billing figures'
// headers and the statements of the listed customers.

#include "cordata/tables/LIMLIST.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/receivables/ReceivablesPrints.h"
#include "cormisc/overview/receivables/windows/OVBrowseARCustByPeriod.h"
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

#include <string>
#include <vector>

namespace corlane::cormisc::receivablestest {
namespace {

// Opens the by-period customer window for different figures and checks its two lists, its totals
// and what it hands to the reports. The window takes no argument for the figure: a test sets
// AgingPeriodIndex in the module, fills the tables, queues the answers and the handler, and then
// calls the window, which runs the handler before it returns. Stored company figures are given
// amounts that the seeded invoices do not add up to, so a total that was recalculated would show.
// Reports are reached through the registry, where recording procedures take their place and keep
// what they were handed.
class OVBrowseARCustByPeriodTest : public ::testing::Test {
protected:
    OVBrowseARCustByPeriodTest()
    {
        program.company.context.setToday(Today);
        program.globals().USERID = "DEM";
        program.globals().GLO_RECORDCOUNTS = 1;
        // Sets the month-to-date period: of the seeded invoices, the one posted in period 6 counts
        // and those posted in period 5 do not.
        program.globals().CURRENTFISCALPERIOD = 6;
        module.figures.AgingPeriodDays = StandardLimits;
        module.figures.AgingDesc = {"1-30 Days", "31-60 Days", "61-90 Days", "91-120 Days", "121+ Days"};
        // The period index counts from 1 and this list from 0, so index 2 shows 2,222.22. The
        // invoices seeded for that period come to 508.00, which keeps the stored and the added
        // total apart.
        module.figures.ARAging = {money("1.00"), money("2222.22"), money("3.00"), money("4.00"), money("5.00")};
        module.figures.MTDSales = money("777.00");
        // Copies the filter at the moment the report is called, one entry per print, so the number
        // of entries also tells how often it ran.
        registry.add(ReceivablesStatementReport, "", [this](data::Session& session, fw::WindowEnvironment&) {
            statements.push_back(session.globals().REPORTFILTER.str());
        });
    }

    // Inserts one row into the table of T. The caller fills the record through a callback because
    // the ASSERT macros return without a value and so need a void function.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& set)
    {
        data::Table<T>& table = program.session().template access<T>();
        ASSERT_EQ(table.open(), 0);
        // Without this, fields the callback leaves alone could keep values from the row added
        // before.
        table.clear();
        set(table.rec());
        ASSERT_EQ(table.insert(), 0);
    }

    // Dates are given as days overdue: 40 makes the invoice due 40 days before Today, inside 31-60
    // Days, and dated 30 days before that.
    void invoice(std::uint32_t id, std::uint32_t customer, const char* amount, int dueDaysAgo,
                 const std::function<void(data::ARINV::Record&)>& more = {})
    {
        add<data::ARINV>([&](data::ARINV::Record& r) {
            r.InvoiceID = id;
            r.CustomerID = customer;
            r.InvoiceNo = "I" + std::to_string(id);
            r.Amount = money(amount);
            r.DueDate = Today - dueDaysAgo;
            r.InvoiceDate = Today - dueDaysAgo - 30;
            // One period before the current one, so an invoice stays out of the month-to-date
            // figures unless `more` says otherwise.
            r.FPPosted = 5;
            // Calling an empty std::function throws, hence the test. It runs after the defaults so
            // that it can replace them.
            if (more)
                more(r);
        });
    }

    // Customers are listed by their flags: 12 and 13 for period 2, 12 alone for month to date.
    // Customer 14 is flagged for another period and would show up as an extra row if the index
    // were ignored. Customer 13 has the flag but no invoices.
    void fill()
    {
        add<data::ARCUST>([](auto& r) {
            r.CUSTOMERID = 12;
            r.CustomerName = "Acme";
            r.Aging2 = 1;
            r.Mtd = 1;
        });
        add<data::ARCUST>([](auto& r) {
            r.CUSTOMERID = 13;
            r.CustomerName = "Zenith";
            r.Aging2 = 1;
        });
        add<data::ARCUST>([](auto& r) {
            r.CUSTOMERID = 14;
            r.CustomerName = "Bayside";
            r.Aging1 = 1;
        });
        invoice(1, 12, "400.00", 40);
        // Tax comes on top of the amount here: 100.00 + 8.00 is listed as 108.00.
        invoice(2, 12, "100.00", 45, [](auto& r) {
            r.Type = 2;
            r.Tax1 = money("8.00");
        });
        invoice(3, 12, "50.00", 50, [](auto& r) { r.Voided = 1; });
        // Ten days overdue keeps this one out of 31-60 Days, and period 6 makes it the single
        // month-to-date invoice. It is fully reconciled, so nothing is open on it.
        invoice(4, 12, "70.00", 10, [](auto& r) {
            r.FPPosted = 6;
            r.AmountReconciled = money("70.00");
        });
    }

    // Trims the text, so padding used to place a figure in its label does not affect the
    // comparison.
    static std::string text(fw::WindowBase& window, const char* equate)
    {
        return window.control<QLabel>(equate)->text().trimmed().toStdString();
    }
    static std::string cell(fw::WindowBase& window, const char* list, int row, int column)
    {
        auto* view = window.control<QTableView>(list);
        return view->model()->data(view->model()->index(row, column)).toString().trimmed().toStdString();
    }
    static int rows(fw::WindowBase& window, const char* list)
    {
        return window.control<QTableView>(list)->model()->rowCount();
    }

    testing::WindowTestProgram program{data::allTables()};
    OverviewModule module;
    fw::ProcedureRegistry registry;
    std::vector<std::string> statements;
};

TEST_F(OVBrowseARCustByPeriodTest, TheSelectedCustomersInvoicesOfThePeriodWithTheirTotal)
{
    fill();
    module.AgingPeriodIndex = 2;
    program.script.on(OVBrowseARCustByPeriodName, [&](fw::WindowBase& window) {
        EXPECT_EQ(rows(window, "?BROWSE:1"), 2);
        EXPECT_EQ(cell(window, "?BROWSE:1", 0, 2), "Acme");
        EXPECT_EQ(text(window, "?AGINGDESC"), "31-60 Days");
        EXPECT_EQ(text(window, "?TOTALALLCUSTOMERS"), "2,222.22");
        // The invoice list follows the selected customer, so its rows and total are read after
        // this.
        window.control<QTableView>("?BROWSE:1")->selectRow(0);
        EXPECT_EQ(rows(window, "?LIST"), 2);
        EXPECT_EQ(cell(window, "?LIST", 1, 6), "108.00");
        // 400.00 + 108.00; the voided 50.00 is hidden at first.
        EXPECT_EQ(text(window, "?TOTALOPENAMOUNT"), "508.00");
        testing::keepScreenshot(window.window(), "OVBrowseARCustByPeriod");
        // Brings in voided invoice 3: three rows, and 508.00 + 50.00 = 558.00. The company total
        // stays as stored.
        window.control<QCheckBox>("?HIDEVOIDEDINVOICES")->setChecked(false);
        EXPECT_EQ(rows(window, "?LIST"), 3);
        EXPECT_EQ(text(window, "?TOTALOPENAMOUNT"), "558.00");
        EXPECT_EQ(text(window, "?TOTALALLCUSTOMERS"), "2,222.22");
        window.press("?CLOSE");
    });
    OVBrowseARCustByPeriod(program.session(), program.environment, registry, module);
}

TEST_F(OVBrowseARCustByPeriodTest, MonthToDateListsThePeriodsBillingsUnderItsOwnTitle)
{
    fill();
    module.AgingPeriodIndex = 11;
    program.script.on(OVBrowseARCustByPeriodName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Month to Date Billings");
        EXPECT_EQ(text(window, "?HEADING"), "Customer Totals for Invoices Posted This Period");
        EXPECT_EQ(rows(window, "?BROWSE:1"), 1);
        window.control<QTableView>("?BROWSE:1")->selectRow(0);
        EXPECT_EQ(rows(window, "?LIST"), 1);
        // The billed amount is listed, although the invoice has been reconciled in full.
        EXPECT_EQ(cell(window, "?LIST", 0, 6), "70.00");
        EXPECT_EQ(text(window, "?TOTALALLCUSTOMERS"), "777.00");
        window.press("?CLOSE");
    });
    OVBrowseARCustByPeriod(program.session(), program.environment, registry, module);
}

TEST_F(OVBrowseARCustByPeriodTest, StatementsPrintedTwiceLeaveOneListRowPerListedCustomer)
{
    fill();
    module.AgingPeriodIndex = 2;
    // Queued once per press, since the window asks again for the second print.
    program.messages().expect("for the above-listed Customers", "&Listed");
    program.messages().expect("for the above-listed Customers", "&Listed");
    program.script.on(OVBrowseARCustByPeriodName, [&](fw::WindowBase& window) {
        window.press("?PRINTSTATEMENTS");
        window.press("?PRINTSTATEMENTS");
        window.press("?CLOSE");
    });
    OVBrowseARCustByPeriod(program.session(), program.environment, registry, module);
    ASSERT_EQ(statements.size(), 2U);
    // Customers 12 and 13. Had the second print added to the rows of the first, there would be
    // four.
    EXPECT_EQ(program.session().access<data::LIMLIST>().records(), 2);
    // One limits row stays behind after two statement prints, whereas the aging report below
    // leaves none.
    EXPECT_EQ(program.session().access<data::ARLIMITS>().records(), 1);
}

// The window's "Print Aging Report" hands the report the row of the figure it was opened for:
// the due-date aging of that period (the day range from the company's aging periods, today and
// 200 days on for the invoices not yet due); the row is gone after the print.
TEST_F(OVBrowseARCustByPeriodTest, PrintAgingReportHandsTheReportThePeriodOfItsFigure)
{
    fill();
    std::vector<RowByOffset> handed;
    // The row has to be captured while the report runs, because it is gone by the time the window
    // returns.
    readHandedAgingRows(registry, handed);
    struct Case {
        int index;
        const char* question; // what the print question says it prints
        const char* range;    // the text at offset 338
        std::int32_t from;    // the dates at 277 and 281
        std::int32_t to;
    };
    // Index 0 hands over explicit dates, today to 200 days ahead. The overdue figures leave both
    // dates at 0, and periods 2 and 5 name their day range instead.
    const std::vector<Case> cases = {
        {0, "including all current invoices,|", "User", Today, Today + 200},
        {2, "including all invoices overdue 31-60 days,|", "31-60", 0, 0},
        {5, "including all invoices overdue 121+ days,|", "121+", 0, 0},
        {MonthToDateIndex, "including all invoices overdue,|", "", 0, 0},
    };
    for (const Case& c : cases) {
        // The vector is shared by the four passes; without this the second pass would find two
        // rows.
        handed.clear();
        module.AgingPeriodIndex = c.index;
        program.messages().expect(c.question, "&Print Now");
        program.script.on(OVBrowseARCustByPeriodName, [&](fw::WindowBase& window) {
            window.press("?PRINT");
            window.press("?CLOSE");
        });
        OVBrowseARCustByPeriod(program.session(), program.environment, registry, module);
        ASSERT_EQ(handed.size(), 1U) << c.index;
        // Starts from the row of the full aging report and replaces five offsets. The whole row is
        // compared, so a change at another offset fails too.
        RowByOffset expected = overviewAgingRow();
        expected[275] = "D";
        expected[276] = "1";
        expected[277] = std::to_string(c.from);
        expected[281] = std::to_string(c.to);
        expected[338] = c.range;
        EXPECT_EQ(handed[0], expected) << c.index;
        EXPECT_EQ(program.session().access<data::ARLIMITS>().records(), 0) << c.index;
        EXPECT_EQ(program.messages().remaining(), 0U) << c.index;
    }
}

} // namespace
} // namespace corlane::cormisc::receivablestest
