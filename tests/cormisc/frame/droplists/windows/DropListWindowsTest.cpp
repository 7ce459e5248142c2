// The drop-down values window with its two tabs, the value form and the auto-fill value form,
// driven on the offscreen platform; the auto-fill kit on their entries.

#include "cormisc/windows/WindowTestProgram.h"
#include "cormisc/frame/droplists/DropListsCompany.h"

#include "cormisc/frame/droplists/windows/DropListProcedures.h"
#include "framework/core/ScriptedPopupMenu.h"
#include "cormisc/frame/editors/GetCase.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

using Strings = std::vector<std::string>;

// Reads what the list shows through its model, so the cells have the displayed form, such as
// 01/04/27 for a date. A window without that control gives no rows, just as an empty list does.
Strings rowsOf(fw::WindowBase& window, const char* equate)
{
    Strings rows;
    auto* list = window.control<QTableView>(equate);
    if (list == nullptr)
        return rows;
    const QAbstractItemModel& model = *list->model();
    for (int row = 0; row < model.rowCount(); ++row) {
        std::string text;
        for (int column = 0; column < model.columnCount(); ++column)
            text += (column == 0 ? "" : "|") + model.data(model.index(row, column)).toString().trimmed().toStdString();
        rows.push_back(text);
    }
    return rows;
}

Strings headersOf(fw::WindowBase& window, const char* equate)
{
    Strings headers;
    // The control has to exist on this window, since the pointer is used directly.
    QAbstractItemModel& model = *window.control<QTableView>(equate)->model();
    for (int column = 0; column < model.columnCount(); ++column)
        headers.push_back(model.headerData(column, Qt::Horizontal).toString().toStdString());
    return headers;
}

// Rows count from 0. Qt answers -1 when the list has no current row.
int currentRow(fw::WindowBase& window, const char* equate)
{
    return window.control<QTableView>(equate)->currentIndex().row();
}

// Makes the row current as a user's click would, so that the buttons pressed next act on it. A
// failed ASSERT leaves this helper and not the window script that called it.
void selectRow(fw::WindowBase& window, const char* equate, int row)
{
    auto* list = window.control<QTableView>(equate);
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(list->model()->index(row, 0));
}

Strings itemsOf(const QComboBox& names)
{
    Strings items;
    for (int at = 0; at < names.count(); ++at)
        items.push_back(names.itemText(at).toStdString());
    return items;
}

