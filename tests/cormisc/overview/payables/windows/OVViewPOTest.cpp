// The purchase order viewer: the order's vendor, lines with their subtotal and count, the
// invoices entered against it, the print of the order, and Close, which keeps the attachments
// flag in change mode and writes nothing in view mode; each way a picture.

#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POMASTER.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/payables/windows/OVViewPO.h"
#include "cormisc/overview/payables/windows/PayablesOverviewProcedures.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "tests/cormisc/overview/payables/PayablesCompany.h"

#include <QDialog>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::cormisc::payablestest {
namespace {

// Holds order 7 of vendor 61 with three lines, one invoice of its own and one belonging to order
// 8. The helpers below add rows, open the viewer by its registered name and read back what was
// stored.
class OVViewPOTest : public ::testing::Test {
protected:
    // The line amounts add up to 3726.00 + 0 + 37.50 = 3,763.50, while the order's own amount is
    // 3,911.25. The two differ on purpose of the checks: a subtotal copied from the order would be
    // noticed.
    OVViewPOTest()
    {
        program.company.context.setToday(Today);
        program.globals().GLO_RECORDCOUNTS = 1;
        registerPayablesOverviewProcedures(registry, module);
        // Printing is recorded, not carried out. The order's number reaches the print procedure in
        // DECIMALVARIABLE, so printing order 7 leaves a single 7 in printed.
        registry.add("PRINTPURCHASEORDERSERVER", "", [this](data::Session& session, fw::WindowEnvironment&) {
            printed.push_back(session.globals().DECIMALVARIABLE.value().toInt());
        });
        add<data::APVENDOR>([](auto& r) {
            r.VendorID = 61;
            r.VendorName = "Sangamon Steel and Supply";
            r.Address = "1400 Mill Road";
            r.City = "Springfield";
            r.State = "IL";
            r.Zip = "62704";
            r.Contact = "Ruth Alder";
        });
        add<data::POMASTER>([](auto& r) {
            r.POID = 7;
            r.VENDORID = 61;
            r.PONumber = "1027-107";
            r.IssueDate = makeDate(5, 2, 2024);
            r.DefaultJob = "1027";
            r.POAmount = money("3911.25");
        });
        line(1, "W8x31", 0, "12.0000", 310.5, "3726.00");
        // A line of text only: the flag is set, and the item, quantity and amount are empty or
        // zero. It still counts as one of the order's three records.
        line(2, "", 1, "0", 0, "0");
        line(3, "BOLT-A325", 0, "150.0000", 0.25, "37.50");
        // It has the same vendor as invoice 501, so a list selected by vendor instead of by order
        // would show two rows.
        invoice(501, 7, "S-88120", "1500.00");
        invoice(502, 8, "S-88121", "99.00"); // another order's
    }

