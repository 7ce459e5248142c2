// The window "Purge Individual Accounts Payable Invoices": it lists the invoices with their
// vendors (a picture is kept); the highlighted invoice goes on Yes, the tagged ones on Yes with
// the tags cleared and the message; nothing tagged is told and changes nothing.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cormisc/utilities/purge/windows/ManualPurgeAPWindow.h"
#include "framework/WindowBase.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QHeaderView>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace manual_purge_ap_window_test {

// Drives the invoice list through its buttons, keys and signals and reads the result back from the
// view's model, so the tests see what the user would see. The first test deletes, first the
// highlighted invoice and then the tagged ones, and answers the questions through a list of
// expected messages. The second deletes nothing and covers tagging, locating, sorting and the
// record count. Tags are recognised by comparing pictures: the mark of a row before any tagging is
// kept and later marks are held against it.
std::vector<std::string> payableColumn(fw::WindowBase& window, int col)
{
    std::vector<std::string> cells;
    QAbstractItemModel* model = window.control<QTableView>("?BROWSE:1")->model();
    for (int row = 0; row < model->rowCount(); ++row)
        cells.push_back(model->index(row, col).data().toString().toStdString());
    return cells;
}

// The tag is an icon in the first column. QIcon has no equality operator, so it is drawn at a
// fixed size into an image, which can be compared pixel by pixel.
QImage payableTagPicture(fw::WindowBase& window, int row)
{
    const QModelIndex index = window.control<QTableView>("?BROWSE:1")->model()->index(row, 0);
    return index.data(Qt::DecorationRole).value<QIcon>().pixmap(12, 12).toImage();
}

// "*" for a row shown tagged: its mark differs from `untagged`, the mark before any tag.
std::vector<std::string> payableTags(fw::WindowBase& window, const QImage& untagged)
{
    std::vector<std::string> marks;
    const int rows = window.control<QTableView>("?BROWSE:1")->model()->rowCount();
    for (int row = 0; row < rows; ++row)
        marks.push_back(payableTagPicture(window, row) == untagged ? "" : "*");
    return marks;
}

// APINV must be open already. A failed ASSERT leaves only this function, not the calling test, and
// needs the function to return void. No vendor record is added for vendor 5, since the caller does
// not look at vendor names.
void addPayableInvoices(WindowTestProgram& program, std::initializer_list<std::uint32_t> ids)
{
    auto& invoices = program.session().access<data::APINV>();
    for (std::uint32_t id : ids) {
        invoices.clear();
        invoices.rec().InvoiceID = id;
        invoices.rec().VendorID = 5;
        invoices.rec().InvoiceNo = "INV-" + std::to_string(id);
        invoices.rec().PayStatusFlag = "P";
        invoices.rec().INVOICEDATE = makeDate(1, 15, 2027);
        ASSERT_EQ(invoices.insert(), 0);
    }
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
        // Uses up the first expected message; the list must still hold all four invoices for the
        // next deletion to leave three.
        window.press("?DELETETAGGED"); // nothing tagged
        // Has to be taken before the first ?TAG, because each later comparison relies on it.
        const QImage untagged = payableTagPicture(window, 0);
        auto* list = window.control<QTableView>("?BROWSE:1");
        // Row 1 is invoice 302. No row is tagged, so this deletion depends on the highlight alone.
        list->selectRow(1);
        window.press("?DELETEHIGHLIGHTED");
        EXPECT_EQ(payableColumn(window, 1), (std::vector<std::string>{"301", "303", "304"}));
        // Rows are counted after the deletion of 302: row 0 is 301 and row 2 is 304, which leaves
        // 303 as the untagged one in between.
        list->selectRow(0);
        window.press("?TAG");
        list->selectRow(2);
        window.press("?TAG");
        EXPECT_EQ(payableTags(window, untagged), (std::vector<std::string>{"*", "", "*"}));
        window.press("?DELETETAGGED");
        EXPECT_EQ(payableColumn(window, 1), (std::vector<std::string>{"303"}));
        // Deleting the tagged invoices must leave no mark on the row that moves up to the top.
        EXPECT_EQ(payableTags(window, untagged), (std::vector<std::string>{""}));
        window.press("?CLOSE");
    });
    // One message for each of the three delete buttons pressed, plus the closing one after the
    // tagged deletion. The check of remaining() below fails if one of them does not appear.
    program.messages()
        .expect("You have not tagged any invoices for deletion.", "&OK")
        .expect("Are you sure you want to permanently delete this |invoice record?", "&Yes")
        .expect("Are you sure you want to permanently delete the tagged |invoice records?", "&Yes")
        .expect("Tagged invoices have been deleted.", "&OK");
    ManualPurgeAP(program.session(), program.environment);
    EXPECT_EQ(program.messages().remaining(), 0u);
    EXPECT_EQ(invoices.records(), 1);
}

