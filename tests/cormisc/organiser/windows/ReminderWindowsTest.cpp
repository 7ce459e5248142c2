// The reminders, to-do and training windows on the offscreen platform: each opens, shows what
// its rows hold and keeps a picture of itself.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/Globals.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/GLLIMITS.h"
#include "cordata/tables/TODOLIST.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/organiser/windows/BrowseReminders.h"
#include "cormisc/organiser/windows/BrowseTraining.h"
#include "cormisc/organiser/windows/OrganiserReminderProcedures.h"
#include "cormisc/organiser/windows/ToDoWindows.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Dates.h"

#include <QDialog>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>
#include <QHeaderView>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

using namespace corlane::data;

// Each test gets its own fixture, so rows and scripts never carry over between tests. A test
// queues handlers by window name, then calls the window's procedure. The handler drives the window
// and closes it, and the checks after the call read what was left in the tables, the globals and
// the message log.
class ReminderWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Other dates are chosen around this day. The invoice due 5/16 falls inside the ten days
        // of the payables group, and a new to-do item starts on 5/13.
        program.company.context.setToday(makeDate(5, 13, 2027));
        program.globals().USERID = "DEM";
        program.globals().GLO_LISTBOXGREENBAR = 15790320;
        // The windows look up the procedures they open in this registry. Tests add their own
        // entries to the same one to see what is opened and with which record.
        registerOrganiserReminderProcedures(registry);
        // DEM, the current user, has the payables rights and JOE has none. The refusal test only
        // has to switch USERID.
        user("DEM", 1);
        user("JOE", 0);
        add<APVENDOR>([](auto& r) { r.VendorID = 7; r.VendorName = "Prairie Ready Mix"; });
        // This one open invoice gives the first group its total of 1,240.00 and its single detail
        // row. The vendor above supplies the name shown in that row.
        add<APINV>([](auto& r) {
            r.InvoiceID = 1; r.VendorID = 7; r.InvoiceNo = "PRM-1"; r.PayStatusFlag = "O";
            r.DueDate = makeDate(5, 16, 2027); r.ApprovedAmount = Decimal(1240);
        });
        // This is the first to-do row inserted, so it gets RecordID 1, which readFirstToDo relies
        // on. Items added by a test continue from 2.
        add<TODOLIST>([](auto& r) {
            r.UserID = "DEM"; r.Type = "Call"; r.Priority = "Medium"; r.Date = makeDate(5, 13, 2027);
            r.Details = "Call about the pour"; r.Status = "Active";
        });
    }

    // Inserts one row. The buffer is cleared first so that nothing from an earlier row remains,
    // then the automatic key is primed where the table has one, and only then does the caller fill
    // the fields. A failed ASSERT leaves this helper but not the calling test, which goes on
    // without the row.
    template <class T, class Fill>
    void add(Fill fill)
    {
        auto& table = program.session().access<T>();
        ASSERT_EQ(table.open(), 0);
        table.clear();
        if (T::def().autoIncKey >= 0) {
            ASSERT_EQ(table.primeAutoInc(), 0);
        }
        fill(table.rec());
        ASSERT_EQ(table.insert(), 0);
    }

    // Stores a user with the same value in both payables rights. ARAccess is not set here, so the
    // test that needs it updates the row itself.
    void user(const char* id, std::uint8_t rights)
    {
        add<USERFILE>([&](auto& r) {
            r.UserID = id;
            r.APAccess = rights;
            r.APSelectPayments = rights;
        });
    }

    // The lines of a file Send to wrote under the user's application-data folder, without
    // their CR LF ends; none when it is missing.
    std::vector<std::string> sentLines(const char* folder, const char* file)
    {
        std::vector<std::string> lines;
        // Binary mode keeps the CR of each line end on platforms whose text mode would drop it, so
        // the check below can see it.
        std::ifstream sent(program.company.folders().furniture / "Darnmoor" / folder / file, std::ios::binary);
        for (std::string line; std::getline(sent, line);) {
            // getline removes the LF only, so each line must still end in CR. This is a non-fatal
            // check, and a line without CR is still collected as it stands for the comparisons
            // that follow.
            EXPECT_FALSE(line.empty() || line.back() != '\r') << line;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    // The send-to window's next opening: its title and description line are noted ("title |
    // description") and Send writes the file of its first choice, a CSV file.
    void sendToFile(std::vector<std::string>& titles)
    {
        // One call covers one opening, so a test calls this once for each send it expects. The
        // handler keeps a reference to the caller's vector, which must live until the window has
        // been opened.
        program.script.on("SendTo_Window", [&titles](fw::WindowBase& window) {
            // isVisibleTo asks whether the label would show if its window did. A hidden
            // description leaves nothing after the bar, as in "Reminders | ".
            const QLabel* description = window.control<QLabel>("?LISTDESCRIPTION");
            titles.push_back(window.control<QLabel>("?LISTTITLE")->text().toStdString() + " | " +
                             (description->isVisibleTo(&window.window()) ? description->text().toStdString() : ""));
            window.press("?OK");
        });
    }

    WindowTestProgram program{allTables()};
    fw::ProcedureRegistry registry;
};

// The row counts trace the tree: 15 rows at the start, 17 once both detail rows are out, 16 after
// folding the first group, which holds one of them, and 17 again after opening it.
TEST_F(ReminderWindows, TheTreeOpensExpandedAndKeepsItsPicture)
{
    program.script.on("BrowseReminders", [](fw::WindowBase& window) {
        auto* list = window.control<QTableWidget>("?REMINDERLIST");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->rowCount(), 15);
        EXPECT_EQ(list->item(0, 1)->text().toStdString(), "Accounts Payable Invoices to Pay (due within next 10 days)");
        EXPECT_TRUE(list->item(0, 1)->font().bold());
        EXPECT_EQ(list->item(0, 2)->text().toStdString(), "1,240.00");
        window.press("?EXPANDALL");
        EXPECT_EQ(list->rowCount(), 17);
        EXPECT_EQ(list->item(1, 1)->text().toStdString(), "     Invoice #PRM-1 from (7) Prairie Ready Mix");
        // Expanding leaves the first group current, so the click and the key below both act on it.
        EXPECT_EQ(list->currentRow(), 0);
        // After a click in the icon column Left folds the group, Right opens it again.
        emit list->cellClicked(0, 0);
        EXPECT_EQ(list->rowCount(), 16);
        // sendEvent delivers the key at once and does not take ownership, so the event can live on
        // the stack and the row count can be checked on the next line.
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(list, &right);
        EXPECT_EQ(list->rowCount(), 17);
        keepScreenshot(window.window(), "BrowseReminders");
        window.press("?CLOSE");
    });
    BrowseReminders(program.session(), program.environment, registry);
}