    // Opens the table only when it is not yet open, and clears the record first so that fields the
    // setter leaves alone do not keep values from the previous row. It returns void because
    // GoogleTest's ASSERT macros need that.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& set)
    {
        data::Table<T>& table = program.session().template access<T>();
        if (!table.manager().isOpen()) {
            ASSERT_EQ(table.open(), 0);
        }
        table.clear();
        set(table.rec());
        ASSERT_EQ(table.insert(), 0);
    }
    void line(std::int32_t id, const char* item, std::uint8_t text, const char* quantity, double price,
              const char* amount)
    {
        add<data::PODETAIL>([&](auto& r) {
            r.DetailID = id;
            r.POID = 7;
            r.ItemID = item;
            r.TextFlag = text;
            r.CostCode = "05-120M";
            r.QtyOrdered = money(quantity);
            r.UnitPrice = price;
            r.TotalAmount = money(amount);
        });
    }
    void invoice(std::uint32_t id, std::int32_t order, const char* number, const char* amount)
    {
        add<data::APINV>([&](auto& r) {
            r.InvoiceID = id;
            r.VendorID = 61;
            r.POID = order;
            r.InvoiceNo = number;
            r.INVOICEDATE = makeDate(5, 20, 2024);
            r.ApprovedAmount = money(amount);
        });
    }
    // Makes order 7 the current record and sets the request before the call, since the viewer
    // receives both through the session. The call has to succeed for an insert as well: the
    // procedure runs, but refuses with a message.
    void open(std::uint8_t request)
    {
        data::Table<data::POMASTER>& orders = program.session().access<data::POMASTER>();
        orders.clear();
        orders.rec().POID = 7;
        ASSERT_EQ(orders.tryFetch(data::POMASTER::KeyPOID), 0);
        program.session().thread().GLOBALREQUEST = request;
        ASSERT_TRUE(registry.call(OVViewPOName, program.session(), program.environment));
    }
    // Fetches the order again by its key, so the result is the stored flag and not a value left in
    // the record buffer. EXPECT is used because ASSERT cannot be used in a function that returns a
    // value.
    std::uint8_t storedFlag()
    {
        data::Table<data::POMASTER>& orders = program.session().access<data::POMASTER>();
        orders.clear();
        orders.rec().POID = 7;
        EXPECT_EQ(orders.tryFetch(data::POMASTER::KeyPOID), 0);
        return orders.rec().Attachments;
    }
    // Links a scan to order 7 by type and number. The order's own flag is not touched, so it stays
    // 0 until the viewer writes it.
    void attach()
    {
        add<data::IMAGES>([](auto& r) {
            r.RecordID = 1;
            r.Type = "POMaster";
            r.NumericID = 7;
            r.Caption = "Signed quote";
            r.Filename = "/scans/quote.pdf";
        });
    }
    static std::string text(fw::WindowBase& window, const char* equate)
    {
        return window.control<QLabel>(equate)->text().trimmed().toStdString();
    }
    // QTableWidget returns null for a cell that was never given an item. Such a cell reads as
    // empty here, the same as one with blank text.
    static std::string cell(fw::WindowBase& window, const char* equate, int row, int column)
    {
        QTableWidgetItem* item = window.control<QTableWidget>(equate)->item(row, column);
        return item == nullptr ? std::string() : item->text().trimmed().toStdString();
    }

    testing::WindowTestProgram program{data::allTables()};
    OverviewModule module;
    fw::ProcedureRegistry registry;
    std::vector<long long> printed;
};

// Follows change mode from the displayed data to the stored result. Printing happens while the
// window is still open, and the flag is read only after OK has closed it.
TEST_F(OVViewPOTest, TheOrderShowsItsVendorLinesSubtotalAndInvoices)
{
    attach();
    program.script.on(OVViewPOName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Viewing a Purchase Order");
        EXPECT_EQ(text(window, "?APV:VENDORNAME"), "Sangamon Steel and Supply");
        EXPECT_EQ(text(window, "?VENDORCITYSTZIP"), "Springfield, IL  62704");
        EXPECT_EQ(text(window, "?POM:PONUMBER"), "1027-107");
        // The date is made from month 5 and day 2; the display pads the day but not the month.
        EXPECT_EQ(text(window, "?POM:ISSUEDATE"), "5/02/24");
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "3 Records");
        EXPECT_EQ(cell(window, "?BROWSE:2", 0, 1), "W8x31");
        EXPECT_EQ(cell(window, "?BROWSE:2", 0, 4), "310.50");
        EXPECT_EQ(cell(window, "?BROWSE:2", 1, 1), "Text") << "a line of text only";
        EXPECT_EQ(cell(window, "?BROWSE:2", 1, 5), "") << "blank when zero";
        EXPECT_EQ(cell(window, "?BROWSE:2", 2, 0), "3");
        EXPECT_EQ(text(window, "?POM:PRETAXAMOUNT"), "3,763.50") << "the lines added up";
        EXPECT_EQ(text(window, "?POM:POAMOUNT"), "3,911.25");
        EXPECT_EQ(window.control<QTableWidget>("?LIST")->rowCount(), 1) << "only this order's invoices";
        EXPECT_EQ(cell(window, "?LIST", 0, 0), "S-88120");
        EXPECT_EQ(cell(window, "?LIST", 0, 2), "1,500.00");
        auto* sheet = window.control<QTabWidget>("?SHEET1");
        ASSERT_EQ(sheet->count(), 4);
        EXPECT_EQ(sheet->tabText(2).toStdString(), "Attachments");
        // Visits each tab in turn so that each gets its own picture, numbered from 1.
        for (int tab = 0; tab < sheet->count(); ++tab) {
            sheet->setCurrentIndex(tab);
            testing::keepScreenshot(window.window(), "OVViewPO-tab" + std::to_string(tab + 1));
        }
        window.press("?PRINT");
        window.press("?OK");
    });
    open(data::ChangeRecord);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(printed, std::vector<long long>{7});
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    EXPECT_EQ(storedFlag(), 1) << "Close keeps the attachments flag";
}

