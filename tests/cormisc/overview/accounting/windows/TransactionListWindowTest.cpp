// The transaction list window: the period's lines with their running balance, the out-of-balance
// scan and the record search answered in messages, the sales-only mode, and its picture.

#include "tests/cormisc/overview/accounting/windows/DrillDownWindowTest.h"

#include <QDialog>
#include <QHeaderView>
#include <QTableView>
#include <QLineEdit>
#include <QWidget>

#include <string>
#include <vector>

namespace corlane::cormisc::drilldowntest {

class TransactionListWindowTest : public DrillDownWindowTest {
protected:
    // Journal 4 is off by a cent (10.00 debit against 9.99 credit) and journal 5 balances at
    // 50.00. In record order the running balance is 10.00, 0.01, -49.99, 0.01; the tests below
    // count on these four figures.
    TransactionListWindowTest()
    {
        rows.addLine({.id = 1, .journalNo = 4, .account = "6100", .side = "D", .amount = "10.00"});
        rows.addLine({.id = 2, .journalNo = 4, .account = "1000", .side = "C", .amount = "9.99"});
        rows.addLine({.id = 3, .journalNo = 5, .account = "4000", .side = "C", .amount = "50.00"});
        rows.addLine({.id = 4, .journalNo = 5, .account = "1200", .side = "D", .amount = "50.00"});
        module.FPTo = 3;
        module.TBFiscalDesc = "Period 3 2027";
    }
};

TEST_F(TransactionListWindowTest, ShowsTheRunningBalanceAndFindsTheOutOfBalancePosting)
{
    // Journal 4 is the one named because the balance still stands at 0.01 after its last line.
    program.messages().expect("The following posting is out of balance:||Fiscal Period\tJournal\t\tRunning "
                              "Balance|(3) P3   \tG/J 4\t           0.01",
                              1);
    program.messages().expect("Record number 5000 does not exist in this fiscal period.", 1);
    program.script.on(OVGLTransName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Transaction List");
        EXPECT_EQ(rowCount(window, "?LIST"), 4);
        // Column 9 is the running balance. Row 1 holds 10.00 - 9.99 = 0.01, and row 3 is back at
        // 0.01 because journal 5 adds nothing: 0.01 - 50.00 + 50.00.
        EXPECT_EQ(cell(window, "?LIST", 1, 9), "0.01");
        EXPECT_EQ(cell(window, "?LIST", 3, 9), "0.01");
        testing::keepScreenshot(window.window(), "OVGLTrans");
        window.press("?OUTOFBALANCEBUTTON");
        // The lookup text must be in place before the search is pressed. The records are numbered
        // 1 to 4, so 5000 leads to the second message expected above.
        window.control<QLineEdit>("?LOC:LOOKUP")->setText("5000");
        window.press("?SEARCH");
        window.press("?CLOSE");
    });
    OVGLTrans(program.session(), program.environment, module, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.messages().shown().size(), 2u);
}

