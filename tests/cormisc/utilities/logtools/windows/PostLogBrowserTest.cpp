// The posting log browser's Find, tag buttons, column order and "Send List Contents To...":
// Find moves to the next matching row or tells that none matches; "tag All", "Rev tags" and
// "show tags" work on the rows listed; a header click orders the list; the list goes to the
// send-to window under the window's caption and the postings folder. The search text and the
// e-mail form's entries remember what was typed into them.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/EMAILLOG.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/frame/droplists/AutoFillHistory.h"
#include "cormisc/utilities/logtools/windows/ViewEmailLog.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/utilities/logtools/windows/BrowsePostLog.h"
#include "framework/WindowBase.h"
#include "PostLogListView.h"

#include <QDialog>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QApplication>
#include <QKeyEvent>
#include <QTableView>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Sets up the company that the tests below share: today's date, the open company tables, the user
// DEM and three postings dated on three successive days. Tests add their own rows and settings
// after construction and before the window is opened. The row counts, row numbers and messages
// they expect all rest on these three rows, so a posting added here shifts them.
class PostLogBrowserProgram : public WindowTestProgram {
public:
    PostLogBrowserProgram() : WindowTestProgram(data::allTables())
    {
        company.context.setToday(makeDate(6, 3, 2027));
        // Tables kept in other stores are passed over. EXPECT is used because googletest's fatal
        // assertions return from the function, which a constructor can't do with them; a table
        // that fails to open is reported by name and the setup goes on.
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        globals().DATAPATH = company.folders().data.string();
        globals().USERID = "DEM";
        globals().APPDATAFOLDER = (company.folders().furniture / "appdata").string();
        data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
        users.clear();
        // The same ID as USERID above and as the user on the rows that posting() writes, so the
        // signed-in user has a user record and the postings are that user's.
        users.rec().UserID = "DEM";
        EXPECT_EQ(users.insert(), 0);
        // Inserted as 41, 43, 42 while the dates run 41, 42, 43. Neither the order of insertion
        // nor its reverse gives the 43, 42, 41 expected of the list, so a list that ignores the
        // dates is noticed.
        posting("0002  AP Invoice Posting Completed", makeDate(6, 1, 2027), 41);
        posting("0002  GL Posting Completed", makeDate(6, 3, 2027), 43);
        posting("0002  AP Check Posting Completed", makeDate(6, 2, 2027), 42);
    }

    // Writes one posting row through the table's shared record buffer. Clearing comes first so
    // that no field of the former row is carried over, then the automatic key is primed, and the
    // fields are filled after that. A failed ASSERT here leaves this method alone; the calling
    // test carries on with the row lacking.
    void posting(const char* text, Date date, std::int32_t journal)
    {
        data::Table<data::POSTLOG>& log = session().access<data::POSTLOG>();
        log.clear();
        ASSERT_EQ(log.primeAutoInc(), 0);
        log.rec().Type = "P";
        log.rec().Error = text;
        log.rec().UserID = "DEM";
        log.rec().Date = date;
        log.rec().JournalID = journal;
        ASSERT_EQ(log.insert(), 0);
    }
};

// Reads one column from top to bottom through the model, so a single comparison checks both the
// texts and the order of the rows. An empty list gives an empty vector.
std::vector<std::string> column(QTableView& list, int at)
{
    std::vector<std::string> texts;
    for (int r = 0; r < listRows(list); ++r)
        texts.push_back(listCell(list, r, at));
    return texts;
}

