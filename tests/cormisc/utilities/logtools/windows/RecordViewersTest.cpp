// The posting log's record viewers and the e-mail log's form: what each shows of the row handed
// to it, what the request allows, the notes kept for a posting and its stored report.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/EMAILLOG.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/utilities/logtools/windows/BrowsePostLog.h"
#include "cormisc/utilities/logtools/windows/LogToolProcedures.h"
#include "cormisc/utilities/logtools/windows/PostLogViewers.h"
#include "cormisc/utilities/logtools/windows/ViewEmailLog.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/kits/ZipArchive.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace record_viewers_test {

// Runs the log tools' window procedures against a temporary company, with scripted handlers
// standing in for the user. A test stores its rows, leaves one in the session's buffer with a
// request number in GLOBALREQUEST, and registers a handler for each window name before it calls
// the procedure. The handler reads the controls and presses buttons while the window is open, and
// it must close the window for the call to return. The test then checks the returned result, the
// stored rows, the expected messages and the files handed to the desktop.
class RecordViewerProgram : public WindowTestProgram {
public:
    RecordViewerProgram() : WindowTestProgram(data::allTables())
    {
        // Dates are given as month, day, year, so this is June 3, 2027, the same day posting()
        // puts on its row.
        company.context.setToday(makeDate(6, 3, 2027));
        // Only tables kept in the company store are opened here. An open that fails names its
        // table and lets the loop go on, so one run reports every failure.
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        globals().DATAPATH = company.folders().data.string();
        // The folder has to exist before a test writes a report into it, because an output file
        // stream does not create missing directories.
        std::filesystem::create_directories(workFolder());
        globals().GLO_TEMPPATH = workFolder().string();
        globals().USERID = "DEM";
        // USERID alone is just a name in the globals; this row lets a lookup of DEM in the user
        // table succeed.
        data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
        users.clear();
        users.rec().UserID = "DEM";
        EXPECT_EQ(users.insert(), 0);
    }

    // The same path goes into GLO_TEMPPATH, so a test that looks here sees the folder the viewers
    // are told to work in.
    std::filesystem::path workFolder() const { return company.folders().furniture / "work"; }

    // A posting row, stored, and left in the buffer with the request, as the browser hands it.
    data::POSTLOG::Record posting(const std::string& text, std::uint8_t request)
    {
        data::Table<data::POSTLOG>& log = session().access<data::POSTLOG>();
        log.clear();
        // The record number is assigned on the cleared buffer before the other fields are filled,
        // and the insert stores them together. The archive test later builds its file name from
        // this number.
        EXPECT_EQ(log.primeAutoInc(), 0);
        log.rec().Type = "P";
        log.rec().Error = text;
        log.rec().UserID = "DEM";
        log.rec().JournalID = 812;
        log.rec().ConfirmationNo = "24B5E07ZQ";
        // Zero is chosen on purpose in the data: the posting viewer is expected to show it as an
        // empty field, not as "0".
        log.rec().UsersOnline = 0;
        log.rec().VersionNumber = *Decimal::parse("4.25");
        log.rec().Date = makeDate(6, 3, 2027);
        log.rec().Time = makeTime(17, 30, 0);
        EXPECT_EQ(log.insert(), 0);
        // The viewers take no request argument, so it travels in the thread's GLOBALREQUEST. These
        // tests use 1 to insert, 2 to change and 6 to view.
        session().thread().GLOBALREQUEST = request;
        // The row is returned by value, so the caller's copy keeps its values when the buffer is
        // read into again later.
        return log.rec();
    }

    // A note belongs to a posting through two fields together: the file name PostLog and the
    // posting's confirmation number as the entity. Passing another number makes a note the viewer
    // must leave out.
    void note(const char* entity, const char* heading)
    {
        data::Table<data::NOTES>& notes = session().access<data::NOTES>();
        notes.clear();
        EXPECT_EQ(notes.primeAutoInc(), 0);
        notes.rec().Filename = "PostLog";
        notes.rec().EntityID = entity;
        notes.rec().Heading = heading;
        notes.rec().Note = std::string("About ") + heading;
        notes.rec().Date = makeDate(6, 2, 2027);
        EXPECT_EQ(notes.insert(), 0);
    }

