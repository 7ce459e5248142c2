// The AP invoice viewer: its header, figures and lists; a corrected invoice number saved on
// Close with its note, and a payment posted meanwhile kept; the view mode saving nothing.

#include "cordata/tables/APBATCH.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/APVENDORALIAS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/overview/payables/windows/OVViewAPInv.h"
#include "cormisc/overview/payables/windows/UpdateAPRetRecDetail.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Strings.h"
#include "tests/cormisc/overview/payables/PayablesCompany.h"
#include "tests/cormisc/overview/payables/SubcontractRows.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::cormisc::payablestest {
namespace {

// The constructor stores one vendor and trade invoice 77 with a detail line, a posted payment and
// a selected one; tests add rows for their own case. The viewer gets its invoice from the APINV
// buffer and its mode from the thread's GLOBALREQUEST, so both are set just before it runs.
// Scripts and answers are queued earlier still, because the call doesn't return until the script
// closes the window. Procedures the viewer calls are registered by the test that needs them.
class OVViewAPInvTest : public ::testing::Test {
protected:
    OVViewAPInvTest()
    {
        program.company.context.setToday(Today);
        program.globals().USERID = "DEM";
        program.globals().GLO_RECORDCOUNTS = 1;
        add<data::APVENDOR>([](auto& r) {
            r.VendorID = 10;
            r.VendorName = "Harbor Steel Supply";
            r.City = "Austin";
            r.State = "TX";
            r.Zip = "78701";
        });
        add<data::APINV>([](auto& r) {
            r.InvoiceID = 77;
            r.VendorID = 10;
            r.InvoiceNo = "A1";
            r.Type = "T";
            r.PayStatusFlag = "O";
            r.Posted = 1;
            // 500.00 less the 100.00 paid leaves 400.00 open, the figure the viewer's header must
            // show.
            r.ApprovedAmount = money("500.00");
            r.Payments = money("100.00");
            r.DueDate = Today + 10;
            r.HoldPayment = 1;
            r.HoldReason = "Short shipped";
        });
        add<data::APDETAIL>([](auto& r) {
            r.DetailID = 1;
            r.InvoiceID = 77;
            r.DetailType = "G/L Account";
            r.ControlAccount = "5000";
            r.Amount = money("500.00");
            r.TotalAmount = money("500.00");
        });
        add<data::APINVPMT>([](auto& r) {
            r.RecordID = 1;
            r.InvoiceID = 77;
            r.POSTED = 1;
            r.CheckNo = "1201";
            r.AMOUNTPAID = money("100.00");
            r.RETENTIONPAID = money("0");
        });
        // Not posted and without a check number: the viewer lists it as "Selected" and totals it
        // apart from the posted payment.
        add<data::APINVPMT>([](auto& r) {
            r.RecordID = 2;
            r.InvoiceID = 77;
            r.POSTED = 0;
            r.AMOUNTPAID = money("150.00");
        });
    }

    // Every call opens the table again and expects 0, so several rows can be added to one table
    // without tracking whether it is open.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& set)
    {
        data::Table<T>& table = program.session().template access<T>();
        ASSERT_EQ(table.open(), 0);
        table.clear();
        set(table.rec());
        ASSERT_EQ(table.insert(), 0);
    }
    // Reads invoice 77 back from the table and returns a copy, so a later clear or fetch on the
    // shared buffer can't change what the caller compares.
    data::APINV::Record stored()
    {
        data::Table<data::APINV>& invoices = program.session().access<data::APINV>();
        invoices.clear();
        invoices.rec().InvoiceID = 77;
        EXPECT_EQ(invoices.tryFetch(data::APINV::KeyInvoiceID), 0);
        return invoices.rec();
    }
    // Sets the key and the request right before the call, since other helpers use the same buffer
    // and thread state. It is fixed to invoice 77; tests of other invoices repeat these steps with
    // their own id.
    void open(std::uint8_t request)
    {
        program.session().access<data::APINV>().clear();
        program.session().access<data::APINV>().rec().InvoiceID = 77;
        program.session().thread().GLOBALREQUEST = request;
        OVViewAPInv(program.session(), program.environment, registry);
    }
    static std::string text(fw::WindowBase& window, const char* equate)
    {
        return window.control<QLabel>(equate)->text().trimmed().toStdString();
    }

