// The limit list editor "UpdateLimList" on the offscreen platform: records moved both ways by
// button, double-click, keys and drag (with the drop cursor), the locator, the filters and the
// status colours, OK replacing only the list of its kind, a list memorized under a name and
// retrieved into another limit, and the saved-list mode with a change of the list type.

#include "cormisc/limits/windows/UpdateLimList.h"

#include "cormisc/limits/LimitListCompany.h"
#include "framework/ListDrag.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "cormisc/windows/WindowTestProgram.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace update_lim_list_test {

using testing::keepScreenshot;
using testing::WindowTestProgram;

// Drives the limit list editor with scripted user actions and compares what its two lists show
// with the rows stored afterwards. The fixture seeds vendors, limits rows and substitute
// procedures; run queues a lambda as the user, sets the globals that name the owner table and the
// kind, and opens the window. The lambda works on the open window through the helpers below, which
// find controls by equate and send Qt mouse events straight to the widgets. After run returns, a
// test reads globals, messages and stored rows. Expected messages and answers have to be queued
// before run, and TearDown fails on leftovers.
constexpr std::uint32_t LimitId = 7;

// Throws on an equate that names no table view, so the helpers built on it can use the reference
// without a null check and the failure names the missing list. In the tests ?PQLIST is the
// Available list and ?UQLIST the Included list.
QTableView& listOf(fw::WindowBase& window, const char* equate)
{
    auto* list = window.control<QTableView>(equate);
    if (list == nullptr)
        throw std::runtime_error(std::string("no list ") + equate);
    return *list;
}

// The ids a list shows, top to bottom.
std::vector<std::string> shownIds(fw::WindowBase& window, const char* equate)
{
    // Goes through the model, not the painted cells, so rows scrolled out of sight count too.
    // Column 1 holds the id, since column 0 is the hidden marker column.
    QAbstractItemModel* model = listOf(window, equate).model();
    std::vector<std::string> ids;
    for (int row = 0; row < model->rowCount(); ++row)
        ids.push_back(model->index(row, 1).data().toString().toStdString());
    return ids;
}

// The text includes the sort mark, such as "Vendor Name[+]" for ascending and "[-]" for
// descending, so one comparison checks both the caption and the sort state.
std::string header(fw::WindowBase& window, const char* equate, int column)
{
    return listOf(window, equate).model()->headerData(column, Qt::Horizontal).toString().toStdString();
}

// A missing label yields "(none)", so a wrong equate shows up as a failed comparison and not as a
// null dereference.
std::string text(fw::WindowBase& window, const char* equate)
{
    auto* label = window.control<QLabel>(equate);
    return label == nullptr ? "(none)" : label->text().toStdString();
}

// Answers a point in viewport coordinates, which callers map to global ones. Column 1 is used
// because Qt gives an empty rectangle for a cell in a hidden column such as 0.
QPoint rowCentre(QTableView& list, int row)
{
    return list.visualRect(list.model()->index(row, 1)).center();
}

// Takes a global point and derives the receiver's local one, so a drag can name a position outside
// the receiver. The buttons argument is the state after the event: the left button while it is
// held, none on release. sendEvent delivers synchronously, so the effect can be checked as soon as
// this returns, and the event may live on the stack.
void sendMouse(QWidget& receiver, QEvent::Type type, QPoint global, Qt::MouseButtons buttons)
{
    const QPointF local = receiver.mapFromGlobal(QPointF(global));
    QMouseEvent event(type, local, QPointF(global), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&receiver, &event);
}

// Reads the application-wide override cursor, which Qt reports as null when none is set. The empty
// optional therefore means that no drag pointer is showing.
std::optional<Qt::CursorShape> cursorShape()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    if (cursor == nullptr)
        return std::nullopt;
    return cursor->shape();
}