TEST(ManualPurgeAPWindowTest, SpaceAndTheTagColumnTagTypingLocatesTheHeadersSortAndTheCountShows)
{
    WindowTestProgram program(data::allTables());
    program.company.globals.DATAPATH = program.company.folders().data.string();
    program.company.globals.GLO_RECORDCOUNTS = 1;
    for (const data::TableDef* table : {&data::APINV::def(), &data::APVENDOR::def()}) {
        ASSERT_EQ(program.session().manager(*table).open(), 0) << table->name;
    }
    addPayableInvoices(program, {301, 302, 310});
    program.script.on(ManualPurgeAPName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QLabel>("?LOC:RecordCountDisplay")->text(), "3 Records");
        const QImage untagged = payableTagPicture(window, 0);
        auto* list = window.control<QTableView>("?BROWSE:1");
        // Key presses go to the selected control, so the list is selected before the space key is
        // sent.
        window.select("?BROWSE:1");
        list->selectRow(2);
        window.pressKey(Qt::Key_Space);
        EXPECT_EQ(payableTags(window, untagged), (std::vector<std::string>{"", "", "*"}));
        // A click in the tag column (a mouse press makes its row the current one first).
        list->selectRow(0);
        emit list->clicked(list->model()->index(0, 0));
        EXPECT_EQ(payableTags(window, untagged), (std::vector<std::string>{"*", "", "*"}));
        // A second click on the same cell takes the tag off again, and the tag of row 2 must
        // survive both clicks.
        emit list->clicked(list->model()->index(0, 0));
        EXPECT_EQ(payableTags(window, untagged), (std::vector<std::string>{"", "", "*"}));
        // Typing "302" finds the invoice of that id.
        window.select("?BROWSE:1");
        // Starts from the top so that the move can be seen: "3" and "30" already fit invoice 301
        // in row 0, and only the third key leads to 302 in row 1.
        list->selectRow(0);
        for (const int key : {Qt::Key_3, Qt::Key_0, Qt::Key_2})
            window.pressKey(key);
        EXPECT_EQ(list->currentIndex().row(), 1);
        // The "Invoice No" header sorts by it, a second press the other way round.
        emit list->horizontalHeader()->sectionClicked(4);
        // The first press sorts ascending, which is the order the rows already had, so only the
        // reversed order after the second press proves that the header works.
        emit list->horizontalHeader()->sectionClicked(4);
        EXPECT_EQ(payableColumn(window, 1), (std::vector<std::string>{"310", "302", "301"}));
        // "&Untag all" clears every tag.
        window.press("?UNTAGALL");
        // Invoice 310 was still tagged after the clicks above, so there was a tag to clear.
        EXPECT_EQ(payableTags(window, untagged), (std::vector<std::string>{"", "", ""}));
        window.press("?CLOSE");
    });
    // No messages are expected, because the handler presses neither delete button.
    ManualPurgeAP(program.session(), program.environment);
}

} // namespace manual_purge_ap_window_test
} // namespace corlane::cormisc::testing