    testing::WindowTestProgram program{data::allTables()};
    fw::ProcedureRegistry registry;
};

TEST_F(OVViewAPInvTest, ACorrectedNumberIsSavedWithItsNoteAndAPaymentPostedMeanwhileSurvives)
{
    program.script.on(OVViewAPInvName, [&](fw::WindowBase& window) {
        EXPECT_EQ(text(window, "?APVA:VendorName"), "Harbor Steel Supply");
        EXPECT_EQ(text(window, "?VCITYSTATEZIP"), "Austin, TX  78701");
        EXPECT_EQ(text(window, "?AMOUNTSTILLOPEN"), "400.00");
        // isVisibleTo asks whether the label would show if the window did, so the check doesn't
        // depend on the window being on screen. The hold on the invoice is what brings it up.
        EXPECT_TRUE(window.control<QLabel>("?HOLDPROMPT")->isVisibleTo(&window.window()));
        EXPECT_EQ(text(window, "?TOTALPAYMENTS"), "100.00");
        // The unposted payment of 150.00 is counted here and not in the payments total, although
        // the payment list holds both rows.
        EXPECT_EQ(text(window, "?TOTALSELECTED"), "150.00");
        EXPECT_EQ(window.control<QTableView>("?LIST")->model()->rowCount(), 1);
        EXPECT_EQ(window.control<QTableView>("?PAYMENTLIST")->model()->rowCount(), 2);
        testing::keepScreenshot(window.window(), "OVViewAPInv");
        window.control<QLineEdit>("?API:InvoiceNo")->setText(QStringLiteral("B2"));
        // A check run posts a payment while the viewer is open.
        auto other = program.company.newSession();
        // The second session has its own record buffer, so the viewer still holds Payments of
        // 100.00 while the table already says 400.00. Pressing OK must store the new number
        // without writing the old 100.00 back.
        data::Table<data::APINV>& invoices = other->access<data::APINV>();
        ASSERT_EQ(invoices.open(), 0);
        invoices.clear();
        invoices.rec().InvoiceID = 77;
        ASSERT_EQ(invoices.fetch(data::APINV::KeyInvoiceID), 0);
        invoices.rec().Payments = money("400.00");
        ASSERT_EQ(invoices.update(), 0);
        window.press("?OK");
    });
    open(data::ChangeRecord);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    EXPECT_EQ(stored().InvoiceNo.str(), "B2");
    // The other session's payment has to outlast the save; 100.00 here would mean the viewer wrote
    // back its whole record as first read.
    EXPECT_EQ(stored().Payments, money("400.00"));
    // The one note comes from the changed invoice number; the fixture stores none.
    EXPECT_EQ(program.session().access<data::NOTES>().records(), 1);
}

TEST_F(OVViewAPInvTest, AnAttachedFileSetsTheFlagOnCloseAndACancelledDialogAttachesNothing)
{
    program.globals().USERID = "DEM";
    // Gives the signed-on user the right to edit attachments, under the same id as USERID.
    add<data::USERFILE>([](auto& r) {
        r.UserID = "DEM";
        r.EditAttachments = 1;
    });
    program.globals().DATAPATH = program.company.folders().data.string();
    program.globals().INIPATH = program.company.folders().data.string();
    program.globals().APPDATAFOLDER = (program.company.folders().furniture / "appdata").string();
    // The comma and the blank are part of the case: the name has to reach the caption whole.
    const std::filesystem::path file = program.company.folders().furniture / "bill, final.pdf";
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the viewer attaches it.
    std::ofstream(file) << "%PDF-1.4 bill";
    // Dialog answers are used in the order they are queued: the first press of ?INSERTIMAGE is
    // cancelled and the second gets the file.
    program.dialogs.cancel();
    program.dialogs.file(file.string());
    program.script.on(OVViewAPInvName, [&](fw::WindowBase& window) {
        window.press("?INSERTIMAGE"); // cancelled
        EXPECT_EQ(window.control<QTableView>("?IMAGELIST")->model()->rowCount(), 0);
        window.press("?INSERTIMAGE");
        EXPECT_EQ(window.control<QTableView>("?IMAGELIST")->model()->rowCount(), 1);
        window.press("?OK");
    });
    open(data::ChangeRecord);
    // The flag is on the invoice itself, while the attachment is a row of its own in IMAGES, tied
    // to the invoice by type and number.
    EXPECT_EQ(stored().Attachments, 1);
    data::Table<data::IMAGES>& images = program.session().access<data::IMAGES>();
    // Goes to the start of the table in stored order, so next reads the first image, the only one
    // the viewer's list showed.
    ASSERT_EQ(images.setStored(), 0);
    ASSERT_EQ(images.next(), 0);
    EXPECT_EQ(images.rec().Type.str(), "APInv");
    EXPECT_EQ(images.rec().NumericID, 77);
    EXPECT_EQ(images.rec().Caption.str(), "bill, final.pdf");
    EXPECT_EQ(images.rec().ImageType.str(), "PDF");
}

TEST_F(OVViewAPInvTest, ANoteIsAddedForTheInvoiceInChangeModeOnly)
{
    std::vector<std::string> asked;
    // Records what the note form is handed: the request, the record type and the invoice id, which
    // is how the form knows where the note belongs.
    registry.add("UpdateNotes", "", [&](data::Session& session, fw::WindowEnvironment&) {
        asked.push_back(std::to_string(session.thread().GLOBALREQUEST) + ":" + session.globals().JOBFIELD.str() + ":" +
                        session.globals().REPORTFILTER.str());
    });
    program.script.on(OVViewAPInvName, [&](fw::WindowBase& window) {
        window.press("?INSERT:2");
        window.press("?OK");
    });
    open(data::ChangeRecord);
    // A script serves one opening of the window, so the second opening needs its own.
    program.script.on(OVViewAPInvName, [&](fw::WindowBase& window) {
        // press answers false when the button can't be used. In view mode the form must not be
        // reached at all.
        EXPECT_FALSE(window.press("?INSERT:2"));
        window.press("?OK");
    });
    open(data::ViewRecord);
    // One entry for two openings: the change mode asked for request 1 on invoice 77, and the view
    // mode added nothing.
    EXPECT_EQ(asked, (std::vector<std::string>{"1:APInv:77"}));
}

TEST_F(OVViewAPInvTest, ASubcontractInvoiceListsItsRetentionInvoicesAndDeletesOneLineAlone)
{
    add<data::APINV>([](auto& r) {
        r.InvoiceID = 80;
        r.VendorID = 10;
        r.InvoiceNo = "S-80";
        r.Type = "S";
        r.Posted = 1;
        r.ApprovedAmount = money("1000.00");
        r.Retention = money("100.00");
    });
    add<data::APINV>([](auto& r) {
        r.InvoiceID = 81;
        r.VendorID = 10;
        r.InvoiceNo = "R-81";
        r.Type = "R";
        r.PayStatusFlag = "P";
    });
    // Both lines belong to retention invoice 81 but point at subcontract invoice 80 through
    // RecInvID. That link puts them in the retention list of invoice 80, with 40.00 + 40.00 =
    // 80.00 as the total.
    for (const std::uint32_t id : {11U, 12U})
        add<data::APDETAIL>([&](auto& r) {
            r.DetailID = id;
            r.InvoiceID = 81;
            r.RecInvID = 80;
            r.AmtRec = money("40.00");
        });
    registry.add(UpdateAPRetRecDetailName, "", UpdateAPRetRecDetail);
    program.script.on(UpdateAPRetRecDetailName, [](fw::WindowBase& window) { window.press("?OK"); });
    // Two questions come up for one deletion: this one from the viewer, then the form's own, so
    // the answers are queued in that order.
    program.messages().expect("Are you sure you want to delete this reconciliation detail", "Yes");
    program.messages().answer(1); // the form's own question before it deletes
    program.script.on(OVViewAPInvName, [&](fw::WindowBase& window) {
        auto* list = window.control<QTableView>("?RETENTIONLIST");
        EXPECT_EQ(list->model()->rowCount(), 2);
        EXPECT_EQ(text(window, "?LOC:RETENTIONRECTOTAL"), "80.00");
        list->selectRow(1);
        window.press("?DELETE:3");
        EXPECT_EQ(list->model()->rowCount(), 1);
        window.press("?OK");
    });
    program.session().access<data::APINV>().clear();
    program.session().access<data::APINV>().rec().InvoiceID = 80;
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    OVViewAPInv(program.session(), program.environment, registry);
    data::Table<data::APDETAIL>& lines = program.session().access<data::APDETAIL>();
    EXPECT_EQ(lines.records(), 2); // the trade invoice's line and one reconciliation line
    lines.clear();
    lines.rec().DetailID = 11;
    EXPECT_EQ(lines.tryFetch(data::APDETAIL::KeyDetailID), 0);
    // Both questions must really have been asked; an answer left over would mean that the deletion
    // skipped one.
    EXPECT_EQ(program.messages().remaining(), 0U);
}

// A subcontract or retention invoice shows its job line and the subcontract in place of the line
// list; only a subcontract invoice its own retention, and the change order only where the company
// keeps change orders. A trade invoice shows neither group.
TEST_F(OVViewAPInvTest, ASubcontractOrRetentionInvoiceShowsItsJobLineAndTheSubcontractsFigures)
{
    subcontracttest::addSubcontractRows(program.session());
    add<data::SYSTEMS>([](auto& r) {
        r.CompanyName = "Lincoln Builders";
        r.UseChangeOrders = 1;
    });
    // The four invoices share one job, cost code and change order, so the subcontract's figures
    // are sums over them. Only the S type gets 40.00 of retention already billed, which leaves
    // 100.00 - 40.00 = 60.00 on invoice 80.
    const auto subcontractInvoice = [this](std::uint32_t id, const char* type, const char* retention,
                                           const char* payments, std::int32_t voided) {
        add<data::APINV>([&](auto& r) {
            r.InvoiceID = id;
            r.VendorID = 10;
            r.InvoiceNo = "S-" + std::to_string(id);
            r.Type = type;
            r.Posted = 1;
            r.JobID = "2701";
            r.CostCode = "05-120S";
            r.ChangeOrder = "CO-1";
            r.CODID = 2;
            r.ApprovedAmount = money("1000.00");
            r.Retention = money(retention);
            r.RetentionBillingsApplied = money(*type == 'S' ? "40.00" : "0");
            r.Payments = money(payments);
            r.Voided = voided;
        });
    };
    subcontractInvoice(80, "S", "100.00", "900.00", 0);
    subcontractInvoice(81, "S", "100.00", "900.00", 0);
    subcontractInvoice(82, "R", "0", "60.00", 0);
    // Would add another 100.00 to the retention if voided invoices were counted.
    subcontractInvoice(83, "S", "100.00", "0", 84); // voided
    struct Case {
        std::uint32_t invoice;
        bool groups;
        bool retention;
    };
    // A subcontract invoice shows the groups and its own retention, a retention invoice the groups
    // alone, and trade invoice 77 neither.
    for (const Case& c : {Case{80, true, true}, Case{82, true, false}, Case{77, false, false}}) {
        program.script.on(OVViewAPInvName, [&](fw::WindowBase& window) {
            const QWidget& frame = window.window();
            // The line list exists in every case and is merely hidden, whereas the subcontract
            // group is absent when it doesn't apply, so that one is tested against nullptr.
            EXPECT_EQ(window.control("?LIST")->isVisibleTo(&frame), !c.groups) << c.invoice;
            ASSERT_EQ(window.control("?GROUP:SUBCONTRACT") != nullptr, c.groups) << c.invoice;
            if (c.groups) {
                EXPECT_EQ(text(window, "?JCH:JobName"), "Riverside Clinic");
                EXPECT_EQ(text(window, "?API:COSTCODE"), "05-120S");
                EXPECT_EQ(text(window, "?JCC:Description"), "Steel erection");
                EXPECT_EQ(text(window, "?JCCOH:DESCRIPTION"), "Added canopy steel");
                EXPECT_EQ(text(window, "?JCC:ORIGINALCONTRACT"), "82,500.00");
                EXPECT_EQ(text(window, "?JCC:CurrentBudget"), "86,250.00");
                EXPECT_EQ(text(window, "?JCC:CostToDate"), "41,000.00");
                // 100.00 each from invoices 80 and 81. The figures belong to the subcontract, so
                // invoice 82 shows the same ones.
                EXPECT_EQ(text(window, "?LOC:SUBRETENTION"), "200.00"); // the two not voided
                // The current budget less the cost to date: 86,250.00 - 41,000.00 = 45,250.00.
                EXPECT_EQ(text(window, "?LOC:SUBREMAINING"), "45,250.00");
                // 900.00 + 900.00 + 60.00: payments of the retention invoice count along with
                // those of the subcontract invoices.
                EXPECT_EQ(text(window, "?LOC:SUBPAYMENTS"), "1,860.00");
                EXPECT_EQ(window.control("?RETENTIONREMAINING") != nullptr, c.retention) << c.invoice;
                if (c.retention) {
                    EXPECT_EQ(text(window, "?RETENTIONREMAINING"), "60.00");
                }
                testing::keepScreenshot(window.window(), c.retention ? "OVViewAPInv-Subcontract" : "OVViewAPInv-Retention");
            }
            window.press("?OK");
        });
        program.session().access<data::APINV>().clear();
        program.session().access<data::APINV>().rec().InvoiceID = c.invoice;
        program.session().thread().GLOBALREQUEST = data::ViewRecord;
        OVViewAPInv(program.session(), program.environment, registry);
    }
    // Each of the three openings has used up its script, so the checks inside them did run.
    EXPECT_EQ(program.script.remaining(), 0U);

    // Without change orders kept, the change order's line is not shown.
    data::Table<data::SYSTEMS>& systems = program.session().access<data::SYSTEMS>();
    // Changes the company's single settings row in place; the next opening must pick up the new
    // setting.
    ASSERT_EQ(systems.setStored(), 0);
    ASSERT_EQ(systems.next(), 0);
    systems.rec().UseChangeOrders = 0;
    ASSERT_EQ(systems.update(), 0);
    program.script.on(OVViewAPInvName, [&](fw::WindowBase& window) {
        // The control is gone altogether, while the cost code's description next to it stays.
        EXPECT_EQ(window.control("?JCCOH:DESCRIPTION"), nullptr);
        EXPECT_EQ(text(window, "?JCC:Description"), "Steel erection");
        window.press("?OK");
    });
    program.session().access<data::APINV>().rec().InvoiceID = 80;
    program.session().thread().GLOBALREQUEST = data::ViewRecord;
    OVViewAPInv(program.session(), program.environment, registry);
}

// The map shows the vendor from the second vendor buffer ("VendorA"), nothing without an address;
// the e-mail refuses an address without "@"; the lines go to the send-to kit under the invoice's
// number and vendor, also from the list's pop-up menu.
TEST_F(OVViewAPInvTest, TheVendorsMapAndMailAndTheLinesSendTo)
{
    const std::filesystem::path appData = program.company.folders().furniture / "appdata";
    program.globals().APPDATAFOLDER = appData.string();
    std::vector<std::string> mapped;
    // Takes down the buffer's name and the vendor found in the alias table at the moment of the
    // call, which shows that the viewer filled that second buffer first.
    registry.add("DisplayMap", "", [&](data::Session& session, fw::WindowEnvironment&) {
        mapped.push_back(clip(session.globals().JOBFIELD.str()) + " " +
                         std::to_string(session.access<data::APVENDORALIAS>().rec().VendorID) + " " +
                         clip(session.access<data::APVENDORALIAS>().rec().Address.str()));
    });
    // One message and one send-to script are enough, because the second pass of the loop alone
    // presses those buttons.
    program.messages().expect("Please enter a valid email address.", 1);
    program.script.on("SendTo_Window", [](fw::WindowBase& window) { window.press("?OK"); });
    // The first pass has no address and must not reach the map; the second does. The vendor is
    // updated in the table between the openings, so each viewer reads the new address.
    for (const char* address : {"", "18 Dock Road"}) {
        data::Table<data::APVENDOR>& vendors = program.session().access<data::APVENDOR>();
        vendors.clear();
        vendors.rec().VendorID = 10;
        ASSERT_EQ(vendors.fetch(data::APVENDOR::KeyVendorID), 0);
        vendors.rec().Address = address;
        vendors.rec().Email = "accounts.harborsteel";
        ASSERT_EQ(vendors.update(), 0);
        program.script.on(OVViewAPInvName, [&](fw::WindowBase& window) {
            window.press("?MAPADDRESS");
            if (*address != '\0') {
                window.press("?SENDEMAIL");
                EXPECT_FALSE(window.control("?SENDTO:2")->isEnabled()) << "no retention invoices";
                // The list's pop-up entries are its actions, so triggering the one named "SendTo"
                // takes the menu's path without opening a menu.
                for (QAction* item : window.control<QTableView>("?LIST")->actions())
                    if (item->text() == "SendTo")
                        item->trigger();
            }
            window.press("?OK");
        });
        open(data::ViewRecord);
    }
    // Two presses of the map button, one call: the empty address added nothing.
    EXPECT_EQ(mapped, std::vector<std::string>{"VendorA 10 18 Dock Road"});
    EXPECT_EQ(program.messages().remaining(), 0U);
    EXPECT_EQ(program.script.remaining(), 0U);
    std::ifstream sent(appData / "Darnmoor" / "AP Invoice Distribution" /
                       "Details for Invoice A1 from Vendor (10) Harbor Steel Supply.csv");
    std::vector<std::string> lines;
    // getline leaves the carriage return of a CRLF line in place, so it is cut off here: for
    // "ab\r" the last other character is at 1, and substr(0, 2) gives "ab". On an empty line
    // find_last_not_of gives npos, and npos + 1 wraps to 0, which keeps the line empty.
    for (std::string line; std::getline(sent, line);)
        lines.push_back(line.substr(0, line.find_last_not_of('\r') + 1));
    // The invoice has one detail line, found in the second line of the file. The count is asserted
    // first because the next check indexes that line.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_NE(lines[1].find("Account 5000"), std::string::npos) << lines[1];
}

// Each payment shows the whole check it went out on and the check's co-payee.
TEST_F(OVViewAPInvTest, ThePaymentListShowsTheFullCheckAndItsCoPayee)
{
    add<data::APVENDOR>([](auto& r) {
        r.VendorID = 20;
        r.VendorName = "Lincoln Framing Contractors";
    });
    add<data::APINV>([](auto& r) {
        r.InvoiceID = 78;
        r.VendorID = 10;
        r.InvoiceNo = "A2";
    });
    // Shares check number 1201 with the fixture's posted payment. It belongs in that check's full
    // amount but not in the payment list of invoice 77.
    add<data::APINVPMT>([](auto& r) { // another invoice of the vendor on the same check
        r.RecordID = 3;
        r.InvoiceID = 78;
        r.POSTED = 1;
        r.CheckNo = "1201";
        r.AMOUNTPAID = money("60.00");
        r.RETENTIONPAID = money("5.00");
    });
    add<data::APINVPMT>([](auto& r) {
        r.RecordID = 4;
        r.InvoiceID = 77;
        r.POSTED = 1;
        r.CheckNo = "1305";
        r.CoPayee = 20;
        r.AMOUNTPAID = money("80.00");
    });
    program.script.on(OVViewAPInvName, [&](fw::WindowBase& window) {
        const QAbstractItemModel* payments = window.control<QTableView>("?PAYMENTLIST")->model();
        // Payments 1, 2 and 4 of invoice 77, in that order; payment 3 belongs to invoice 78.
        ASSERT_EQ(payments->rowCount(), 3);
        const auto at = [&](int row, int column) {
            return payments->index(row, column).data().toString().trimmed().toStdString();
        };
        EXPECT_EQ(payments->headerData(2, Qt::Horizontal).toString().toStdString(), "Full Check Amt.");
        EXPECT_EQ(payments->headerData(6, Qt::Horizontal).toString().toStdString(), "CoPayee");
        EXPECT_EQ(at(0, 2), "165.00"); // 100.00 here, 60.00 + 5.00 on invoice A2
        EXPECT_EQ(at(0, 6), "");
        EXPECT_EQ(at(1, 1), "Selected");
        EXPECT_EQ(at(1, 2), ""); // not on a check yet
        EXPECT_EQ(at(2, 2), "80.00");
        EXPECT_EQ(at(2, 6), "(20) Lincoln Framing Contractors");
        // Looking up the co-payee reads another vendor, and the header must go on showing the
        // invoice's own.
        EXPECT_EQ(text(window, "?APVA:VendorName"), "Harbor Steel Supply");
        window.press("?OK");
    });
    open(data::ViewRecord);
}

TEST_F(OVViewAPInvTest, APaymentWithoutACheckImageSaysSo)
{
    program.messages().expect("No image is available for viewing.", 1);
    program.script.on(OVViewAPInvName, [&](fw::WindowBase& window) {
        // Row 0 is the posted payment on check 1201, for which the test stores no image.
        window.control<QTableView>("?PAYMENTLIST")->selectRow(0);
        window.press("?VIEWCHECKIMAGE");
        window.press("?OK");
    });
    open(data::ViewRecord);
    EXPECT_EQ(program.messages().shown().back().caption, "Image Unavailable");
    // The message takes the place of opening a file; nothing may reach the desktop.
    EXPECT_TRUE(program.desktop.opened.empty());
}

TEST_F(OVViewAPInvTest, TheViewModeSavesNothing)
{
    program.script.on(OVViewAPInvName, [&](fw::WindowBase& window) {
        EXPECT_TRUE(window.control<QLineEdit>("?API:InvoiceNo")->isReadOnly());
        // A read-only QLineEdit still accepts setText from code, so the control really holds "B2"
        // when OK is pressed. That makes the test cover the save itself and not just the locked
        // field.
        window.control<QLineEdit>("?API:InvoiceNo")->setText(QStringLiteral("B2"));
        window.press("?OK");
    });
    open(data::ViewRecord);
    // In view mode even OK answers as cancelled, which tells the caller that nothing changed.
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_EQ(stored().InvoiceNo.str(), "A1");
}

TEST_F(OVViewAPInvTest, ADuplicateCancelledInItsFormLeavesNothingAndOneKeptStaysInTheBatch)
{
    // Stands in for the batch selection: it leaves the chosen batch in the APBATCH buffer and
    // reports completion, which the viewer needs before it makes the copy.
    registry.add("SELECTAPBATCHPR", "", [](data::Session& session, fw::WindowEnvironment&) {
        EXPECT_EQ(session.thread().GLOBALREQUEST, 4);
        session.access<data::APBATCH>().rec().BatchID = 7;
        session.thread().GLOBALRESPONSE = data::RequestCompleted;
    });
    std::vector<std::string> forms;
    // The form's handler holds this by reference, so changing it between the two presses turns the
    // same form from cancelled to completed.
    std::uint8_t answer = data::RequestCancelled;
    registry.add("UPDATEAPINV", "", [&](data::Session& session, fw::WindowEnvironment&) {
        forms.push_back(session.access<data::APINVB>().rec().BatchNo.str() + "/" +
                        session.access<data::APINVB>().rec().InvoiceNo.str());
        session.thread().GLOBALRESPONSE = answer;
    });
    program.script.on(OVViewAPInvName, [&](fw::WindowBase& window) {
        window.press("?DUPLICATE");
        // Checked between the two presses, while the window is open: a cancelled copy must take
        // its detail line with it, not just its header.
        EXPECT_EQ(program.session().access<data::APINVB>().records(), 0);
        EXPECT_EQ(program.session().access<data::APDETB>().records(), 0);
        answer = data::RequestCompleted;
        window.press("?DUPLICATE");
        window.press("?OK");
    });
    open(data::ChangeRecord);
    // The form saw the copy both times, already in batch 7 and with the source's invoice number.
    EXPECT_EQ(forms, (std::vector<std::string>{"7/A1", "7/A1"}));
    EXPECT_EQ(program.session().access<data::APINVB>().records(), 1);
    // The source has one detail line, so the kept copy has one too.
    EXPECT_EQ(program.session().access<data::APDETB>().records(), 1);
    EXPECT_EQ(stored().InvoiceNo.str(), "A1");
}

} // namespace
} // namespace corlane::cormisc::payablestest