// Types `text` into `control` key by key, as a user does.
void typeInto(QWidget* control, const std::string& text)
{
    // Setting the text directly would send no key events, and the capitals, the auto-fill offer
    // and the jump by letter are tested as answers to keys. Each event is handled before the next
    // is sent.
    for (const QChar character : QString::fromStdString(text)) {
        // Qt's codes for letter keys are those of the capitals, so "c" is sent with the code of
        // "C" while the event's text stays "c". The case of the typed letter therefore comes from
        // the text alone.
        const int key = character.isLetter() ? character.toUpper().unicode() : character.unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(control, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(control, &release);
    }
}

// A left click at `at` on `control`.
void leftClick(QWidget* control, Qt::KeyboardModifiers modifiers, QPoint at = {5, 5})
{
    // The press reports the left button as held and the release reports no button, which is how Qt
    // describes the state after each event. The modifiers go with both, so a Ctrl or Shift click
    // reads the same throughout.
    const QPointF local(at);
    const QPointF global(control->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, modifiers);
    QApplication::sendEvent(control, &release);
}

// Tab 0 holds the drop-down values and tab 1 the auto-fill values.
void showTab(fw::WindowBase& window, int tab)
{
    window.control<QTabWidget>("?CurrentTab")->setCurrentIndex(tab);
}

// Base of the window tests. A test first queues what is to happen in each window under its
// procedure name, then starts a procedure with call(). As the windows open, the queued functions
// run in them, press their buttons and close them, and the test checks the tables and globals
// afterwards. Several functions queued for one window are used in the order they were added.
class DropListWindowsTest : public ::testing::Test {
protected:
    DropListWindowsTest()
    {
        globals().USERID = "DEM";
        // The auto-fill kit is switched on for these tests; the one that needs it off sets this
        // back to 0.
        globals().GLO_EASYAUTOENTRY = 1;
        // Today is fixed, and differs from the date that addDropListValue() gives its rows. A
        // stored date thus tells whether the form or the test setup wrote the row.
        program.company.context.setToday(makeDate(3, 14, 2026));
        registerDropListProcedures(registry, menu);
    }

    // The checks inside a window script run when that window opens. Without this count, a window
    // that did not open would leave its checks unrun and the test would still pass.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0u) << "scripted window actions left over";
        EXPECT_EQ(program.messages().remaining(), 0u) << "scripted message answers left over";
        EXPECT_EQ(menu->remaining(), 0u) << "scripted popup answers left over";
    }

    data::Session& session() { return program.session(); }
    data::Globals& globals() { return program.globals(); }
    // The procedure has finished and its windows are closed when this returns, so the lines after
    // a call see the final rows and response.
    void call(const char* procedure) { ASSERT_TRUE(registry.call(procedure, session(), program.environment)); }

    // The rows of DROPLIST as "name|value|user", in name and value order.
    Strings storedValues()
    {
        Strings rows;
        data::Table<data::DROPLIST>& values = session().access<data::DROPLIST>();
        EXPECT_EQ(values.open(), 0);
        EXPECT_EQ(values.setFirst(data::DROPLIST::KEYFIELDVALUE), 0);
        // The stored date number follows the user as a fourth part, which is why expected rows end
        // in Jan4 or Mar14.
        while (values.tryNext() == 0)
            rows.push_back(values.rec().FIELDNAME.str() + "|" + values.rec().StringVal.str() + "|"
                           + values.rec().USERID.str() + "|" + std::to_string(values.rec().Date));
        return rows;
    }

    WindowTestProgram program{dropListTables()};
    // The test and the registered procedures share this one menu: the test queues the answers and
    // later reads which items were shown.
    std::shared_ptr<fw::ScriptedPopupMenu> menu = std::make_shared<fw::ScriptedPopupMenu>();
    fw::ProcedureRegistry registry;
};

// Jan4 marks rows added by the test setup, Mar14 rows added through the form on the fixture's
// fixed day.
const std::string Jan4 = std::to_string(makeDate(1, 4, 2027));
const std::string Mar14 = std::to_string(makeDate(3, 14, 2026));

// ---- The first tab and the value form --------------------------------------------------------

class DropListValuesTest : public DropListWindowsTest {
protected:
    // The rows are added out of name order and one list name comes twice, so that both the sorting
    // and the single offer of each name can be seen.
    DropListValuesTest()
    {
        addDropListValue(session(), "JCH Classification", "Residential");
        addDropListValue(session(), "EQH Class Code", "Loader", "XYZ");
        addDropListValue(session(), "JCH Classification", "Commercial");
    }
};

TEST_F(DropListValuesTest, TheValuesShowByListAndValueAndEachListNameIsOfferedOnce)
{
    // A filter left in this global would fix the list name on the value form, as it does for a
    // direct caller. The browse has to drop it: the form opened by Insert has its names enabled,
    // and the global is empty at the end.
    globals().REPORTFILTER = "Left by a caller";
    program.script.on("BrowseDropList", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Dropdown List Values");
        auto* tabs = window.control<QTabWidget>("?CurrentTab");
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->tabText(0).toStdString(), "Dropdown List Values");
        EXPECT_EQ(tabs->tabText(1).toStdString(), "Auto-Fill Values");
        EXPECT_EQ(headersOf(window, "?Browse:1"), (Strings{"Field Name", "Value", "User ID", "Date"}));
        EXPECT_EQ(rowsOf(window, "?Browse:1"),
                  (Strings{"EQH Class Code|Loader|XYZ|01/04/27", "JCH Classification|Commercial|ABC|01/04/27",
                           "JCH Classification|Residential|ABC|01/04/27"}));
        keepScreenshot(window.window(), "BrowseDropList");
        // A typed letter jumps to the first list name that begins with it.
        window.select("?Browse:1");
        typeInto(window.control<QTableView>("?Browse:1"), "J");
        // Rows 1 and 2 both begin with "J". The jump stops at the first of them, which is
        // Commercial.
        EXPECT_EQ(currentRow(window, "?Browse:1"), 1);
        // The press returns after the value form has closed, so the next line already counts the
        // new row as the fourth.
        window.press("?Insert");
        EXPECT_EQ(rowsOf(window, "?Browse:1").size(), 4u);
        window.press("?Close");
    });
    program.script.on("UpdateDropList", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Adding a Value");
        auto* names = form.control<QComboBox>("?DPL:FIELDNAME");
        ASSERT_NE(names, nullptr);
        EXPECT_TRUE(names->isEnabled());
        EXPECT_EQ(itemsOf(*names), (Strings{"EQH Class Code", "JCH Classification"}));
        // Item 1 is "JCH Classification". With no list named by a caller, the user has to pick
        // one.
        names->setCurrentIndex(1);
        form.control<QLineEdit>("?DPL:StringVal")->setText("Industrial");
        keepScreenshot(form.window(), "UpdateDropList");
        form.press("?OK");
    });
    call("BrowseDropList");
    // The new value carries the user and the day it was added.
    EXPECT_EQ(storedValues(), (Strings{"EQH Class Code|Loader|XYZ|" + Jan4, "JCH Classification|Commercial|ABC|" + Jan4,
                                       "JCH Classification|Industrial|DEM|" + Mar14,
                                       "JCH Classification|Residential|ABC|" + Jan4}));
    // The drop-down window leaves no filter behind for the next procedure.
    EXPECT_EQ(globals().REPORTFILTER.str(), "");
    EXPECT_EQ(session().thread().GLOBALRESPONSE, data::RequestCompleted);
}

