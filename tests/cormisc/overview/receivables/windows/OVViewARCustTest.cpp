// The customer viewer: the city line, type and caption, the aging figures as the viewer counts
// them, the open invoices it lists, and a Close that writes the attachments flag alone; the view
// mode writes nothing.

#include "cordata/tables/ARLIMITS.h"
#include "cordata/tables/IMAGES.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/receivables/windows/OVViewARCust.h"
#include "framework/WindowBase.h"
#include "runtime/Strings.h"
#include "tests/cormisc/overview/common/windows/OwnerViewerTest.h"
#include "tests/cormisc/overview/receivables/HandedAgingRow.h"
#include "tests/cormisc/overview/receivables/ReceivablesCompany.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::receivablestest {
namespace {

// A fixture writes customer 7 with three invoices, an unapplied receipt and an image, then loads
// the customer as the record the viewer opens on. A test sets GLOBALREQUEST, registers a script
// for the window and calls OVViewARCust; the script checks the controls and presses the buttons
// while that call runs. What was written, or handed to another procedure, is checked after the
// call returns. The script must therefore be registered before the call, and it must end by
// closing the window.
class OVViewARCustTest : public overviewfixture::OwnerViewerTest {
protected:
    OVViewARCustTest()
    {
        program.company.context.setToday(Today);
        program.globals().GLO_RECORDCOUNTS = 1;
        // The viewer takes its aging periods and their names from the module, so both are filled
        // here before a test passes it in.
        module.figures.AgingPeriodDays = StandardLimits;
        module.figures.AgingDesc = {"1-30 Days", "31-60 Days", "61-90 Days", "91-120 Days", "121+ Days"};
        add<data::ARCUST>([](auto& r) {
            r.CUSTOMERID = 7;
            r.CustomerName = "Acme Builders";
            r.State = "TX";
            r.Zip = "75001";
            r.BalanceType = "O";
        });
        // The callback runs last and so can add to or override the columns set here. A negative
        // daysPastDue puts the due date ahead: -10 makes the invoice due ten days from Today,
        // which counts as current.
        const auto invoice = [this](std::uint32_t id, const char* amount, int daysPastDue, std::uint8_t posted,
                                    const std::function<void(data::ARINV::Record&)>& more) {
            add<data::ARINV>([&](data::ARINV::Record& r) {
                r.InvoiceID = id;
                r.CustomerID = 7;
                r.InvoiceNo = "A-" + std::to_string(id);
                r.Posted = posted;
                r.Amount = money(amount);
                r.DueDate = Today - daysPastDue;
                more(r);
            });
        };
        invoice(1, "1000.00", -10, 1, [](auto& r) { // kind 2: the list counts its taxes, so do the figures
            r.Type = 2;
            r.Tax1 = money("50.00");
            r.Tax2 = money("25.00");
        });
        invoice(2, "200.00", 0, 1, [](auto&) {});   // due today: 1-30 Days
        invoice(3, "300.00", 121, 0, [](auto&) {}); // unposted: counted, not listed
        // Nothing applies this receipt to an invoice, so its 500.00 appears as unreconciled and
        // lowers the current figure.
        add<data::ARRCPT>([](auto& r) {
            r.ReceiptNumber = 1;
            r.CUSTOMERID = 7;
            r.Amount = money("500.00");
        });
        // The image belongs to customer 7 through Type and NumericID together. It is the reason a
        // Close in change mode has a flag to set, as the customer is added without one.
        add<data::IMAGES>([](auto& r) {
            r.RecordID = 1;
            r.Type = "ARCust";
            r.NumericID = 7;
        });
        // The fetch reads the row added above, so it has to come after it.
        fetchOwner<data::ARCUST>(data::ARCUST::KeyCustomerID, customerSeven);
    }

    static void customerSeven(data::ARCUST::Record& r) { r.CUSTOMERID = 7; }
    // The base class is named because this method hides the template of the same name.
    data::ARCUST::Record stored() { return OwnerViewerTest::stored<data::ARCUST>(data::ARCUST::KeyCustomerID, customerSeven); }
    OverviewModule module;
};

TEST_F(OVViewARCustTest, TheFiguresAndListAndACloseThatWritesTheAttachmentsFlagAlone)
{
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    program.script.on(OVViewARCustName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Open AR Invoices  (Customer 7 - Acme Builders)");
        EXPECT_EQ(text(window, "?CITYSTATEZIP"), "TX  75001");
        EXPECT_EQ(text(window, "?TYPEDESC"), "Open Item");
        // 1,075.00 + 200.00 + 300.00; the unapplied receipt is not taken off here, unlike in the
        // current figure below.
        EXPECT_EQ(text(window, "?TOTALOPEN"), "1,575.00");
        EXPECT_EQ(text(window, "?CURRENTOPEN"), "575.00"); // 1,075.00 less the unapplied 500.00
        EXPECT_EQ(text(window, "?AGING1"), "200.00");
        // Invoice 3 is 121 days past due, the first day of the last period.
        EXPECT_EQ(text(window, "?AGING5"), "300.00");
        EXPECT_EQ(text(window, "?UNRECONCILEDRECEIPTS"), "500.00");
        // Invoices 1 and 2; the unposted invoice 3 is left out.
        EXPECT_EQ(window.control<QTableView>("?BROWSE:12")->model()->rowCount(), 2);
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "2 Records");
        testing::keepScreenshot(window.window(), "OVViewARCust");
        // The viewer loaded the customer with a blank phone. Writing that whole record back on
        // Close would wipe this number, so finding it afterwards shows that Close touches its own
        // column alone.
        changeElsewhere<data::ARCUST>(data::ARCUST::KeyCustomerID, customerSeven,
                                      [](data::ARCUST::Record& r) { r.Phone = "512-555-0100"; });
        window.press("?OK");
    });
    OVViewARCust(program.session(), program.environment, registry, module);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    EXPECT_EQ(stored().ATTACHMENTS, 1);
    EXPECT_EQ(stored().Phone.str(), "512-555-0100");
}

