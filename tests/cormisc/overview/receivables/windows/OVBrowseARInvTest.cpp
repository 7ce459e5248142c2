// The invoices of one job: every invoice, voided ones too, with its open amount and open
// retention, the job's four totals and the count; an empty job.

#include "cormisc/overview/receivables/windows/OVBrowseARInv.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "tests/cormisc/overview/receivables/ReceivablesCompany.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QLabel>
#include <QTableView>

#include <gtest/gtest.h>

namespace corlane::cormisc::receivablestest {
namespace {

// Checks the invoice list of a single job, row figures and totals alike. The job reaches the
// window through the global JOBFIELD, which the constructor sets, and the viewer is replaced in
// the registry by a recorder that notes the invoice it is given. Invoices must be inserted before
// the window is called, since the handler reads the list and totals during that call.
class OVBrowseARInvTest : public ::testing::Test {
protected:
    OVBrowseARInvTest()
    {
        program.company.context.setToday(Today);
        program.globals().USERID = "DEM";
        program.globals().GLO_RECORDCOUNTS = 1;
        program.globals().JOBFIELD = "J100";
        registry.add("OVViewARInv", "", [this](data::Session& session, fw::WindowEnvironment&) {
            viewed.push_back(session.access<data::ARINV>().rec().InvoiceID);
        });
    }

    // Fills the fields the tests share and leaves the rest to `more`, which has to be given and
    // runs last, so it can also replace a shared value.
    void invoice(std::uint32_t id, const char* job, const char* amount,
                 const std::function<void(data::ARINV::Record&)>& more)
    {
        data::Table<data::ARINV>& table = program.session().access<data::ARINV>();
        ASSERT_EQ(table.open(), 0);
        table.clear();
        table.rec().InvoiceID = id;
        table.rec().CustomerID = 7;
        table.rec().InvoiceNo = "I" + std::to_string(id);
        table.rec().JobID = job;
        table.rec().Amount = money(amount);
        more(table.rec());
        ASSERT_EQ(table.insert(), 0);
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

    testing::WindowTestProgram program{data::allTables()};
    fw::ProcedureRegistry registry;
    std::vector<std::uint32_t> viewed;
};

TEST_F(OVBrowseARInvTest, TheJobsInvoicesWithTheirOpenFiguresAndTotals)
{
    invoice(1, "J100", "1000.00", [](auto& r) {
        r.Type = 2;
        r.Tax1 = money("50.00");
        r.Retention = money("100.00");
        r.AmountReconciled = money("400.00");
    });
    // Voided, yet it counts: it is one of the two rows and its 500.00 is in both the original and
    // the open total.
    invoice(2, "J100", "500.00", [](auto& r) { r.Voided = 1; });
    // Belongs to another job; a third row or 300.00 more in the totals would mean the job was not
    // applied.
    invoice(3, "J200", "300.00", [](auto&) {});
    program.script.on(OVBrowseARInvName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QTableView>("?BROWSE:1")->model()->rowCount(), 2);
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "2 Records");
        // 1,000.00 + 50.00 tax - 400.00 reconciled - 100.00 retention = 550.00.
        EXPECT_EQ(cell(window, 0, 8), "550.00"); // the open amount leaves the retention held out
        EXPECT_EQ(cell(window, 0, 10), "100.00");
        // 1,000.00 + 500.00: the tax of the first invoice is not part of this total.
        EXPECT_EQ(text(window, "?TOTALORIGAMOUNT"), "1,500.00");
        // 650.00 for the first invoice, before its retention is taken off, plus 500.00 for the
        // voided one.
        EXPECT_EQ(text(window, "?TOTALOPENAMOUNT"), "1,150.00"); // keeps the retention held
        EXPECT_EQ(text(window, "?TOTALOPENRET"), "100.00");
        testing::keepScreenshot(window.window(), "OVBrowseARInv");
        // The second row is the voided invoice 2, so the check after the call shows that a voided
        // invoice can be viewed too.
        window.control<QTableView>("?BROWSE:1")->selectRow(1);
        window.press("?CHANGE:2");
        window.press("?CLOSE");
    });
    OVBrowseARInv(program.session(), program.environment, registry);
    EXPECT_EQ(viewed, (std::vector<std::uint32_t>{2}));
}

TEST_F(OVBrowseARInvTest, AJobWithoutInvoicesShowsZeroesAndNoSendTo)
{
    program.script.on(OVBrowseARInvName, [&](fw::WindowBase& window) {
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "0 Records");
        EXPECT_EQ(text(window, "?TOTALORIGAMOUNT"), "0.00");
        EXPECT_EQ(text(window, "?TOTALOPENRET"), "");
        EXPECT_FALSE(window.control<QWidget>("?SENDTO")->isEnabled());
        window.press("?CLOSE");
    });
    OVBrowseARInv(program.session(), program.environment, registry);
}

} // namespace
} // namespace corlane::cormisc::receivablestest