TEST_F(DropListValuesTest, ChangingAValueKeepsItsListName)
{
    program.script.on("BrowseDropList", [this](fw::WindowBase& window) {
        // Row 2 is Residential, the last in name and value order.
        selectRow(window, "?Browse:1", 2);
        window.press("?Change");
        // After Change the global holds the selected row's list name. It is the same global
        // through which a direct caller names a list, and it makes the form show the name without
        // letting it be edited.
        EXPECT_EQ(globals().REPORTFILTER.str(), "JCH Classification");
        window.press("?Close");
    });
    program.script.on("UpdateDropList", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Changing a Value");
        auto* names = form.control<QComboBox>("?DPL:FIELDNAME");
        EXPECT_FALSE(names->isEnabled());
        EXPECT_EQ(names->currentText().toStdString(), "JCH Classification");
        auto* value = form.control<QLineEdit>("?DPL:StringVal");
        EXPECT_EQ(value->text().toStdString(), "Residential");
        value->setText("Multi-family");
        form.press("?OK");
    });
    call("BrowseDropList");
    // The changed row keeps ABC and its old date although DEM is signed on and today is another
    // day. User and date record who added the value, not who last changed it.
    EXPECT_EQ(storedValues(), (Strings{"EQH Class Code|Loader|XYZ|" + Jan4, "JCH Classification|Commercial|ABC|" + Jan4,
                                       "JCH Classification|Multi-family|ABC|" + Jan4}));
}

TEST_F(DropListValuesTest, ACallerThatNamesAListGetsItFixedOnTheForm)
{
    program.script.on("UpdateDropList", [](fw::WindowBase& form) {
        auto* names = form.control<QComboBox>("?DPL:FIELDNAME");
        EXPECT_FALSE(names->isEnabled());
        // "INM Category" has no rows yet, so it is added behind the names read from the table and
        // not sorted in between them.
        EXPECT_EQ(itemsOf(*names), (Strings{"EQH Class Code", "JCH Classification", "INM Category"}));
        EXPECT_EQ(names->currentText().toStdString(), "INM Category");
        form.control<QLineEdit>("?DPL:StringVal")->setText("Lumber");
        form.press("?OK");
    });
    // There is no browse here to prepare the record, so the test does what a caller does: it
    // clears the buffer, names the list and sets the request before the call.
    session().access<data::DROPLIST>().clear();
    globals().REPORTFILTER = "INM Category";
    session().thread().GLOBALREQUEST = data::InsertRecord;
    call("UpdateDropList");
    EXPECT_EQ(session().thread().GLOBALRESPONSE, data::RequestCompleted);
    EXPECT_EQ(storedValues().front(), "EQH Class Code|Loader|XYZ|" + Jan4);
    // In the table the new row takes its place by name, between the EQH and the JCH lists,
    // whatever its place in the combo box was.
    EXPECT_EQ(storedValues().at(1), "INM Category|Lumber|DEM|" + Mar14);
}