// Double-clicking the payables group's title should lead to the payment selection. JOE lacks the
// right, so one message appears and the procedure is not run.
TEST_F(ReminderWindows, AUserWithoutTheRightOpensNoPaymentSelection)
{
    program.globals().USERID = "JOE";
    // This entry takes the place of the payment window and fails the test as soon as it is called.
    registry.add("APPAYSELECT", "Select Payments", [](Session&, fw::WindowEnvironment&) { FAIL() << "opened"; });
    // The second argument is the answer given to the message. The bar is part of the expected
    // text.
    program.messages().expect("User JOE does not have permission to|select invoices for payment.", 1);
    program.script.on("BrowseReminders", [](fw::WindowBase& window) {
        auto* list = window.control<QTableWidget>("?REMINDERLIST");
        emit list->cellDoubleClicked(0, 1);
        window.press("?CLOSE");
    });
    BrowseReminders(program.session(), program.environment, registry);
    // The count is asserted before the first entry is read, so a missing message ends the test
    // here instead of indexing an empty list.
    ASSERT_EQ(program.messages().shown().size(), 1U);
    EXPECT_EQ(program.messages().shown()[0].caption, "Insufficient Access Level");
}

TEST_F(ReminderWindows, AnItemOpensItsRecordForViewAndACustomerForChangeOnlyWithTheRight)
{
    // The statement flag and the balance of 50 go with a customer the tree lists. Its row begins
    // with "(3)", the customer number the loop below looks for.
    add<ARCUST>([](auto& r) { r.CUSTOMERID = 3; r.CustomerName = "Maple Homes"; r.PrintStatements = 1; r.CurrentBalance = Decimal(50); });
    std::vector<std::string> opened;
    // The two procedures registered here note the state they are called in: the record in the
    // session's buffer, the request and, for the invoice, BADTYPE. The tree must therefore have
    // set all of these before it calls them.
    registry.add("OVViewAPInv", "AP Invoice", [&](Session& session, fw::WindowEnvironment&) {
        opened.push_back("AP " + std::to_string(session.rec<APINV>().InvoiceID) + " " +
                         std::to_string(session.thread().GLOBALREQUEST) + " " + session.globals().BADTYPE.str());
    });
    registry.add("OVViewARCust", "Customer", [&](Session& session, fw::WindowEnvironment&) {
        opened.push_back("AR " + std::to_string(session.rec<ARCUST>().CUSTOMERID) + " " +
                         std::to_string(session.thread().GLOBALREQUEST));
    });
    // A queued handler serves one opening, so this queues a new one for each run. It opens the
    // detail rows by their text, which begins with five spaces, and passes over the group titles.
    const auto openItems = [&] {
        program.script.on("BrowseReminders", [](fw::WindowBase& window) {
            auto* list = window.control<QTableWidget>("?REMINDERLIST");
            window.press("?EXPANDALL");
            for (int row = 0; row < list->rowCount(); ++row)
                if (list->item(row, 1)->text().startsWith("     Invoice") || list->item(row, 1)->text().startsWith("     (3)"))
                    emit list->cellDoubleClicked(row, 2);
            window.press("?CLOSE");
        });
        BrowseReminders(program.session(), program.environment, registry);
    };
    openItems();
    // Request 6 is view and 2 is change. "AP 1 6 *" reads as invoice 1, opened for view with
    // BADTYPE set to "*"; the check after it shows that BADTYPE is empty again once the window has
    // closed.
    EXPECT_EQ(opened, (std::vector<std::string>{"AP 1 6 *", "AR 3 6"}));
    EXPECT_EQ(program.globals().BADTYPE.str(), "");
    auto& users = program.session().access<USERFILE>();
    // Clearing leaves only the key to search by. The fetch then loads the whole row, so the update
    // changes ARAccess and keeps the payables rights.
    users.clear();
    users.rec().UserID = "DEM";
    ASSERT_EQ(users.fetch(USERFILE::KeyUserID), 0);
    users.rec().ARAccess = 1;
    ASSERT_EQ(users.update(), 0);
    opened.clear();
    openItems();
    // Only the customer's request moves from 6 to 2. The invoice stays at view, since the
    // receivables right has no bearing on it.
    EXPECT_EQ(opened, (std::vector<std::string>{"AP 1 6 *", "AR 3 2"}));
}

