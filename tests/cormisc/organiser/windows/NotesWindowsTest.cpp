// The notes windows: UpdateNotes primes, tags and refuses an empty note; BrowseNote lists an
// owner's notes, keeps its tags in TAGQUE2 and calls no form when opened for view; the print
// window and the text message window open.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/LIMLIST.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/organiser/windows/BrowseNote.h"
#include "cormisc/organiser/windows/LimitPrintNotes.h"
#include "cormisc/organiser/windows/SendTextMessage.h"
#include "cormisc/organiser/windows/UpdateNotes.h"
#include "cormisc/organiser/NotesPrintSelection.h"
#include "framework/ScriptedReportPrintPort.h"
#include "framework/WindowBase.h"
#include "framework/core/DialogPort.h"
#include "support/TempFolder.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

// Returns the ids in TAGQUE2 in the order of the queue. Reading goes through the queue's own
// buffer, so a call leaves that buffer on the last entry read.
std::vector<std::int32_t> tagged(data::Globals& globals)
{
    std::vector<std::int32_t> ids;
    // The queue counts its entries from 1.
    for (std::size_t i = 1; i <= globals.TAGQUE2.records(); ++i) {
        globals.TAGQUE2.get(i);
        ids.push_back(globals.TAGQUE2.buffer.id);
    }
    return ids;
}

// Runs each test as user DEM on 3/05/2027, with that user's name and one SYSTEMS row stored, so
// that primed dates and the shown user name are known in advance.
class NotesWindowsTest : public ::testing::Test {
protected:
    NotesWindowsTest()
    {
        program.globals().USERID = "DEM";
        program.company.context.setToday(makeDate(3, 5, 2027));
        data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
        EXPECT_EQ(users.open(), 0);
        users.clear();
        users.rec().UserID = "DEM";
        users.rec().FirstName = "Dana";
        users.rec().LastName = "Marsh";
        EXPECT_EQ(users.insert(), 0);
        data::Table<data::SYSTEMS>& systems = program.session().access<data::SYSTEMS>();
        EXPECT_EQ(systems.open(), 0);
        systems.clear();
        systems.rec().CompanyName = "Darnmoor Builders";
        EXPECT_EQ(systems.insert(), 0);
    }

    void TearDown() override
    {
        // A handler or an expected message left over means that a window or a message did not
        // come, which the checks inside the handlers cannot notice.
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    std::int32_t addNote(const char* kind, const char* id, Date date, const char* heading)
    {
        data::Table<data::NOTES>& notes = program.session().access<data::NOTES>();
        EXPECT_EQ(notes.open(), 0);
        notes.clear();
        EXPECT_EQ(notes.primeAutoInc(), 0);
        notes.rec().Filename = kind;
        notes.rec().EntityID = id;
        notes.rec().Date = date;
        notes.rec().Heading = heading;
        // Made from the heading, so a line of the sent file can be matched with its note.
        notes.rec().Note = "Text of " + std::string(heading);
        notes.rec().UserID = "DEM";
        EXPECT_EQ(notes.insert(), 0);
        // Read from the record after the insert; the tag test compares these ids with the entries
        // of TAGQUE2.
        return notes.rec().RecordID;
    }

    std::vector<data::NOTES::Record> stored()
    {
        // Read from the table itself, in RecordID order, so the tests judge what was saved and not
        // what a window shows.
        std::vector<data::NOTES::Record> rows;
        data::Table<data::NOTES>& notes = program.session().access<data::NOTES>();
        EXPECT_EQ(notes.open(), 0);
        notes.setFirst(data::NOTES::KeyRecordID);
        while (notes.tryNext() == 0)
            rows.push_back(notes.rec());
        return rows;
    }

    WindowTestProgram program{{&data::NOTES::def(), &data::USERFILE::def(), &data::SYSTEMS::def(), &data::LIMLIST::def()}};
};

TEST_F(NotesWindowsTest, ANewJobNoteStoresTheTaggedLettersAndItsPriming)
{
    // These two values hand the form its owner: JOBFIELD ends up in the new note's Filename and
    // REPORTFILTER in its EntityID.
    program.globals().JOBFIELD = "JCHeader";
    program.globals().REPORTFILTER = "1042";
    program.script.on("UpdateNotes", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Adding a Note");
        auto* list = form.control<QTreeWidget>("?ReminderList");
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->isHidden());
        ASSERT_EQ(list->topLevelItemCount(), 9);
        EXPECT_EQ(list->topLevelItem(1)->text(1).toStdString(),
                  "Display this message when selecting A/P Invoices for payment");
        for (int row : {0, 1, 4}) {
            // ?TagButton works on the current row, so the row is made current before the press.
            list->setCurrentItem(list->topLevelItem(row));
            form.press("?TagButton");
        }
        EXPECT_EQ(form.control<QLabel>("?UserName")->text().toStdString(), "DEM - Dana Marsh");
        form.control<QLineEdit>("NOTE:Heading")->setText("Gate code");
        testing::keepScreenshot(form.window(), "UpdateNotes");
        form.press("?OK");
    });
    // The request tells the form what to do and has to be set before the call; the outcome is read
    // from GLOBALRESPONSE after it.
    program.session().thread().GLOBALREQUEST = data::InsertRecord;
    UpdateNotes(program.session(), program.environment);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    const std::vector<data::NOTES::Record> rows = stored();
    ASSERT_EQ(rows.size(), 1u);
    // The letters do not follow from the row numbers: rows 0, 1 and 4 give A, G and C.
    EXPECT_EQ(rows[0].Behaviors.str(), "AGC");
    EXPECT_EQ(rows[0].HasBehaviors, 1);
    // The handler entered neither the date nor the user; the form primed them from the program's
    // today and from USERID.
    EXPECT_EQ(rows[0].Date, makeDate(3, 5, 2027));
    EXPECT_EQ(rows[0].UserID.str(), "DEM");
    EXPECT_EQ(rows[0].Filename.str(), "JCHeader");
    EXPECT_EQ(rows[0].EntityID.str(), "1042");
    EXPECT_EQ(rows[0].SortID, 1);
}