    // Returns the notes of every entity, not just those of the posting on show, so counts include
    // unrelated notes. Rows are read by record number, which puts a newly added note last.
    std::vector<data::NOTES::Record> storedNotes()
    {
        std::vector<data::NOTES::Record> rows;
        data::Table<data::NOTES>& notes = session().access<data::NOTES>();
        notes.clear();
        // If the key cannot be set the result is empty, which a caller sees as a wrong count. The
        // read ends at the first nonzero result.
        if (notes.set(data::NOTES::KeyRecordID) == 0)
            while (notes.tryNext() == 0)
                rows.push_back(notes.rec());
        return rows;
    }

    // Reads the row back into the shared POSTLOG buffer and so overwrites what a viewer was
    // handed. Call it after the viewer has closed.
    data::POSTLOG::Record storedPosting(std::int32_t id)
    {
        data::Table<data::POSTLOG>& log = session().access<data::POSTLOG>();
        log.clear();
        log.rec().RecordID = id;
        EXPECT_EQ(log.fetch(data::POSTLOG::KeyRecordID), 0);
        return log.rec();
    }
};

// Looks for a single-line field first and then for a multi-line one, so callers need not know
// which kind the window uses. A missing control records a failure before the empty string is
// returned, so it cannot pass for a blank field. That failure does not stop the handler.
std::string fieldText(fw::WindowBase& window, const char* equate)
{
    if (auto* line = window.control<QLineEdit>(equate); line != nullptr)
        return line->text().toStdString();
    if (auto* text = window.control<QPlainTextEdit>(equate); text != nullptr)
        return text->toPlainText().toStdString();
    ADD_FAILURE() << "no field " << equate;
    return {};
}

TEST(RecordViewersTest, ThePostingViewerShowsTheRowAndAddsNotesUnderItsConfirmationNumber)
{
    RecordViewerProgram program;
    program.note("24B5E07ZQ", "Checked");
    program.note("OTHER0001", "Not this one");
    const data::POSTLOG::Record row = program.posting("0002 AP Invoice Posting COMPLETED with warnings", 2);
    // This form opens from inside the viewer's handler, when Insert is pressed there. It must be
    // registered before the viewer runs. The script fills in the heading only, so the file name
    // and entity checked at the end come from the viewer.
    program.script.on("UpdateNotes", [](fw::WindowBase& form) {
        form.control<QLineEdit>("NOTE:Heading")->setText("Reprinted");
        form.press("?OK");
    });
    program.script.on("ViewPostLog", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Viewing a Posting or Backup Record");
        // 17:30 is shown on a twelve-hour clock, with two spaces before a one-digit hour.
        EXPECT_EQ(fieldText(window, "?DATETIMESTRING"), "06/03/27  5:30 PM");
        EXPECT_EQ(fieldText(window, "?PLG:USERID"), "DEM");
        EXPECT_EQ(fieldText(window, "?PLG:JOURNALID"), "812");
        EXPECT_EQ(fieldText(window, "?PLG:CONFIRMATIONNO"), "24B5E07ZQ");
        EXPECT_EQ(fieldText(window, "?PLG:USERSONLINE"), "");
        EXPECT_EQ(fieldText(window, "?PLG:VERSIONNUMBER"), "4.25");
        EXPECT_EQ(fieldText(window, "?PLG:ERROR"), "0002 AP Invoice Posting COMPLETED with warnings");
        EXPECT_TRUE(window.control<QLineEdit>("?PLG:JOURNALID")->isReadOnly());
        EXPECT_TRUE(window.control<QPlainTextEdit>("?PLG:ERROR")->isReadOnly());
        auto* list = window.control<QTableWidget>("?LIST");
        // Two notes are stored, but only the one under 24B5E07ZQ may be listed. A fatal assertion
        // leaves just this handler, and it guards the item reads below, which would meet null
        // pointers in an empty list.
        ASSERT_EQ(list->rowCount(), 1);
        EXPECT_EQ(list->item(0, 0)->text(), "06/02/27");
        EXPECT_EQ(list->item(0, 1)->text(), "Checked");
        keepScreenshot(window.window(), "ViewPostLog");
        // The press returns after the notes form has closed, so the same list can be read at once
        // and must already hold the new row.
        EXPECT_TRUE(window.press("?INSERT"));
        ASSERT_EQ(list->rowCount(), 2);
        EXPECT_EQ(list->item(1, 1)->text(), "Reprinted");
        window.press("?CANCEL");
    });
    // Cancel gives a cancelled result even though a note was added, because the note was stored by
    // its own form and does not depend on how the viewer closes.
    EXPECT_EQ(ViewPostLog(program.session(), program.environment), data::RequestCancelled);
    const std::vector<data::NOTES::Record> notes = program.storedNotes();
    // Two seeded notes and the added one make three; index 2 is the added one, as it has the
    // highest record number.
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(clip(notes[2].Filename.str()), "PostLog");
    EXPECT_EQ(clip(notes[2].EntityID.str()), "24B5E07ZQ");
    EXPECT_EQ(clip(notes[2].Heading.str()), "Reprinted");
    const data::POSTLOG::Record stored = program.storedPosting(row.RecordID);
    EXPECT_EQ(stored.Error.str(), row.Error.str());
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(RecordViewersTest, AViewRequestShowsTheNotesWithNoWorkingNotesButtons)
{
    RecordViewerProgram program;
    program.note("24B5E07ZQ", "Checked");
    // Request 6 opens the viewer for viewing only, which changes the window title and blocks work
    // on the notes.
    program.posting("0001 AP Invoice Posting COMPLETED", 6);
    program.script.on("ViewPostLog", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "View Record");
        EXPECT_EQ(window.control<QTableWidget>("?LIST")->rowCount(), 1);
        for (const char* button : {"?INSERT", "?CHANGE", "?DELETE"}) {
            // A press reports false when the button cannot be used, so the check covers the
            // refusal itself.
            EXPECT_FALSE(window.press(button)) << button;
        }
        // Sending the notes out changes nothing stored, so it stays available in a view as long as
        // there is a note to send.
        EXPECT_TRUE(window.control<QPushButton>("?SENDTO")->isEnabled());
        window.press("?OK");
    });
    // Even OK ends a view with the cancelled result, so a caller cannot take it for a saved
    // change.
    EXPECT_EQ(ViewPostLog(program.session(), program.environment), data::RequestCancelled);
    EXPECT_EQ(program.storedNotes().size(), 1u);
}

