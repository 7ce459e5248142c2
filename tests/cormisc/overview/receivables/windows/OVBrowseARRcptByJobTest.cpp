// The receipts of one job: one row per receipt with what it applied to the job, the header and
// count, and the header clicks that sort and mark the column.

#include "cordata/tables/JCHEADER.h"
#include "cormisc/overview/receivables/windows/OVBrowseARRcptByJob.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/BrowseList.h"
#include "framework/WindowBase.h"
#include "tests/cormisc/overview/receivables/ReceivablesCompany.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::receivablestest {
namespace {

// Checks that the receipts window gathers what was applied to one job into one row per receipt,
// and that header clicks sort those rows. The job comes from the global JOBFIELD; its header
// record leads to the customer, and the links between receipts and jobs supply the amounts. Tests
// seed those tables, queue the handler and open the window, which runs the handler before
// returning. Sorting is driven by real mouse events on the header.
class OVBrowseARRcptByJobTest : public ::testing::Test {
protected:
    OVBrowseARRcptByJobTest()
    {
        program.company.context.setToday(Today);
        program.globals().USERID = "DEM";
        program.globals().GLO_RECORDCOUNTS = 1;
        program.globals().JOBFIELD = "J100";
    }

    // Adds one row through a callback; the record is cleared first so that nothing carries over
    // from the row before it.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& set)
    {
        data::Table<T>& table = program.session().template access<T>();
        ASSERT_EQ(table.open(), 0);
        table.clear();
        set(table.rec());
        ASSERT_EQ(table.insert(), 0);
    }

    void fill()
    {
        add<data::JCHEADER>([](auto& r) {
            r.RecordID = 1;
            r.JobID = "J100";
            r.JobName = "Maple Street Medical Office";
            // Ties the job to the customer added next, whose name the window shows beside the job
            // name.
            r.CustomerNumber = 7;
        });
        add<data::ARCUST>([](auto& r) {
            r.CUSTOMERID = 7;
            r.CustomerName = "Acme Builders";
        });
        const auto receipt = [this](std::int32_t number, const char* amount) {
            add<data::ARRCPT>([&](data::ARRCPT::Record& r) {
                r.ReceiptNumber = number;
                r.CUSTOMERID = 7;
                r.Amount = money(amount);
                // The higher number gets the earlier date, so sorting by date and sorting by
                // number give opposite orders.
                r.RECEIPTDATE = Today - number;
            });
        };
        receipt(1, "500.00");
        receipt(2, "1000.00");
        // Lives outside the lambda and is captured by reference, so the four links get record IDs
        // 1 to 4.
        std::uint32_t id = 0;
        const auto link = [&](std::int32_t number, const char* amount, const char* job) {
            add<data::ARINVREC>([&](data::ARINVREC::Record& r) {
                r.RECORDID = ++id;
                r.ReceiptNumber = static_cast<std::uint32_t>(number);
                r.AmountReceived = money(amount);
                r.JobID = job;
            });
        };
        link(1, "300.00", "J100");
        link(2, "400.00", "J100");
        // Kept apart from the other link of receipt 1. A grouping that merged neighbouring links
        // and nothing else would list that receipt twice.
        link(1, "200.00", "J100");
        // The rest of receipt 2 went to another job and must not be added to its 400.00.
        link(2, "600.00", "J200");
    }

    static std::string text(fw::WindowBase& window, const char* equate)
    {
        return window.control<QLabel>(equate)->text().trimmed().toStdString();
    }
    static std::string cell(fw::WindowBase& window, int row, int column)
    {
        auto* view = window.control<QTableView>("?LIST2");
        return view->model()->data(view->model()->index(row, column)).toString().trimmed().toStdString();
    }
    static std::string header(fw::WindowBase& window, int column)
    {
        auto* view = window.control<QTableView>("?LIST2");
        return view->model()->headerData(column, Qt::Horizontal).toString().trimmed().toStdString();
    }
    // A left click on the list's header over `column`, with the keys `modifiers` held.
    static void pressHeader(fw::WindowBase& window, int column, Qt::KeyboardModifiers modifiers)
    {
        // Works on the header's viewport, where the header receives its mouse events and to which
        // the section positions refer.
        QHeaderView* columns = window.control<QTableView>("?LIST2")->horizontalHeader();
        // The middle of the section, because a press near its edge would start a column resize
        // instead of a click.
        const QPoint at(columns->sectionViewportPosition(column) + columns->sectionSize(column) / 2,
                        columns->height() / 2);
        const QPointF local(at);
        const QPointF global(columns->viewport()->mapToGlobal(at));
        // A press lists the left button among those held, whereas the release below lists none, as
        // it gives the state after the button is let go. The pair makes up the click.
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(columns->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, modifiers);
        // sendEvent delivers before it returns, so the caller can read the new order and titles
        // straight away.
        QApplication::sendEvent(columns->viewport(), &release);
    }