// Walks one window through a chain of steps in which each starts from the state the last one left:
// the selected row, the tags, the rows shown and the order. A step moved or added in the middle
// changes what the later ones must expect.
TEST(PostLogBrowserTest, FindTagButtonsAndTheColumnOrderWorkOnTheRowsListed)
{
    PostLogBrowserProgram program;
    // Set before the window opens. Both tests that look up remembered entries afterwards turn this
    // on.
    program.globals().GLO_EASYAUTOENTRY = 1;
    program.script.on("BrowsePostLog", [](fw::WindowBase& window) {
        auto* list = window.control<QTableView>("?BROWSE:1");
        ASSERT_EQ(column(*list, 5), (std::vector<std::string>{"43", "42", "41"})); // newest first
        window.control<QComboBox>("?LOC:SearchType")->setCurrentText("Description");
        window.control<QLineEdit>("?LOC:SearchString")->setText("ap ");
        // Row 0 is the GL posting, which doesn't hold the search text; rows 1 and 2 are the AP
        // ones. Starting from 0, the finds therefore land on 1, then 2, then pass the end and row
        // 0 and come back to 1. Typing "ap " for "AP " also shows that case doesn't matter.
        selectListRow(*list, 0);
        window.press("?FIND");
        EXPECT_EQ(listCurrentRow(*list), 1);
        window.press("?FIND");
        EXPECT_EQ(listCurrentRow(*list), 2);
        window.press("?FIND"); // wraps past the selected row's neighbours
        EXPECT_EQ(listCurrentRow(*list), 1);
        // No description holds this word, so the message expected near the end of the test is
        // shown and the selection has to stay on row 1.
        window.control<QLineEdit>("?LOC:SearchString")->setText("purge");
        window.press("?FIND");
        EXPECT_EQ(listCurrentRow(*list), 1);

        window.press("?DASTAGALL");
        EXPECT_EQ(column(*list, 0), (std::vector<std::string>{"*", "*", "*"}));
        // The button goes round three states, and its text names the one in force. With all three
        // rows tagged, "Showing Tagged" keeps 3 rows and "Showing UnTagged" leaves 0; the third
        // press lists them all again.
        window.press("?DASSHOWTAG");
        EXPECT_EQ(window.control<QPushButton>("?DASSHOWTAG")->text(), "Showing Tagged");
        EXPECT_EQ(listRows(*list), 3);
        window.press("?DASSHOWTAG");
        EXPECT_EQ(window.control<QPushButton>("?DASSHOWTAG")->text(), "Showing UnTagged");
        EXPECT_EQ(listRows(*list), 0);
        // An empty list has nothing to send, so this is checked while no row is shown.
        EXPECT_FALSE(window.control<QPushButton>("?SENDTO")->isEnabled());
        window.press("?DASSHOWTAG");
        EXPECT_EQ(window.control<QPushButton>("?DASSHOWTAG")->text(), "Show All");
        // The list is back on "Show All" by now, so the reversal reaches all three tagged rows and
        // clears them.
        window.press("?DASREVTAG");
        EXPECT_EQ(column(*list, 0), (std::vector<std::string>{"", "", ""}));

        // Calling the header's signal stands for a mouse click on it. The first click on a column
        // sorts upwards and a second click on the same column turns the order round.
        list->horizontalHeader()->sectionClicked(1); // by date, oldest first
        EXPECT_EQ(column(*list, 5), (std::vector<std::string>{"41", "42", "43"}));
        list->horizontalHeader()->sectionClicked(1);
        EXPECT_EQ(column(*list, 5), (std::vector<std::string>{"43", "42", "41"}));
        // By text the rows run AP Check, AP Invoice, GL, which is 42, 41, 43. This differs from
        // both date orders, so a click without effect would show.
        list->horizontalHeader()->sectionClicked(4); // by description
        EXPECT_EQ(column(*list, 5), (std::vector<std::string>{"42", "41", "43"}));
        window.press("?SENDTO");
        window.press("?CLOSE");
    });
    std::string shownFile;
    // Answers the window that "?SENDTO" opens from within the browser's script. It has to be
    // registered before BrowsePostLog runs, and it copies the file name out because the control
    // can't be relied on once the window is closed.
    program.script.on("SendTo_Window", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QLabel>("?LISTTITLE")->text(), "Postings and Backups");
        window.press("?SENDTOFILE");
        shownFile = window.control<QLineEdit>("?FILENAME")->text().toStdString();
        window.press("?CANCEL");
    });
    // Queued before the browser runs. The closing check that no message remains proves that the
    // search for "purge" did show it.
    program.messages().expect("No matching entry found.", "OK");
    BrowsePostLog(program.session(), program.environment);
    // Just the folder is compared; the file's own name is left open.
    EXPECT_EQ(std::filesystem::path(shownFile).parent_path(),
              program.company.folders().furniture / "appdata" / "Darnmoor" / "Postings");
    // The text typed as "ap " is remembered without its trailing blank, and once, although Find
    // was pressed three times with it.
    EXPECT_EQ(rememberedValues(program.session(), {"BrowsePostLog", "?LOC:SearchString", ""}),
              (std::vector<std::string>{"ap", "purge"}));
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(PostLogBrowserTest, TheBackupsTabHasItsOwnListWithBothDescriptionsAndTheCountsAndShadingShowWhenAsked)
{
    PostLogBrowserProgram program;
    // Both settings are made before the window opens, since the first checks in the script already
    // look for the record count and the shading.
    program.globals().GLO_RECORDCOUNTS = 1;
    // The red and blue parts are equal, so this colour reads the same whichever of the two comes
    // first in the number.
    program.globals().GLO_LISTBOXGREENBAR = 0xE0FFE0;
    data::Table<data::POSTLOG>& log = program.session().access<data::POSTLOG>();
    log.clear();
    ASSERT_EQ(log.primeAutoInc(), 0);
    log.rec().Type = "B";
    // One field holds both descriptions: the first text is 44 characters long, and 220 - 44 = 176
    // blanks put "Month end" at offset 220, where the list's second description begins. If the
    // first text is changed, the 44 has to follow its length.
    log.rec().Error = std::string("Compressed Data File Backup #001 to /backups").append(220 - 44, ' ') + "Month end";
    log.rec().Date = makeDate(6, 3, 2027);
    ASSERT_EQ(log.insert(), 0);
    program.script.on("BrowsePostLog", [](fw::WindowBase& window) {
        // The log now holds four rows, but the backup's type "B" keeps it off the postings tab, so
        // three are counted.
        EXPECT_EQ(window.control<QLabel>("?LOC:RECORDCOUNTDISPLAY")->text(), "3 Records");
        auto* postings = window.control<QTableView>("?BROWSE:1");
        EXPECT_EQ(listBrush(*postings, 0, 4, Qt::BackgroundRole).color(), QColor(0xE0, 0xFF, 0xE0)); // odd rows shaded
        EXPECT_EQ(listBrush(*postings, 1, 4, Qt::BackgroundRole).style(), Qt::NoBrush);
        // Looks at another column than the checks above, so shading that covers one cell and not
        // the row is noticed.
        EXPECT_EQ(listBrush(*postings, 2, 1, Qt::BackgroundRole).color(), QColor(0xE0, 0xFF, 0xE0));
        window.control<QTabBar>("?SHEET1")->setCurrentIndex(1);
        auto* backups = window.control<QTableView>("?BACKUPLIST");
        EXPECT_TRUE(backups->isVisible());
        EXPECT_FALSE(window.control<QTableView>("?BROWSE:1")->isVisible());
        EXPECT_FALSE(window.control<QPushButton>("?DASTAG")->isVisible());
        EXPECT_TRUE(window.control<QPushButton>("?CHANGEPOSTING")->isVisible());
        EXPECT_FALSE(window.control<QPushButton>("?CHANGE:2")->isVisible());
        ASSERT_EQ(listRows(*backups), 1);
        EXPECT_EQ(listCell(*backups, 0, 3), "Compressed Data File Backup #001 to /backups");
        EXPECT_EQ(listCell(*backups, 0, 4), "Month end");
        // The count follows the tab, and a single row takes the singular.
        EXPECT_EQ(window.control<QLabel>("?LOC:RECORDCOUNTDISPLAY")->text(), "1 Record");
        // Reads the three headings that change with the tab. The posting tabs share the one list
        // "?BROWSE:1", so its headings have to be set anew on every change of tab.
        const auto headers = [&window] {
            auto* list = window.control<QTableView>("?BROWSE:1");
            std::vector<std::string> texts;
            for (int c = 5; c < 8; ++c)
                texts.push_back(listHeader(*list, c));
            return texts;
        };
        window.control<QTabBar>("?SHEET1")->setCurrentIndex(3);
        EXPECT_EQ(headers(), (std::vector<std::string>{"Check #", "Amount", "Posted"}));
        window.control<QTabBar>("?SHEET1")->setCurrentIndex(2);
        EXPECT_EQ(headers(), (std::vector<std::string>{"", "", ""}));
        EXPECT_FALSE(window.control<QPushButton>("?DASTAG")->isVisible());
        // Returning to the first tab last shows that its headings and tag button come back after
        // the other tabs have replaced or hidden them.
        window.control<QTabBar>("?SHEET1")->setCurrentIndex(0);
        EXPECT_EQ(headers(), (std::vector<std::string>{"Journal", "Confirmation", "ACH"}));
        EXPECT_TRUE(window.control<QPushButton>("?DASTAG")->isVisible());
        window.press("?CLOSE");
    });
    BrowsePostLog(program.session(), program.environment);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

// The search date: the calendar button picks it and finds at once; the date keys move it; the
// field shows m/dd/yyyy.
TEST(PostLogBrowserTest, TheCalendarPicksTheSearchDateAndFindsItsPosting)
{
    PostLogBrowserProgram program;
    // The answer the calendar dialog will give, queued before the button that opens it is pressed.
    program.dialogs.date(makeDate(6, 1, 2027));
    program.script.on("BrowsePostLog", [](fw::WindowBase& window) {
        auto* list = window.control<QTableView>("?BROWSE:1");
        // Choosing "Date" swaps the text field for the date field and its calendar button, which
        // the next checks confirm.
        window.control<QComboBox>("?LOC:SearchType")->setCurrentText("Date");
        EXPECT_FALSE(window.control<QLineEdit>("?LOC:SearchString")->isVisibleTo(&window.window()));
        EXPECT_TRUE(window.control<QPushButton>("?CALENDAR")->isVisibleTo(&window.window()));
        EXPECT_EQ(window.window().property("icon").toString().toStdString(), "UtilitiesViewPostingsandBackups.ico");
        // Row 0 is the posting of June 3, so ending on journal 41 of June 1 proves that the
        // calendar's find moved the selection without a press of Find.
        selectListRow(*list, 0);
        window.press("?CALENDAR");
        EXPECT_EQ(window.control<QLineEdit>("?LOC:SearchDate")->text().toStdString(), "6/01/2027");
        EXPECT_EQ(listCell(*list, listCurrentRow(*list), 5), "41");
        auto* date = window.control<QLineEdit>("?LOC:SearchDate");
        // The key "]" moves the date on by seven days, from 6/01 to 6/08. sendEvent delivers it at
        // once and doesn't take ownership, so the event may live on the stack.
        QKeyEvent weekLater(QEvent::KeyPress, Qt::Key_BracketRight, Qt::NoModifier, QStringLiteral("]"));
        QApplication::sendEvent(date, &weekLater);
        EXPECT_EQ(date->text().toStdString(), "6/08/2027");
        // A typed date, unlike one picked from the calendar, is searched for when Find is pressed.
        date->setText("6/02/2027");
        window.press("?FIND");
        EXPECT_EQ(listCell(*list, listCurrentRow(*list), 5), "42");
        window.press("?CLOSE");
    });
    BrowsePostLog(program.session(), program.environment);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

// A log of more rows than a page: the list counts them all, shows each row where the order puts
// it, and Find goes past the pages read so far and wraps to the first.
TEST(PostLogBrowserTest, ALogOfManyPagesIsListedFoundAndOrderedAPageAtATime)
{
    PostLogBrowserProgram program;
    program.globals().GLO_RECORDCOUNTS = 1;
    // Day 1 falls on January 2 and day 120 on May 1, all before the three June postings. Journals
    // are 1000 + day, so with the newest first, row r from 3 on shows journal 1123 - r: row 110
    // gives 1013 and row 60 gives 1063.
    for (int day = 1; day <= 120; ++day)
        program.posting(day == 77 ? "0002  Rare Posting Completed" : "0002  Payroll Check Posting Completed",
                        makeDate(1, 1, 2027) + day, 1000 + day);
    program.script.on("BrowsePostLog", [](fw::WindowBase& window) {
        auto* list = window.control<QTableView>("?BROWSE:1");
        ASSERT_EQ(listRows(*list), 123);
        EXPECT_EQ(window.control<QLabel>("?LOC:RECORDCOUNTDISPLAY")->text(), "123 Records");
        // Newest first: the three June postings, then day 120 down to day 1.
        EXPECT_EQ(listCell(*list, 0, 5), "43");
        EXPECT_EQ(listCell(*list, 3, 5), "1120");
        EXPECT_EQ(listCell(*list, 122, 5), "1001");
        // The reads jump down the list and back up again on purpose, so a row that is no longer at
        // hand must be fetched again and still be the right one.
        EXPECT_EQ(listCell(*list, 110, 5), "1013"); // the third page
        EXPECT_EQ(listCell(*list, 10, 5), "1113");  // back to the first
        EXPECT_EQ(listCell(*list, 60, 5), "1063");  // and the second
        window.control<QComboBox>("?LOC:SearchType")->setCurrentText("Description");
        window.control<QLineEdit>("?LOC:SearchString")->setText("rare");
        // Day 77 stands on row 1123 - 1077 = 46. Starting from row 100, below it, Find can reach
        // it just by running past row 122 and on from the top.
        selectListRow(*list, 100);
        window.press("?FIND"); // wraps past the end
        EXPECT_EQ(listCurrentRow(*list), 46);
        // The leading number and the closing "Completed" of the logged text are not part of the
        // description shown.
        EXPECT_EQ(listCell(*list, 46, 4), "Rare Posting");
        window.control<QComboBox>("?LOC:SearchType")->setCurrentText("Journal");
        window.control<QLineEdit>("?LOC:SearchString")->setText("1003");
        // Journal 1003 is on row 120, so this search runs forward from row 46 across many rows
        // that haven't been selected or shown.
        window.press("?FIND");
        EXPECT_EQ(listCell(*list, listCurrentRow(*list), 5), "1003");
        list->horizontalHeader()->sectionClicked(1); // oldest first
        EXPECT_EQ(listCell(*list, 0, 5), "1001");
        // Turned round, the 120 added rows take rows 0 to 119 and the June postings come last,
        // with 43 on row 122.
        EXPECT_EQ(listCell(*list, 119, 5), "1120");
        EXPECT_EQ(listCell(*list, 122, 5), "43");
        window.press("?DASTAGALL");
        // Row 110 is far below the first page, so the tagging must cover the whole list and not
        // just the rows read so far.
        EXPECT_EQ(listCell(*list, 110, 0), "*");
        // A double-click on the description's edge fits it to its widest text in sight.
        list->setColumnWidth(4, 3);
        // The column was squeezed to 3 pixels just before, so a width above that of the text can
        // come from the double-click alone.
        emit list->horizontalHeader()->sectionHandleDoubleClicked(4);
        EXPECT_GT(list->columnWidth(4), list->fontMetrics().horizontalAdvance(QStringLiteral("Payroll Check Posting")));
        // Kept before the tab changes, because the postings and the purges use the same column of
        // the same list.
        const int postingsWidth = list->columnWidth(4);
        window.control<QTabBar>("?SHEET1")->setCurrentIndex(2);
        EXPECT_GT(list->columnWidth(4), postingsWidth * 3 / 2); // the purges' wider description
        window.press("?CLOSE");
    });
    BrowsePostLog(program.session(), program.environment);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

// F7 in the e-mail form checks the spelling of the field in focus and ends with the message.
TEST(PostLogBrowserTest, F7InTheEmailFormChecksTheSpellingOfTheFocusedField)
{
    PostLogBrowserProgram program;
    data::Table<data::EMAILLOG>& log = program.session().access<data::EMAILLOG>();
    log.clear();
    ASSERT_EQ(log.primeAutoInc(), 0);
    log.rec().Subject = "Invoice 1042";
    ASSERT_EQ(log.insert(), 0);
    // The answer for the one misspelled word, queued before F7 is pressed. The message that ends
    // the check is queued too, here answered by number and not by a button's text.
    program.dialogs.spelling({fw::SpellAnswer::Action::Replace, "tomorrow"});
    program.messages().expect("The spelling check is complete.", 1);
    // The request reaches the form through the thread's globals and not as an argument, so it has
    // to be set before the call.
    program.session().thread().GLOBALREQUEST = 2;
    program.script.on("ViewEmailLog", [](fw::WindowBase& window) {
        auto* subject = window.control<QLineEdit>("?EML:Subject");
        subject->setText("Invoice due tomorow");
        // F7 works on the field in focus, so the subject must be selected first; setting its text
        // doesn't give it the focus.
        window.select("?EML:Subject");
        window.pressKey(Qt::Key_F7);
        // The replacement touches the misspelled word and leaves the rest of the subject as typed.
        EXPECT_EQ(subject->text().toStdString(), "Invoice due tomorrow");
        window.press("?OK");
    });
    ViewEmailLog(program.session(), program.environment);
    EXPECT_EQ(program.messages().remaining(), 0u);
    // Stops the test here when nothing was shown, since front() on an empty list is undefined.
    ASSERT_FALSE(program.messages().shown().empty());
    EXPECT_EQ(program.messages().shown().front().caption, "Spelling");
}

TEST(PostLogBrowserTest, TheEmailFormRemembersWhatWasTypedUnderAChangeButNotUnderAView)
{
    PostLogBrowserProgram program;
    program.globals().GLO_EASYAUTOENTRY = 1;
    data::Table<data::EMAILLOG>& log = program.session().access<data::EMAILLOG>();
    log.clear();
    ASSERT_EQ(log.primeAutoInc(), 0);
    log.rec().Subject = "Invoice 1042";
    ASSERT_EQ(log.insert(), 0);
    for (const std::uint8_t request : {std::uint8_t{6}, std::uint8_t{2}}) {
        SCOPED_TRACE(request);
        // Set anew on each pass, directly before the form is opened with it.
        program.session().thread().GLOBALREQUEST = request;
        program.script.on("ViewEmailLog", [](fw::WindowBase& window) {
            window.control<QLineEdit>("?EML:Subject")->setText("Invoice 1042 resent");
            window.press("?OK");
        });
        ViewEmailLog(program.session(), program.environment);
    }
    // The value is looked up by the window's name and the control's name, the same pair under
    // which the browser test finds its search texts.
    EXPECT_EQ(rememberedValues(program.session(), {"ViewEmailLog", "?EML:Subject", ""}),
              (std::vector<std::string>{"Invoice 1042 resent"}));
    EXPECT_EQ(program.messages().remaining(), 0u);
}

} // namespace
} // namespace corlane::cormisc::testing