TEST(RecordViewersTest, AReportNeverArchivedIsToldAndAnOlderCopyInTheWorkFolderIsRemovedUnshown)
{
    RecordViewerProgram program;
    program.posting("0001 AP Invoice Posting COMPLETED", 2);
    const std::filesystem::path older = program.workFolder() / "24B5E07ZQ.pdf";
    // The older copy has the very name the viewer would give this posting's report, so opening
    // whatever lies in the folder would show an outdated report.
    std::ofstream(older) << "%PDF-1.4 an older report";
    program.script.on("ViewPostLog", [](fw::WindowBase& window) {
        // This posting has no notes, and with an empty list there is nothing to send.
        EXPECT_FALSE(window.control<QPushButton>("?SENDTO")->isEnabled());
        window.press("?PDF");
        // A report that cannot be found must leave the viewer open after the message.
        EXPECT_FALSE(window.closing());
        window.press("?CANCEL");
    });
    // The message and its answer are queued before the viewer runs. The zero count at the end
    // shows that it really appeared.
    program.messages().expect("No posting report information was saved for this posting.", "OK");
    ViewPostLog(program.session(), program.environment);
    EXPECT_FALSE(std::filesystem::exists(older));
    EXPECT_TRUE(program.desktop.opened.empty());
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(RecordViewersTest, AnArchivedReportIsTakenOutIntoTheWorkFolderAndOpened)
{
    RecordViewerProgram program;
    const data::POSTLOG::Record row = program.posting("0001 AP Invoice Posting COMPLETED", 2);
    {
        // The scope ends before the viewer runs, so the archive is closed and complete on disk by
        // the time it is read. The archive is named from the row's record number, while the file
        // inside it is named from the confirmation number; both must match for the report to be
        // found.
        kits::ZipArchive zip;
        ASSERT_EQ(zip.open(program.company.folders().data / plgArchiveName(row.RecordID), kits::ZipOpenMode::Update), 0);
        ASSERT_EQ(zip.addBytes("24B5E07ZQ.pdf", "%PDF-1.4 the posting's report"), 0);
        ASSERT_EQ(zip.close(), 0) << zip.lastError();
    }
    program.script.on("ViewPostLog", [](fw::WindowBase& window) {
        window.press("?PDF");
        window.press("?CANCEL");
    });
    ViewPostLog(program.session(), program.environment);
    const std::filesystem::path file = program.workFolder() / "24B5E07ZQ.pdf";
    // Comparing the whole list also proves that the file was opened exactly once.
    EXPECT_EQ(program.desktop.opened, std::vector<std::string>{file.string()});
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "%PDF-1.4 the posting's report");
}

