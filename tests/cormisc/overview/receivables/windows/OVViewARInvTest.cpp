// The AR invoice viewer: the amounts of a trade invoice and of the billings, the lists of its
// tabs, the reprint's stamp question and hand-over, the draw request button, and a Close that
// stores the corrected columns alone, refuses a duplicate number and writes nothing in view mode.

#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/JCBILLHD.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/overview/receivables/windows/OVViewARInv.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureValue.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"
#include "tests/cormisc/overview/common/windows/OwnerViewerTest.h"
#include "tests/cormisc/overview/receivables/ReceivablesCompany.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::receivablestest {
namespace {

class OVViewARInvTest : public overviewfixture::OwnerViewerTest {
protected:
    OVViewARInvTest()
    {
        program.company.context.setToday(Today);
        program.globals().USERID = "DEM";
        program.globals().GLO_RECORDCOUNTS = 1;
        program.globals().GLO_PRINTPREVIEW = 1;
        registry.add("ARINVOICESERVER", "", [this](data::Session& session, fw::WindowEnvironment&) {
            const std::string value = format(session.globals().DECIMALVARIABLE.value(), "@n-14.2");
            handed.push_back(value.substr(value.find_first_not_of(' ')));
        });
        add<data::ARCUST>([](auto& r) {
            r.CUSTOMERID = 7;
            r.CustomerName = "Acme Builders";
            r.State = "TX";
            r.Zip = "75001";
            r.Email = "ap@acme.example";
        });
        // 1,000.00 with 100.00 retention; 450.00 received, 50.00 of it retention.
        add<data::ARINV>([](auto& r) {
            r.InvoiceID = 10;
            r.CustomerID = 7;
            r.InvoiceNo = "1042";
            r.Type = 1;
            r.Posted = 1;
            r.PayStatusFlag = "O";
            r.Amount = money("1000.00");
            r.Retention = money("100.00");
            r.AmountReconciled = money("450.00");
            r.RetentionReconciled = money("50.00");
            r.InvoiceDate = Today - 60;
            r.DueDate = Today - 30;
            r.Description = "Framing, phase one";
            r.JobID = "J100";
        });
        // The same customer's second invoice, there so that its number 1043 is already taken when
        // a test types it into invoice 10.
        add<data::ARINV>([](auto& r) {
            r.InvoiceID = 11;
            r.CustomerID = 7;
            r.InvoiceNo = "1043";
            r.Posted = 1;
        });
        add<data::ARDETAIL>([](auto& r) {
            r.DetailID = 1;
            r.InvoiceID = 10;
            r.Description = "Framing labor";
            r.Quantity = money("1.00");
            r.Amount = money("1000.00");
        });
        // A text line without quantity or amount, so the details still add up to the invoice's
        // 1,000.00.
        add<data::ARDETAIL>([](auto& r) {
            r.DetailID = 2;
            r.InvoiceID = 10;
            r.TextFlag = 1;
            r.Description = "Thank you";
        });
        add<data::ARRCPT>([](auto& r) {
            r.ReceiptNumber = 1;
            r.CUSTOMERID = 7;
            r.Amount = money("450.00");
            r.Posted = 1;
            r.CheckNumber = "4471";
        });
        // Ties receipt 1 to invoice 10. The amounts repeat the reconciled columns of the invoice,
        // and the two places have to be kept in step by hand. The 450.00 includes the 50.00 of
        // retention.
        add<data::ARINVREC>([](auto& r) {
            r.RECORDID = 1;
            r.InvoiceID = 10;
            r.ReceiptNumber = 1;
            r.AmountReceived = money("450.00");
            r.RetentionReceived = money("50.00");
        });
        // This image gives Close a reason to set ATTACHMENTS to 1; the invoice starts with 0.
        add<data::IMAGES>([](auto& r) {
            r.RecordID = 1;
            r.Type = "ARInv";
            r.NumericID = 10;
            r.Caption = "Lien Waiver.pdf";
        });
    }

    // Returns when the window has closed, so the script and the expected messages must be in place
    // before the call. The response can be read from the session's thread afterwards.
    void view(std::uint32_t id, std::uint8_t request)
    {
        fetchOwner<data::ARINV>(data::ARINV::KeyInvoiceID, [id](data::ARINV::Record& r) { r.InvoiceID = id; });
        program.session().thread().GLOBALREQUEST = request;
        OVViewARInv(program.session(), program.environment, registry);
    }
    // The base class is named because this method hides the template of the same name.
    data::ARINV::Record stored(std::uint32_t id)
    {
        return OwnerViewerTest::stored<data::ARINV>(data::ARINV::KeyInvoiceID,
                                                    [id](data::ARINV::Record& r) { r.InvoiceID = id; });
    }
    // setText replaces the whole content at once. It raises textChanged but not textEdited, so a
    // viewer that listened for textEdited alone would miss the entry.
    static void type(fw::WindowBase& window, const char* equate, const char* text)
    {
        window.control<QLineEdit>(equate)->setText(QString::fromUtf8(text));
    }
    static int rows(fw::WindowBase& window, const char* equate)
    {
        return window.control<QTableView>(equate)->model()->rowCount();
    }