TEST_F(ReminderWindows, WithoutTheToDoKindTheUserSelectorStaysHidden)
{
    // The reminder settings are found under "ReminderSettings:" followed by the user's id, so the
    // row must carry DEM and be stored before the window opens.
    add<GLLIMITS>([](auto& r) { r.Report = "ReminderSettings:DEM"; r.UserList = "011010130000"; });
    program.script.on("BrowseReminders", [](fw::WindowBase& window) {
        EXPECT_FALSE(window.control("?LOC:SELECTEDUSER")->isVisible());
        window.press("?CLOSE");
    });
    BrowseReminders(program.session(), program.environment, registry);
}

// Loads item 1 into the session's record buffer. The pop-up and the form work on the item in that
// buffer and are not passed a number, so this has to run before they are called.
void readFirstToDo(Session& session)
{
    auto& items = session.access<TODOLIST>();
    items.clear();
    items.rec().RecordID = 1;
    ASSERT_EQ(items.fetch(TODOLIST::KeyRecordID), 0);
}

// The same ticked box is tried twice. Closing the window leaves the status Active, while OK turns
// it to Done. The item stays in the buffer between the two openings, so it is not read again.
TEST_F(ReminderWindows, ThePopUpMarksTheItemDoneOnlyThroughOk)
{
    readFirstToDo(program.session());
    program.script.on("DisplayToDoListReminder", [](fw::WindowBase& window) {
        // The item's priority is Medium, so of the three priority pictures only the middle one may
        // show.
        EXPECT_FALSE(window.control("?IMAGEHIGHPRIORITY")->isVisibleTo(&window.window()));
        EXPECT_TRUE(window.control("?IMAGEMEDIUMPRIORITY")->isVisibleTo(&window.window()));
        EXPECT_FALSE(window.control("?IMAGELOWPRIORITY")->isVisibleTo(&window.window()));
        window.control<QCheckBox>("?LOC:MARKCOMPLETED")->setChecked(true);
        keepScreenshot(window.window(), "DisplayToDoListReminder");
        window.requestClose();
    });
    DisplayToDoListReminder(program.session(), program.environment);
    EXPECT_EQ(program.session().rec<TODOLIST>().Status, "Active");

    program.script.on("DisplayToDoListReminder", [](fw::WindowBase& window) {
        window.control<QCheckBox>("?LOC:MARKCOMPLETED")->setChecked(true);
        window.press("?OK");
    });
    DisplayToDoListReminder(program.session(), program.environment);
    EXPECT_EQ(program.session().rec<TODOLIST>().Status, "Done");
}

TEST_F(ReminderWindows, TheFormAndTheListOfToDoItems)
{
    readFirstToDo(program.session());
    // The form takes its mode from GLOBALREQUEST, which must be set before the call. View gives
    // the title checked below and disables the calendar button.
    program.session().thread().GLOBALREQUEST = ViewRecord;
    program.script.on("UpdateToDoList", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Viewing a To-Do Item");
        EXPECT_FALSE(window.control("?POPCALENDAR")->isEnabled());
        keepScreenshot(window.window(), "UpdateToDoList");
        window.press("?OK");
    });
    UpdateToDoList(program.session(), program.environment, registry);

    program.script.on("BrowseToDoList", [](fw::WindowBase& window) {
        auto* list = window.control<QTableView>("?BROWSE:1");
        ASSERT_EQ(list->model()->rowCount(), 1);
        // Details is the eighth column, index 7, after Done, User, Priority, Due Date, the time,
        // Type and With.
        EXPECT_EQ(list->model()->index(0, 7).data().toString().toStdString(), "Call about the pour");
        keepScreenshot(window.window(), "BrowseToDoList");
        window.press("?CLOSE");
    });
    BrowseToDoList(program.session(), program.environment, registry);
}