TEST(RecordViewersTest, TheBackupViewerSplitsTheTextIntoTheSystemsAndTheUsersDescription)
{
    RecordViewerProgram program;
    // The text is cut by position. Three leading blanks and the 24 characters of "Backup of all
    // data files" make 27, and 193 blanks bring that to 220, so the user's part begins right after
    // the first 220 characters. Both parts are shown without their padding.
    const std::string text = "   Backup of all data files" + std::string(193, ' ') + "Before year end";
    program.posting(text, 2);
    // Only the buffer is changed; the stored row keeps type P.
    program.session().rec<data::POSTLOG>().Type = "B";
    program.script.on("ViewBackupRestore", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Viewing a Backup or Restore R");
        EXPECT_EQ(window.window().property("icon").toString(), "UtilitiesViewPostingsandBackups.ico");
        EXPECT_EQ(fieldText(window, "?LOC:DESCRIPTION"), "Backup of all data files");
        EXPECT_EQ(fieldText(window, "?LOC:USERDESCRIPTION"), "Before year end");
        // The report button and the journal number belong to postings, so they must be absent from
        // this window altogether, not merely disabled.
        EXPECT_EQ(window.control("?PDF"), nullptr);
        EXPECT_EQ(window.control("?PLG:JOURNALID"), nullptr);
        keepScreenshot(window.window(), "ViewBackupRestore");
        window.press("?CANCEL");
    });
    EXPECT_EQ(ViewBackupRestore(program.session(), program.environment), data::RequestCancelled);
}

TEST(RecordViewersTest, TheEmailFormWritesOnlyUnderAChangeRequest)
{
    RecordViewerProgram program;
    data::Table<data::EMAILLOG>& log = program.session().access<data::EMAILLOG>();
    log.clear();
    ASSERT_EQ(log.primeAutoInc(), 0);
    log.rec().UserID = "DEM";
    log.rec().From = "Dana Emery <de@x.com>";
    log.rec().Recipient = "John Smith <js@x.com>";
    log.rec().Subject = "Invoice 1001";
    log.rec().Date = makeDate(6, 6, 2027);
    log.rec().Time = makeTime(17, 30, 0);
    log.rec().Text = "Please find the invoice attached.";
    ASSERT_EQ(log.insert(), 0);
    const data::EMAILLOG::Record logged = log.rec();
    // Clears the buffer and reads the row back by number, so an edit left in memory cannot pass
    // for a stored one. It also leaves the stored row in the buffer, ready for the next call of
    // the form.
    const auto storedSubject = [&] {
        log.clear();
        log.rec().RecordID = logged.RecordID;
        EXPECT_EQ(log.fetch(data::EMAILLOG::KeyRecordID), 0);
        return clip(log.rec().Subject.str());
    };

    program.script.on("ViewEmailLog", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Form EmailLog");
        EXPECT_EQ(fieldText(window, "?EML:Recipient"), "John Smith <js@x.com>");
        EXPECT_EQ(fieldText(window, "?EML:DATE"), "6/06/2027");
        EXPECT_TRUE(window.control<QLineEdit>("?EML:Subject")->isReadOnly());
        EXPECT_TRUE(window.control<QPlainTextEdit>("?EML:Text")->isReadOnly());
        keepScreenshot(window.window(), "ViewEmailLog");
        // Read-only stops typing but not setText from code, so the field really does hold a
        // changed subject when OK is pressed. The stored row stays as it was only if the form
        // declines to write under a view request.
        window.control<QLineEdit>("?EML:Subject")->setText("Changed in a view");
        window.press("?OK");
    });
    program.session().thread().GLOBALREQUEST = 6;
    EXPECT_EQ(ViewEmailLog(program.session(), program.environment), data::RequestCancelled);
    EXPECT_EQ(storedSubject(), "Invoice 1001");

    program.script.on("ViewEmailLog", [](fw::WindowBase& window) {
        EXPECT_FALSE(window.control<QLineEdit>("?EML:Subject")->isReadOnly());
        window.control<QLineEdit>("?EML:Subject")->setText("Invoice 1001, corrected");
        window.press("?OK");
    });
    // The request is set again for the second run, which now expects an editable field and a
    // completed result.
    program.session().thread().GLOBALREQUEST = 2;
    EXPECT_EQ(ViewEmailLog(program.session(), program.environment), data::RequestCompleted);
    EXPECT_EQ(storedSubject(), "Invoice 1001, corrected");
    // storedSubject has just reloaded the row, so these checks read stored values. They show that
    // the date, time and text survive being displayed and saved by the form.
    EXPECT_EQ(log.rec().Date, makeDate(6, 6, 2027));
    EXPECT_EQ(log.rec().Time, makeTime(17, 30, 0));
    EXPECT_EQ(clip(log.rec().Text.str()), "Please find the invoice attached.");
}