// Drags row `row` of list `from` onto the middle of list `to`; answers the pointer shapes seen
// over the source after the drag started, over the target and after the drop.
std::vector<std::optional<Qt::CursorShape>> drag(fw::WindowBase& window, const char* from, int row, const char* to)
{
    QTableView& source = listOf(window, from);
    QTableView& target = listOf(window, to);
    // All four events go to the source viewport even when the pointer is over the target, because
    // Qt keeps sending mouse events to the widget where the button was pressed. Only the global
    // position tells the window where the pointer is.
    QWidget* viewport = source.viewport();
    const QPoint start = viewport->mapToGlobal(rowCentre(source, row));
    // The drop point is the middle of the viewport and not a row, so it also works on an empty
    // target list. When from and to name the same list, this becomes a drop on the source itself.
    const QPoint over = target.viewport()->mapToGlobal(target.viewport()->rect().center());
    std::vector<std::optional<Qt::CursorShape>> shapes;
    sendMouse(*viewport, QEvent::MouseButtonPress, start, Qt::LeftButton);
    // The move exceeds Qt's start distance by two pixels, so it counts as a drag and not as a
    // shaky click. It goes straight down, which leaves the pointer over the source list for the
    // first shape.
    sendMouse(*viewport, QEvent::MouseMove, start + QPoint(0, QApplication::startDragDistance() + 2), Qt::LeftButton);
    shapes.push_back(cursorShape());
    sendMouse(*viewport, QEvent::MouseMove, over, Qt::LeftButton);
    shapes.push_back(cursorShape());
    sendMouse(*viewport, QEvent::MouseButtonRelease, over, Qt::NoButton);
    shapes.push_back(cursorShape());
    return shapes;
}