// Follows one item through two openings of the form: first an insert that shows which values are
// primed, then a change that removes the link to a vendor and must leave the kind and the time as
// they were.
TEST_F(ReminderWindows, ANewItemIsStoredWithoutTimeOrRemindersAndAClearedLinkKeepsItsKind)
{
    program.session().thread().GLOBALREQUEST = InsertRecord;
    program.script.on("UpdateToDoList", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Adding a To-Do Item");
        // The date's shortcut keys: "]" a week later, then "M" the first of that month, "]" again.
        auto* date = window.control("?TDL:DATE");
        // The date starts at today, 5/13. A week later is 5/20, the first of that month is 5/1,
        // and another week gives 5/8, the date checked after saving.
        for (const int key : {int(Qt::Key_BracketRight), int(Qt::Key_M), int(Qt::Key_BracketRight)}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(date, &press);
        }
        window.press("?OK");
    });
    UpdateToDoList(program.session(), program.environment, registry);
    auto& items = program.session().access<TODOLIST>();
    items.clear();
    // SetUp's item has number 1, so the one just added is number 2.
    items.rec().RecordID = 2;
    ASSERT_EQ(items.fetch(TODOLIST::KeyRecordID), 0);
    EXPECT_EQ(items.rec().UserID, "DEM");
    EXPECT_EQ(items.rec().Type, "Task");
    EXPECT_EQ(items.rec().Priority, "Medium");
    EXPECT_EQ(items.rec().Status, "Active");
    EXPECT_EQ(items.rec().Date, makeDate(5, 8, 2027));
    EXPECT_EQ(items.rec().Time, 0);
    EXPECT_EQ(items.rec().LoginReminder, 0);
    EXPECT_EQ(items.rec().TimedReminder, 0);

    items.rec().WithEntity = 1;
    items.rec().EntityType = "Vendor";
    items.rec().EntityID = 7;
    // A time is stored as hundredths of a second since midnight plus one, which leaves 0 free to
    // mean no time. 12:30 PM is 4320000 + 180000 + 1 = 4500001.
    items.rec().Time = 12 * 360000 + 30 * 6000 + 1;
    ASSERT_EQ(items.update(), 0);
    // The buffer still holds item 2 after the update, so the form opens on it without another
    // fetch.
    program.session().thread().GLOBALREQUEST = ChangeRecord;
    program.script.on("UpdateToDoList", [](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QLabel>("?LOC:ENTITYNAME")->text().toStdString(), "Prairie Ready Mix");
        EXPECT_EQ(window.control<QSpinBox>("?LOC:HOUR")->value(), 12);
        EXPECT_EQ(window.control<QSpinBox>("?LOC:MINUTE")->value(), 30);
        EXPECT_EQ(window.control<QComboBox>("?LOC:AMPM")->currentText().toStdString(), "PM");
        // Removing the tick empties the name at once, before anything is saved.
        window.control<QCheckBox>("?TDL:WITHENTITY")->setChecked(false);
        EXPECT_EQ(window.control<QLabel>("?LOC:ENTITYNAME")->text().toStdString(), "");
        window.press("?OK");
    });
    UpdateToDoList(program.session(), program.environment, registry);
    items.clear();
    items.rec().RecordID = 2;
    ASSERT_EQ(items.fetch(TODOLIST::KeyRecordID), 0);
    EXPECT_EQ(items.rec().WithEntity, 0);
    // The saved item loses the vendor's number but keeps "Vendor" as its kind.
    EXPECT_EQ(items.rec().EntityID, 0);
    EXPECT_EQ(items.rec().EntityType, "Vendor");
    // Noon is the edge case here: hour 12 with PM must go back as twelve hours, neither 0 nor 24,
    // so the stored time comes back unchanged.
    EXPECT_EQ(items.rec().Time, 4500001);
}

TEST_F(ReminderWindows, TheFormDoesNotWriteOverAnotherStationsChange)
{
    readFirstToDo(program.session());
    program.session().thread().GLOBALREQUEST = ChangeRecord;
    // The messages are expected in this order: the refused save, then the question about
    // cancelling, first answered No and then Yes.
    program.messages().expect("This item was changed by another station.|Close the form and open it again.", 1);
    program.messages().expect("Are you sure you want to cancel?", "No");
    program.messages().expect("Are you sure you want to cancel?", "Yes");
    program.script.on("UpdateToDoList", [this](fw::WindowBase& window) {
        // A second session on the same company plays the other station. It saves while the form is
        // open, so the form's copy of the item is already out of date when OK is pressed.
        auto other = program.company.newSession();
        auto& items = other->access<TODOLIST>();
        ASSERT_EQ(items.open(), 0);
        items.rec().RecordID = 1;
        ASSERT_EQ(items.fetch(TODOLIST::KeyRecordID), 0);
        items.rec().Details = "Changed elsewhere";
        ASSERT_EQ(items.update(), 0);
        window.press("?OK");
        window.requestClose(); // answered No: the form stays
        window.press("?CANCEL");
    });
    UpdateToDoList(program.session(), program.environment, registry);
    EXPECT_EQ(program.messages().shown().size(), 3U);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, RequestCancelled);
    // The item is read again from the table, so the check sees the stored row and not what the
    // form left in the buffer.
    readFirstToDo(program.session());
    EXPECT_EQ(program.session().rec<TODOLIST>().Details, "Changed elsewhere");
}

TEST_F(ReminderWindows, TheListsChoicesFilterItsRowsAndLeaveTheirTextInReportFilter)
{
    program.script.on("BrowseToDoList", [](fw::WindowBase& window) {
        auto* list = window.control<QTableView>("?BROWSE:1");
        auto* priority = window.control<QComboBox>("?SELECTEDPRIORITY");
        priority->setCurrentText("High");
        // Qt sends activated only for a choice made by the user, not for setCurrentText, so the
        // signal is sent by hand to make the list filter its rows.
        emit priority->activated(priority->currentIndex());
        EXPECT_EQ(list->model()->rowCount(), 0);
        priority->setCurrentText("Medium");
        emit priority->activated(priority->currentIndex());
        EXPECT_EQ(list->model()->rowCount(), 1);
        window.press("?CLOSE");
    });
    BrowseToDoList(program.session(), program.environment, registry);
    // The text outlives the window and begins with a space. The choices left at All add nothing to
    // it.
    EXPECT_EQ(program.globals().REPORTFILTER.str(), " TDL:Priority='Medium'");
}