TEST(RecordViewersTest, TheNotesGoToTheSendToWindowUnderThePostingsTitleAndItsNotesFolder)
{
    RecordViewerProgram program;
    program.note("24B5E07ZQ", "Checked");
    program.posting("0001 AP Invoice Posting COMPLETED", 2);
    program.globals().APPDATAFOLDER = (program.company.folders().furniture / "appdata").string();
    const std::filesystem::path folder = program.company.folders().furniture / "appdata" / "Darnmoor";
    std::string shownFile;
    // Both viewers reach the same window, so one handler serves both runs. It passes the proposed
    // file name out through shownFile, which the second run overwrites.
    const auto sendTo = [&](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QLabel>("?LISTTITLE")->text(),
                  "Notes for Posting Journal No. 812, Confirmation No. 24B5E07ZQ");
        // The file choice is pressed before the name is read, so that the proposed path is the one
        // for saving to a file.
        window.press("?SENDTOFILE");
        shownFile = window.control<QLineEdit>("?FILENAME")->text().toStdString();
        window.press("?CANCEL");
    };
    program.script.on("SendTo_Window", sendTo);
    program.script.on("ViewPostLog", [](fw::WindowBase& window) {
        window.press("?SENDTO");
        window.press("?CANCEL");
    });
    ViewPostLog(program.session(), program.environment);
    EXPECT_EQ(std::filesystem::path(shownFile).parent_path(), folder / "Posting Notes");

    // The backup viewer is called directly on a posting row, so the different folder, Backup Notes
    // in place of Posting Notes, comes from the viewer used and not from the row's type.
    program.session().thread().GLOBALREQUEST = 2;
    program.script.on("SendTo_Window", sendTo);
    program.script.on("ViewBackupRestore", [](fw::WindowBase& window) {
        window.press("?SENDTO");
        window.press("?CANCEL");
    });
    ViewBackupRestore(program.session(), program.environment);
    EXPECT_EQ(std::filesystem::path(shownFile).parent_path(), folder / "Backup Notes");
}