// With an attachment present, a write would turn the flag to 1, so the zeros prove that neither
// mode stored anything. OK in view mode is reported as cancelled, because nothing was changed.
TEST_F(OVViewPOTest, ViewModeWritesNothingAndInsertIsRefused)
{
    attach();
    program.script.on(OVViewPOName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "View Record");
        window.press("?OK");
    });
    open(data::ViewRecord);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_EQ(storedFlag(), 0);
    // The message is expected before the insert is tried, and no further window script is queued.
    // Both remaining counts must then be zero.
    program.messages().expect("This window cannot add a record.", 1);
    open(data::InsertRecord);
    EXPECT_EQ(program.messages().remaining(), 0u);
    EXPECT_EQ(program.script.remaining(), 0u) << "no window opens for an insert";
    EXPECT_EQ(storedFlag(), 0);
}

// The order's notes go to the send-to kit under the order's number and its vendor, into
// "Purchase Order Notes".
TEST_F(OVViewPOTest, TheNotesAreSentUnderTheOrdersNumberAndVendor)
{
    const std::filesystem::path appData = program.company.folders().furniture / "appdata";
    program.globals().APPDATAFOLDER = appData.string();
    // Notes are tied to the order by file name and by its number as text, "7", unlike attachments,
    // which use a numeric field.
    add<data::NOTES>([](auto& r) {
        r.RecordID = 5;
        r.Filename = "POMaster";
        r.EntityID = "7";
        r.Date = makeDate(5, 6, 2024);
        r.Heading = "Delivery";
        r.Note = "Deliver to the east gate";
    });
    program.script.on(OVViewPOName, [&](fw::WindowBase& window) {
        EXPECT_TRUE(window.control("?SENDTO:NOTES")->isEnabled());
        window.press("?SENDTO:NOTES");
        window.press("?OK");
    });
    // Queued before open, because the send-to window comes up while the viewer's script is still
    // pressing its button.
    program.script.on("SendTo_Window", [](fw::WindowBase& window) { window.press("?OK"); });
    open(data::ChangeRecord);
    EXPECT_EQ(program.script.remaining(), 0u);
    std::ifstream sent(appData / "Darnmoor" / "Purchase Order Notes" /
                       "Notes for PO 1027-107 to Vendor (61) Sangamon Steel and Supply.csv");
    std::vector<std::string> lines;
    for (std::string line; std::getline(sent, line);)
        lines.push_back(line.substr(0, line.find_last_not_of('\r') + 1));
    // The heading line and the single note; asserted first, since both lines are then read by
    // index.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Date,Heading,Note");
    EXPECT_EQ(lines[1], "5/06/24,Delivery,Deliver to the east gate");
}

} // namespace
} // namespace corlane::cormisc::payablestest