// Ctrl with the apostrophe key brings back into a new note the subject of the note saved last;
// Ctrl+H does not.
TEST_F(NotesWindowsTest, CtrlApostropheRecallsTheSubjectOfTheNoteSavedLast)
{
    program.globals().JOBFIELD = "JCHeader";
    program.globals().REPORTFILTER = "1042";
    program.script.on("UpdateNotes", [](fw::WindowBase& form) {
        form.control<QLineEdit>("NOTE:Heading")->setText("Gate code");
        form.press("?OK");
    });
    program.session().thread().GLOBALREQUEST = data::InsertRecord;
    UpdateNotes(program.session(), program.environment);
    // Stops the test here on failure, because without a saved note there is nothing to recall.
    ASSERT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);

    program.script.on("UpdateNotes", [](fw::WindowBase& form) {
        auto* heading = form.control<QLineEdit>("NOTE:Heading");
        form.select("NOTE:Heading");
        // Tried first, while the heading is still empty. After the recall, a subject brought back
        // by Ctrl+H could not be told from the right one.
        form.pressKey(Qt::Key_H, Qt::ControlModifier);
        EXPECT_EQ(heading->text().toStdString(), "");
        form.pressKey(Qt::Key_Apostrophe, Qt::ControlModifier);
        EXPECT_EQ(heading->text().toStdString(), "Gate code");
        // Cancelled, so the table still holds just the note saved by the first form.
        form.press("?Cancel");
    });
    program.session().thread().GLOBALREQUEST = data::InsertRecord;
    UpdateNotes(program.session(), program.environment);
    EXPECT_EQ(stored().size(), 1u);
}

// The history key also brings back the text of the note saved last.
TEST_F(NotesWindowsTest, CtrlApostropheInTheTextRecallsTheTextOfTheNoteSavedLast)
{
    program.globals().JOBFIELD = "JCHeader";
    program.globals().REPORTFILTER = "1042";
    program.script.on("UpdateNotes", [](fw::WindowBase& form) {
        form.control<QLineEdit>("NOTE:Heading")->setText("Gate code");
        form.control<QPlainTextEdit>("NOTE:Note")->setPlainText("Code 4417, lock the gate after 6 pm");
        form.press("?OK");
    });
    program.session().thread().GLOBALREQUEST = data::InsertRecord;
    UpdateNotes(program.session(), program.environment);
    ASSERT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);

    program.script.on("UpdateNotes", [](fw::WindowBase& form) {
        auto* text = form.control<QPlainTextEdit>("NOTE:Note");
        // The key acts on the field that has the focus, so the text is selected before it is
        // pressed.
        form.select("NOTE:Note");
        form.pressKey(Qt::Key_Apostrophe, Qt::ControlModifier);
        EXPECT_EQ(text->toPlainText().toStdString(), "Code 4417, lock the gate after 6 pm");
        form.press("?Cancel");
    });
    program.session().thread().GLOBALREQUEST = data::InsertRecord;
    UpdateNotes(program.session(), program.environment);
}