TEST(RecordViewersTest, ThePostingLogOpensAPostingInItsViewerAndABackupInTheBackupViewer)
{
    RecordViewerProgram program;
    // The request is left at 0 because here the browser, not the test, has to set it before it
    // opens a viewer.
    program.posting("0001 AP Invoice Posting Completed", 0);
    data::Table<data::POSTLOG>& log = program.session().access<data::POSTLOG>();
    log.clear();
    ASSERT_EQ(log.primeAutoInc(), 0);
    log.rec().Type = "B";
    log.rec().Error = "Backup of all data files";
    log.rec().Date = makeDate(6, 2, 2027);
    ASSERT_EQ(log.insert(), 0);
    // Both handlers add to this list, so it records which viewer opened, in what order and with
    // which row.
    std::vector<std::string> opened;
    program.script.on("ViewPostLog", [&](fw::WindowBase& window) {
        opened.push_back("ViewPostLog " + fieldText(window, "?PLG:CONFIRMATIONNO"));
        // This is the title seen under a change request, and a view would read "View Record".
        EXPECT_EQ(window.window().windowTitle(), "Viewing a Posting or Backup Record");
        window.press("?CANCEL");
    });
    program.script.on("ViewBackupRestore", [&](fw::WindowBase& window) {
        opened.push_back("ViewBackupRestore " + fieldText(window, "?LOC:DESCRIPTION"));
        window.press("?CANCEL");
    });
    program.script.on("BrowsePostLog", [](fw::WindowBase& window) {
        EXPECT_TRUE(window.press("?CHANGE:2"));
        // The second tab has to be selected first, so that the next button acts on the backups
        // list.
        window.control<QTabBar>("?SHEET1")->setCurrentIndex(1);
        EXPECT_TRUE(window.press("?CHANGEPOSTING")); // the backups list's own detail button
        window.press("?CLOSE");
    });
    BrowsePostLog(program.session(), program.environment);
    EXPECT_EQ(opened, (std::vector<std::string>{"ViewPostLog 24B5E07ZQ", "ViewBackupRestore Backup of all data files"}));
}

// The window name serves both to register the script and to call the procedure through the
// registry, so the two must be the same.
struct CopyMenuCase {
    const char* window;
    const char* field;
    const char* copied;
};

TEST(RecordViewersTest, ARightClickOnAReadOnlyFieldCopiesItsText)
{
    const std::vector<CopyMenuCase> cases{
        {"ViewPostLog", "?PLG:CONFIRMATIONNO", "24B5E07ZQ"},
        {"ViewBackupRestore", "?PLG:USERID", "DEM"},
        {"ViewEmailLog", "?EML:From", "Dana Emery <de@x.com>"},
    };
    for (const CopyMenuCase& c : cases) {
        // Each case gets a new program, so the count of menus shown starts from nothing.
        RecordViewerProgram program;
        program.posting("0001 AP Invoice Posting Completed", 6);
        // The e-mail row is set in the buffer only and is never stored, which is enough for a
        // viewer that shows the row handed to it.
        program.session().rec<data::EMAILLOG>().From = "Dana Emery <de@x.com>";
        // The clipboard belongs to the whole application and outlives each program, so text from
        // an earlier case has to be removed.
        QApplication::clipboard()->clear();
        // The menu's answer is set up before the click, because the menu is opened and answered
        // while the event is being handled.
        program.menu.answer(1);
        program.script.on(c.window, [&](fw::WindowBase& window) {
            auto* field = window.control<QLineEdit>(c.field);
            ASSERT_NE(field, nullptr) << c.window;
            field->setFocus();
            field->selectAll();
            const QPoint middle = field->rect().center();
            // The event carries the point twice, within the field and on the screen. It is
            // delivered directly, and sendEvent returns after it is handled, so the copy is
            // finished before Cancel is pressed.
            QContextMenuEvent click(QContextMenuEvent::Mouse, middle, field->mapToGlobal(middle));
            QApplication::sendEvent(field, &click);
            window.press("?CANCEL");
        });
        fw::ProcedureRegistry registry;
        registerLogToolProcedures(registry);
        ASSERT_TRUE(registry.call(c.window, program.session(), program.environment));
        ASSERT_EQ(program.menu.shown().size(), 1u) << c.window;
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), c.copied) << c.window;
    }
}

