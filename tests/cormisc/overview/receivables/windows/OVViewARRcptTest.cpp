// The receipt viewer: the invoices a receipt paid with their retention apart, the reconciled
// total and what is still open, the card fee, the line of a miscellaneous receipt, the reprint's
// hand-over, and a Close that brings the attachments flag up to date (and says so when it cannot).

#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cormisc/overview/receivables/windows/OVViewARRcpt.h"
#include "framework/WindowBase.h"
#include "tests/cormisc/overview/common/windows/OwnerViewerTest.h"
#include "tests/cormisc/overview/receivables/ReceivablesCompany.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::receivablestest {
namespace {

// A fixture writes a customer with one invoice, a posted card receipt applied to it, and a
// miscellaneous receipt that has a payer and a job instead of a customer. Each test registers a
// script for the window and calls view, which loads one receipt and runs the viewer in change mode
// until the script closes it. The checks on the controls run inside the script; the stored flag,
// the response and the messages are checked after view returns. Images are added by the tests that
// need them, so the attachments flag starts at 0 with nothing to set it.
class OVViewARRcptTest : public overviewfixture::OwnerViewerTest {
protected:
    OVViewARRcptTest()
    {
        program.company.context.setToday(Today);
        program.globals().USERID = "DEM";
        add<data::ARCUST>([](auto& r) {
            r.CUSTOMERID = 7;
            r.CustomerName = "Acme Builders";
            // Longer than the address line has room for, so that the cut can be seen.
            r.City = "Fort Worth Stockyards East";
            r.State = "TX";
            r.Zip = "76164";
        });
        add<data::ARINV>([](auto& r) {
            r.InvoiceID = 10;
            r.CustomerID = 7;
            r.InvoiceNo = "1042";
            r.InvoiceDate = Today - 40;
            r.Amount = money("1100.00");
        });
        // 1,030.00 with a card fee of 30.00; 1,000.00 applied, 100.00 of it retention.
        add<data::ARRCPT>([](auto& r) {
            r.ReceiptNumber = 5;
            r.CUSTOMERID = 7;
            r.Amount = money("1000.00"); // applied in full; the fee was charged on top
            r.CreditCardFee = money("30.00");
            r.RECEIPTDATE = Today - 5;
            r.Posted = 1;
            // This points to the RecordID of the ledger row below and is not the journal number
            // itself.
            r.PostedJournalNo = 77;
            r.CheckNumber = "VISA";
        });
        // The 1,000.00 applied includes the 100.00 of retention; the viewer's list splits the two.
        add<data::ARINVREC>([](auto& r) {
            r.RECORDID = 1;
            r.InvoiceID = 10;
            r.ReceiptNumber = 5;
            r.AmountReceived = money("1000.00");
            r.RetentionReceived = money("100.00");
        });
        add<data::GLTRANS>([](auto& r) {
            r.RecordID = 77;
            r.JournalNo = Decimal(5120LL);
        });
        // No customer, no journal and no applied invoice, so the viewer must take the name from
        // PayerName and has nothing to reconcile.
        add<data::ARRCPT>([](auto& r) {
            r.ReceiptNumber = 6;
            r.MiscReceipt = 1;
            r.PayerName = "Walk-in Buyer";
            r.JobID = "J100";
            r.CostCode = "02-100";
            r.Amount = money("250.00");
        });
    }

    // Returns after the window has closed, so scripts and message answers must be set up
    // beforehand.
    void view(std::int32_t number)
    {
        fetchOwner<data::ARRCPT>(data::ARRCPT::KeyReceiptNumber, [number](auto& r) { r.ReceiptNumber = number; });
        program.session().thread().GLOBALREQUEST = data::ChangeRecord;
        OVViewARRcpt(program.session(), program.environment, registry);
    }
    // The base class is named because this method hides the template of the same name.
    data::ARRCPT::Record stored(std::int32_t number)
    {
        return OwnerViewerTest::stored<data::ARRCPT>(data::ARRCPT::KeyReceiptNumber,
                                                     [number](auto& r) { r.ReceiptNumber = number; });
    }
    // Reads the list's model as text by row and column, both counted from 0. The padding is
    // trimmed so that the expected values can be written plainly.
    static std::string cell(fw::WindowBase& window, int row, int column)
    {
        auto* view = window.control<QTableView>("?BROWSE:2");
        return view->model()->data(view->model()->index(row, column)).toString().trimmed().toStdString();
    }
    // isVisibleTo also counts a hidden parent group, and does not depend on the window being on
    // screen.
    static bool shown(fw::WindowBase& window, const char* equate)
    {
        return window.control<QWidget>(equate)->isVisibleTo(&window.window());
    }
};

TEST_F(OVViewARRcptTest, TheInvoicesPaidTheOpenAmountAndTheCardFee)
{
    add<data::IMAGES>([](auto& r) {
        r.RecordID = 1;
        r.Type = "ARRcpt";
        r.NumericID = 5;
        r.Caption = "Deposit slip.pdf";
    });
    program.script.on(OVViewARRcptName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Viewing a Receipt");
        EXPECT_EQ(text(window, "?LOC:CUSTOMERNAME"), "Acme Builders");
        // The line ends after twenty characters: the city loses its end, and the state and zip no
        // longer fit.
        EXPECT_EQ(text(window, "?CITYSTATEZIP"), "Fort Worth Stockyard");
        // Found through the ledger row 77, whose JournalNo is 5120.
        EXPECT_EQ(text(window, "?LOC:JOURNALNO"), "5120");
        EXPECT_EQ(cell(window, 0, 0), "1042");
        // 1,000.00 received less 100.00 retention, which has the next column to itself.
        EXPECT_EQ(cell(window, 0, 4), "900.00");
        EXPECT_EQ(cell(window, 0, 5), "100.00");
        EXPECT_EQ(text(window, "?AMOUNTRECONCILED"), "1,000.00");
        // The receipt's 1,000.00 less the 1,000.00 reconciled. The fee does not count as open.
        EXPECT_EQ(text(window, "?OPENAMOUNT"), "0.00");
        EXPECT_TRUE(shown(window, "?CREDITCARDGROUP"));
        EXPECT_EQ(text(window, "?ARR:CREDITCARDFEE"), "30.00");
        EXPECT_EQ(text(window, "?CREDITCARDNET"), "1,000.00");
        // 1,000.00 + 30.00: Amount holds the receipt without the fee.
        EXPECT_EQ(text(window, "?CREDITCARDCHARGED"), "1,030.00");
        EXPECT_FALSE(shown(window, "?MISCRECEIPTGROUP"));
        EXPECT_EQ(window.control<QTabWidget>("?SHEET1")->tabText(0).toStdString(), "Reconciliation");
        testing::keepScreenshot(window.window(), "OVViewARRcpt");
        window.press("?CANCEL");
    });
    view(5);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
    // The flag is brought up to date although the button is ?CANCEL and the response is a
    // cancelled one.
    EXPECT_EQ(stored(5).Attachments, 1);
}

