// The window "Purge Individual Accounts Payable Invoices": it lists the invoices with their
// vendors (a picture is kept); the highlighted invoice goes on Yes, the tagged ones on Yes with
// the tags cleared and the message; nothing tagged is told and changes nothing.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cormisc/utilities/purge/windows/ManualPurgeAPWindow.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace manual_purge_ap_window_test {

std::vector<std::string> payableColumn(fw::WindowBase& window, int col)
{
    std::vector<std::string> cells;
    auto* table = window.control<QTableWidget>("?BROWSE:1");
    for (int row = 0; row < table->rowCount(); ++row)
        cells.push_back(table->item(row, col)->text().toStdString());
    return cells;
}

TEST(ManualPurgeAPWindowTest, TheHighlightedOrTheTaggedInvoicesGoOnYes)
{
    WindowTestProgram program(data::allTables());
    program.company.globals.DATAPATH = program.company.folders().data.string();
    program.company.globals.USERID = "DEM";
    for (const data::TableDef* table : data::allTables())
        if (table->store == data::Store::Company) {
            ASSERT_EQ(program.session().manager(*table).open(), 0) << table->name;
        }
    auto& vendors = program.session().access<data::APVENDOR>();
    vendors.clear();
    vendors.rec().VendorID = 5;
    vendors.rec().VendorName = "Lakeside Concrete Supply";
    ASSERT_EQ(vendors.insert(), 0);
    auto& invoices = program.session().access<data::APINV>();
    for (std::uint32_t id : {301, 302, 303, 304}) {
        invoices.clear();
        invoices.rec().InvoiceID = id;
        invoices.rec().VendorID = 5;
        invoices.rec().InvoiceNo = "INV-" + std::to_string(id);
        invoices.rec().PayStatusFlag = "P";
        invoices.rec().INVOICEDATE = makeDate(1, 15, 2027);
        ASSERT_EQ(invoices.insert(), 0);
    }
    program.script.on(ManualPurgeAPName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Purge Individual Accounts Payable Invoices");
        EXPECT_EQ(payableColumn(window, 1), (std::vector<std::string>{"301", "302", "303", "304"}));
        EXPECT_EQ(payableColumn(window, 3).front(), "Lakeside Concrete Supply");
        keepScreenshot(window.window(), "ManualPurgeAP");
        window.press("?DELETETAGGED"); // nothing tagged
        auto* list = window.control<QTableWidget>("?BROWSE:1");
        list->setCurrentCell(1, 1);
        window.press("?DELETEHIGHLIGHTED");
        EXPECT_EQ(payableColumn(window, 1), (std::vector<std::string>{"301", "303", "304"}));
        list->setCurrentCell(0, 1);
        window.press("?TAG");
        list->setCurrentCell(2, 1);
        window.press("?TAG");
        EXPECT_EQ(payableColumn(window, 0), (std::vector<std::string>{"*", "", "*"}));
        window.press("?DELETETAGGED");
        EXPECT_EQ(payableColumn(window, 1), (std::vector<std::string>{"303"}));
        EXPECT_EQ(payableColumn(window, 0), (std::vector<std::string>{""}));
        window.press("?CLOSE");
    });
    program.messages()
        .expect("You have not tagged any invoices for deletion.", "&OK")
        .expect("Are you sure you want to permanently delete this |invoice record?", "&Yes")
        .expect("Are you sure you want to permanently delete the tagged |invoice records?", "&Yes")
        .expect("Tagged invoices have been deleted.", "&OK");
    ManualPurgeAP(program.session(), program.environment);
    EXPECT_EQ(program.messages().remaining(), 0u);
    EXPECT_EQ(invoices.records(), 1);
}

} // namespace manual_purge_ap_window_test
} // namespace corlane::cormisc::testing