TEST(RecordViewersTest, TheEmailFormAddsARowUnderAnInsertRequest)
{
    RecordViewerProgram program;
    data::Table<data::EMAILLOG>& log = program.session().access<data::EMAILLOG>();
    log.clear();
    program.script.on("ViewEmailLog", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Form EmailLog");
        window.control<QLineEdit>("?EML:From")->setText("Dana Emery <de@x.com>");
        window.control<QLineEdit>("?EML:Subject")->setText("Statement");
        // The date and time are entered as text, and the form must turn them into stored values:
        // 6/07/2027 becomes June 7 and 9:15 AM becomes 9:15.
        window.control<QLineEdit>("?EML:DATE")->setText("6/07/2027");
        window.control<QLineEdit>("?EML:TIME")->setText("9:15 AM");
        window.press("?OK");
    });
    program.session().thread().GLOBALREQUEST = 1;
    EXPECT_EQ(ViewEmailLog(program.session(), program.environment), data::RequestCompleted);
    log.clear();
    // The table was empty, so the added row is looked up under record number 1, which the script
    // never enters.
    log.rec().RecordID = 1;
    ASSERT_EQ(log.fetch(data::EMAILLOG::KeyRecordID), 0);
    EXPECT_EQ(clip(log.rec().Subject.str()), "Statement");
    EXPECT_EQ(log.rec().Date, makeDate(6, 7, 2027));
    EXPECT_EQ(log.rec().Time, makeTime(9, 15, 0));
}

struct EmailCancelCase {
    std::uint8_t request;
    bool asks;
};

TEST(RecordViewersTest, TheEmailFormAsksBeforeCancellingAnEditButNotAView)
{
    // Requests 2 and 1 can lose an edit and must ask; request 6 cannot, so no message is queued
    // for it.
    for (const EmailCancelCase c : {EmailCancelCase{2, true}, EmailCancelCase{1, true}, EmailCancelCase{6, false}}) {
        RecordViewerProgram program;
        // The question depends on this setting, so it is switched on for the view as well;
        // otherwise the view's silence would prove nothing.
        program.globals().GLO_CONFIRMCANCEL = 1;
        program.session().access<data::EMAILLOG>().clear();
        if (c.asks)
            program.messages().expect("Are you sure you want to cancel?", "Yes");
        program.script.on("ViewEmailLog", [](fw::WindowBase& window) { window.press("?CANCEL"); });
        program.session().thread().GLOBALREQUEST = c.request;
        EXPECT_EQ(ViewEmailLog(program.session(), program.environment), data::RequestCancelled) << int(c.request);
        // A count of zero means the queued question was really asked.
        EXPECT_EQ(program.messages().remaining(), 0u) << int(c.request);
    }
}

TEST(RecordViewersTest, ADoubleClickOnANoteChangesItThroughTheNotesForm)
{
    RecordViewerProgram program;
    program.note("24B5E07ZQ", "Checked");
    program.posting("0001 AP Invoice Posting Completed", 2);
    program.script.on("UpdateNotes", [](fw::WindowBase& form) {
        EXPECT_EQ(form.control<QLineEdit>("NOTE:Heading")->text(), "Checked");
        form.control<QLineEdit>("NOTE:Heading")->setText("Checked twice");
        form.press("?OK");
    });
    program.script.on("ViewPostLog", [](fw::WindowBase& window) {
        auto* list = window.control<QTableWidget>("?LIST");
        // The signal is raised directly, for row 0 and the heading column, so no mouse position is
        // needed. The notes form opens and closes before the next line runs.
        emit list->cellDoubleClicked(0, 1);
        ASSERT_EQ(list->rowCount(), 1);
        EXPECT_EQ(list->item(0, 1)->text(), "Checked twice");
        window.press("?CANCEL");
    });
    ViewPostLog(program.session(), program.environment);
    const std::vector<data::NOTES::Record> notes = program.storedNotes();
    // One row with the new heading shows that the note was changed in place and not added a second
    // time.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(clip(notes[0].Heading.str()), "Checked twice");
    EXPECT_EQ(clip(notes[0].EntityID.str()), "24B5E07ZQ");
}

// Looks the names up without calling them, so no company or window is needed.
TEST(RecordViewersTest, TheViewersAreRegisteredUnderTheirNames)
{
    fw::ProcedureRegistry registry;
    registerLogToolProcedures(registry);
    for (const char* name : {"ViewPostLog", "ViewBackupRestore", "ViewEmailLog"}) {
        EXPECT_NE(registry.find(name), nullptr) << name;
    }
}

} // namespace record_viewers_test
} // namespace corlane::cormisc::testing
