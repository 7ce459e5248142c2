// The saved-text list and form and the document expirations: a text added through the list
// sorts last and Move Top puts it first; the employee marker is consumed; a blank document
// type saves nothing; an unknown compliance code survives an OK.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/EXPIRE.h"
#include "cordata/tables/LIMLIST.h"
#include "cordata/tables/NOTES.h"
#include "cormisc/organiser/windows/BrowseText.h"
#include "cormisc/organiser/windows/UpdateExpire.h"
#include "cormisc/organiser/windows/UpdateText.h"
#include "framework/WindowBase.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

// Reads one column of the list from the top down, as the table's model shows it, so the order of
// the vector is the order on screen. Both lists tested here name their table "?Browse:1", which
// lets one helper serve them.
std::vector<std::string> column(const fw::WindowBase& window, int col)
{
    std::vector<std::string> cells;
    const QAbstractItemModel* model = window.control<QTableView>("?Browse:1")->model();
    for (int row = 0; row < model->rowCount(); ++row)
        cells.push_back(model->index(row, col).data().toString().toStdString());
    return cells;
}

class TextAndExpireWindowsTest : public ::testing::Test {
protected:
    // Both counts must be zero: a scripted window that never opened or an expected message that
    // never appeared fails the test here, even when the checks inside the script had no chance to
    // run.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    // Inserts one saved text straight through the table, without the form. The record is cleared
    // before primeAutoInc and the fields are set after it, so nothing from the row before carries
    // over. The note is derived from the description: "Delivery" gets the note "Delivery text".
    void addText(std::int32_t sortId, const char* kind, const char* description)
    {
        data::Table<data::NOTES>& notes = program.session().access<data::NOTES>();
        ASSERT_EQ(notes.open(), 0);
        notes.clear();
        ASSERT_EQ(notes.primeAutoInc(), 0);
        notes.rec().SortID = sortId;
        notes.rec().Heading = kind;
        notes.rec().Description = description;
        notes.rec().Note = std::string(description) + " text";
        ASSERT_EQ(notes.insert(), 0);
    }

    // GoogleTest builds the fixture anew for each test, so every test has its own program.
    WindowTestProgram program{{&data::NOTES::def(), &data::EXPIRE::def(), &data::LIMLIST::def()}};
};

// The kinds are mixed on purpose: sort numbers 1 and 3 are "PODetail" and number 2 is "ARInv", so
// the list must skip "Memo" and still keep Delivery before Rebar.
TEST_F(TextAndExpireWindowsTest, ANewTextSortsLastAndMoveTopPutsItFirst)
{
    addText(1, "PODetail", "Delivery");
    addText(2, "ARInv", "Memo");
    addText(3, "PODetail", "Rebar");
    // The list takes the kind of text to show from this global, so it is set before the window
    // opens; it also goes with the purchase order title checked below.
    program.globals().REPORTFILTER = "PODetail";
    // The form opens from inside the list's own script, when ?Insert:3 is pressed, so its actions
    // must be registered before BrowseText is called.
    program.script.on("UpdateText", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Adding Text");
        form.control<QLineEdit>("NOTE:Description")->setText("Forms");
        form.control<QPlainTextEdit>("NOTE:Note")->setPlainText("Forms stripped by the supplier.");
        testing::keepScreenshot(form.window(), "UpdateText");
        form.press("?OK");
    });
    program.script.on("BrowseText", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Purchase Order Text Line Items");
        EXPECT_TRUE(window.control<QPushButton>("?Select:2")->isHidden());
        EXPECT_EQ(column(window, 0), (std::vector<std::string>{"Delivery", "Rebar"}));
        window.press("?Insert:3");
        EXPECT_EQ(column(window, 0), (std::vector<std::string>{"Delivery", "Rebar", "Forms"}));
        // Rows count from 0, so row 2 is "Forms", the third and last line. Selecting it by hand
        // makes the move independent of where the list left its selection after the insert.
        window.control<QTableView>("?Browse:1")->selectRow(2);
        window.press("?MoveTop");
        EXPECT_EQ(column(window, 0), (std::vector<std::string>{"Forms", "Delivery", "Rebar"}));
        testing::keepScreenshot(window.window(), "BrowseText");
        window.press("?Close");
    });
    BrowseText(program.session(), program.environment);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
}

// The form is opened twice with the same insert request; what differs is the marker, which the
// first opening uses up, and with it the icon.
TEST_F(TextAndExpireWindowsTest, TheEmployeeMarkerIsConsumedAndABlankDocumentSavesNothing)
{
    // A value other than zero here is the employee marker. With 33.3 the form shows the "~pr.ico"
    // icon; afterwards the variable must be back at zero.
    program.globals().DECIMALVARIABLE = *Decimal::parse("33.3");
    program.script.on("UpdateExpire", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Adding an Expiration Record");
        EXPECT_EQ(form.window().property("icon").toString().toStdString(), "~pr.ico");
        form.control<QLineEdit>("EXP:Carrier")->setText("Prairie Mutual");
        // The carrier is filled in but the document type is blank, so OK must leave the form open.
        // That is why the script has to press ?Cancel as well to end it.
        form.press("?OK");
        EXPECT_FALSE(form.closing());
        testing::keepScreenshot(form.window(), "UpdateExpire");
        form.press("?Cancel");
    });
    program.session().thread().GLOBALREQUEST = data::InsertRecord;
    UpdateExpire(program.session(), program.environment);
    EXPECT_EQ(program.globals().DECIMALVARIABLE.value(), Decimal());
    EXPECT_EQ(program.session().access<data::EXPIRE>().records(), 0);

    // Nothing sets the marker again, so this opening shows "~ap.ico". Had the first opening left
    // 33.3 in place, the employee's icon would appear here too.
    program.script.on("UpdateExpire", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().property("icon").toString().toStdString(), "~ap.ico");
        form.press("?Cancel");
    });
    program.session().thread().GLOBALREQUEST = data::InsertRecord;
    UpdateExpire(program.session(), program.environment);
}

