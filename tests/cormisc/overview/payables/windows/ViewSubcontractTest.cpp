// The subcontract window on the offscreen platform: the line JOBFIELD and CODETYPEGROUPFIELD
// name, its subcontractor, contract and figures, the job's change orders, and its picture.

#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/payables/windows/PayablesOverviewProcedures.h"
#include "cormisc/overview/payables/windows/ViewSubcontract.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "tests/cormisc/overview/payables/SubcontractRows.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc {
namespace {

// Opens the subcontract window by script and compares its labels, memo, check box and change order
// list with the stored rows. The fixture registers the procedures, adds the subcontract rows and
// names job 2701. Each test then picks the line through CODETYPEGROUPFIELD, queues a handler and
// opens the window, so the globals must be set before the call. Labels are read through a helper
// that gives "(none)" for a missing control, which makes the comparison fail instead of following
// a null pointer.
std::string shown(fw::WindowBase& window, const char* equate)
{
    auto* label = window.control<QLabel>(equate);
    return label == nullptr ? "(none)" : label->text().toStdString();
}

class ViewSubcontractTest : public ::testing::Test {
protected:
    ViewSubcontractTest()
    {
        // The first test opens the window by name through the registry, which works only once the
        // procedures are registered.
        registerPayablesOverviewProcedures(registry, module);
        subcontracttest::addSubcontractRows(program.session());
        program.globals().JOBFIELD = "2701";
        // A bar colour is set so that the first test can tell barred rows from plain ones.
        program.globals().GLO_LISTBOXGREENBAR = 0xE0E0E0;
    }

    // Members are destroyed in reverse order, so the registry goes before the module its
    // procedures were registered with, and the program goes last.
    testing::WindowTestProgram program{data::allTables()};
    OverviewModule module;
    fw::ProcedureRegistry registry;
};

TEST_F(ViewSubcontractTest, TheSubcontractShowsItsContractFiguresAndTheJobsChangeOrders)
{
    program.globals().CODETYPEGROUPFIELD = "05-120S";
    program.script.on(ViewSubcontractName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Subcontract Information");
        EXPECT_EQ(shown(window, "?JCH:JobName"), "Riverside Clinic");
        EXPECT_EQ(shown(window, "?JCC:EntryMask"), "05-120S");
        EXPECT_EQ(shown(window, "?JCC:VendorNo"), "40");
        EXPECT_EQ(shown(window, "?APV:VendorName"), "Keystone Steel Erectors");
        EXPECT_EQ(shown(window, "?JCC:CONTRACTDATE"), "3/04/24");
        EXPECT_EQ(shown(window, "?JCC:RETENTIONPERCENT"), "10.0%");
        EXPECT_EQ(shown(window, "?JCC:ORIGINALCONTRACT"), "82,500.00");
        EXPECT_EQ(shown(window, "?JCC:CurrentBudget"), "86,250.00");
        EXPECT_EQ(shown(window, "?JCC:CostToDate"), "41,000.00");
        EXPECT_EQ(window.control<QPlainTextEdit>("?JCC:MEMO")->toPlainText().toStdString(),
                  "Erect the structural steel\nof the east wing");
        EXPECT_TRUE(window.control<QCheckBox>("?JCC:SIGNEDCONTRACTSTATUS")->isChecked());
        auto* orders = window.control<QTableWidget>("?List");
        ASSERT_EQ(orders->rowCount(), 3);
        EXPECT_EQ(orders->item(0, 0)->text().toStdString(), "CO-1");
        EXPECT_EQ(orders->item(0, 3)->text().trimmed().toStdString(), "3,750.00");
        EXPECT_EQ(orders->item(2, 2)->text().toStdString(), "Pending");
        // Rows count from 0 here, so row 0 is the first, odd row and has a background brush, while
        // row 1 has none.
        EXPECT_NE(orders->item(0, 1)->background().style(), Qt::NoBrush) << "odd rows take the green bar";
        EXPECT_EQ(orders->item(1, 1)->background().style(), Qt::NoBrush);
        testing::keepScreenshot(window.window(), "ViewSubcontract");
        // Starting on the last row makes the jump visible: the current row must go from 2 to 0.
        orders->selectRow(2);
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
        // sendEvent delivers the key before it returns and does not take ownership, so the event
        // can live on the stack and the row can be checked on the next line.
        QApplication::sendEvent(orders, &typed); // the first line whose cost code begins with "0"
        EXPECT_EQ(orders->currentRow(), 0);
        window.press("?Close");
    });
    ASSERT_TRUE(registry.call(ViewSubcontractName, program.session(), program.environment));
    // The checks on the window stand inside the handler. Without this line the test would pass
    // even if the handler had not run.
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    EXPECT_EQ(program.globals().JOBFIELD.str(), "2701") << "the hand-over fields are left as they were";
}

// Covers a line whose vendor number finds no vendor: the name falls back to "Unassigned", and an
// empty date or percentage shows as an empty text, not as a zero.
TEST_F(ViewSubcontractTest, AVendorNumberWithoutAVendorIsUnassignedAndEmptyFiguresStayBlank)
{
    program.globals().CODETYPEGROUPFIELD = "09-250S";
    program.script.on(ViewSubcontractName, [&](fw::WindowBase& window) {
        EXPECT_EQ(shown(window, "?APV:VendorName"), "Unassigned");
        EXPECT_EQ(shown(window, "?JCC:CONTRACTDATE"), "");
        EXPECT_EQ(shown(window, "?JCC:RETENTIONPERCENT"), "");
        EXPECT_EQ(window.control<QTableWidget>("?List")->rowCount(), 3) << "the job's change orders, whatever the line";
        window.press("?Close");
    });
    // Called directly, without the registry, as opening by name is covered by the first test.
    ViewSubcontract(program.session(), program.environment);
    EXPECT_EQ(program.script.remaining(), 0u);
}

} // namespace
} // namespace corlane::cormisc