// F7 checks the spelling of the focused field and ends with the message; the calculator key
// opens the calculator on an entry the user may change, and not when the note is only viewed.
TEST_F(NotesWindowsTest, F7ChecksTheTextsSpellingAndTheCalculatorKeyWorksOnAnEntryThatMayChange)
{
    program.globals().JOBFIELD = "GLTrans";
    program.globals().REPORTFILTER = "77";
    // The answers are laid out before the window opens: the misspelled word is replaced, and the
    // closing message gets its answer.
    program.dialogs.spelling({fw::SpellAnswer::Action::Replace, "tomorrow"});
    program.messages().expect("The spelling check is complete.", 1);
    // The result is scripted and not worked out from the entry. That the calculator was given the
    // heading's text is checked through calculatorInputs().
    program.dialogs.calculator("1250");
    program.script.on("UpdateNotes", [](fw::WindowBase& form) {
        auto* text = form.control<QPlainTextEdit>("NOTE:Note");
        text->setPlainText("Pour the slab tomorow");
        form.select("NOTE:Note");
        form.pressKey(Qt::Key_F7);
        EXPECT_EQ(text->toPlainText().toStdString(), "Pour the slab tomorrow");
        auto* heading = form.control<QLineEdit>("NOTE:Heading");
        heading->setText("1000+250");
        form.select("NOTE:Heading");
        form.pressKey(Qt::Key_F12);
        EXPECT_EQ(heading->text().toStdString(), "1250");
        form.press("?OK");
    });
    program.session().thread().GLOBALREQUEST = data::InsertRecord;
    UpdateNotes(program.session(), program.environment);
    ASSERT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    EXPECT_EQ(program.messages().shown().back().caption, "Spelling");
    EXPECT_EQ(program.messages().shown().back().icon, MessageIcon::Information);
    EXPECT_EQ(program.dialogs.calculatorInputs(), std::vector<std::string>{"1000+250"});
    ASSERT_EQ(stored().size(), 1u);
    // Compares just the 22 characters of the corrected sentence, whatever may follow them in the
    // stored field.
    EXPECT_EQ(stored()[0].Note.str().substr(0, 22), "Pour the slab tomorrow");

    program.script.on("UpdateNotes", [](fw::WindowBase& form) {
        form.select("NOTE:Heading");
        form.pressKey(Qt::Key_F12);
        form.press("?Cancel");
    });
    // The same form, now for viewing, where F12 must do nothing.
    program.session().thread().GLOBALREQUEST = data::ViewRecord;
    UpdateNotes(program.session(), program.environment);
    // Still the one input from the first form, so F12 opened no calculator on the viewed note.
    EXPECT_EQ(program.dialogs.calculatorInputs().size(), 1u);
    EXPECT_EQ(program.dialogs.remaining(), 0u);
}

TEST_F(NotesWindowsTest, AnEmptyNoteIsNotSavedAndAGeneralLedgerNoteHasNoBehaviours)
{
    program.globals().JOBFIELD = "GLTrans";
    program.globals().REPORTFILTER = "77";
    program.script.on("UpdateNotes", [](fw::WindowBase& form) {
        // The list that a JCHeader note shows is hidden for a GLTrans note.
        EXPECT_TRUE(form.control<QTreeWidget>("?ReminderList")->isHidden());
        // A new note starts with today's date, so the date has to be emptied before the note holds
        // nothing at all.
        form.control<QLineEdit>("NOTE:Date")->setText("");
        form.press("?OK");
        // OK was refused and the form stays open, so Cancel has to end it, and the response
        // becomes RequestCancelled.
        EXPECT_FALSE(form.closing());
        form.press("?Cancel");
    });
    program.session().thread().GLOBALREQUEST = data::InsertRecord;
    UpdateNotes(program.session(), program.environment);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_TRUE(stored().empty());
}

