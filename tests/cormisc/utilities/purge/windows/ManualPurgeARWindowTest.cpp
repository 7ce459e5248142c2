// The window "Purge Individual Accounts Receivable Invoices & Receipts": each tab lists its rows
// (a picture of each tab is kept); tags are the list's own; deleting the tagged invoices asks,
// removes them, clears the tags and says so; nothing tagged is told and changes nothing; "&No"
// keeps everything.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARRCPT.h"
#include "cormisc/utilities/purge/windows/ManualPurgeARWindow.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace manual_purge_ar_window_test {

class ManualPurgeProgram : public WindowTestProgram {
public:
    ManualPurgeProgram() : WindowTestProgram(data::allTables())
    {
        company.globals.DATAPATH = company.folders().data.string();
        company.globals.USERID = "DEM";
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        auto& customers = session().access<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = 8;
        customers.rec().CustomerName = "Alder Homes";
        EXPECT_EQ(customers.insert(), 0);
        auto& invoices = session().access<data::ARINV>();
        for (std::uint32_t id : {201, 202, 203}) {
            invoices.clear();
            invoices.rec().InvoiceID = id;
            invoices.rec().CustomerID = 8;
            invoices.rec().InvoiceNo = "10" + std::to_string(id);
            invoices.rec().InvoiceDate = makeDate(1, 15, 2027);
            invoices.rec().Amount = Decimal(250);
            EXPECT_EQ(invoices.insert(), 0);
        }
        auto& receipts = session().access<data::ARRCPT>();
        receipts.clear();
        receipts.rec().ReceiptNumber = 501;
        receipts.rec().CUSTOMERID = 8;
        receipts.rec().RECEIPTDATE = makeDate(1, 20, 2027);
        EXPECT_EQ(receipts.insert(), 0);
    }
};

std::vector<std::string> column(fw::WindowBase& window, const char* list, int col)
{
    std::vector<std::string> cells;
    auto* table = window.control<QTableWidget>(list);
    for (int row = 0; row < table->rowCount(); ++row)
        cells.push_back(table->item(row, col)->text().toStdString());
    return cells;
}

TEST(ManualPurgeARWindowTest, TaggedInvoicesAreDeletedOnYesAndEachListKeepsItsOwnTags)
{
    ManualPurgeProgram program;
    program.script.on(ManualPurgeARName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Purge Individual Accounts Receivable Invoices & Receipts");
        EXPECT_EQ(column(window, "?BROWSE:1", 1), (std::vector<std::string>{"201", "202", "203"}));
        EXPECT_EQ(column(window, "?BROWSE:1", 3), (std::vector<std::string>{"Alder Homes", "Alder Homes", "Alder Homes"}));
        keepScreenshot(window.window(), "ManualPurgeARInvoices");
        auto* sheet = window.control<QTabWidget>("?SHEET");
        sheet->setCurrentIndex(1);
        EXPECT_EQ(column(window, "?LIST", 1), (std::vector<std::string>{"501"}));
        keepScreenshot(window.window(), "ManualPurgeARReceipts");
        window.press("?DELETETAGGEDRECEIPTS"); // nothing tagged
        sheet->setCurrentIndex(0);
        auto* invoices = window.control<QTableWidget>("?BROWSE:1");
        invoices->setCurrentCell(0, 1);
        window.press("?TAGINVOICE");
        invoices->setCurrentCell(2, 1);
        window.press("?TAGINVOICE");
        EXPECT_EQ(column(window, "?BROWSE:1", 0), (std::vector<std::string>{"*", "", "*"}));
        EXPECT_EQ(column(window, "?LIST", 0), (std::vector<std::string>{""}));
        window.press("?DELETETAGGEDINVOICES"); // answered No
        EXPECT_EQ(column(window, "?BROWSE:1", 1), (std::vector<std::string>{"201", "202", "203"}));
        window.press("?DELETETAGGEDINVOICES");
        EXPECT_EQ(column(window, "?BROWSE:1", 1), (std::vector<std::string>{"202"}));
        EXPECT_EQ(column(window, "?BROWSE:1", 0), (std::vector<std::string>{""}));
        EXPECT_EQ(column(window, "?LIST", 1), (std::vector<std::string>{"501"}));
        window.press("?CLOSE");
    });
    program.messages()
        .expect("You have not tagged any receipts for deletion.", "&OK")
        .expect("Are you sure you want to permanently delete the tagged |invoice records?", "&No")
        .expect("Are you sure you want to permanently delete the tagged |invoice records?", "&Yes")
        .expect("Tagged invoices have been deleted.", "&OK");
    ManualPurgeAR(program.session(), program.environment);
    EXPECT_EQ(program.messages().remaining(), 0u);
    EXPECT_EQ(program.session().access<data::ARINV>().records(), 1);
    EXPECT_EQ(program.session().access<data::ARRCPT>().records(), 1);
}

} // namespace manual_purge_ar_window_test
} // namespace corlane::cormisc::testing
