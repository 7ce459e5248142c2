// The purchase order overview: the open orders with their totals and count, the reconciled ones
// shown on request, the recent mode newest first, the print of the highlighted order.

#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/POMASTER.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/payables/windows/OVBrowsePO.h"
#include "cormisc/overview/payables/windows/PayablesOverviewProcedures.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "tests/cormisc/overview/payables/PayablesCompany.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QTableView>

#include <gtest/gtest.h>

namespace corlane::cormisc::payablestest {
namespace {

// Four orders of one vendor cover the cases: nothing reconciled, partly reconciled, fully
// reconciled and reconciled beyond the amount. Each test scripts the window, runs OVBrowsePO, and
// then checks the globals the window leaves behind. Printing ends in a handler that notes which
// order it was asked for.
class OVBrowsePOTest : public ::testing::Test {
protected:
    OVBrowsePOTest()
    {
        program.company.context.setToday(Today);
        program.globals().GLO_RECORDCOUNTS = 1;
        registerPayablesOverviewProcedures(registry, module);
        // The order to print arrives as its POID in the global DECIMALVARIABLE, so the handler
        // keeps that number for the test to compare.
        registry.add("PRINTPURCHASEORDERSERVER", "", [this](data::Session& session, fw::WindowEnvironment&) {
            printed.push_back(session.globals().DECIMALVARIABLE.value().toInt());
        });
        add<data::APVENDOR>([](auto& r) {
            r.VendorID = 61;
            r.VendorName = "Sangamon Steel and Supply";
        });
        // Open amounts are 3,600.00 for order 1, 5,200.00 - 2,480.00 = 2,720.00 for order 2, zero
        // for order 3 and 100.00 - 150.00 = -50.00 for order 4. Status 2 marks the one order that
        // is hidden until reconciled orders are asked for.
        order(1, "1027-101", 0, "3600.00", "0", Today - 30);
        order(2, "1027-102", 1, "5200.00", "2480.00", Today - 3);
        order(3, "1027-103", 2, "1320.00", "1320.00", Today - 40);
        order(4, "1027-104", 1, "100.00", "150.00", Today - 10);
    }

    // Clearing the buffer before set runs keeps fields of the previous row from leaking into the
    // next one; order 1 sets the same fields as order 4, but a later row may not.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& set)
    {
        data::Table<T>& table = program.session().template access<T>();
        ASSERT_EQ(table.open(), 0);
        table.clear();
        set(table.rec());
        ASSERT_EQ(table.insert(), 0);
    }
    void order(std::uint32_t id, const char* number, std::uint8_t status, const char* amount, const char* reconciled,
               Date issued)
    {
        add<data::POMASTER>([&](data::POMASTER::Record& r) {
            r.POID = id;
            r.VENDORID = 61;
            r.PONumber = number;
            r.Reconciled = status;
            r.POAmount = money(amount);
            r.AmountReconciled = money(reconciled);
            r.IssueDate = issued;
        });
    }
    static std::string text(fw::WindowBase& window, const char* equate)
    {
        return window.control<QLabel>(equate)->text().trimmed().toStdString();
    }
    // Row and column are zero-based positions in the model: column 3 holds the order number and
    // column 8 the open amount.
    static std::string cell(fw::WindowBase& window, int row, int column)
    {
        auto* view = window.control<QTableView>("?BROWSE:1");
        return view->model()->data(view->model()->index(row, column)).toString().trimmed().toStdString();
    }

    // The registry's handlers write to this fixture, so all four members have to live as long as a
    // window can run.
    testing::WindowTestProgram program{data::allTables()};
    OverviewModule module;
    fw::ProcedureRegistry registry;
    std::vector<long long> printed;
};

TEST_F(OVBrowsePOTest, TheOpenOrdersTheirTotalsAndTheReconciledOnRequest)
{
    program.script.on(OVBrowsePOName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Purchase Order Overview");
        // Orders 1, 2 and 4. Their totals are 3,600.00 + 5,200.00 + 100.00 = 8,900.00 and 0 +
        // 2,480.00 + 150.00 = 2,630.00, which leaves 6,270.00 open.
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "3 Records");
        EXPECT_EQ(text(window, "?TOTALORIGINAL"), "8,900.00");
        EXPECT_EQ(text(window, "?TOTALRECONCILED"), "2,630.00");
        EXPECT_EQ(text(window, "?TOTALOPEN"), "6,270.00");
        // With 1027-103 hidden, the third row is 1027-104. Its open amount stays negative instead
        // of stopping at zero, and it lowers the open total by 50.00 as well.
        EXPECT_EQ(cell(window, 2, 3), "1027-104");
        EXPECT_EQ(cell(window, 2, 8), "-50.00");
        testing::keepScreenshot(window.window(), "OVBrowsePO");
        // Row 1 is order 2, and the print takes the highlighted row, so the selection has to come
        // before the button.
        window.control<QTableView>("?BROWSE:1")->selectRow(1);
        window.press("?PRINTPO");
        window.control<QCheckBox>("?SHOWRECONCILED")->setChecked(true);
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "4 Records");
        // Order 3 joins the list with 1,320.00 - 1,320.00 = 0 open, so the count rises while this
        // total stands still.
        EXPECT_EQ(text(window, "?TOTALOPEN"), "6,270.00");
        window.press("?CLOSE");
    });
    OVBrowsePO(program.session(), program.environment, registry);
    EXPECT_EQ(printed, (std::vector<long long>{2}));
    // The preview flag is still set after the window has closed.
    EXPECT_EQ(program.globals().GLO_PRINTPREVIEW, 1);
}

TEST_F(OVBrowsePOTest, TheRecentModeListsTheNewestFirst)
{
    // The mode is read from this global, so it is set before the call. The trailing blanks are
    // deliberate input: a padded value must still select the recent mode.
    program.globals().REPORTFILTER = "Recent   ";
    program.script.on(OVBrowsePOName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Recent Purchase Orders");
        // The issue dates lie 3, 10 and 30 days back, so the order of the rows differs from the
        // order by number in the other test.
        EXPECT_EQ(cell(window, 0, 3), "1027-102");
        EXPECT_EQ(cell(window, 1, 3), "1027-104");
        EXPECT_EQ(cell(window, 2, 3), "1027-101");
        window.press("?CLOSE");
    });
    OVBrowsePO(program.session(), program.environment, registry);
    // The window leaves the mode's name in the global, and it reads back without the padding.
    EXPECT_EQ(program.globals().REPORTFILTER.str(), "Recent");
}

} // namespace
} // namespace corlane::cormisc::payablestest