TEST_F(NotesWindowsTest, AFiveDigitIdKeepsTheTitleAndTagsLiveInTagque2)
{
    std::vector<std::int32_t> ids;
    ids.push_back(addNote("ARCust", "12345", makeDate(3, 1, 2027), "First"));
    ids.push_back(addNote("ARCust", "12345", makeDate(3, 5, 2027), "Second"));
    ids.push_back(addNote("ARCust", "12345", makeDate(3, 9, 2027), "Third"));
    // The same kind of owner with another id, which must not appear in the list.
    addNote("ARCust", "777", makeDate(3, 9, 2027), "Other");
    program.globals().JOBFIELD = "ARCust";
    program.globals().REPORTFILTER = "12345";
    // A tag left over from elsewhere, which the window has to remove when it opens.
    program.globals().TAGQUE2.buffer.id = 999;
    program.globals().TAGQUE2.add();
    data::Globals& globals = program.globals();
    program.script.on("BrowseNote", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Notes");
        EXPECT_TRUE(tagged(globals).empty());
        const QAbstractItemModel* model = window.control<QTableView>("?Browse:1")->model();
        ASSERT_EQ(model->rowCount(), 3);
        // The newest note comes first, so row 0 is the one of 3/09.
        EXPECT_EQ(model->index(0, 2).data().toString().toStdString(), "Third");
        EXPECT_TRUE(window.control<QPushButton>("?SENDTO")->isEnabled());
        // ?DASTAG switches the tag of the current row: the first press puts its id into the queue
        // and the second takes it out again.
        window.press("?DASTAG");
        EXPECT_EQ(tagged(globals).size(), 1u);
        window.press("?DASTAG");
        EXPECT_TRUE(tagged(globals).empty());
        window.press("?DASTAGALL");
        // The queue holds the ids in the order the notes were added, oldest first, although the
        // list shows the newest first.
        EXPECT_EQ(tagged(globals), ids);
        // Another window writing the hand-over values changes nothing here.
        globals.REPORTFILTER = "777";
        // Row 0 keeps its tag mark, though the REPORTFILTER it was opened with has just been
        // replaced.
        EXPECT_EQ(model->index(0, 0).data().toString().toStdString(), "*");
        testing::keepScreenshot(window.window(), "BrowseNote");
        window.press("?SENDTO");
        window.press("?Close");
    });
    // The send-to window opens on a CSV file named by the title, in the notes folder.
    program.script.on("SendTo_Window", [](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QLabel>("?LISTTITLE")->text().toStdString(), "Notes");
        window.press("?OK");
    });
    // Set before the list opens, because the Notes folder and the file are made below this folder.
    globals.APPDATAFOLDER = program.company.folders().furniture.string();
    BrowseNote(program.session(), program.environment);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    // The tags last no longer than the window: closing it empties the queue, so the next list does
    // not inherit them.
    EXPECT_TRUE(tagged(globals).empty());
    // Send to wrote the list, newest first, under the window's title, and opened it.
    const std::filesystem::path file = program.company.folders().furniture / "Darnmoor" / "Notes" / "Notes.csv";
    EXPECT_EQ(program.desktop.opened, std::vector<std::string>{file.string()});
    std::ifstream sent(file);
    std::string header;
    std::string first;
    // getline() stops at the line feed and keeps the carriage return before it, which is why the
    // expected lines end in one.
    std::getline(sent, header);
    std::getline(sent, first);
    EXPECT_EQ(header, "Date,Heading,Note\r");
    EXPECT_EQ(first, "3/09/27,Third,Text of Third\r");
}

