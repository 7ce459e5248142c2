// The simple notes list: it opens with every note and the first note's text, a note type
// limits it to its kind, a customer under Customer Notes to that customer's notes, and the
// customers stand in name order.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/ARCUST.h"
#include "cordata/tables/NOTES.h"
#include "cormisc/organiser/windows/BrowseNotes.h"
#include "framework/WindowBase.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

class BrowseNotesTest : public ::testing::Test {
protected:
    BrowseNotesTest()
    {
        // The ids run opposite to the names, so a customer list sorted by id would show up in the
        // test.
        addCustomer(5, "Zeta Roofing");
        addCustomer(1042, "Acme Paving");
        addNote("ARCust", "1042", makeDate(3, 5, 2027), "Acme gate", "Gate code 4417");
        // A job and a vendor share the number 1042 with a customer, so a limit on EntityID alone
        // would let their notes through.
        addNote("JCHeader", "1042", makeDate(3, 6, 2027), "Job 1042", "Site access from the north road");
        // A date of 0 means no date and is shown as an empty cell.
        addNote("ARCust", "5", 0, "Undated", "Call before delivery");
        addNote("APVendor", "1042", makeDate(3, 7, 2027), "Vendor note", "Net 30");
    }

    void TearDown() override
    {
        // The checks sit inside the window's handler, so a window that never opened would skip
        // them unseen; a handler left over here reveals it.
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    void addCustomer(std::uint32_t id, const char* name)
    {
        data::Table<data::ARCUST>& customers = program.session().access<data::ARCUST>();
        EXPECT_EQ(customers.open(), 0);
        customers.clear();
        customers.rec().CUSTOMERID = id;
        customers.rec().CustomerName = name;
        customers.rec().Active = 1;
        EXPECT_EQ(customers.insert(), 0);
    }

    void addNote(const char* kind, const char* id, Date date, const char* heading, const char* text)
    {
        data::Table<data::NOTES>& notes = program.session().access<data::NOTES>();
        EXPECT_EQ(notes.open(), 0);
        // clear() comes before primeAutoInc() and the field values, because it empties the record
        // and would wipe what they put there.
        notes.clear();
        EXPECT_EQ(notes.primeAutoInc(), 0);
        notes.rec().Filename = kind;
        notes.rec().EntityID = id;
        notes.rec().Date = date;
        notes.rec().Heading = heading;
        notes.rec().Note = text;
        notes.rec().UserID = "DEM";
        EXPECT_EQ(notes.insert(), 0);
    }

    static std::vector<std::string> headings(fw::WindowBase& window)
    {
        const QAbstractItemModel* model = window.control<QTableView>("?LIST")->model();
        std::vector<std::string> shown;
        // Column 1 holds the heading; column 0 holds the date.
        for (int row = 0; row < model->rowCount(); ++row)
            shown.push_back(model->index(row, 1).data().toString().toStdString());
        return shown;
    }

    static std::string noteText(fw::WindowBase& window)
    {
        return window.control<QPlainTextEdit>("?NOTE:NOTE")->toPlainText().toStdString();
    }

    // Built before the constructor's body runs, so its session is ready when the rows are added.
    WindowTestProgram program{{&data::NOTES::def(), &data::ARCUST::def()}};
};

TEST_F(BrowseNotesTest, TheTypeAndTheCustomerLimitTheList)
{
    // Registered before the call, the handler runs while BrowseNotes() has the window open, and
    // the call returns once the handler has asked the window to close.
    program.script.on("BrowseNotes", [this](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Caption");
        EXPECT_EQ(window.control<QRadioButton>("?NOTETYPE:Radio7")->text().toStdString(), "Radio 7");
        // The rows stand in the order they were added and not in date order: the undated note,
        // whose date is 0, comes third.
        EXPECT_EQ(headings(window), (std::vector<std::string>{"Acme gate", "Job 1042", "Undated", "Vendor note"}));
        EXPECT_EQ(noteText(window), "Gate code 4417");
        const QAbstractItemModel* model = window.control<QTableView>("?LIST")->model();
        EXPECT_EQ(model->index(2, 0).data().toString().toStdString(), "");

        auto* customers = window.control<QComboBox>("?ARC:CUSTOMERID");
        ASSERT_EQ(customers->count(), 2);
        EXPECT_EQ(customers->itemText(0).toStdString(), "Acme Paving");
        // The model's first column holds the id, while the box shows the name.
        EXPECT_EQ(customers->model()->index(0, 0).data().toString().toStdString(), "1042");
        EXPECT_EQ(customers->itemText(1).toStdString(), "Zeta Roofing");

        window.press("?NOTETYPE:Radio1");
        // No customer is chosen yet, so the notes of both customers are listed.
        EXPECT_EQ(headings(window), (std::vector<std::string>{"Acme gate", "Undated"}));
        customers->setCurrentIndex(1);
        // Qt emits activated() only for a choice made by the user and not for setCurrentIndex(),
        // so the test emits it itself.
        Q_EMIT customers->activated(1);
        EXPECT_EQ(headings(window), (std::vector<std::string>{"Undated"}));
        EXPECT_EQ(noteText(window), "Call before delivery");
        customers->setCurrentIndex(0);
        Q_EMIT customers->activated(0);
        EXPECT_EQ(headings(window), (std::vector<std::string>{"Acme gate"}));
        testing::keepScreenshot(window.window(), "BrowseNotes");

        // The customer limits only the customer notes; a job of the same id is not the customer.
        window.press("?NOTETYPE:Radio4");
        EXPECT_EQ(headings(window), (std::vector<std::string>{"Job 1042"}));
        EXPECT_EQ(noteText(window), "Site access from the north road");
        window.press("?NOTETYPE:Radio5");
        // There is no note of this kind. The text box must be emptied as well and not keep the
        // text of the job's note.
        EXPECT_TRUE(headings(window).empty());
        EXPECT_EQ(noteText(window), "");
        window.press("?NOTETYPE:Radio7");
        // Customer 1042 is still chosen in the box, yet all four notes return, because the choice
        // counts under the customer type alone.
        EXPECT_EQ(headings(window).size(), 4u);
        window.requestClose();
    });
    BrowseNotes(program.session(), program.environment);
}

} // namespace
} // namespace corlane::cormisc
