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

#include <QAbstractItemModel>
#include <QDialog>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace manual_purge_ar_window_test {

// Drives the receivable purge window through its controls against a small company and checks what
// its two lists show. The fixture opens the company tables and adds one customer, three invoices
// and one receipt. A test then registers a handler under the window's name, queues the message
// answers it needs, and calls ManualPurgeAR, during which the handler works the window and closes
// it. Handler and answers must therefore be in place before that call. Displayed cells and tag
// pictures are read from the list models, while the final record counts come from the tables.
class ManualPurgeProgram : public WindowTestProgram {
public:
    ManualPurgeProgram() : WindowTestProgram(data::allTables())
    {
        company.globals.DATAPATH = company.folders().data.string();
        company.globals.USERID = "DEM";
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company) {
                // The inserts below need open tables. EXPECT is used because GoogleTest's ASSERT
                // macros return from the function, which does not compile in a constructor.
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        auto& customers = session().access<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = 8;
        // The invoice rows store just the customer id 8; the list test expects this name beside
        // each of them.
        customers.rec().CustomerName = "Alder Homes";
        EXPECT_EQ(customers.insert(), 0);
        auto& invoices = session().access<data::ARINV>();
        for (std::uint32_t id : {201, 202, 203}) {
            invoices.clear();
            invoices.rec().InvoiceID = id;
            invoices.rec().CustomerID = 8;
            // Gives 10201, 10202 and 10203, which rise in the same order as the ids, so sorting by
            // invoice number can be checked through the id column.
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

// Reads the display text from the model rather than from the painted view, so rows scrolled out of
// sight count too. An empty list gives an empty vector.
std::vector<std::string> column(fw::WindowBase& window, const char* list, int col)
{
    std::vector<std::string> cells;
    QAbstractItemModel* model = window.control<QTableView>(list)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        cells.push_back(model->index(row, col).data().toString().toStdString());
    return cells;
}

QImage tagPicture(fw::WindowBase& window, const char* list, int row)
{
    // The tag mark is the icon in column 0. A row beyond the end gives an invalid index and, in
    // the end, a null image.
    const QModelIndex index = window.control<QTableView>(list)->model()->index(row, 0);
    // QIcon has no equality operator, so the icon is drawn at a fixed 12 by 12 and compared as an
    // image.
    return index.data(Qt::DecorationRole).value<QIcon>().pixmap(12, 12).toImage();
}

// The tag marks of a list, "*" for a row shown tagged: a row whose mark differs from the mark
// every row showed before anything was tagged.
class TagMarks {
public:
    // Must be built before anything in the list is tagged and while it has at least one row,
    // because row 0 supplies the untagged picture.
    TagMarks(fw::WindowBase& window, const char* list) : window_(window), list_(list)
    {
        untagged_ = tagPicture(window, list, 0);
        // A null picture here would mean an empty list or a missing icon, and comparisons with it
        // would prove nothing.
        EXPECT_FALSE(untagged_.isNull()) << list;
    }

    std::vector<std::string> operator()() const
    {
        std::vector<std::string> marks;
        // The row count is read again on each call, so after a deletion the result shrinks with
        // the list: three marks become one.
        const int rows = window_.control<QTableView>(list_)->model()->rowCount();
        for (int row = 0; row < rows; ++row)
            marks.push_back(tagPicture(window_, list_, row) == untagged_ ? "" : "*");
        return marks;
    }

private:
    // Held by reference, so a TagMarks must stay inside the handler that was given the window.
    fw::WindowBase& window_;
    const char* list_;
    QImage untagged_;
};

TEST(ManualPurgeARWindowTest, TaggedInvoicesAreDeletedOnYesAndEachListKeepsItsOwnTags)
{
    ManualPurgeProgram program;
    // Runs while ManualPurgeAR has the window open; the order of the presses here has to match the
    // order of the messages expected below.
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
        // Both mark readers are made here, after the press with nothing tagged and before the
        // first tag, so row 0 is still untagged in both lists.
        const TagMarks invoiceMarks(window, "?BROWSE:1");
        const TagMarks receiptMarks(window, "?LIST");
        auto* invoices = window.control<QTableView>("?BROWSE:1");
        // The tag button acts on the highlighted row, so the row is selected before each press.
        // Rows 0 and 2 are invoices 201 and 203.
        invoices->selectRow(0);
        window.press("?TAGINVOICE");
        invoices->selectRow(2);
        window.press("?TAGINVOICE");
        EXPECT_EQ(invoiceMarks(), (std::vector<std::string>{"*", "", "*"}));
        EXPECT_EQ(receiptMarks(), (std::vector<std::string>{""}));
        window.press("?DELETETAGGEDINVOICES"); // answered No
        EXPECT_EQ(column(window, "?BROWSE:1", 1), (std::vector<std::string>{"201", "202", "203"}));
        // The tags survived the No, so the same two invoices go without being tagged again.
        window.press("?DELETETAGGEDINVOICES");
        EXPECT_EQ(column(window, "?BROWSE:1", 1), (std::vector<std::string>{"202"}));
        EXPECT_EQ(invoiceMarks(), (std::vector<std::string>{""}));
        EXPECT_EQ(column(window, "?LIST", 1), (std::vector<std::string>{"501"}));
        window.press("?CLOSE");
    });
    // The first answer serves the receipt button, the second the refused deletion, and the last
    // two the accepted one: its question and its closing notice.
    program.messages()
        .expect("You have not tagged any receipts for deletion.", "&OK")
        .expect("Are you sure you want to permanently delete the tagged |invoice records?", "&No")
        .expect("Are you sure you want to permanently delete the tagged |invoice records?", "&Yes")
        .expect("Tagged invoices have been deleted.", "&OK");
    ManualPurgeAR(program.session(), program.environment);
    // Zero left over shows that the four messages really appeared; an unshown one would otherwise
    // go unnoticed.
    EXPECT_EQ(program.messages().remaining(), 0u);
    // Three invoices less the two tagged leaves one in the table itself, not just in the list.
    EXPECT_EQ(program.session().access<data::ARINV>().records(), 1);
    EXPECT_EQ(program.session().access<data::ARRCPT>().records(), 1);
}

TEST(ManualPurgeARWindowTest, SpaceAndTheTagColumnTagInTheirOwnListTypingLocatesAndTheHeadersSort)
{
    ManualPurgeProgram program;
    // Set before the window opens, so that the count labels are shown.
    program.company.globals.GLO_RECORDCOUNTS = 1;
    auto& receipts = program.session().access<data::ARRCPT>();
    receipts.clear();
    // A second receipt gives the receipt list two rows, so tagging one can be told from tagging
    // both.
    receipts.rec().ReceiptNumber = 502;
    receipts.rec().CUSTOMERID = 8;
    ASSERT_EQ(receipts.insert(), 0);
    program.script.on(ManualPurgeARName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QLabel>("?LOC:RecordCountDisplay")->text(), "3 Records");
        EXPECT_EQ(window.control<QLabel>("?LOC:RecordCountDisplay2")->text(), "2 Records");
        const TagMarks invoiceMarks(window, "?BROWSE:1");
        const TagMarks receiptMarks(window, "?LIST");
        auto* invoices = window.control<QTableView>("?BROWSE:1");
        // Space tags the highlighted invoice, and only in the invoice list.
        window.select("?BROWSE:1");
        // Row 1 is invoice 202; the space bar works on the highlighted row of the list that has
        // the focus.
        invoices->selectRow(1);
        window.pressKey(Qt::Key_Space);
        EXPECT_EQ(invoiceMarks(), (std::vector<std::string>{"", "*", ""}));
        EXPECT_EQ(receiptMarks(), (std::vector<std::string>{"", ""}));
        // A click in the tag column toggles the row clicked.
        emit invoices->clicked(invoices->model()->index(1, 0));
        EXPECT_EQ(invoiceMarks(), (std::vector<std::string>{"", "", ""}));
        // Typing locates by the invoice id.
        window.select("?BROWSE:1");
        for (const int key : {Qt::Key_2, Qt::Key_0, Qt::Key_3})
            window.pressKey(key);
        // The three digits are taken together as 203, which is row 2; a search restarted at each
        // key would not look for that id.
        EXPECT_EQ(invoices->currentIndex().row(), 2);
        // A press on the "Invoice #" header sorts the list by it; a second press reverses it.
        emit invoices->horizontalHeader()->sectionClicked(4);
        emit invoices->horizontalHeader()->sectionClicked(4);
        EXPECT_EQ(column(window, "?BROWSE:1", 1), (std::vector<std::string>{"203", "202", "201"}));
        // The receipt list's space bar tags a receipt, and leaves the invoices alone.
        window.control<QTabWidget>("?SHEET")->setCurrentIndex(1);
        window.select("?LIST");
        window.control<QTableView>("?LIST")->selectRow(0);
        window.pressKey(Qt::Key_Space);
        EXPECT_EQ(receiptMarks(), (std::vector<std::string>{"*", ""}));
        EXPECT_EQ(invoiceMarks(), (std::vector<std::string>{"", "", ""}));
        window.press("?CLOSE");
    });
    ManualPurgeAR(program.session(), program.environment);
}

TEST(ManualPurgeARWindowTest, WithoutRecordCountsTheCountsStayHidden)
{
    ManualPurgeProgram program;
    // Set to 0 before the call; the test above sets 1 and reads the counts from the same two
    // labels.
    program.company.globals.GLO_RECORDCOUNTS = 0;
    program.script.on(ManualPurgeARName, [&](fw::WindowBase& window) {
        for (const char* count : {"?LOC:RecordCountDisplay", "?LOC:RecordCountDisplay2"})
            EXPECT_FALSE(window.control(count)->isVisibleTo(&window.window())) << count;
        window.press("?CLOSE");
    });
    ManualPurgeAR(program.session(), program.environment);
}

} // namespace manual_purge_ar_window_test
} // namespace corlane::cormisc::testing