TEST_F(NotesWindowsTest, TheCaptionFollowsTheIdAndANewNoteGetsTheClippedId)
{
    program.globals().JOBFIELD = "ARCust";
    // The id comes first, then a run of blanks, then the caption for the window's title. With an
    // id alone, as in the test with 12345, the title is just "Notes". A new note must store the id
    // without the blanks and the caption.
    program.globals().REPORTFILTER = "1042           Notes for Customer (1042) Acme Paving";
    // Registered before the list's handler although the form opens second, since a handler is
    // found by the name of its window.
    program.script.on("UpdateNotes", [](fw::WindowBase& form) {
        form.control<QLineEdit>("NOTE:Heading")->setText("Call first");
        form.press("?OK");
    });
    program.script.on("BrowseNote", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Notes for Customer (1042) Acme Paving");
        // The customer has no note yet, so there is nothing to send and the button is off.
        EXPECT_FALSE(window.control<QPushButton>("?SENDTO")->isEnabled());
        window.press("?Insert:3");
        window.press("?Close");
    });
    BrowseNote(program.session(), program.environment);
    const std::vector<data::NOTES::Record> rows = stored();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].EntityID.str(), "1042");
    EXPECT_EQ(rows[0].Filename.str(), "ARCust");
}

TEST_F(NotesWindowsTest, AListOpenedForViewCallsNoForm)
{
    addNote("ARCust", "1042", makeDate(3, 1, 2027), "First");
    program.globals().JOBFIELD = "ARCust";
    program.globals().REPORTFILTER = "1042";
    program.script.on("BrowseNote", [](fw::WindowBase& window) {
        window.press("?Insert:3");
        // A row is there to be changed, so it is the view request, and not an empty list, that
        // keeps the form from opening. No handler for UpdateNotes is registered either.
        window.press("?Change:3");
        window.press("?Close");
    });
    program.session().thread().GLOBALREQUEST = data::ViewRecord;
    BrowseNote(program.session(), program.environment);
    // Closed with the same button, a list opened without the view request answers RequestCompleted
    // instead.
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_EQ(stored().size(), 1u);
}

TEST_F(NotesWindowsTest, TheNoteDateTakesTheDateKeysAndF2OpensTheCalendar)
{
    program.globals().JOBFIELD = "GLTrans";
    program.globals().REPORTFILTER = "77";
    // The date the scripted calendar will return when F2 opens it.
    program.dialogs.date(makeDate(4, 2, 2027));
    program.script.on("UpdateNotes", [](fw::WindowBase& form) {
        auto* date = form.control<QLineEdit>("NOTE:Date");
        form.select("NOTE:Date");
        struct Step {
            int key;
            Qt::KeyboardModifiers modifiers;
            const char* shown;
        };
        // From 3/05/27, a Friday.
        const Step steps[] = {
            {Qt::Key_BracketRight, Qt::NoModifier, "3/12/27"}, {Qt::Key_Plus, Qt::KeypadModifier, "3/13/27"},
            {Qt::Key_Minus, Qt::KeypadModifier, "3/12/27"},    {Qt::Key_W, Qt::NoModifier, "3/07/27"},
            {Qt::Key_K, Qt::NoModifier, "3/13/27"},            {Qt::Key_H, Qt::NoModifier, "3/31/27"},
            {Qt::Key_Apostrophe, Qt::NoModifier, "5/01/27"},   {Qt::Key_M, Qt::NoModifier, "5/01/27"},
            {Qt::Key_Semicolon, Qt::NoModifier, "4/01/27"},    {Qt::Key_Y, Qt::NoModifier, "1/01/27"},
            {Qt::Key_T, Qt::NoModifier, "3/05/27"},            {Qt::Key_BracketLeft, Qt::NoModifier, "2/26/27"},
        };
        for (const Step& step : steps) {
            form.pressKey(step.key, step.modifiers);
            EXPECT_EQ(date->text().toStdString(), step.shown) << step.key;
        }
        // An emptied date takes today's once the field gets the focus again.
        date->setText("");
        form.select("NOTE:Heading");
        // Leaving the field does not fill it; the date comes in only when the focus returns.
        EXPECT_TRUE(date->text().isEmpty());
        form.select("NOTE:Date");
        EXPECT_EQ(date->text().toStdString(), "3/05/27");
        form.pressKey(Qt::Key_F2); // the calendar's date
        EXPECT_EQ(date->text().toStdString(), "4/02/27");
        form.control<QLineEdit>("NOTE:Heading")->setText("Dated");
        form.press("?OK");
    });
    program.session().thread().GLOBALREQUEST = data::InsertRecord;
    UpdateNotes(program.session(), program.environment);
    // One title in the list: of all the keys pressed, F2 alone opened the calendar.
    EXPECT_EQ(program.dialogs.titles(), std::vector<std::string>{"Select a Date"});
    const std::vector<data::NOTES::Record> rows = stored();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Date, makeDate(4, 2, 2027));
}