TEST_F(ReminderWindows, TrainingVideosHideTheirHeadingsInTheSuggestedOrder)
{
    auto& queue = program.globals().TRAININGQUEUE;
    // Queues one entry. The buffer is reset first so that no field comes over from the entry
    // before. Headings get no length, the others 345.
    const auto entry = [&](const char* title, std::uint8_t module, std::uint8_t suggested, std::uint8_t heading) {
        queue.buffer = {};
        queue.buffer.title = title;
        queue.buffer.moduleOrder = module;
        queue.buffer.suggestedOrder = suggested;
        queue.buffer.heading = heading;
        queue.buffer.length = heading != 0 ? 0 : 345;
        queue.buffer.description = "About it";
        queue.add();
    };
    // The module order is heading, Company, Job Cost. The suggested order puts Job Cost (1) before
    // Company (2), so the first row of the second tab shows which order is in use.
    entry("Overviews", 1, 0, 1);
    entry("    Company Overview", 2, 2, 0);
    entry("    Job Cost Overview", 3, 1, 0);
    program.script.on("BrowseTraining", [](fw::WindowBase& window) {
        auto* list = window.control<QTableWidget>("?LIST1");
        ASSERT_EQ(list->rowCount(), 3);
        // The length holds minutes and seconds as digits, not a count of seconds: 345 is shown as
        // 3:45.
        EXPECT_EQ(list->item(1, 2)->text().toStdString(), "3:45");
        keepScreenshot(window.window(), "BrowseTraining");
        window.select("?SHEET1");
        // Index 1 is the second tab, the suggested order. It drops the heading, so two of the
        // three rows remain.
        window.window().findChild<QTabBar*>()->setCurrentIndex(1);
        ASSERT_EQ(list->rowCount(), 2);
        EXPECT_EQ(list->item(0, 0)->text().toStdString(), "    Job Cost Overview");
        window.press("?CLOSE");
    });
    BrowseTraining(program.session(), program.environment);
}

} // namespace
} // namespace corlane::cormisc::testing