    testing::WindowTestProgram program{data::allTables()};
};

TEST_F(OVBrowseARRcptByJobTest, EachReceiptShowsWhatItAppliedToTheJob)
{
    fill();
    program.script.on(OVBrowseARRcptByJobName, [&](fw::WindowBase& window) {
        EXPECT_EQ(text(window, "?JOBNAME"), "Maple Street Medical Office");
        EXPECT_EQ(text(window, "?CUSTOMERNAME"), "Acme Builders");
        // Three links belong to the job, but two of them share a receipt.
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "2 Records");
        // 300.00 + 200.00, the two links of receipt 1.
        EXPECT_EQ(cell(window, 0, 4), "500.00");
        // What went to this job, not the 1,000.00 the receipt was written for.
        EXPECT_EQ(cell(window, 1, 4), "400.00");
        testing::keepScreenshot(window.window(), "OVBrowseARRcptByJob");
        window.press("?CLOSE");
    });
    OVBrowseARRcptByJob(program.session(), program.environment);
}

TEST_F(OVBrowseARRcptByJobTest, AJobThatNamesNoJobIsToldAndTheWindowStillOpens)
{
    // Replaces the job set by the constructor. The tables are empty as well, so both the job and
    // its customer fail to be found, and each failure brings its own message.
    program.globals().JOBFIELD = "NONE";
    program.messages().expect("Getting JCHeader Record", 1);
    program.messages().expect("Getting ARCust Record", 1);
    program.script.on(OVBrowseARRcptByJobName, [&](fw::WindowBase& window) {
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "0 Records");
        EXPECT_FALSE(window.control<QWidget>("?SENDTO")->isEnabled());
        window.press("?CLOSE");
    });
    OVBrowseARRcptByJob(program.session(), program.environment);
}

// Clicks on the window's own header: a sortable column sorts ascending and reads "[+]", again
// descending with "[-]", the other headers plain; Shift and a click put the plain headers and the
// receipt order back; the icon columns do not sort.
TEST_F(OVBrowseARRcptByJobTest, PressingTheHeaderSortsAndMarksTheColumn)
{
    fill(); // receipt 1: 500.00 dated a day ago, receipt 2: 400.00 dated two days ago
    // Column numbers here count from 0, whereas the "3 to 6" in the next comment counts from 1:
    // these are the headers read at 2 to 5.
    struct Case {
        int column;
        bool shift;
        std::vector<std::string> headers; // columns 3 to 6
        std::vector<std::string> order;   // the receipt numbers from the top
    };
    // The cases share one open window and build on one another, so their order matters. The third
    // click on Amount returns to ascending, column 0 leaves the sort as it was, and a move to
    // another column starts ascending again. Amount ascending puts receipt 2 first, since 400.00
    // is less than 500.00.
    const std::vector<Case> cases = {
        {4, false, {"Receipt #", "Date", "Amount[+]", "Check Number"}, {"2", "1"}},
        {4, false, {"Receipt #", "Date", "Amount[-]", "Check Number"}, {"1", "2"}},
        {4, false, {"Receipt #", "Date", "Amount[+]", "Check Number"}, {"2", "1"}},
        {0, false, {"Receipt #", "Date", "Amount[+]", "Check Number"}, {"2", "1"}},
        {3, false, {"Receipt #", "Date[+]", "Amount", "Check Number"}, {"2", "1"}},
        {2, false, {"Receipt #[+]", "Date", "Amount", "Check Number"}, {"1", "2"}},
        {2, false, {"Receipt #[-]", "Date", "Amount", "Check Number"}, {"2", "1"}},
        {4, true, {"Receipt #", "Date", "Amount", "Check Number"}, {"1", "2"}},
    };
    program.script.on(OVBrowseARRcptByJobName, [&](fw::WindowBase& window) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            pressHeader(window, c.column, c.shift ? Qt::ShiftModifier : Qt::NoModifier);
            EXPECT_EQ((std::vector<std::string>{header(window, 2), header(window, 3), header(window, 4),
                                                header(window, 5)}),
                      c.headers)
                << i;
            // Two cells are enough to tell the order, as the job has two receipts.
            EXPECT_EQ((std::vector<std::string>{cell(window, 0, 2), cell(window, 1, 2)}), c.order) << i;
        }
        window.press("?CLOSE");
    });
    OVBrowseARRcptByJob(program.session(), program.environment);
    // The checks above sit inside the handler; had the window not opened, none of them would have
    // run, and this is what would tell.
    EXPECT_EQ(program.script.remaining(), 0U);
}

} // namespace
} // namespace corlane::cormisc::receivablestest