// A header press orders the list and its running balance follows the rows as shown; the
// out-of-balance scan puts it back in record-number order, marked in the header.
TEST_F(TransactionListWindowTest, AHeaderPressOrdersTheListAndItsRunningBalance)
{
    // The opening words are enough here; the test before this one holds the message in full.
    program.messages().expect("The following posting is out of balance:", 1);
    program.script.on(OVGLTransName, [&](fw::WindowBase& window) {
        QHeaderView& header = *window.control<QTableView>("?LIST")->horizontalHeader();
        // The header's signal is sent directly, with no mouse event. The first press orders by
        // record number upwards, the second downwards, which the header shows as [-].
        Q_EMIT header.sectionClicked(0);
        Q_EMIT header.sectionClicked(0); // the second press reverses the order
        EXPECT_EQ(header.model()->headerData(0, Qt::Horizontal).toString().toStdString(), "Rec #[-]");
        std::vector<std::string> shown;
        for (int row = 0; row < rowCount(window, "?LIST"); ++row)
            shown.push_back(cell(window, "?LIST", row, 0) + " " + cell(window, "?LIST", row, 9));
        // Summed from the top as shown: record 4 debits 50.00, record 3 credits it back to 0.00,
        // record 2 takes it to -9.99 and record 1 ends at 0.01. The last figure is the same in
        // either order; the ones between are not.
        EXPECT_EQ(shown, (std::vector<std::string>{"4 50.00", "3 0.00", "2 -9.99", "1 0.01"}));
        window.press("?OUTOFBALANCEBUTTON");
        EXPECT_EQ(header.model()->headerData(0, Qt::Horizontal).toString().toStdString(), "Rec #[+]");
        // Record 1 on top with a balance of 10.00 shows that the rows and their balances were put
        // back too, not just the header's mark.
        EXPECT_EQ(cell(window, "?LIST", 0, 0), "1");
        EXPECT_EQ(cell(window, "?LIST", 0, 9), "10.00");
        window.press("?CLOSE");
    });
    OVGLTrans(program.session(), program.environment, module, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
}

TEST_F(TransactionListWindowTest, SalesOnlyShowsTheCurrentPeriodsSalesLinesAndClearsTheMode)
{
    // A period other than the 3 expected after the call, so that the check proves the mode itself
    // moves the period.
    module.FPTo = 7;
    program.globals().JOBFIELD = "SalesOnly";
    program.script.on(OVGLTransName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Month to Date Transactions to Sales Accounts");
        EXPECT_EQ(rowCount(window, "?LIST"), 1);
        // isVisibleTo asks whether the control would show if the window did, so the answer does
        // not depend on the window being on screen.
        EXPECT_FALSE(window.control<QWidget>("?OUTOFBALANCEBUTTON")->isVisibleTo(&window.window()));
        EXPECT_FALSE(window.control<QWidget>("?FPTO")->isVisibleTo(&window.window()));
        window.press("?CLOSE");
    });
    OVGLTrans(program.session(), program.environment, module, registry);
    EXPECT_EQ(module.FPTo, 3);
    // JOBFIELD is a global that outlives the window; left set, it would put the next opening of
    // the list into the sales-only mode as well.
    EXPECT_EQ(program.globals().JOBFIELD.str(), "");
}

TEST_F(TransactionListWindowTest, SendToIsOfferedOnlyWhileTheListHasRows)
{
    module.FPTo = 3;
    program.script.on(OVGLTransName, [&](fw::WindowBase& window) {
        EXPECT_TRUE(window.control<QWidget>("?SENDTO:2")->isEnabled());
        window.press("?SENDTO:2");
        // Setting the text only fills the field; the press is what makes the window take up the
        // new period. None of the lines belongs to period 4, so the list empties and the button
        // goes grey.
        window.control<QLineEdit>("?FPTO")->setText("4");
        window.press("?FPTO");
        EXPECT_EQ(rowCount(window, "?LIST"), 0);
        EXPECT_FALSE(window.control<QWidget>("?SENDTO:2")->isEnabled());
        window.press("?CLOSE");
    });
    // This window opens from inside the list's own step, when its button is pressed, so its step
    // has to be scripted before the list is opened.
    program.script.on("SendTo_Window", [&](fw::WindowBase& window) {
        bool titled = false;
        // The title is looked for among all the labels by its text. It names period 3 because the
        // button is pressed before the period is changed.
        for (QWidget* shown : window.controls())
            if (auto* text = qobject_cast<QLabel*>(shown))
                titled = titled || text->text() == "Transaction List for Fiscal Period (3) Period 3 2027";
        EXPECT_TRUE(titled);
        window.press("?CANCEL");
    });
    OVGLTrans(program.session(), program.environment, module, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    // The description follows the period typed in the window: the fixture set it to "Period 3
    // 2027".
    EXPECT_EQ(module.TBFiscalDesc, "Period 4 2027");
}

} // namespace corlane::cormisc::drilldowntest