namespace corlane::cormisc::testing {
namespace {

// Send to writes the rows the tree shows, in its order, without the icon column: a folded
// group sends its title alone.
TEST_F(ReminderWindows, SendToWritesTheTreesRowsInItsOrderWithoutTheIcons)
{
    // The sent file goes below this folder, and sentLines reads from the same place, so the two
    // have to agree.
    program.globals().APPDATAFOLDER = program.company.folders().furniture.string();
    std::vector<std::vector<std::string>> sent;
    std::vector<std::string> titles;
    sendToFile(titles);
    sendToFile(titles);
    program.script.on("BrowseReminders", [&](fw::WindowBase& window) {
        auto* list = window.control<QTableWidget>("?REMINDERLIST");
        EXPECT_EQ(window.control("?SENDTO")->toolTip().toStdString(), "Send list contents to ...");
        window.press("?EXPANDALL");
        ASSERT_EQ(list->rowCount(), 17);
        window.press("?SENDTO");
        // Read at once, because the second send writes to the same file name.
        sent.push_back(sentLines("Reminders", "Reminders.csv"));
        window.press("?CONTRACTALL");
        window.press("?SENDTO");
        sent.push_back(sentLines("Reminders", "Reminders.csv"));
        window.press("?CLOSE");
    });
    BrowseReminders(program.session(), program.environment, registry);
    EXPECT_EQ(titles, (std::vector<std::string>{"Reminders | ", "Reminders | "}));
    ASSERT_EQ(sent.size(), 2U);
    // The header and the 17 rows of the expanded tree. The folded tree below gives the header and
    // 15.
    ASSERT_EQ(sent[0].size(), 18U);
    EXPECT_EQ(sent[0][0], "Description,Amount,Due Date");
    // The amount is quoted because it contains a comma. A title has no due date, so its line ends
    // in an empty field.
    EXPECT_EQ(sent[0][1], "Accounts Payable Invoices to Pay (due within next 10 days),\"1,240.00\",");
    EXPECT_EQ(sent[0][2], "     Invoice #PRM-1 from (7) Prairie Ready Mix,\"1,240.00\", 5/16/27");
    EXPECT_EQ(sent[0][3], "Overdue Accounts Payable Invoices (more than 5 days overdue),,");
    ASSERT_EQ(sent[1].size(), 16U);
    EXPECT_EQ(sent[1][1], sent[0][1]);
    // With the invoice folded away, the overdue group moves up from the third line after the
    // header to the second.
    EXPECT_EQ(sent[1][2], sent[0][3]);
}

// Send to hands the send-to window every row the list's choices leave, in the list's order, cells
// as the list shows them, under the line of the choices; with no row left the button and the
// popup menu's "SendTo" open nothing.
TEST_F(ReminderWindows, SendToWritesTheToDoListsRowsAndNothingWhenItIsEmpty)
{
    // The second item differs from the first in user, status and priority, and its details contain
    // a comma and quotation marks to test the quoting in the file. Its time, 3780001, is 10:30 AM.
    add<TODOLIST>([](auto& r) {
        r.UserID = "JOE"; r.Type = "Meeting"; r.Priority = "High"; r.Date = makeDate(5, 20, 2027);
        r.Time = 10 * 360000 + 30 * 6000 + 1; r.WithEntity = 1; r.EntityType = "Vendor"; r.EntityID = 7;
        r.Details = "Site walk, gate \"B\""; r.Status = "Done";
    });
    program.globals().APPDATAFOLDER = program.company.folders().furniture.string();
    std::vector<std::vector<std::string>> sent;
    std::vector<std::string> titles;
    // Two handlers for four attempts: the last two, made on an empty list, must not open the
    // window.
    sendToFile(titles);
    sendToFile(titles);
    program.script.on("BrowseToDoList", [&](fw::WindowBase& window) {
        auto* list = window.control<QTableView>("?BROWSE:1");
        ASSERT_EQ(list->model()->rowCount(), 2);
        EXPECT_EQ(window.control("?SENDTO")->toolTip().toStdString(), "Send list contents to...");
        EXPECT_TRUE(window.control("?SENDTO")->isEnabled());
        window.press("?SENDTO");
        sent.push_back(sentLines("To Do List", "To Do List.csv"));
        auto* status = window.control<QComboBox>("?SELECTEDSTATUS");
        status->setCurrentText("Done");
        emit status->activated(status->currentIndex());
        QAction* menuItem = nullptr;
        // The popup menu's entries are the list's own actions, so the entry is found by its text
        // and triggered without opening the menu.
        for (QAction* action : list->actions())
            if (action->text() == "SendTo")
                menuItem = action;
        ASSERT_NE(menuItem, nullptr);
        menuItem->trigger();
        sent.push_back(sentLines("To Do List", "To Do List.csv"));
        auto* priority = window.control<QComboBox>("?SELECTEDPRIORITY");
        // The choices add up. Status is still Done, and the one done item has priority High, so no
        // row is left.
        priority->setCurrentText("Low");
        emit priority->activated(priority->currentIndex());
        EXPECT_EQ(list->model()->rowCount(), 0);
        EXPECT_FALSE(window.control("?SENDTO")->isEnabled());
        menuItem->trigger();
        window.press("?SENDTO");
        sent.push_back(sentLines("To Do List", "To Do List.csv"));
        window.press("?CLOSE");
    });
    BrowseToDoList(program.session(), program.environment, registry);
    EXPECT_EQ(titles,
              (std::vector<std::string>{
                  "To Do List | Users: All   Status: All   With: All   Dates: All   Priority: All",
                  "To Do List | Users: All   Status: Done   With: All   Dates: All   Priority: All"}));
    // Both queued openings were used up by the first two sends.
    EXPECT_EQ(program.script.remaining(), 0U);
    const std::string header = "Done,User,Priority,Due Date,,Type,With,Details";
    const std::string first = "\u2610,DEM,Medium,5/13/2027,,Call,,Call about the pour";
    // A field with a comma or a quotation mark is put in quotes and its inner quotation marks are
    // doubled, so "B" becomes ""B"".
    const std::string second = "\u2611,JOE,High,5/20/2027,10:30 AM,Meeting,Prairie Ready Mix,\"Site walk, gate \"\"B\"\"\"";
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[0], (std::vector<std::string>{header, first, second}));
    EXPECT_EQ(sent[1], (std::vector<std::string>{header, second}));
    // The file is unchanged since the second send, so the attempts on the empty list wrote
    // nothing.
    EXPECT_EQ(sent[2], sent[1]);
}

// The calendar button and F2 in the date field ask the framework's calendar ("Select a Date");
// a day picked is the item's date, a closed calendar changes nothing. Ctrl+H in a field it
// serves brings back what the field held in the item saved last, and nothing before a save.
TEST_F(ReminderWindows, TheFormsCalendarPicksTheDateAndCtrlHRecallsTheLastSavedItem)
{
    // Turns the date field's value into the program's own date number, so it can be compared with
    // makeDate and with stored records.
    const auto shownDate = [](fw::WindowBase& window) {
        const QDate date = window.control<QDateEdit>("?TDL:DATE")->date();
        return makeDate(date.month(), date.day(), date.year());
    };
    // Answers for the two calendars in the order they open: the button gets 6/2, then F2 gets a
    // calendar closed without a day.
    program.dialogs.date(makeDate(6, 2, 2027)).cancel();
    program.session().thread().GLOBALREQUEST = InsertRecord;
    program.script.on("UpdateToDoList", [&](fw::WindowBase& window) {
        window.select("?TDL:TYPE");
        window.pressKey(Qt::Key_H, Qt::ControlModifier);
        EXPECT_EQ(window.control<QComboBox>("?TDL:TYPE")->currentText().toStdString(), "Task") << "nothing saved yet";
        window.press("?POPCALENDAR");
        EXPECT_EQ(shownDate(window), makeDate(6, 2, 2027));
        window.select("?TDL:DATE");
        window.pressKey(Qt::Key_F2);
        EXPECT_EQ(shownDate(window), makeDate(6, 2, 2027)) << "a calendar closed without a day";
        // Every value set from here on differs from what a new item starts with, so a recalled
        // value cannot be mistaken for a primed one.
        window.control<QComboBox>("?TDL:TYPE")->setCurrentText("Meeting");
        window.control<QRadioButton>("?TDL:PRIORITY:HIGH")->setChecked(true);
        window.control<QCheckBox>("?TDL:WITHENTITY")->setChecked(true);
        window.control<QComboBox>("?TDL:ENTITYTYPE")->setCurrentText("Customer");
        window.control<QPlainTextEdit>("?TDL:DETAILS")->setPlainText("Pour schedule");
        window.control<QComboBox>("?TDL:STATUS")->setCurrentText("Inactive");
        window.press("?OK");
    });
    UpdateToDoList(program.session(), program.environment, registry);
    EXPECT_EQ(program.dialogs.titles(), (std::vector<std::string>{"Select a Date", "Select a Date"}));
    auto& items = program.session().access<TODOLIST>();
    items.clear();
    items.rec().RecordID = 2;
    ASSERT_EQ(items.fetch(TODOLIST::KeyRecordID), 0);
    EXPECT_EQ(items.rec().Date, makeDate(6, 2, 2027));

    // One field to recall: the control that gets the focus, a reader for what is shown, and the
    // values expected before and after Ctrl+H.
    struct Recall {
        const char* focus;
        std::function<std::string(fw::WindowBase&)> shown;
        std::string primed;
        std::string recalled;
    };
    // Builds a reader for a combo box. It keeps the pointer and not a copy of the text, which is
    // fine for string literals.
    const auto combo = [](const char* equate) {
        return [equate](fw::WindowBase& w) { return w.control<QComboBox>(equate)->currentText().toStdString(); };
    };
    // The priority entry puts the focus on Medium but reads High, so the recall has to work for
    // the group of buttons and not just the focused one.
    const std::vector<Recall> recalls = {
        {"?TDL:TYPE", combo("?TDL:TYPE"), "Task", "Meeting"},
        {"?TDL:PRIORITY:MEDIUM",
         [](fw::WindowBase& w) { return std::string(w.control<QRadioButton>("?TDL:PRIORITY:HIGH")->isChecked() ? "High" : "not High"); },
         "not High", "High"},
        {"?TDL:WITHENTITY",
         [](fw::WindowBase& w) { return std::string(w.control<QCheckBox>("?TDL:WITHENTITY")->isChecked() ? "on" : "off"); },
         "off", "on"},
        {"?TDL:DATE", [&](fw::WindowBase& w) { return std::to_string(shownDate(w)); },
         std::to_string(makeDate(5, 13, 2027)), std::to_string(makeDate(6, 2, 2027))},
        {"?TDL:DETAILS", [](fw::WindowBase& w) { return w.control<QPlainTextEdit>("?TDL:DETAILS")->toPlainText().toStdString(); },
         "", "Pour schedule"},
        {"?TDL:STATUS", combo("?TDL:STATUS"), "Active", "Inactive"},
        // Last: the kind list is enabled once "With" came back.
        {"?TDL:ENTITYTYPE", combo("?TDL:ENTITYTYPE"), "Contact", "Customer"},
    };
    program.messages().expect("Are you sure you want to cancel?", "Yes");
    program.session().thread().GLOBALREQUEST = InsertRecord;
    program.script.on("UpdateToDoList", [&](fw::WindowBase& window) {
        // Each field is checked just before its own recall, so a recall that also changed a later
        // field would be noticed here.
        for (const Recall& recall : recalls) {
            EXPECT_EQ(recall.shown(window), recall.primed) << recall.focus;
            window.select(recall.focus);
            window.pressKey(Qt::Key_H, Qt::ControlModifier);
            EXPECT_EQ(recall.shown(window), recall.recalled) << recall.focus;
        }
        window.press("?CANCEL");
    });
    UpdateToDoList(program.session(), program.environment, registry);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, RequestCancelled);
}