    std::vector<std::string> handed;
};

TEST_F(OVViewARInvTest, ATradeInvoiceShowsWhatIsOpenAndCloseStoresTheNewNumberAlone)
{
    program.script.on(OVViewARInvName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Viewing an Accounts Receivable Invoice");
        // 1,000.00 less the 100.00 of retention.
        EXPECT_EQ(text(window, "?NETAMOUNT"), "900.00");
        // 450.00 received less the 50.00 of it that was retention.
        EXPECT_EQ(text(window, "?AMOUNTRECONCILED"), "400.00");
        // 900.00 net less 400.00 reconciled; retention is left out on both sides.
        EXPECT_EQ(text(window, "?OPENAMOUNT"), "500.00");
        EXPECT_EQ(text(window, "?NETAMOUNT:3"), "900.00");
        // isVisibleTo asks whether the control would show if the window did, so the answer does
        // not depend on the window being on screen.
        EXPECT_FALSE(window.control<QWidget>("?PROGRESSGROUP")->isVisibleTo(&window.window()));
        EXPECT_EQ(text(window, "?CITYSTATEZIP"), "TX  75001");
        EXPECT_EQ(text(window, "?SHIPTONAME"), "None");
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "1 Record");
        EXPECT_EQ(rows(window, "?BROWSE"), 1);
        EXPECT_EQ(rows(window, "?BROWSE:2"), 1);
        // Invoice 10 has no DrawRequest in the fixture; the draw request test sets it and expects
        // the button.
        EXPECT_FALSE(window.control<QWidget>("?REPRINTDRAWBUTTON")->isVisibleTo(&window.window()));
        // The Receipts tab is marked (a receipt is applied), the Commissions tab is not.
        auto* sheet = window.control<QTabWidget>("?SHEET1");
        // The mark is a dynamic property of the tab's page. A page on which it was never set also
        // reads as false.
        EXPECT_TRUE(sheet->widget(1)->property("emphasised").toBool());
        EXPECT_FALSE(sheet->widget(2)->property("emphasised").toBool());
        testing::keepScreenshot(window.window(), "OVViewARInv");
        window.control<QTabWidget>("?SHEET1")->setCurrentIndex(1);
        testing::keepScreenshot(window.window(), "OVViewARInv-Receipts");
        type(window, "?ARI:INVOICENO", "1042-R");
        // A receipt posted at another station meanwhile.
        changeElsewhere<data::ARINV>(data::ARINV::KeyInvoiceID, [](auto& r) { r.InvoiceID = 10; },
                                     [](auto& r) { r.AmountReconciled = money("700.00"); });
        window.press("?OK");
    });
    view(10, data::ChangeRecord);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    const data::ARINV::Record invoice = stored(10);
    EXPECT_EQ(invoice.InvoiceNo.str(), "1042-R");
    EXPECT_EQ(invoice.AmountReconciled, money("700.00"));
    // The flag follows from the fixture's image and is stored by the same Close as the number.
    EXPECT_EQ(invoice.ATTACHMENTS, 1);
    EXPECT_EQ(invoice.Description.str(), "Framing, phase one");
}

TEST_F(OVViewARInvTest, ADuplicateNumberIsRefusedAndNothingIsWritten)
{
    program.messages().expect("Customer 7 already has an invoice numbered 1043.|Your changes were not saved.", 1);
    program.script.on(OVViewARInvName, [&](fw::WindowBase& window) {
        type(window, "?ARI:INVOICENO", "1043");
        // A second, harmless change goes along with the refused number, to show that the refusal
        // holds back the other columns too.
        type(window, "?ARI:DESCRIPTION", "Changed");
        window.press("?OK");
        EXPECT_FALSE(window.closing()); // the window stays open
        // The refused Close left the window open, so the script has to end it itself or view would
        // not return.
        window.close(data::RequestCancelled);
    });
    view(10, data::ChangeRecord);
    const data::ARINV::Record invoice = stored(10);
    EXPECT_EQ(invoice.InvoiceNo.str(), "1042");
    EXPECT_EQ(invoice.Description.str(), "Framing, phase one");
    // Not even the attachments flag is written, although invoice 10 has an image.
    EXPECT_EQ(invoice.ATTACHMENTS, 0);
}