TEST_F(DropListValuesTest, ASecondRowWithTheSameListAndValueIsRefused)
{
    program.script.on("UpdateDropList", [](fw::WindowBase& form) {
        // This list already has "Commercial", and the key is made of list name and value together.
        form.control<QLineEdit>("?DPL:StringVal")->setText("Commercial");
        form.press("?OK");
        EXPECT_FALSE(form.window().isHidden()); // the form stays open with what was typed
        // The refused OK has not closed the form, so the script has to leave it with Cancel. That
        // is also why the response below is RequestCancelled.
        form.press("?Cancel");
    });
    session().access<data::DROPLIST>().clear();
    globals().REPORTFILTER = "JCH Classification";
    session().thread().GLOBALREQUEST = data::InsertRecord;
    call("UpdateDropList");
    EXPECT_EQ(session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_EQ(storedValues().size(), 3u);
    // The refusal arrives as one duplicate-key report for DROPLIST in the error handler, so no
    // message answer has to be queued for it.
    ASSERT_EQ(program.company.errors.reports.size(), 1u); // shown through the error handler
    EXPECT_EQ(program.company.errors.reports[0].table, "DROPLIST");
    EXPECT_EQ(program.company.errors.reports[0].code, data::ErrorCode::DuplicateKey);
}

TEST_F(DropListWindowsTest, AnEmptyTableShowsNoValuesAndOffersNoListName)
{
    program.script.on("BrowseDropList", [](fw::WindowBase& window) {
        EXPECT_TRUE(rowsOf(window, "?Browse:1").empty());
        // Change needs a row to act on, while Insert has to work on an empty table or no first
        // value could be entered.
        EXPECT_FALSE(window.control("?Change")->isEnabled());
        EXPECT_TRUE(window.control("?Insert")->isEnabled());
        window.press("?Insert");
        window.press("?Close");
    });
    program.script.on("UpdateDropList", [](fw::WindowBase& form) {
        auto* names = form.control<QComboBox>("?DPL:FIELDNAME");
        EXPECT_TRUE(names->isEnabled());
        // The names come from the rows themselves, so an empty table gives an enabled box with
        // nothing in it.
        EXPECT_EQ(names->count(), 0);
        form.press("?Cancel");
    });
    call("BrowseDropList");
    EXPECT_TRUE(storedValues().empty());
}

TEST_F(DropListValuesTest, OpenedForViewTheValuesCannotBeChanged)
{
    program.script.on("BrowseDropList", [](fw::WindowBase& window) {
        // A row is selected first, so that the disabled buttons come from the view request and not
        // from a missing selection.
        selectRow(window, "?Browse:1", 0);
        for (const char* button : {"?Insert", "?Change", "?Delete"})
            EXPECT_FALSE(window.control(button)->isEnabled()) << button;
        window.press("?Close");
    });
    session().thread().GLOBALREQUEST = data::ViewRecord;
    call("BrowseDropList");
    EXPECT_EQ(session().thread().GLOBALRESPONSE, data::RequestCompleted);
}

TEST_F(DropListWindowsTest, OpenedForSelectCloseAnswersCancelled)
{
    program.script.on("BrowseDropList", [](fw::WindowBase& window) { window.press("?Close"); });
    // Under a select request, closing means that nothing was chosen, and the answer is cancelled.
    // After a plain call or a view request the same button answers completed.
    session().thread().GLOBALREQUEST = data::SelectRecord;
    call("BrowseDropList");
    EXPECT_EQ(session().thread().GLOBALRESPONSE, data::RequestCancelled);
}

// ---- Capitals of the value ----------------------------------------------------------------------

void storeCaseMode(data::Session& session, const char* mode)
{
    // The request is one text: a three-letter mode followed directly by the field. "UPR" and
    // "DPL:StringVal" make 16 characters, which fit the width of 23.
    FixedText request(23);
    request = std::string(mode) + "DPL:StringVal";
    GETCASE(session, request);
}

std::string storedCaseMode(data::Session& session)
{
    FixedText request(23);
    // The same function also reads the mode back when AskCaseMode stands in front of the field
    // instead of a mode to store.
    request = std::string(AskCaseMode) + "DPL:StringVal";
    return GETCASE(session, request).str();
}

TEST_F(DropListWindowsTest, AStoredUpperCaseModeShowsTheValueInCapitalsAtOnce)
{
    // The mode has to be stored before the form opens, since the form is expected to show the
    // existing value in capitals without a key being pressed.
    storeCaseMode(session(), "UPR");
    addDropListValue(session(), "JCH Classification", "Residential");
    program.script.on("UpdateDropList", [](fw::WindowBase& form) {
        auto* value = form.control<QLineEdit>("?DPL:StringVal");
        EXPECT_EQ(value->text().toStdString(), "RESIDENTIAL");
        // The cursor goes to the end with nothing selected, so the typed text is appended. It
        // comes out in capitals as well, not just the text that was loaded.
        value->end(false);
        typeInto(value, " units");
        EXPECT_EQ(value->text().toStdString(), "RESIDENTIAL UNITS");
        form.press("?Cancel");
    });
    // The buffer is not cleared here, unlike in the insert tests: the row just added is still the
    // current record, and it is the one the form changes.
    session().thread().GLOBALREQUEST = data::ChangeRecord;
    globals().REPORTFILTER = "JCH Classification";
    call("UpdateDropList");
}

TEST_F(DropListWindowsTest, CtrlClickOnTheValueOffersTheModesAndStoresAChangedOne)
{
    // One answer for each of the three Ctrl clicks below. Items count from 1, so 2 is "Capitalized
    // Text" and 1 is "small text".
    menu->answer(2).answer(2).answer(1);
    program.script.on("UpdateDropList", [this](fw::WindowBase& form) {
        auto* value = form.control<QLineEdit>("?DPL:StringVal");
        leftClick(value, Qt::ControlModifier);
        ASSERT_EQ(menu->shown().size(), 1u);
        // The bullet marks the mode in force and the other items are indented by three blanks.
        // With nothing stored yet, small text is marked.
        EXPECT_EQ(menu->shown()[0].items, "\u2022small text|   Capitalized Text|   ALL CAPS");
        EXPECT_EQ(storedCaseMode(session()), "CAP");
        typeInto(value, "north yard");
        EXPECT_EQ(value->text().toStdString(), "North Yard");
        // The mode chosen again is not stored again; "small text" turns capitals off.
        leftClick(value, Qt::ControlModifier);
        EXPECT_EQ(menu->shown()[1].items, "   small text|\u2022Capitalized Text|   ALL CAPS");
        // The third click takes answer 1 and stores DEF.
        leftClick(value, Qt::ControlModifier);
        EXPECT_EQ(storedCaseMode(session()), "DEF");
        typeInto(value, " gate");
        // Turning capitals off leaves the text already there as it is; only what is typed
        // afterwards keeps its own case.
        EXPECT_EQ(value->text().toStdString(), "North Yard gate");
        form.press("?Cancel");
    });
    session().access<data::DROPLIST>().clear();
    globals().REPORTFILTER = "JCH Classification";
    session().thread().GLOBALREQUEST = data::InsertRecord;
    call("UpdateDropList");
    // The mode belongs to the field and not to the record, so it outlasts the cancelled form.
    EXPECT_EQ(storedCaseMode(session()), "DEF");
}

TEST_F(DropListWindowsTest, ARightClickOnTheValueOffersTheClipboardMenu)
{
    // Answer 0 closes the menu without choosing an item.
    menu->answer(0);
    program.script.on("UpdateDropList", [this](fw::WindowBase& form) {
        auto* value = form.control<QLineEdit>("?DPL:StringVal");
        value->setText("Commercial");
        value->selectAll();
        form.select("?DPL:StringVal");
        const QPoint inside = value->rect().center();
        // The event is built with both the local and the screen position and sent straight to the
        // entry, so no real mouse is needed on the offscreen platform.
        QContextMenuEvent click(QContextMenuEvent::Mouse, inside, value->mapToGlobal(inside));
        QApplication::sendEvent(value, &click);
        ASSERT_EQ(menu->shown().size(), 1u);
        // The 11 characters compared are exactly "&Copy|Cu&t|". Items further down the menu can
        // change without touching this test.
        EXPECT_EQ(menu->shown()[0].items.substr(0, 11), "&Copy|Cu&t|");
        form.press("?Cancel");
    });
    session().access<data::DROPLIST>().clear();
    globals().REPORTFILTER = "JCH Classification";
    session().thread().GLOBALREQUEST = data::InsertRecord;
    call("UpdateDropList");
}

// ---- The auto-fill kit on the value ------------------------------------------------------------

TEST_F(DropListWindowsTest, TheValueOffersWhatWasTypedBeforeAndRemembersTheNewValue)
{
    // Both stored values begin with "Co", but the second belongs to another window and field. An
    // offer of "Contract" would mean that the place was ignored.
    addHistoryRow(session(), "UpdateDropList", "?DPL:StringVal", "Commercial");
    addHistoryRow(session(), "UpdateImages", "?IMG:Caption", "Contract");
    program.script.on("UpdateDropList", [](fw::WindowBase& form) {
        auto* value = form.control<QLineEdit>("?DPL:StringVal");
        // The match ignores case, and the typed letters stay as typed: "co" plus the rest of
        // "Commercial" gives "commercial".
        typeInto(value, "co");
        EXPECT_EQ(value->text().toStdString(), "commercial"); // the rest offered, selected
        EXPECT_EQ(value->selectedText().toStdString(), "mmercial");
        // The offered rest is selected, so the next key replaces it: "co" and "u" give "cou".
        // Nothing remembered begins that way, and no new rest is offered.
        typeInto(value, "u");
        EXPECT_EQ(value->text().toStdString(), "cou");
        typeInto(value, "nty road");
        form.press("?OK");
    });
    session().access<data::DROPLIST>().clear();
    globals().REPORTFILTER = "JCH Classification";
    session().thread().GLOBALREQUEST = data::InsertRecord;
    call("UpdateDropList");
    // OK added "county road" for this place. It follows "Commercial" because the key puts capitals
    // before small letters.
    EXPECT_EQ(historyRows(session()), (Strings{"UpdateDropList|?DPL:StringVal||Commercial",
                                               "UpdateDropList|?DPL:StringVal||county road",
                                               "UpdateImages|?IMG:Caption||Contract"}));
}

TEST_F(DropListWindowsTest, WithAutoFillSwitchedOffNothingIsOfferedOrRemembered)
{
    // The switch has to be off before the form opens. The matching history row is added all the
    // same, so that the missing offer comes from the switch and not from an empty history.
    globals().GLO_EASYAUTOENTRY = 0;
    addHistoryRow(session(), "UpdateDropList", "?DPL:StringVal", "Commercial");
    program.script.on("UpdateDropList", [](fw::WindowBase& form) {
        auto* value = form.control<QLineEdit>("?DPL:StringVal");
        typeInto(value, "co");
        EXPECT_EQ(value->text().toStdString(), "co");
        form.press("?OK");
    });
    session().access<data::DROPLIST>().clear();
    globals().REPORTFILTER = "JCH Classification";
    session().thread().GLOBALREQUEST = data::InsertRecord;
    call("UpdateDropList");
    // The form was taken with OK, yet "co" did not enter the history.
    EXPECT_EQ(historyRows(session()), (Strings{"UpdateDropList|?DPL:StringVal||Commercial"}));
}

// ---- The second tab --------------------------------------------------------------------------

class AutoFillTabTest : public DropListWindowsTest {
protected:
    // Stored out of order, with one row under a filter. The tab shows no filter, so the deletion
    // test has to look in the table to see that the right row went.
    AutoFillTabTest()
    {
        addHistoryRow(session(), "UpdateImages", "?IMG:Caption", "Site photo");
        addHistoryRow(session(), "UpdateDropList", "?DPL:StringVal", "Commercial");
        addHistoryRow(session(), "UpdateDropList", "?DPL:StringVal", "Agricultural");
        addHistoryRow(session(), "UpdateImages", "?IMG:Caption", "Contract", "V100");
    }
};

TEST_F(AutoFillTabTest, TheTabListsTheHistoryAndItsHeadersSortItKeepingTheSelectedRow)
{
    program.script.on("BrowseDropList", [](fw::WindowBase& window) {
        showTab(window, 1);
        EXPECT_EQ(currentRow(window, "?EAEList"), 0); // the first row, once the tab shows
        EXPECT_EQ(headersOf(window, "?EAEList"), (Strings{"Window[+]", "Field", "Auto-Fill Value"}));
        EXPECT_EQ(rowsOf(window, "?EAEList"),
                  (Strings{"UpdateDropList|?DPL:StringVal|Agricultural", "UpdateDropList|?DPL:StringVal|Commercial",
                           "UpdateImages|?IMG:Caption|Contract", "UpdateImages|?IMG:Caption|Site photo"}));
        keepScreenshot(window.window(), "BrowseDropList-AutoFill");
        selectRow(window, "?EAEList", 1); // Commercial
        QHeaderView& header = *window.control<QTableView>("?EAEList")->horizontalHeader();
        // Two clicks on Field: the first sorts ascending, the second descending. The ?IMG rows
        // then come first and Commercial moves from row 1 to row 3, with the selection following
        // the entry and not the row number.
        Q_EMIT header.sectionClicked(1);
        Q_EMIT header.sectionClicked(1);
        EXPECT_EQ(headersOf(window, "?EAEList"), (Strings{"Window", "Field[-]", "Auto-Fill Value"}));
        EXPECT_EQ(rowsOf(window, "?EAEList")[currentRow(window, "?EAEList")], "UpdateDropList|?DPL:StringVal|Commercial");
        EXPECT_EQ(currentRow(window, "?EAEList"), 3);
        // The sectionClicked signal carries a column but no modifier keys, so a Shift click has to
        // be a real mouse event. It is aimed 5 pixels into the third column at half the header's
        // height, on the viewport, where a header view receives its mouse events.
        leftClick(header.viewport(), Qt::ShiftModifier, QPoint(header.sectionViewportPosition(2) + 5, header.height() / 2));
        EXPECT_EQ(headersOf(window, "?EAEList"), (Strings{"Window", "Field", "Auto-Fill Value"}));
        EXPECT_EQ(rowsOf(window, "?EAEList")[0], "UpdateDropList|?DPL:StringVal|Agricultural");
        // The starting order is back, and with it Commercial in row 1, still selected.
        EXPECT_EQ(currentRow(window, "?EAEList"), 1);
        window.press("?Close");
    });
    call("BrowseDropList");
}

TEST_F(AutoFillTabTest, DeleteAsksFirstAndRemovesTheValueFromListAndHistory)
{
    // The question comes twice with the same text. The answers are used in order: No for the first
    // press of Delete, Yes for the second.
    program.messages()
        .expect("Are you sure you want to delete this record?", "No")
        .expect("Are you sure you want to delete this record?", "Yes");
    program.script.on("BrowseDropList", [this](fw::WindowBase& window) {
        showTab(window, 1);
        selectRow(window, "?EAEList", 2); // Contract, under the filter V100
        window.press("?EAEDelete");
        // After No the list still has its four rows, and the row stays selected, so the second
        // press needs no new selection.
        EXPECT_EQ(rowsOf(window, "?EAEList").size(), 4u);
        window.press("?EAEDelete");
        EXPECT_EQ(program.messages().shown().back().caption, "Confirm Delete");
        EXPECT_EQ(program.messages().shown().back().buttons, "&Yes|&No");
        EXPECT_EQ(rowsOf(window, "?EAEList"),
                  (Strings{"UpdateDropList|?DPL:StringVal|Agricultural", "UpdateDropList|?DPL:StringVal|Commercial",
                           "UpdateImages|?IMG:Caption|Site photo"}));
        window.press("?Close");
    });
    call("BrowseDropList");
    // The row under V100 is gone from the table too, so the delete used the filter that the tab
    // does not show.
    EXPECT_EQ(historyRows(session()), (Strings{"UpdateDropList|?DPL:StringVal||Agricultural", "UpdateDropList|?DPL:StringVal||Commercial",
                                               "UpdateImages|?IMG:Caption||Site photo"}));
}

TEST_F(AutoFillTabTest, ChangeCorrectsTheValueInListAndHistoryAndCancelChangesNothing)
{
    // The three presses of Change meet the three value-form scripts below in order: OK without an
    // edit, Cancel after an edit, OK after an edit.
    program.script.on("BrowseDropList", [](fw::WindowBase& window) {
        showTab(window, 1);
        selectRow(window, "?EAEList", 1); // Commercial
        window.press("?EAEChange");
        window.press("?EAEChange");
        // Checked after the first two forms, neither of which may alter the row.
        EXPECT_EQ(rowsOf(window, "?EAEList")[1], "UpdateDropList|?DPL:StringVal|Commercial");
        window.press("?EAEChange");
        EXPECT_EQ(rowsOf(window, "?EAEList")[1], "UpdateDropList|?DPL:StringVal|Commercial work");
        EXPECT_EQ(currentRow(window, "?EAEList"), 1);
        window.press("?Close");
    });
    program.script.on("UpdateEAEQueue", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Changing an Auto-Fill Value");
        EXPECT_EQ(form.control<QLabel>("?EAQ:Window")->text().toStdString(), "UpdateDropList");
        EXPECT_EQ(form.control<QLabel>("?EAQ:Field")->text().toStdString(), "?DPL:StringVal");
        // The form starts from the value in the list. The window and field are labels, so the
        // value is the one part that can be edited here.
        EXPECT_EQ(form.control<QLineEdit>("?EAQ:Value")->text().toStdString(), "Commercial");
        keepScreenshot(form.window(), "UpdateEAEQueue");
        form.press("?OK"); // unchanged
    });
    program.script.on("UpdateEAEQueue", [](fw::WindowBase& form) {
        form.control<QLineEdit>("?EAQ:Value")->setText("Typed, then cancelled");
        form.press("?Cancel");
    });
    program.script.on("UpdateEAEQueue", [](fw::WindowBase& form) {
        form.control<QLineEdit>("?EAQ:Value")->setText("Commercial work");
        form.press("?OK");
    });
    // Taken before the window runs, since the expected result is worked out from these rows.
    const Strings before = historyRows(session());
    call("BrowseDropList");
    Strings after = before;
    after[1] = "UpdateDropList|?DPL:StringVal||Commercial work";
    // The value form's own entry remembered what was taken with OK.
    after.insert(after.begin() + 2, {"UpdateEAEQueue|?EAQ:Value||Commercial", "UpdateEAEQueue|?EAQ:Value||Commercial work"});
    EXPECT_EQ(historyRows(session()), after);
}