// Sends the sequence Qt produces for a real double-click: press, release, double-click, release.
// The second press arrives as the double-click event, so there is no separate press for it.
void doubleClick(fw::WindowBase& window, const char* equate, int row)
{
    QTableView& list = listOf(window, equate);
    const QPoint at = list.viewport()->mapToGlobal(rowCentre(list, row));
    sendMouse(*list.viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
    sendMouse(*list.viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
    sendMouse(*list.viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    sendMouse(*list.viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
}

void selectRow(fw::WindowBase& window, const char* equate, int row)
{
    QTableView& list = listOf(window, equate);
    // Column 1 is a visible cell. The current row is what the Add and Remove buttons act on in
    // these tests.
    list.setCurrentIndex(list.model()->index(row, 1));
}

// Sets up the session, the seed rows and the procedures the editor calls by name. The members a
// test fills in, such as savedListName, are read when a procedure is called, so setting them after
// construction but before run is enough.
class UpdateLimListTest : public ::testing::Test {
protected:
    UpdateLimListTest()
    {
        data::Globals& globals = program.globals();
        globals.INIPATH = program.company.folders().data.string();
        globals.USERID = "DEM";
        globals.GLO_RECORDCOUNTS = 1;
        globals.GLO_LISTBOXGREENBAR = 0xC0FFC0;
        // Fixing today's date makes the modification date stored with a saved list predictable.
        program.company.context.setToday(makeDate(3, 14, 2025));
        // Gives the General Ledger limits the id 7 and the EQLIMITS row the id 8, so stored rows
        // show which limit was written: "GLLimits/7/..." or "EQLimits/8/...".
        testing::addGeneralLedgerLimits(session(), LimitId);
        testing::addRow<data::EQLIMITS>(session(), [](data::EQLIMITS::Record& limits) { limits.LIMITID = 8; });
        testing::addVendor(session(), 10, "Acme Supply");
        // The trailing 0 makes vendor 20 inactive, which the filter and colour test relies on. By
        // name the four vendors sort as 10, 40, 30, 20, an order different from their numbers, so
        // the two sort orders can be told apart.
        testing::addVendor(session(), 20, "Zenith Rentals", 0);
        testing::addVendor(session(), 30, "Smith;John");
        testing::addVendor(session(), 40, "Barrow Lumber");
        // Takes the place of the window that asks for a list name. It records the request it was
        // called with and hands the name back through MOD_Response, the way the editor reads it.
        registry.add(std::string(GetSavedListNameName), "Saved List Name",
                     [this](data::Session& s, fw::WindowEnvironment&) {
                         requests.push_back(s.globals().MOD_Request.str());
                         s.globals().MOD_Response = savedListName;
                     });
        // Takes the place of the window that picks a saved list, answering with the id in
        // chosenList. Both procedures append to the same vector, so a test sees the order of the
        // calls as well.
        registry.add(std::string(BrowseSavedListsName), "Saved Lists",
                     [this](data::Session& s, fw::WindowEnvironment&) {
                         requests.push_back(s.globals().MOD_Request.str());
                         s.globals().MOD_Response = chosenList;
                     });
    }

    // Catches a window or message that never appeared: its queued action or answer is still there
    // at the end. A test that expects no window has to remove its action itself.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0U) << "scripted window actions left over";
        EXPECT_EQ(program.messages().remaining(), 0U) << "scripted message answers left over";
    }

    data::Session& session() { return program.session(); }

    // Opens the editor for the limits row in the buffer of `owner`'s table; `action` is the user.
    void run(const std::string& owner, const std::string& kind, const fw::WindowScript::Action& action)
    {
        // The action must be queued under the window's name before the call, because the window
        // runs it while UpdateLimList is still executing. When run returns, the window has closed
        // and its results can be checked.
        program.script.on(std::string(UpdateLimListName), action);
        program.globals().JOBFIELD = owner;
        program.globals().REPORTFILTER = kind;
        UpdateLimList(session(), program.environment, registry);
    }

    WindowTestProgram program{testing::limitListTables()};
    fw::ProcedureRegistry registry;
    std::string savedListName;
    std::string chosenList;
    // The MOD_Request values seen by the two substitute procedures, in call order.
    std::vector<std::string> requests;
};

// Walks vendors through each way of moving a record, with each step starting from the lists the
// one before left. Job J-100 is stored under the same limit to show that OK touches just the kind
// being edited.
TEST_F(UpdateLimListTest, RecordsMoveBothWaysByButtonDoubleClickKeysAndDrag)
{
    testing::addLimitRow(session(), "GLLimits", LimitId, "JobID", "J-100", 0);
    testing::addLimitRow(session(), "GLLimits", LimitId, "VendorID", "", 10);
    run("GLLimits", "VendorID", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Select Vendors");
        // Both lists are in name order: Barrow Lumber, Smith;John and Zenith Rentals are ids 40,
        // 30 and 20. Vendor 20 is inactive but shown here, because this test stores no filter
        // setting.
        EXPECT_EQ(shownIds(window, "?PQLIST"), (std::vector<std::string>{"40", "30", "20"}));
        EXPECT_EQ(shownIds(window, "?UQLIST"), (std::vector<std::string>{"10"}));
        EXPECT_EQ(header(window, "?PQLIST", 2), "Vendor Name[+]");
        keepScreenshot(window.window(), "UpdateLimList");

        // By button.
        selectRow(window, "?PQLIST", 0);
        window.press("?ADD");
        EXPECT_EQ(shownIds(window, "?UQLIST"), (std::vector<std::string>{"10", "40"}));
        selectRow(window, "?UQLIST", 0);
        window.press("?REMOVE");
        // Vendor 10 returns to the top and not to the end, since Acme Supply comes first by name.
        EXPECT_EQ(shownIds(window, "?PQLIST"), (std::vector<std::string>{"10", "30", "20"}));

        // By double-click, both ways.
        doubleClick(window, "?PQLIST", 1);
        EXPECT_EQ(shownIds(window, "?UQLIST"), (std::vector<std::string>{"40", "30"}));
        doubleClick(window, "?UQLIST", 0);
        EXPECT_EQ(shownIds(window, "?UQLIST"), (std::vector<std::string>{"30"}));

        // By the Enter and Right arrow keys on the Available list.
        selectRow(window, "?PQLIST", 0);
        // Keys go to the selected control, so the list has to be selected first.
        window.select("?PQLIST");
        window.pressKey(Qt::Key_Return);
        // No row is selected between the two keys. Available is 10, 40, 20 here: Return moves 10,
        // the selection falls on the row that takes its place, and Right moves 40.
        window.pressKey(Qt::Key_Right);
        EXPECT_EQ(shownIds(window, "?UQLIST"), (std::vector<std::string>{"10", "40", "30"}));
        EXPECT_EQ(shownIds(window, "?PQLIST"), (std::vector<std::string>{"20"}));

        // By drag: the drop cursor over the other list, none once dropped.
        const auto shapes = drag(window, "?PQLIST", 0, "?UQLIST");
        // Over its own list the row may not be dropped, over the other it may, and after the
        // release the override cursor is gone.
        EXPECT_EQ(shapes, (std::vector<std::optional<Qt::CursorShape>>{
                              fw::ListDrag::noDropCursorShape(), fw::ListDrag::dropCursorShape(), std::nullopt}));
        EXPECT_TRUE(shownIds(window, "?PQLIST").empty());
        EXPECT_EQ(shownIds(window, "?UQLIST"), (std::vector<std::string>{"10", "40", "30", "20"}));
        drag(window, "?UQLIST", 3, "?PQLIST");
        EXPECT_EQ(shownIds(window, "?PQLIST"), (std::vector<std::string>{"20"}));
        // A row dropped back on its own list moves nothing.
        drag(window, "?UQLIST", 0, "?UQLIST");
        EXPECT_EQ(shownIds(window, "?UQLIST"), (std::vector<std::string>{"10", "40", "30"}));

        window.press("?REMOVEALL");
        EXPECT_TRUE(shownIds(window, "?UQLIST").empty());
        window.press("?ADDALL");
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY2"), "4 Records");
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "0 Records");
        // Included holds 10, 40, 30, 20 in name order, so row 1 is vendor 40, and removing it
        // leaves 10, 20 and 30 to be stored.
        selectRow(window, "?UQLIST", 1);
        window.press("?REMOVE");
        // F10 presses OK.
        window.pressKey(Qt::Key_F10);
    });
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    // OK replaced the vendors of this limit and left its jobs alone.
    EXPECT_EQ(testing::storedRows(session()),
              (std::vector<std::string>{"GLLimits/7/JobID/J-100/0", "GLLimits/7/VendorID//10",
                                        "GLLimits/7/VendorID//20", "GLLimits/7/VendorID//30"}));
}

// Shows how the Available list is narrowed, searched and coloured, and that Cancel stores nothing.
TEST_F(UpdateLimListTest, TheLocatorFiltersAndStatusColoursOfTheAvailableList)
{
    // The setting has to be written before the window opens. With it the editor starts with active
    // vendors shown and inactive ones hidden, so vendor 20 is missing from the first list.
    testing::setFilterSetting(program.company.folders().data, "APVendors", "10");
    run("GLLimits", "VendorID", [](fw::WindowBase& window) {
        EXPECT_EQ(shownIds(window, "?PQLIST"), (std::vector<std::string>{"10", "40", "30"}));
        EXPECT_EQ(text(window, "?INCLUDEACTIVEPROMPT"), "Show Active Vendors");
        EXPECT_EQ(text(window, "?INCLUDEINACTIVEPROMPT"), "Show Inactive Vendors");
        // The Closed filter does not apply to vendors and is hidden. isVisibleTo asks whether the
        // control would show with its window, so the answer does not depend on the window itself
        // being on screen.
        EXPECT_FALSE(window.control("?INCLUDECLOSED")->isVisibleTo(&window.window()));
        EXPECT_TRUE(window.control<QCheckBox>("?INCLUDEACTIVE")->isChecked());
        EXPECT_FALSE(window.control<QCheckBox>("?INCLUDEINACTIVE")->isChecked());
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "3 Records");

        window.select("?PQLIST");
        // The locator collects typed letters in lower case and searches the sorted column, here
        // the name: "sm" finds Smith;John in row 2 of 10, 40, 30.
        for (int key : {Qt::Key_S, Qt::Key_M})
            window.pressKey(key);
        EXPECT_EQ(text(window, "?LOC:LOCATORSTRING"), "sm");
        EXPECT_EQ(listOf(window, "?PQLIST").currentIndex().row(), 2);
        // Two Backspaces empty the locator. Without them the B would extend the string to "smb"
        // and not start a new search for Barrow Lumber.
        window.pressKey(Qt::Key_Backspace);
        window.pressKey(Qt::Key_Backspace);
        window.pressKey(Qt::Key_B);
        EXPECT_EQ(listOf(window, "?PQLIST").currentIndex().row(), 1);

        window.control<QCheckBox>("?INCLUDEINACTIVE")->click();
        EXPECT_EQ(shownIds(window, "?PQLIST"), (std::vector<std::string>{"10", "40", "30", "20"}));
        QAbstractItemModel* model = listOf(window, "?PQLIST").model();
        // Row 3 is the inactive vendor 20, green in both visible columns. Active rows supply no
        // foreground at all, which leaves them in the default text colour.
        EXPECT_EQ(model->index(3, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 0));
        EXPECT_EQ(model->index(3, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 0));
        EXPECT_FALSE(model->index(0, 1).data(Qt::ForegroundRole).isValid());
        keepScreenshot(window.window(), "UpdateLimList-filters");

        // A press on the ID header sorts by the number and moves the mark there.
        emit listOf(window, "?PQLIST").horizontalHeader()->sectionClicked(1);
        EXPECT_EQ(header(window, "?PQLIST", 1), "Vendor ID[+]");
        EXPECT_EQ(header(window, "?PQLIST", 2), "Vendor Name");
        EXPECT_EQ(shownIds(window, "?PQLIST"), (std::vector<std::string>{"10", "20", "30", "40"}));
        // The Included list is empty here, so only its mark is checked: a press on the name column
        // leaves it descending.
        emit listOf(window, "?UQLIST").horizontalHeader()->sectionClicked(2);
        EXPECT_EQ(header(window, "?UQLIST", 2), "Vendor Name[-]");
        window.press("?CANCEL");
    });
    EXPECT_TRUE(testing::storedRows(session()).empty());
}