// A press on a column header sorts the list by that column (a second press reverses it), the
// item's number breaking ties; Send to writes the rows in that order under the plain headers. A
// double click on a header border fits the column to its widest cell.
TEST_F(ReminderWindows, TheToDoListSortsByAPressedHeaderAndFitsADoubleClickedColumn)
{
    // With SetUp's item there are three: 1 is DEM, Medium, 5/13; 2 is JOE, High, 5/20; 3 is DEM,
    // Low, 5/1. Each sort below can be worked out from these.
    add<TODOLIST>([](auto& r) {
        r.UserID = "JOE"; r.Type = "Meeting"; r.Priority = "High"; r.Date = makeDate(5, 20, 2027);
        r.Details = "Site walk with the owner's representative and the architect"; r.Status = "Active";
    });
    add<TODOLIST>([](auto& r) {
        r.UserID = "DEM"; r.Type = "Task"; r.Priority = "Low"; r.Date = makeDate(5, 1, 2027);
        r.Details = "Order rebar"; r.Status = "Active";
    });
    program.globals().APPDATAFOLDER = program.company.folders().furniture.string();
    struct Press {
        int column; // from 0
        std::vector<std::string> users; // the User column, top to bottom
    };
    // The presses run on one open list, so their order matters: the second reverses the first
    // because it hits the same column, while a press on another column starts ascending again.
    // Priority sorts by its text, not by its rank.
    const std::vector<Press> presses = {
        {2, {"JOE", "DEM", "DEM"}}, // Priority: High, Low, Medium
        {2, {"DEM", "DEM", "JOE"}}, // reversed: Medium, Low, High
        {3, {"DEM", "DEM", "JOE"}}, // Due Date: 5/1, 5/13, 5/20
        {1, {"DEM", "DEM", "JOE"}}, // User: DEM (items 1 and 3 by their number), JOE
    };
    std::vector<std::string> sent;
    std::vector<std::string> titles;
    sendToFile(titles);
    program.script.on("BrowseToDoList", [&](fw::WindowBase& window) {
        auto* list = window.control<QTableView>("?BROWSE:1");
        const auto users = [&] {
            std::vector<std::string> shown;
            for (int row = 0; row < list->model()->rowCount(); ++row)
                shown.push_back(list->model()->index(row, 1).data().toString().toStdString());
            return shown;
        };
        EXPECT_EQ(users(), (std::vector<std::string>{"DEM", "JOE", "DEM"})) << "the items' order";
        for (const Press& press : presses) {
            emit list->horizontalHeader()->sectionClicked(press.column);
            EXPECT_EQ(users(), press.users) << "column " << press.column;
        }
        // The last press was on User, so this sorts by date ascending again: items 3, 1 and 2, the
        // order expected in the file.
        emit list->horizontalHeader()->sectionClicked(3);
        window.press("?SENDTO");
        sent = sentLines("To Do List", "To Do List.csv");

        QHeaderView* header = list->horizontalHeader();
        // The column is first made far too narrow, so the width measured afterwards can only come
        // from the double click.
        header->resizeSection(7, 20);
        emit header->sectionHandleDoubleClicked(7);
        EXPECT_GE(header->sectionSize(7),
                  list->fontMetrics().horizontalAdvance(
                      QStringLiteral("Site walk with the owner's representative and the architect")));
        EXPECT_GT(header->sectionSize(7), 20);
        window.press("?CLOSE");
    });
    BrowseToDoList(program.session(), program.environment, registry);
    ASSERT_EQ(sent.size(), 4U);
    EXPECT_EQ(sent[0], "Done,User,Priority,Due Date,,Type,With,Details");
    EXPECT_EQ(sent[1], "\u2610,DEM,Low,5/01/2027,,Task,,Order rebar");
    EXPECT_EQ(sent[3], "\u2610,JOE,High,5/20/2027,,Meeting,,Site walk with the owner's representative and the architect");
}