TEST_F(OVViewARInvTest, TheViewModeWritesNothing)
{
    program.script.on(OVViewARInvName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "View Record");
        EXPECT_TRUE(window.control<QLineEdit>("?ARI:INVOICENO")->isReadOnly());
        window.press("?OK");
    });
    view(10, data::ViewRecord);
    // In view mode the OK button ends with a cancelled response, unlike in change mode, where it
    // reports completion.
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_EQ(stored(10).ATTACHMENTS, 0);
}

TEST_F(OVViewARInvTest, TheBillingsShowTheirOwnAmountsAndTab)
{
    // The job is needed for its name, which the viewer shows beside the number taken from the
    // invoice.
    add<data::JCHEADER>([](auto& r) {
        r.JobID = "J100";
        r.JobName = "Riverside Clinic";
    });
    struct Case {
        std::uint32_t id;
        int type;
        const char* prompt;
        bool netShown;
        const char* shot;
    };
    // Both kinds get the same amounts, so a difference between the two windows comes from the
    // type. The script refers to the loop's case, which is sound because view runs it within the
    // same pass.
    for (const Case& k : std::vector<Case>{{20, 2, "Progress Billing for Job", true, "OVViewARInv-Progress"},
                                           {21, 3, "Retention Billing for Job", false, "OVViewARInv-Retention"}}) {
        add<data::ARINV>([&](auto& r) {
            r.InvoiceID = k.id;
            r.CustomerID = 7;
            r.Type = static_cast<std::uint8_t>(k.type);
            r.Posted = 1;
            r.JobID = "J100";
            r.Amount = money("1000.00");
            r.Tax1 = money("50.00");
            r.Tax2 = money("25.00");
            r.Retention = money("100.00");
            r.TAXCODE = "TX8";
            r.InvoiceDate = Today - 30;
            r.DueDate = Today;
        });
        program.script.on(OVViewARInvName, [&](fw::WindowBase& window) {
            EXPECT_TRUE(window.control<QWidget>("?PROGRESSGROUP")->isVisibleTo(&window.window()));
            EXPECT_FALSE(window.control<QWidget>("?TRADEGROUP")->isVisibleTo(&window.window()));
            EXPECT_EQ(text(window, "?JOBDESC"), "(J100) Riverside Clinic");
            EXPECT_EQ(text(window, "?PROGRESSBILLINGPROMPT"), k.prompt);
            // For a retention billing the control must not exist at all, so the lookup is compared
            // with null; a visibility test would need a control to ask.
            EXPECT_EQ(window.control("?NETAMOUNT:2") != nullptr, k.netShown);
            EXPECT_EQ(window.control("?OPENRETENTION") != nullptr, k.netShown);
            // The net amount may be read only where the control exists.
            if (k.netShown) {
                // 50.00 + 25.00, the two taxes in one figure.
                EXPECT_EQ(text(window, "?LOC:TAX:3"), "75.00");
                // 1,000.00 + 75.00 tax - 100.00 retention. The tax counts in the net amount of a
                // progress billing.
                EXPECT_EQ(text(window, "?NETAMOUNT:2"), "975.00");
            }
            EXPECT_FALSE(window.control<QWidget>("?LOC:RECORDCOUNTDISPLAY")->isVisibleTo(&window.window()));
            testing::keepScreenshot(window.window(), k.shot);
            window.press("?OK");
        });
        view(k.id, data::ChangeRecord);
    }
}