TEST_F(OVViewARCustTest, TheViewModeWritesNothing)
{
    program.session().thread().GLOBALREQUEST = data::ViewRecord;
    program.script.on(OVViewARCustName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Open AR Invoices");
        EXPECT_FALSE(window.control<QWidget>("?CHANGE:13")->isEnabled());
        window.press("?OK");
    });
    OVViewARCust(program.session(), program.environment, registry, module);
    // The image of customer 7 exists here too, so a Close that wrote would have left 1.
    EXPECT_EQ(stored().ATTACHMENTS, 0);
}

TEST_F(OVViewARCustTest, CustomerNotesOpensTheNotesListOfTheCustomerAlsoInViewMode)
{
    std::vector<std::string> browsed;
    registry.add("BrowseNote", "", [&](data::Session& session, fw::WindowEnvironment&) {
        browsed.push_back(clip(session.globals().JOBFIELD.str()) + "|" + clip(session.globals().REPORTFILTER.str()));
    });
    program.session().thread().GLOBALREQUEST = data::ViewRecord;
    program.script.on(OVViewARCustName, [&](fw::WindowBase& window) {
        window.press("?NOTES");
        window.press("?OK");
    });
    OVViewARCust(program.session(), program.environment, registry, module);
    EXPECT_EQ(browsed, std::vector<std::string>{"ARCust|7              Notes for Customer (7) Acme Builders"});
}

// "Print &Aging" asks about customer 7 and, on Print Now, hands the aging report the whole current
// aging limited to the customer range 7 to 7, gone after the print; View Limits opens the saved
// limits and Cancel prints nothing; each ends with the preview switched back on. "Print
// &Statement" hands the statement the customer and the table's first limits row.
TEST_F(OVViewARCustTest, ThePrintButtonsHandTheCustomerToTheReports)
{
    add<data::ARLIMITS>([](auto& r) {
        r.LimitID = 3;
        r.Report = "Posted Invoice Analysis";
        r.ReportTitle = "Saved by the user";
    });
    std::vector<RowByOffset> handed;
    // The reader keeps a reference to this vector, so the loop below clears it between cases and
    // does not replace it.
    readHandedAgingRows(registry, handed);
    int browsed = 0;
    registry.add(ReceivablesAgingLimits, "", [&](data::Session&, fw::WindowEnvironment&) { ++browsed; });
    std::vector<std::string> statements;
    registry.add(ReceivablesStatementReport, "", [&](data::Session& session, fw::WindowEnvironment&) {
        statements.push_back(session.globals().REPORTFILTER.str() + " for " +
                             std::to_string(session.globals().DECIMALVARIABLE.value().toInt()));
    });
    // The expected row is the one of the whole overview with three entries changed. Entries 139
    // and 143 are the two ends of the customer range. The rows are compared whole, so a limit that
    // differs elsewhere fails too.
    RowByOffset customerRow = overviewAgingRow();
    customerRow[138] = "1";
    customerRow[139] = "7";
    customerRow[143] = "7";
    struct Case {
        const char* answer;
        std::vector<RowByOffset> handed;
        int browsed;
    };
    const std::vector<Case> cases = {
        {"&Print Now", {customerRow}, 0},
        {"&View Limits", {}, 1},
        {"&Cancel", {}, 0},
    };
    for (const Case& c : cases) {
        handed.clear();
        browsed = 0;
        // Starting from 0 gives the check for 1 after the window its meaning: the preview was
        // switched on during the run.
        program.globals().GLO_PRINTPREVIEW = 0; // straight to the printer
        program.messages().expect("full current AR Aging Report for Customer |7 (Acme Builders) or choose from |", c.answer);
        program.session().thread().GLOBALREQUEST = data::ChangeRecord;
        program.script.on(OVViewARCustName, [&](fw::WindowBase& window) {
            window.press("?PRINTAGING");
            window.press("?OK");
        });
        OVViewARCust(program.session(), program.environment, registry, module);
        EXPECT_EQ(handed, c.handed) << c.answer;
        EXPECT_EQ(browsed, c.browsed) << c.answer;
        // The row with LimitID 3 was there before. A limits row written for the print must be gone
        // again by now, whichever answer was given.
        EXPECT_EQ(program.session().access<data::ARLIMITS>().records(), 1) << c.answer << ": the user's row alone";
        EXPECT_EQ(program.globals().GLO_PRINTPREVIEW, 1) << c.answer;
        EXPECT_EQ(program.messages().remaining(), 0U) << c.answer;
    }
    // The aging button must not reach the statement report in one of the three cases.
    EXPECT_TRUE(statements.empty());

    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    program.script.on(OVViewARCustName, [&](fw::WindowBase& window) {
        window.press("?STATEMENT");
        window.press("?OK");
    });
    OVViewARCust(program.session(), program.environment, registry, module);
    // The 3 is the LimitID of the limits row, passed in REPORTFILTER, and the 7 is the customer,
    // passed in DECIMALVARIABLE.
    EXPECT_EQ(statements, std::vector<std::string>{"3 for 7"});
    // The customer number is cleared after the report, while the limits number stays in
    // REPORTFILTER.
    EXPECT_EQ(program.globals().DECIMALVARIABLE.value(), Decimal());
    EXPECT_EQ(program.globals().REPORTFILTER.str(), "3");
}

} // namespace
} // namespace corlane::cormisc::receivablestest