// The headers of both lists sort through their sortable headers: the mark the build left is
// where a press starts from, a press on the sorted column reverses it, the Available list sorts a
// column pressed anew ascending and the Included list descending, and the hidden marker column
// sorts nothing.
TEST_F(UpdateLimListTest, AHeaderPressSortsAListThroughItsSortableHeaders)
{
    // Numbers of one and two digits make text order and number order differ: as text 10, 12, 2, as
    // numbers 2, 10, 12. The rows expected below show which of the two each step uses.
    for (std::uint16_t number : {2, 10, 12, 7, 30})
        testing::addDeduction(session(), number, "Deduction " + std::to_string(number));
    for (std::uint32_t number : {7, 30})
        testing::addLimitRow(session(), "GLLimits", LimitId, "PRDed", "", number);
    run("GLLimits", "PRDed", [](fw::WindowBase& window) {
        using Ids = std::vector<std::string>;
        // Presses a header and answers both visible captions, so one comparison shows where the
        // mark went and that the other column lost it.
        const auto press = [&window](const char* list, int column) {
            emit listOf(window, list).horizontalHeader()->sectionClicked(column);
            return Ids{header(window, list, 1), header(window, list, 2)};
        };
        // Built in the text order of the ids, under the mark of the ID column.
        EXPECT_EQ(shownIds(window, "?PQLIST"), (Ids{"10", "12", "2"}));
        EXPECT_EQ(header(window, "?PQLIST", 1), "Deduction[+]");
        // Column 0 is the hidden marker column: neither the marks nor the order change.
        EXPECT_EQ(press("?PQLIST", 0), (Ids{"Deduction[+]", "Description"}));
        EXPECT_EQ(shownIds(window, "?PQLIST"), (Ids{"10", "12", "2"}));
        EXPECT_EQ(press("?PQLIST", 1), (Ids{"Deduction[-]", "Description"}));
        // A press on the ID column compares numbers: 12, 10, 2. Descending text order would have
        // given 2, 12, 10, so this is more than the built order reversed.
        EXPECT_EQ(shownIds(window, "?PQLIST"), (Ids{"12", "10", "2"}));
        EXPECT_EQ(press("?PQLIST", 1), (Ids{"Deduction[+]", "Description"}));
        EXPECT_EQ(shownIds(window, "?PQLIST"), (Ids{"2", "10", "12"}));
        EXPECT_EQ(press("?PQLIST", 2), (Ids{"Deduction", "Description[+]"}));
        // Descriptions compare as text, so "Deduction 10" and "Deduction 12" come before
        // "Deduction 2".
        EXPECT_EQ(shownIds(window, "?PQLIST"), (Ids{"10", "12", "2"}));
        // The locator now searches the descriptions.
        window.select("?PQLIST");
        // The descriptions share the ten characters "deduction ", so only the final 2 decides, and
        // it leads to row 2. The space has to reach the locator like any letter for the search to
        // get that far.
        for (int key : {Qt::Key_D, Qt::Key_E, Qt::Key_D, Qt::Key_U, Qt::Key_C, Qt::Key_T, Qt::Key_I, Qt::Key_O,
                        Qt::Key_N, Qt::Key_Space, Qt::Key_2})
            window.pressKey(key);
        EXPECT_EQ(listOf(window, "?PQLIST").currentIndex().row(), 2);

        // Loaded in the text order of the ids.
        EXPECT_EQ(shownIds(window, "?UQLIST"), (Ids{"30", "7"}));
        EXPECT_EQ(press("?UQLIST", 2), (Ids{"Deduction", "Description[-]"}));
        // Descending by description puts "Deduction 7" above "Deduction 30", because 7 is greater
        // than 3 as text.
        EXPECT_EQ(shownIds(window, "?UQLIST"), (Ids{"7", "30"}));
        EXPECT_EQ(press("?UQLIST", 2), (Ids{"Deduction", "Description[+]"}));
        EXPECT_EQ(shownIds(window, "?UQLIST"), (Ids{"30", "7"}));
        EXPECT_EQ(press("?UQLIST", 1), (Ids{"Deduction[-]", "Description"}));
        EXPECT_EQ(shownIds(window, "?UQLIST"), (Ids{"30", "7"}));
        EXPECT_EQ(press("?UQLIST", 1), (Ids{"Deduction[+]", "Description"}));
        EXPECT_EQ(shownIds(window, "?UQLIST"), (Ids{"7", "30"}));
        EXPECT_EQ(press("?UQLIST", 1), (Ids{"Deduction[-]", "Description"}));
        // An added entry takes its place in the order the header shows.
        selectRow(window, "?PQLIST", 0);
        window.press("?ADD");
        EXPECT_EQ(shownIds(window, "?UQLIST"), (Ids{"30", "10", "7"}));
        keepScreenshot(window.window(), "UpdateLimList-sorted");
        window.press("?CANCEL");
    });
}