TEST_F(OVViewARRcptTest, AMiscellaneousReceiptNamesItsChargeAndHidesTheReconciliation)
{
    program.script.on(OVViewARRcptName, [&](fw::WindowBase& window) {
        EXPECT_EQ(text(window, "?LOC:CUSTOMERNAME"), "Walk-in Buyer");
        EXPECT_TRUE(shown(window, "?MISCRECEIPTGROUP"));
        EXPECT_EQ(text(window, "?MISCRECEIPTPROMPT"), "Miscellaneous Receipt Charged to Job J100, Cost Code 02-100.");
        EXPECT_FALSE(shown(window, "?RECONCILEGROUP"));
        EXPECT_FALSE(shown(window, "?CREDITCARDGROUP"));
        // The first tab is now a different one, so the reconciliation page is out of the tab
        // widget; a tab that was merely hidden would keep index 0.
        EXPECT_EQ(window.control<QTabWidget>("?SHEET1")->tabText(0).toStdString(), "Attachments");
        // The receipt has no PostedJournalNo, and the viewer shows that as 0.
        EXPECT_EQ(text(window, "?LOC:JOURNALNO"), "0");
        testing::keepScreenshot(window.window(), "OVViewARRcpt-Misc");
        window.press("?CANCEL");
    });
    view(6);
    EXPECT_EQ(stored(6).Attachments, 0);
}

TEST_F(OVViewARRcptTest, TheReprintHandsTheReceiptNumberToBothPrintSteps)
{
    std::vector<std::string> calls;
    for (const char* name : {"CREATEARINVPRTREC", "PRINTCASHRECEIPT"})
        registry.add(name, "", [&calls, name](data::Session& session, fw::WindowEnvironment&) {
            calls.push_back(std::string(name) + " " + std::to_string(session.globals().DECIMALVARIABLE.value().toInt()));
            // Each step switches the preview off, so the 1 found after the window shows that the
            // viewer switches it back on.
            session.globals().GLO_PRINTPREVIEW = 0;
        });
    program.script.on(OVViewARRcptName, [&](fw::WindowBase& window) {
        window.press("?PRINTRECEIPT");
        window.close(data::RequestCancelled);
    });
    view(5);
    // The order counts as well as the number: the print records are created before the receipt is
    // printed.
    EXPECT_EQ(calls, (std::vector<std::string>{"CREATEARINVPRTREC 5", "PRINTCASHRECEIPT 5"}));
    EXPECT_EQ(program.globals().GLO_PRINTPREVIEW, 1);
    EXPECT_EQ(stored(5).Attachments, 0); // closed without Close: the flag stays as it was
}

TEST_F(OVViewARRcptTest, AFlagThatCannotBeWrittenIsSaidAndTheWindowClosesAllTheSame)
{
    // The image makes the flag differ from the stored 0, so the viewer has something to write when
    // it closes.
    add<data::IMAGES>([](auto& r) {
        r.RecordID = 2;
        r.Type = "ARRcpt";
        r.NumericID = 5;
    });
    program.script.on(OVViewARRcptName, [&](fw::WindowBase& window) {
        // Another station removes the receipt while it is shown.
        auto other = program.company.newSession();
        data::Table<data::ARRCPT>& receipts = other->access<data::ARRCPT>();
        // A failed ASSERT in here leaves the script alone and not the test, and the window would
        // then not be closed by the press below.
        ASSERT_EQ(receipts.open(), 0);
        receipts.clear();
        receipts.rec().ReceiptNumber = 5;
        // The key is set on a cleared record and the row fetched first, because remove works on
        // the row that was fetched.
        ASSERT_EQ(receipts.fetch(data::ARRCPT::KeyReceiptNumber), 0);
        ASSERT_EQ(receipts.remove(), 0);
        window.press("?CANCEL");
    });
    // The answer must be waiting before view runs, as the message comes up while the window
    // closes.
    program.messages().answer(1);
    view(5);
    // An assertion, since the next line reads the first message.
    ASSERT_EQ(program.messages().shown().size(), 1u);
    EXPECT_NE(program.messages().shown()[0].text.find("Saving ARRcpt"), std::string::npos);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
}

} // namespace
} // namespace corlane::cormisc::receivablestest