// Both forms recall with Ctrl and the apostrophe key what a field held in the record saved last;
// Ctrl+H, the other forms' key, recalls nothing here.
TEST_F(TextAndExpireWindowsTest, CtrlApostropheRecallsWhatTheLastSavedRecordHeld)
{
    // One form of the recall test: its procedure, the entry to recall, the value saved in it, and
    // a call that opens it. The call is a std::function because the two procedures are separate
    // functions run by one loop.
    struct HistoryCase {
        std::string procedure;
        std::string entry;
        std::string value;
        std::function<void()> open;
    };
    program.globals().REPORTFILTER = "PODetail";
    const std::vector<HistoryCase> cases = {
        {"UpdateExpire", "EXP:Carrier", "Prairie Mutual", [&] { UpdateExpire(program.session(), program.environment); }},
        {"UpdateText", "NOTE:Description", "Rebar", [&] { UpdateText(program.session(), program.environment); }},
    };
    for (const HistoryCase& form : cases) {
        // The script captures the loop's variables by reference. That holds because form.open()
        // runs it within the same pass of the loop.
        program.script.on(form.procedure, [&](fw::WindowBase& window) {
            // Each form gets a second field besides the one to be recalled; for the expiration it
            // is the document type, without which OK would not save.
            if (form.procedure == "UpdateExpire")
                window.control<QLineEdit>("EXP:Document")->setText("Liability");
            else
                window.control<QPlainTextEdit>("NOTE:Note")->setPlainText("Rebar tied at every crossing.");
            window.control<QLineEdit>(form.entry)->setText(QString::fromStdString(form.value));
            window.press("?OK");
        });
        program.session().thread().GLOBALREQUEST = data::InsertRecord;
        form.open();
        // The recall reads from the last saved record, so going on without a completed save would
        // prove nothing.
        ASSERT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted) << form.procedure;

        program.script.on(form.procedure, [&](fw::WindowBase& window) {
            auto* entry = window.control<QLineEdit>(form.entry);
            window.select(form.entry);
            // Ctrl+H is tried while the entry is still empty. After the right key the entry would
            // already hold the value, and a wrong recall could not be told apart.
            window.pressKey(Qt::Key_H, Qt::ControlModifier);
            EXPECT_EQ(entry->text().toStdString(), "") << form.procedure << " by Ctrl+H";
            window.pressKey(Qt::Key_Apostrophe, Qt::ControlModifier);
            EXPECT_EQ(entry->text().toStdString(), form.value) << form.procedure;
            window.press("?Cancel");
        });
        program.session().access<data::EXPIRE>().clear(); // as the list hands over a new record
        program.session().thread().GLOBALREQUEST = data::InsertRecord;
        form.open();
    }
}

TEST_F(TextAndExpireWindowsTest, AnUnknownComplianceCodeSurvivesAnOkAndTheListShowsEveryOwner)
{
    // A reference to the session's table, not a copy: its record buffer is shared, so it is
    // cleared before each new row is filled.
    data::Table<data::EXPIRE>& expire = program.session().access<data::EXPIRE>();
    ASSERT_EQ(expire.open(), 0);
    expire.clear();
    ASSERT_EQ(expire.primeAutoInc(), 0);
    expire.rec().VendorID = 1;
    expire.rec().Document = "General Liability";
    // "X" is not a code the form's drop list knows, so the form has to show something else for it
    // while leaving the stored code alone.
    expire.rec().Compliance = "X";
    ASSERT_EQ(expire.insert(), 0);
    expire.clear();
    ASSERT_EQ(expire.primeAutoInc(), 0);
    expire.rec().EmployeeID = 201;
    expire.rec().Document = "CDL Class A";
    ASSERT_EQ(expire.insert(), 0);
    program.script.on("UpdateExpire", [](fw::WindowBase& form) {
        // The box falls back to "Not Used" for the "X" in the record. Pressing OK must save the
        // new carrier without writing that fallback over the code.
        EXPECT_EQ(form.control<QComboBox>("?Compliance")->currentText().toStdString(), "Not Used");
        form.control<QLineEdit>("EXP:Carrier")->setText("Prairie Mutual");
        form.press("?OK");
    });
    program.script.on("BrowseExpire", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Expirations");
        // One row belongs to vendor 1 and the other to employee 201; with no owner chosen, the
        // list must show both.
        EXPECT_EQ(column(window, 0), (std::vector<std::string>{"General Liability", "CDL Class A"}));
        // No row is selected first, so ?Change works on the row the list starts on, "General
        // Liability", and runs the UpdateExpire script above.
        window.press("?Change");
        testing::keepScreenshot(window.window(), "BrowseExpire");
        window.press("?Close");
    });
    BrowseExpire(program.session(), program.environment);
    // Clearing the buffer and reading the first row by its id makes the checks below look at what
    // was stored, not at values left in memory.
    expire.clear();
    ASSERT_EQ(expire.setFirst(data::EXPIRE::KeyExpireID), 0);
    ASSERT_EQ(expire.next(), 0);
    EXPECT_EQ(expire.rec().Compliance.str(), "X");
    EXPECT_EQ(expire.rec().Carrier.str(), "Prairie Mutual");
}

} // namespace
} // namespace corlane::cormisc