// Runs the editor twice: the first run saves two vendors under a name, the second loads them into
// a limit of another table. The id of the saved list links the two runs.
TEST_F(UpdateLimListTest, AListMemorizedUnderANameIsRetrievedIntoAnotherLimit)
{
    savedListName = "North vendors";
    program.messages().expect("This list has now been memorized for future use.", 1);
    run("GLLimits", "VendorID", [](fw::WindowBase& window) {
        // Smith;John, then Acme Supply; the Included list keeps them in name order.
        for (int row : {2, 0})
            doubleClick(window, "?PQLIST", row);
        window.press("?SAVE");
        // Cancel after Save drops the edit of the limit itself but keeps the memorized list, so
        // the two rows found below belong to CRHeader alone.
        window.press("?CANCEL");
    });
    EXPECT_EQ(program.messages().shown().at(0).caption, "Process Complete");
    const std::vector<std::string> memorized = testing::storedRows(session());
    ASSERT_EQ(memorized.size(), 2U);
    // The id is assigned on saving, so the test reads it back from a row. "CRHeader/" is nine
    // characters long: in "CRHeader/1/VendorID//10" the next slash is at 10, and 10 - 9 gives the
    // one character "1".
    const std::string id = memorized[0].substr(9, memorized[0].find('/', 9) - 9);
    EXPECT_EQ(memorized, (std::vector<std::string>{"CRHeader/" + id + "/VendorID//10",
                                                   "CRHeader/" + id + "/VendorID//30"}));

    chosenList = id;
    program.messages().expect("Retrieving a Saved List will remove all the records |currently in the Included "
                              "Records list",
                              "&Yes");
    run("EQLimits", "VendorID", [](fw::WindowBase& window) {
        // Puts vendor 40 into Included so that the retrieval has something to replace. Afterwards
        // 40 is back in Available and only 10 and 30 are included.
        doubleClick(window, "?PQLIST", 1);
        EXPECT_EQ(shownIds(window, "?UQLIST"), (std::vector<std::string>{"40"}));
        window.press("?RETRIEVE");
        EXPECT_EQ(shownIds(window, "?UQLIST"), (std::vector<std::string>{"10", "30"}));
        EXPECT_EQ(shownIds(window, "?PQLIST"), (std::vector<std::string>{"40", "20"}));
        window.press("?OK");
    });
    EXPECT_EQ(requests, (std::vector<std::string>{"SaveRecord", "SelectRecord"}));
    // The editor leaves both globals blank, so a later window does not pick up the request or
    // answer of this exchange.
    EXPECT_EQ(program.globals().MOD_Request, "");
    EXPECT_EQ(program.globals().MOD_Response, "");
    const std::vector<std::string> rows = testing::storedRows(session());
    // The first two rows are the memorized list, which retrieval leaves in place; the rest are the
    // copies stored for limit 8 of EQLimits.
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 2, rows.end()),
              (std::vector<std::string>{"EQLimits/8/VendorID//10", "EQLimits/8/VendorID//30"}));
}