TEST_F(AutoFillTabTest, AValueLongerThanTheFormShowsKeepsItsTailUnlessEdited)
{
    // The value has 250 + 10 + 30 = 290 characters. The form takes 255, that is the 250 a's and
    // five b's, so 35 characters do not show.
    const std::string longValue = std::string(250, 'a') + "bbbbbbbbbb" + std::string(30, 'c');
    // "AAA" sorts before the other windows, so this is the first row. The tab selects that row by
    // itself, and Change needs no selectRow() here.
    addHistoryRow(session(), "AAA", "?Long", longValue);
    program.script.on("BrowseDropList", [](fw::WindowBase& window) {
        showTab(window, 1);
        window.press("?EAEChange");
        window.press("?Close");
    });
    program.script.on("UpdateEAEQueue", [&](fw::WindowBase& form) {
        auto* value = form.control<QLineEdit>("?EAQ:Value");
        EXPECT_EQ(value->maxLength(), 255);
        EXPECT_EQ(value->text().toStdString(), longValue.substr(0, 255));
        form.press("?OK");
    });
    call("BrowseDropList");
    // All 290 characters are still stored. Had OK written back what the form showed, the value
    // would end after the fifth b.
    EXPECT_EQ(historyRows(session()).front(), "AAA|?Long||" + longValue);
}

TEST_F(AutoFillTabTest, AHistoryThatCannotBeOpenedGivesAnEmptyTab)
{
    std::string errorText;
    // DROPLIST and LIMLIST stay available and just the history table is left out, so the window
    // itself still opens and its second tab is what is tested.
    ASSERT_EQ(program.company.reopen({&data::DROPLIST::def(), &data::LIMLIST::def()}, errorText), 0) << errorText;
    program.script.on("BrowseDropList", [](fw::WindowBase& window) {
        showTab(window, 1);
        EXPECT_TRUE(rowsOf(window, "?EAEList").empty());
        // No message answer and no value-form script is queued in this test, so both buttons have
        // to return without asking or opening anything.
        window.press("?EAEDelete"); // nothing selected: nothing happens
        window.press("?EAEChange");
        window.press("?Close");
    });
    call("BrowseDropList");
}

} // namespace
} // namespace corlane::cormisc::testing