TEST_F(NotesWindowsTest, ThePrintWindowsDatesTakeTheKeysAndItsPrintButtonItsMenu)
{
    addNote("ARCust", "1042", makeDate(3, 1, 2027), "Gate");
    testsupport::TempFolder pdfs;
    program.globals().PDFPATH = pdfs.path().string();
    program.globals().JOBFIELD = "ARCust";
    program.globals().REPORTFILTER = "1042";
    // Preview is switched on, so a report that goes straight to the printer can only come from the
    // menu's choice.
    program.globals().GLO_PRINTPREVIEW = 1;
    // Taken by F2 in ?DateTo; ?DateFrom is changed with a key instead.
    program.dialogs.date(makeDate(3, 20, 2027));
    fw::ScriptedReportPrintPort printer;
    // The menu closed without a choice and Cancel do nothing; the printer's item prints
    // without the previewer.
    program.menu.answer(0).answer(3).answer(2);
    program.script.on("LimitPrintNotes", [](fw::WindowBase& window) {
        window.control<QRadioButton>("?PrintType:Radio4")->click(); // the dates take keys once enabled
        auto* from = window.control<QLineEdit>("?DateFrom");
        from->setText("3/05/27");
        window.select("?DateFrom");
        // 3/05/27 is a Friday, so going to the Sunday of its week crosses into February.
        window.pressKey(Qt::Key_W);
        EXPECT_EQ(from->text().toStdString(), "2/28/27");
        window.select("?DateTo");
        window.pressKey(Qt::Key_F2);
        EXPECT_EQ(window.control<QLineEdit>("?DateTo")->text().toStdString(), "3/20/27");
        auto* print = window.control<QPushButton>("?Print");
        for (int click = 0; click < 3; ++click) {
            QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(4, 4), print->mapToGlobal(QPoint(4, 4)));
            // sendEvent() delivers the event at once and does not take it over, so the event can
            // live on the stack and the result can be judged on the next line.
            QApplication::sendEvent(print, &rightClick);
            // Of the three clicks just the last, answered with the direct print, closes the
            // window.
            EXPECT_EQ(window.closing(), click == 2) << click;
        }
    });
    LimitPrintNotes(program.session(), program.environment, &printer);
    ASSERT_EQ(program.menu.shown().size(), 3u);
    EXPECT_EQ(program.menu.shown()[0].items,
              "&Preview the Report to Screen|Print Report Directly to Default Printer|Cancel");
    // One report for three clicks, so the first two answers printed nothing.
    EXPECT_EQ(printer.printed().size(), 1u);
    // The direct print goes past the previewer without changing the user's setting.
    EXPECT_EQ(program.globals().GLO_PRINTPREVIEW, 1);
    EXPECT_EQ(ProgramNotesPrintOptions().dateFrom, makeDate(2, 28, 2027));
    // The options outlive the window and are shared by the whole program, so they are put back to
    // their defaults for the next test that opens it.
    ProgramNotesPrintOptions() = {};
}

TEST_F(NotesWindowsTest, ThePrintWindowAndTheTextMessageWindowOpen)
{
    program.globals().JOBFIELD = "ARCust";
    program.script.on("LimitPrintNotes", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Print Notes");
        // The dates are off until a print type that uses them is chosen, which the test of the
        // date keys does with ?PrintType:Radio4.
        EXPECT_FALSE(window.control<QWidget>("?DateGroup")->isEnabled());
        testing::keepScreenshot(window.window(), "LimitPrintNotes");
        window.press("?Cancel");
    });
    // No print port is passed, as the window is cancelled before anything is printed.
    LimitPrintNotes(program.session(), program.environment);
    program.script.on("SendTextMessage", [](fw::WindowBase& window) {
        window.press("?Button1");
        // Pressing the button leaves the window open, so the handler has to ask for the close
        // itself or SendTextMessage() would not return.
        EXPECT_FALSE(window.closing());
        testing::keepScreenshot(window.window(), "SendTextMessage");
        window.requestClose();
    });
    SendTextMessage(program.session(), program.environment);
}

} // namespace
} // namespace corlane::cormisc