// Digits typed in the to-do list find the item of that number, which no column shows; they add
// up, Backspace takes the last one back, and a number no item begins with leaves the list where
// it is.
TEST_F(ReminderWindows, DigitsTypedInTheToDoListMakeTheItemOfThatNumberCurrent)
{
    // Adds items 2 to 12 with dates running backwards, from 5/28 for item 2 to 5/18 for item 12.
    // The details repeat the number so the current item can be recognised.
    for (int item = 2; item <= 12; ++item)
        add<TODOLIST>([item](auto& r) {
            r.UserID = item % 2 == 0 ? "JOE" : "DEM"; r.Type = "Task"; r.Priority = "Low";
            r.Date = makeDate(5, 30 - item, 2027); r.Details = "Item " + std::to_string(item); r.Status = "Active";
        });
    struct Typed {
        int key;
        const char* details; // of the current item afterwards
    };
    // The digits held after each key are 7, none, 1, 12, 12, 1, none, 1, 11. The refused 5 is not
    // kept, so the next Backspace turns 12 into 1 and goes back to item 1. A single 1 finds item 1
    // ahead of 10, 11 and 12.
    const std::vector<Typed> typed = {
        {Qt::Key_7, "Item 7"},
        {Qt::Key_Backspace, "Item 7"}, // nothing typed is left: the list stays
        {Qt::Key_1, "Call about the pour"},
        {Qt::Key_2, "Item 12"},
        {Qt::Key_5, "Item 12"}, // no item 125
        {Qt::Key_Backspace, "Call about the pour"},
        {Qt::Key_Backspace, "Call about the pour"},
        {Qt::Key_1, "Call about the pour"},
        {Qt::Key_1, "Item 11"},
    };
    program.script.on("BrowseToDoList", [&](fw::WindowBase& window) {
        auto* list = window.control<QTableView>("?BROWSE:1");
        ASSERT_EQ(list->model()->rowCount(), 12);
        // The list must have the focus, or the digits would go to another control.
        ASSERT_TRUE(window.select("?BROWSE:1"));
        for (const Typed& key : typed) {
            window.pressKey(key.key);
            EXPECT_EQ(list->model()->index(list->currentIndex().row(), 7).data().toString().toStdString(), key.details)
                << "after key " << key.key;
        }
        window.press("?CLOSE");
    });
    BrowseToDoList(program.session(), program.environment, registry);
}

} // namespace
} // namespace corlane::cormisc::testing