TEST_F(OVViewARInvTest, TheReprintAsksForTheStampAndHandsTheInvoiceWithItsCode)
{
    struct Case {
        int dueDaysAgo;
        const char* payStatus;
        const char* question; // "" none asked
        int answer;
        const char* handed;
    };
    // The cases cover each outcome: a past due stamp accepted gives .10, the same stamp declined
    // gives .00, a paid stamp accepted gives .20, and an invoice due today is not asked about and
    // gives .00. The third invoice is both paid and 30 days past due, which shows that paid is
    // considered first. One day late has a wording of its own.
    for (const Case& k : std::vector<Case>{
             {30, "O", "This invoice is 30 days past due. Do you want to include |a PAST DUE stamp on the reprinted invoice?", 1, "10.10"},
             {1, "O", "This invoice is one day past due. Do you want to include |a PAST DUE stamp on the reprinted invoice?", 2, "10.00"},
             {30, "P", "This invoice has been fully paid. Do you want to include |a PAID stamp on the reprinted invoice?", 1, "10.20"},
             {0, "O", "", 0, "10.00"}}) {
        // The change stays in the table from one case to the next, so every case sets both
        // columns.
        changeElsewhere<data::ARINV>(data::ARINV::KeyInvoiceID, [](auto& r) { r.InvoiceID = 10; }, [&](auto& r) {
            r.DueDate = Today - k.dueDaysAgo;
            r.PayStatusFlag = k.payStatus;
        });
        if (*k.question != '\0')
            program.messages().expect(k.question, k.answer);
        handed.clear();
        program.script.on(OVViewARInvName, [&](fw::WindowBase& window) {
            window.press("?PRINTINVOICEBUTTON");
            // Closing directly leaves the invoice as it was for the next case.
            window.close(data::RequestCancelled);
        });
        view(10, data::ChangeRecord);
        // A question that was expected but not asked would still be waiting here.
        EXPECT_EQ(program.messages().remaining(), 0u);
        // An assertion and not an expectation, since the next line reads the first element.
        ASSERT_EQ(handed.size(), 1u);
        EXPECT_EQ(handed[0], k.handed) << k.dueDaysAgo << k.payStatus;
    }
}

TEST_F(OVViewARInvTest, AnInvoiceFromAPostedDrawRequestOffersItsReprint)
{
    std::vector<std::int64_t> drawn;
    registry.add("PRINTPRIORDRAW", "", {{fw::wholeParameter<std::int32_t>("drawRequest")}, {}},
                 [&](data::Session&, fw::WindowEnvironment&, std::vector<fw::ProcedureValue>& arguments) {
                     drawn.push_back(arguments.at(0).wholeNumber());
                     return fw::ProcedureValue();
                 });
    // The flag on the invoice makes it one that came from a draw request; it has to be set before
    // view loads the record.
    changeElsewhere<data::ARINV>(data::ARINV::KeyInvoiceID, [](auto& r) { r.InvoiceID = 10; },
                                 [](auto& r) { r.DrawRequest = 1; });
    // Job and invoice number match invoice 10, and Posted is set, so this is the row the button
    // must find.
    add<data::JCBILLHD>([](auto& r) {
        r.RecordID = 5;
        r.JobID = "J100";
        r.InvoiceID = 10;
        r.Posted = 1;
    });
    add<data::JCBILLHD>([](auto& r) { // not yet posted: not offered
        r.RecordID = 6;
        r.JobID = "J100";
        r.InvoiceID = 10;
    });
    program.script.on(OVViewARInvName, [&](fw::WindowBase& window) {
        EXPECT_TRUE(window.control<QWidget>("?REPRINTDRAWBUTTON")->isVisibleTo(&window.window()));
        window.press("?REPRINTDRAWBUTTON");
        window.close(data::RequestCancelled);
    });
    view(10, data::ChangeRecord);
    // The number handed over is the RecordID of the posted row, not the invoice's 10 or the
    // unposted row's 6.
    EXPECT_EQ(drawn, std::vector<std::int64_t>{5});
}

TEST_F(OVViewARInvTest, TheMapShowsTheCustomersAddressAndNothingWithoutOne)
{
    std::vector<std::string> mapped;
    // The customer is read from the session's own ARCUST record, so the check also covers what
    // that record holds when the map opens.
    registry.add("DisplayMap", "", [&](data::Session& session, fw::WindowEnvironment&) {
        mapped.push_back(clip(session.globals().JOBFIELD.str()) + " " +
                         std::to_string(session.access<data::ARCUST>().rec().CUSTOMERID) + " " +
                         clip(session.access<data::ARCUST>().rec().Address.str()));
    });
    for (const char* address : {"", "410 Elm Street"}) {
        changeElsewhere<data::ARCUST>(data::ARCUST::KeyCustomerID, [](auto& r) { r.CUSTOMERID = 7; },
                                      [&](auto& r) { r.Address = address; });
        program.session().access<data::ARCUST>().clear(); // opened from a list that loads only the invoice
        program.script.on(OVViewARInvName, [&](fw::WindowBase& window) {
            window.press("?MAPADDRESS");
            window.close(data::RequestCancelled);
        });
        view(10, data::ChangeRecord);
    }
    // Two windows were opened but one map: the pass with the blank address adds no entry.
    EXPECT_EQ(mapped, std::vector<std::string>{"Customer 7 410 Elm Street"});
}

} // namespace
} // namespace corlane::cormisc::receivablestest
