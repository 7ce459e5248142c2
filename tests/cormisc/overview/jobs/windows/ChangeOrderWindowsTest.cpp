// The change-order windows of the job overview: the list's rows and totals of the job it opened
// with, "Close &All" hidden while the overview hides its own, the form's total cost and profit
// following an edit of the approved amount, its save, and a view request that opens no form.

#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOH.h"
#include "cormisc/overview/jobs/windows/JobOverviewWindows.h"
#include "JobWindowReading.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc {
namespace {

using testing::money;

// Drives the change-order list and its form as a user would, with handlers scripted by window name
// that run while a window is open. changeOrder() and line() store the records, the globals name
// the job, and OVBrowseJCCOH then opens the list, whose "?CHANGE" button opens the form through
// the registry. Handlers have to be scripted before that call, because it returns after the list
// is closed. Afterwards the script must have no handlers left over, which shows that the expected
// windows did open.
class ChangeOrderWindowsTest : public ::testing::Test, protected testing::JobWindowReading {
protected:
    ChangeOrderWindowsTest() { registerJobOverviewWindows(registry); }

    // Returns the generated COID, which line() needs to attach cost lines and the test to read the
    // record back. primeAutoInc() follows clear(), as clearing later would wipe the new id from
    // the record buffer.
    std::int32_t changeOrder(const char* job, const char* number, const char* status, const char* contract,
                             const char* budget)
    {
        data::Table<data::JCCOH>& orders = program.session().access<data::JCCOH>();
        EXPECT_EQ(orders.open(), 0);
        orders.clear();
        EXPECT_EQ(orders.primeAutoInc(), 0);
        orders.rec().JOBID = job;
        orders.rec().CHANGEORDERID = number;
        orders.rec().Status = status;
        orders.rec().DESCRIPTION = std::string("Change ") + number;
        orders.rec().APPROVEDAMT = money(contract);
        orders.rec().BUDGETAMT = money(budget);
        EXPECT_EQ(orders.insert(), 0);
        return orders.rec().COID;
    }

    // The job is fixed to 2701, so this helper suits change orders of that job alone.
    void line(std::int32_t coid, const char* code, const char* budget)
    {
        data::Table<data::JCCOD>& lines = program.session().access<data::JCCOD>();
        EXPECT_EQ(lines.open(), 0);
        lines.clear();
        EXPECT_EQ(lines.primeAutoInc(), 0);
        lines.rec().COID = coid;
        lines.rec().JOBID = "2701";
        lines.rec().CostCode = code;
        lines.rec().BUDGETREVISIONAMT = money(budget);
        EXPECT_EQ(lines.insert(), 0);
    }