// The refusal comes before the name is asked for: requests stays empty and nothing is stored.
TEST_F(UpdateLimListTest, MemorizingAnEmptyListIsRefused)
{
    program.messages().expect("Please add some records to the list.", 1);
    run("GLLimits", "VendorID", [](fw::WindowBase& window) {
        window.press("?SAVE");
        window.press("?CANCEL");
    });
    EXPECT_EQ(program.messages().shown().at(0).caption, "No Records");
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(testing::storedRows(session()).empty());
}

// Edits a saved list itself, where the owner is CRHeader, the kind may change and the name is part
// of the record.
TEST_F(UpdateLimListTest, ASavedListChangesItsNameTypeAndRecords)
{
    testing::addJob(session(), "J-100", "Active job", 1, 0);
    testing::addSavedList(session(), 3, "North jobs", "Jobs", "JobID");
    testing::addLimitRow(session(), "CRHeader", 3, "JobID", "J-100", 0);
    program.globals().MOD_Request = "ChangeRecord";
    program.messages().expect("Please provide a name for this saved list.", 1);
    // The kind is passed blank. The window still opens on the job J-100, so the kind comes from
    // the saved list and not from REPORTFILTER.
    run("CRHeader", "", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Changing a Saved Report Limit List");
        EXPECT_TRUE(window.control("?HEADERGROUP")->isVisibleTo(&window.window()));
        EXPECT_FALSE(window.control("?SAVE")->isVisibleTo(&window.window()));
        EXPECT_EQ(window.control<QLineEdit>("?CRH:REPORTTITLE")->text().toStdString(), "North jobs");
        EXPECT_EQ(shownIds(window, "?UQLIST"), (std::vector<std::string>{"J-100"}));
        keepScreenshot(window.window(), "UpdateLimList-savedlist");

        auto* types = window.control<QComboBox>("?LISTTYPELIST");
        types->setCurrentIndex(types->findText(QStringLiteral("Vendors")));
        // setCurrentIndex only changes the widget; the press makes the window act on the choice.
        // Included is emptied then, since job records mean nothing in a list of vendors.
        window.press("?LISTTYPELIST");
        EXPECT_EQ(header(window, "?UQLIST", 2), "Vendor Name[+]");
        EXPECT_TRUE(shownIds(window, "?UQLIST").empty());
        window.press("?ADDALL");

        // A name of spaces counts as missing. The first OK shows the message and leaves the window
        // open, so the second one can succeed.
        window.control<QLineEdit>("?CRH:REPORTTITLE")->setText(QStringLiteral("  "));
        window.press("?OK");
        window.control<QLineEdit>("?CRH:REPORTTITLE")->setText(QStringLiteral("North vendors"));
        window.press("?OK");
    });
    EXPECT_EQ(program.globals().MOD_Response, "RequestCompleted");
    EXPECT_EQ(program.globals().REPORTFILTER, "VendorID");
    data::Table<data::CRHEADER>& headers = session().access<data::CRHEADER>();
    // Clearing the buffer and fetching by key makes the checks read the stored record and not
    // values left in memory by the editor.
    headers.clear();
    headers.rec().REPORTID = 3;
    ASSERT_EQ(headers.tryFetch(data::CRHEADER::KEYREPORTID), 0);
    EXPECT_EQ(headers.rec().ReportTitle, "North vendors");
    EXPECT_EQ(headers.rec().TypeFace, "Vendors");
    EXPECT_EQ(headers.rec().FromString, "VendorID");
    EXPECT_EQ(headers.rec().MODIFYDATE, makeDate(3, 14, 2025));
    // The job row is gone: with the type changed, OK replaced the records of the old kind as well.
    EXPECT_EQ(testing::storedRows(session()),
              (std::vector<std::string>{"CRHeader/3/VendorID//10", "CRHeader/3/VendorID//20",
                                        "CRHeader/3/VendorID//30", "CRHeader/3/VendorID//40"}));
}

// JOBFIELD has to name a limits table. With "JobID" the editor returns as cancelled before opening
// a window, so the queued action stays unused.
TEST_F(UpdateLimListTest, AnOwnerThatJobFieldDoesNotNameOpensNoWindow)
{
    run("JobID", "VendorID", [](fw::WindowBase& window) { window.press("?OK"); });
    EXPECT_EQ(program.script.remaining(), 1U);
    // Removes the unused action, which TearDown would otherwise report as left over.
    program.script.take(std::string(UpdateLimListName));
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_TRUE(testing::storedRows(session()).empty());
}

} // namespace update_lim_list_test
} // namespace corlane::cormisc