    testing::WindowTestProgram program{data::allTables()};
    fw::ProcedureRegistry registry;
};

// CO-1 to CO-3 add up to 1000 + 500 + 0 = 1500 of contract and 800 + 400 + 300 = 1500 of budget
// changes. CO-9 belongs to another job, and its 9000 would stand out in either total.
TEST_F(ChangeOrderWindowsTest, TheListTotalsTheJobsChangeOrdersAndTheFormSavesAnEditedApprovedAmount)
{
    const std::int32_t approved = changeOrder("2701", "CO-1", "Approved", "1000", "800");
    changeOrder("2701", "CO-2", "Pending", "500", "400");
    changeOrder("2701", "CO-3", "Internal", "0", "300");
    changeOrder("2799", "CO-9", "Approved", "9000", "9000");
    line(approved, "01-100L", "250");
    line(approved, "03-300M", "350");
    program.globals().JOBFIELD = "2701";
    program.globals().GLO_RECORDCOUNTS = 1;
    // Stands for the overview having hidden its own "Close All". Both the list and the form must
    // then hide theirs.
    program.globals().CloseAllHidden = 1;
    program.script.on(OVBrowseJCCOHName, [&](fw::WindowBase& window) {
        EXPECT_EQ(rowCount(window, "?BROWSE:1"), 3);
        EXPECT_EQ(label(window, "?APPROVEDCONTRACTCHANGES"), "1,000.00");
        EXPECT_EQ(label(window, "?PENDINGBUDGETCHANGES"), "400.00");
        EXPECT_EQ(label(window, "?INTERNALBUDGETCHANGES"), "300.00");
        EXPECT_EQ(label(window, "?TOTALCONTRACTCHANGES"), "1,500.00");
        EXPECT_EQ(label(window, "?TOTALBUDGETCHANGES"), "1,500.00");
        EXPECT_EQ(label(window, "?NUMBEROFCHANGEORDERS"), "3");
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY"), "3 Records");
        EXPECT_TRUE(window.control("?CLOSEALL")->isHidden());
        testing::keepScreenshot(window.window(), "OVBrowseJCCOH");
        program.globals().JOBFIELD = "2799"; // another window's job: this list keeps its own
        window.control<QTableView>("?BROWSE:1")->selectRow(0);
        // The form's handler below runs inside this press and saves, so the next lines already see
        // the refreshed list: the approved total has gone from 1000 to 1200.
        window.press("?CHANGE");
        EXPECT_EQ(rowCount(window, "?BROWSE:1"), 3);
        EXPECT_EQ(label(window, "?APPROVEDCONTRACTCHANGES"), "1,200.00");
        window.press("?CLOSE");
    });
    program.script.on(OVViewChangeOrdersName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Viewing a Change Order");
        EXPECT_EQ(rowCount(window, "?BROWSE:2"), 2);
        // Total cost is the sum of the cost lines, 250 + 350 = 600, and not the change order's own
        // budget of 800. Profit is the approved amount less that, 1000 - 600 = 400.
        EXPECT_EQ(label(window, "?TOTALCOSTS"), "600.00");
        EXPECT_EQ(label(window, "?ESTIMATEDPROFIT"), "400.00");
        EXPECT_TRUE(window.control("?CLOSEALL")->isHidden());
        auto* amount = window.control<QLineEdit>("?JCCOH:APPROVEDAMT");
        amount->setText(QStringLiteral("1200"));
        // Qt does not emit editingFinished for setText(), so the signal is sent by hand. Without
        // it the form would not take up the 1200, and the profit would not become 1200 - 600 =
        // 600.
        emit amount->editingFinished();
        EXPECT_EQ(label(window, "?ESTIMATEDPROFIT"), "600.00");
        testing::keepScreenshot(window.window(), "OVViewChangeOrders");
        window.press("?OK");
    });
    OVBrowseJCCOH(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    data::Table<data::JCCOH>& orders = program.session().access<data::JCCOH>();
    // Clears the record buffer and fetches by key, so the values compared come from the saved
    // record and not from what the buffer last held.
    orders.clear();
    orders.rec().COID = approved;
    ASSERT_EQ(orders.tryFetch(data::JCCOH::KeyCOID), 0);
    EXPECT_EQ(Decimal(orders.rec().APPROVEDAMT), money("1200"));
    // A field that was not edited must come through the save unchanged.
    EXPECT_EQ(orders.rec().DESCRIPTION.str(), "Change CO-1");
}

TEST_F(ChangeOrderWindowsTest, AListOpenedForViewingOpensNoForm)
{
    changeOrder("2701", "CO-1", "Approved", "1000", "800");
    program.globals().JOBFIELD = "2701";
    // The request is set on the session's thread before the list opens, and the list takes from it
    // that it was opened for viewing.
    program.session().thread().GLOBALREQUEST = data::ViewRecord;
    program.script.on(OVBrowseJCCOHName, [&](fw::WindowBase& window) {
        // CloseAllHidden is not set in this test, so the button stays visible, the counterpart to
        // the test above.
        EXPECT_FALSE(window.control("?CLOSEALL")->isHidden());
        window.control<QTableView>("?BROWSE:1")->selectRow(0);
        // A row is selected, so the press has something to act on. No handler is scripted for the
        // form, as none is expected to open.
        window.press("?CHANGE");
        window.press("?CLOSE");
    });
    OVBrowseJCCOH(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
}

} // namespace
} // namespace corlane::cormisc
