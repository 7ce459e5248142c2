// The posting log's utility windows: each opens (a picture of each is kept) and does its work
// through the batch code it stands on.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/USERFILE.h"
#include "cordata/tables/EMAILLOG.h"
#include "cormisc/utilities/logtools/windows/BrowseEmailLog.h"
#include "cormisc/utilities/logtools/windows/BrowsePostLog.h"
#include "cormisc/utilities/logtools/windows/DirectDepositWindows.h"
#include "cordata/tables/PLDDEP.h"
#include "framework/core/ProcedureRegistry.h"
#include "cormisc/utilities/logtools/windows/LogToolWindows.h"
#include "cormisc/utilities/logtools/windows/MergePDFs.h"
#include "framework/kits/PdfDocument.h"
#include "framework/report/ReportBuilder.h"
#include "framework/report/ReportPdfWriter.h"
#include "framework/BrowseModel.h"
#include "framework/WindowBase.h"
#include "PostLogListView.h"

#include <QDialog>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace corlane::cormisc::testing {
namespace {

// Sets up a company with its tables open and one user signed on, which the windows below rely on.
// A test registers a handler for a window by name, queues the expected messages and calls the
// procedure; the handler then acts as the user while the window is open.
class LogToolWindowProgram : public WindowTestProgram {
public:
    LogToolWindowProgram() : WindowTestProgram(data::allTables())
    {
        // The fixed day makes the date stamps predictable; the ACH line changed further down must
        // carry it.
        company.context.setToday(makeDate(6, 3, 2027));
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company) {
                // A fatal assertion returns from its function and cannot be used in a constructor,
                // so failures here are only recorded, with the table's name.
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        globals().DATAPATH = company.folders().data.string();
        // The user id set here must match the row inserted below, so that the windows find the
        // user's record.
        globals().USERID = "DEM";
        data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
        users.clear();
        users.rec().UserID = "DEM";
        users.rec().RestoreData = 1;
        EXPECT_EQ(users.insert(), 0);
    }
};

TEST(LogToolWindowsTest, CompressionRunsFromProceedAndStaysOpen)
{
    LogToolWindowProgram program;
    data::Table<data::POSTLOG>& log = program.session().access<data::POSTLOG>();
    // The order matters: clearing empties the buffer, priming then puts in the next record number,
    // and the fields follow. Clearing after priming would lose the number. As the first row of the
    // table it gets number 1, which the fetch at the end uses.
    log.clear();
    ASSERT_EQ(log.primeAutoInc(), 0);
    log.rec().ConfirmationNo = "24B5E07ZQ";
    log.rec().Report = "%PDF-1.4 a bare report";
    ASSERT_EQ(log.insert(), 0);
    // The handler is only stored here and runs when the procedure opens a window of that name, so
    // it must be registered before the call.
    program.script.on("CompressPostings", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Compressing Posting PDFs");
        // The progress bar stays hidden until the work is started.
        EXPECT_FALSE(window.control<QProgressBar>("?PERCENTCOMPLETE")->isVisible());
        EXPECT_EQ(window.window().property("icon").toString().toStdString(), "tools.ico");
        keepScreenshot(window.window(), "CompressPostings");
        window.press("?PROCEED");
        // Finishing the work must not close the window; it takes the separate press of Close.
        EXPECT_FALSE(window.closing());
        window.press("?CLOSE");
    });
    program.messages().expect("All Posting PDFs have been compressed.", "OK");
    CompressPostings(program.session(), program.environment);
    // Clearing and fetching by key reads the row back from the table, so the check does not look
    // at what the buffer still held from before.
    log.clear();
    log.rec().RecordID = 1;
    ASSERT_EQ(log.fetch(data::POSTLOG::KeyRecordID), 0);
    // "PK" opens a zip archive, so the stored report is no longer the plain "%PDF" text inserted
    // above.
    EXPECT_EQ(log.rec().Report.substr(0, 2), "PK");
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(LogToolWindowsTest, TempFileRemovalTakesItsFolderFromTheEntry)
{
    LogToolWindowProgram program;
    const std::filesystem::path folder = program.company.folders().furniture / "temp";
    std::filesystem::create_directories(folder);
    // The stream is closed at the end of the statement, so the file is complete before the window
    // looks for it.
    std::ofstream(folder / "23450003.wmf") << "page";
    program.script.on("RemoveTempFiles", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Remove Temporary Files");
        // The folder reaches the removal only through this entry, so it must be filled before
        // Proceed is pressed.
        window.control<QLineEdit>("?TEMPFILEPATH")->setText(QString::fromStdString(folder.string()));
        EXPECT_EQ(window.window().property("icon").toString().toStdString(), "tools.ico");
        keepScreenshot(window.window(), "RemoveTempFiles");
        window.press("?PROCEED");
        EXPECT_FALSE(window.closing());
        window.press("?CLOSE");
    });
    // The two answers are used in the order the messages come: first the question, then the
    // closing note.
    program.messages().expect("Do you wish to proceed?", "Yes").expect("Finished", "OK");
    RemoveTempFiles(program.session(), program.environment);
    EXPECT_FALSE(std::filesystem::exists(folder / "23450003.wmf"));
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(LogToolWindowsTest, TheRecoveryWindowsOpenAndTellWhatIsMissing)
{
    LogToolWindowProgram program;
    program.script.on("RecoverDocFiles", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Document File Recovery");
        EXPECT_EQ(window.window().property("icon").toString().toStdString(), "tools.ico");
        keepScreenshot(window.window(), "RecoverDocFiles");
        // The first Proceed comes with no module chosen and brings the request to select one. With
        // a module chosen, the second finds no attachments. The window has to outlast both
        // messages to take the presses that follow.
        window.press("?PROCEED");
        window.press("?MODULEFILE:RADIO1");
        window.press("?PROCEED");
        window.press("?CLOSE");
    });
    program.messages().expect("Please select a module.", "OK").expect("No attachments exist for this module.", "OK");
    RecoverDocFiles(program.session(), program.environment);
    program.script.on("RecoverBatchFiles", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Recover Batch Files");
        EXPECT_EQ(window.window().property("icon").toString().toStdString(), "tools.ico");
        keepScreenshot(window.window(), "RecoverBatchFiles");
        window.press("?AR");
    });
    // Queued only now, after the first window has used up its own two messages; the press of the
    // AR button has to bring this one.
    program.messages().expect("No backup of unposted invoices was found.", "OK");
    RecoverBatchFiles(program.session(), program.environment);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(LogToolWindowsTest, TheConversionWorksAsItOpensAndClosesItself)
{
    LogToolWindowProgram program;
    // Nothing is pressed here: the handler only looks and takes the picture, and the procedure
    // must still return by itself.
    program.script.on("ConvertToBlob", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().property("icon").toString().toStdString(), "tools.ico");
        keepScreenshot(window.window(), "ConvertToBlob");
    });
    ConvertToBlob(program.session(), program.environment);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(LogToolWindowsTest, ThePostingLogListsItsTabsRedRowsAndKeepsItsOwnTags)
{
    LogToolWindowProgram program;
    // The tag queue is global and shared. Entry 99 stands for a tag set elsewhere, which the
    // window must neither lose nor mix with its own.
    program.globals().TAGQUE.buffer.id = 99;
    program.globals().TAGQUE.add();
    data::Table<data::POSTLOG>& log = program.session().access<data::POSTLOG>();
    // The two rows differ only in the number at the front of their text.
    for (const char* text : {"0002  AP Invoice Posting Completed", "0003  AP Invoice Posting Completed"}) {
        log.clear();
        ASSERT_EQ(log.primeAutoInc(), 0);
        log.rec().Type = "P";
        log.rec().Error = text;
        log.rec().PostType = 9;
        log.rec().Date = makeDate(6, 1, 2027);
        ASSERT_EQ(log.insert(), 0);
    }
    program.script.on("BrowsePostLog", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Postings and Backups");
        auto* list = window.control<QTableView>("?BROWSE:1");
        EXPECT_EQ(listRows(*list), 2);
        // The cells are read only when both rows are there. A wrong count is recorded, and the
        // handler still goes on to close the window.
        if (listRows(*list) == 2) {
            // The list shows the log text without the number in front and without "Completed" at
            // the end.
            EXPECT_EQ(QString::fromStdString(listCell(*list, 0, 4)), "AP Invoice Posting");
            // A marked row has two colours, red as it normally stands and a pale red for when it
            // is selected. The unmarked row has no selected colour of its own, so the model
            // returns an invalid value for it.
            EXPECT_EQ(listBrush(*list, 1, 4, Qt::ForegroundRole).color(), QColor(255, 0, 0));
            EXPECT_EQ(list->model()->index(1, 4).data(fw::BrowseModel::SelectedForegroundRole).value<QColor>(), QColor(255, 213, 213)); // selected
            EXPECT_FALSE(list->model()->index(0, 4).data(fw::BrowseModel::SelectedForegroundRole).isValid());
            // Tagging works on the selected row, so the row is chosen first; the star then appears
            // in column 0.
            selectListRow(*list, 0);
            window.press("?DASTAG");
            EXPECT_EQ(QString::fromStdString(listCell(*list, 0, 0)), "*");
        }
        EXPECT_EQ(window.window().property("icon").toString().toStdString(), "UtilitiesViewPostingsandBackups.ico");
        keepScreenshot(window.window(), "BrowsePostLog");
        window.press("?CLOSE");
    });
    BrowsePostLog(program.session(), program.environment);
    // The row tagged in the window must not be in the global queue afterwards; only the earlier
    // entry is left.
    ASSERT_EQ(program.globals().TAGQUE.entries().size(), 1u);
    EXPECT_EQ(program.globals().TAGQUE.entries().front().id, 99);
}

// Writes a page with one line of text, a real input for the merge. The report has to be ended
// before its pages are taken. A failed assertion leaves only this helper, and the calling test
// runs on.
void writeOnePagePdf(const std::filesystem::path& file, const std::string& label)
{
    report::ReportBuilder builder;
    builder.detail("LINE", 300).caption(label, {0, 0, 7000, 300}).fontSize(14);
    report::Report page = builder.build();
    page.print("LINE");
    page.endReport();
    ASSERT_TRUE(report::writeReportPdf(page.pages(), file));
}

TEST(LogToolWindowsTest, TheMergeToolAddsOrdersAndMergesItsFilesThenOpensTheResult)
{
    LogToolWindowProgram program;
    const std::filesystem::path folder = program.company.folders().furniture;
    writeOnePagePdf(folder / "a.pdf", "Page A");
    writeOnePagePdf(folder / "b.pdf", "Page B");
    // The file dialog gives these answers in turn: the first Add gets two files at once, as the
    // folder and the names parted by bars, the second Add gets a.pdf again, and the merge gets its
    // target file.
    program.dialogs.file(folder.string() + "|a.pdf|b.pdf").file((folder / "a.pdf").string()).file(
        (folder / "merged.pdf").string());
    program.script.on("MergePDFs", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Merge Multiple PDF Files into One PDF File");
        window.press("?Add");
        window.press("?Add"); // the same file once more
        auto* list = window.control<QListWidget>("?LIST1");
        // Still two entries after the second Add, since the repeated file is refused with a
        // message.
        EXPECT_EQ(list->count(), 2);
        // Row 1 is b.pdf. Moving it up must put it in row 0, ahead of a.pdf.
        list->setCurrentRow(1);
        window.press("?MOVEUP");
        EXPECT_EQ(list->item(0)->text().toStdString(), (folder / "b.pdf").string());
        EXPECT_EQ(window.window().property("icon").toString().toStdString(), "pdf16.ico");
        keepScreenshot(window.window(), "MergePDFs");
        window.press("?MERGE");
        window.press("?CLOSE");
    });
    program.messages().expect("This file has already been added.", "OK");
    MergePDFs(program.session(), program.environment);
    kits::PdfDocument merged;
    ASSERT_EQ(merged.readDocument(folder / "merged.pdf"), 0);
    // One page from each source; a duplicate let into the list would have made three.
    EXPECT_EQ(merged.pageCount(), 2);
    // The merged file has to be opened exactly once, and nothing else with it.
    EXPECT_EQ(program.desktop.opened, std::vector<std::string>{(folder / "merged.pdf").string()});
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(LogToolWindowsTest, TheEmailLogShowsNamesAndDeletesTaggedMessages)
{
    LogToolWindowProgram program;
    data::Table<data::EMAILLOG>& log = program.session().access<data::EMAILLOG>();
    // The two recipients use the two ways of writing a name with an address, in angle brackets and
    // in parentheses.
    for (const char* to : {"John Smith <js@x.com>", "Ann Lee (ann@x.com)"}) {
        log.clear();
        ASSERT_EQ(log.primeAutoInc(), 0);
        log.rec().From = "Pat Quinn <pq@x.com>";
        log.rec().Recipient = to;
        log.rec().Subject = "Statement";
        log.rec().Date = makeDate(6, 6, 2027);
        log.rec().Time = makeTime(17, 30, 0);
        ASSERT_EQ(log.insert(), 0);
    }
    fw::ProcedureRegistry registry;
    program.script.on("BrowseEmailLog", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Email Messages Sent");
        EXPECT_EQ(window.control<QComboBox>("?LOC:SENDER")->currentText(), "All Users");
        auto* list = window.control<QTableWidget>("?BROWSE:1");
        EXPECT_EQ(list->rowCount(), 2);
        if (list->rowCount() == 2) {
            // The name is everything before the bracket, so the blank in front of it stays at the
            // end.
            EXPECT_EQ(list->item(0, 2)->text(), "John Smith ");
            // The day of the week is worked out from the date, and 17:30 is shown on the
            // twelve-hour clock.
            EXPECT_EQ(list->item(1, 4)->text(), "Sun 6/06/2027 5:30PM");
        }
        EXPECT_EQ(window.window().property("icon").toString().toStdString(), "eml.ico");
        keepScreenshot(window.window(), "BrowseEmailLog");
        // Only one row gets the tag, so after the confirmed deletion one of the two messages must
        // remain, in the list and, as checked after the window closes, in the table.
        window.press("?DASTAG");
        window.press("?DELETE");
        EXPECT_EQ(list->rowCount(), 1);
        window.press("?CLOSE");
    });
    program.messages().expect("Are you sure you want to delete the|tagged messages?", "Yes");
    BrowseEmailLog(program.session(), program.environment, registry);
    EXPECT_EQ(log.records(), 1);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(LogToolWindowsTest, TheAchLinesAreExportedAndChangedWithTheirStampAndPayrollLinesNeedTheRight)
{
    LogToolWindowProgram program;
    data::Table<data::POSTLOG>& log = program.session().access<data::POSTLOG>();
    log.clear();
    // The posting stays in the record buffer after the insert, and the window takes it from there,
    // so the buffer must not be cleared before the call.
    ASSERT_EQ(log.primeAutoInc(), 0);
    log.rec().Type = "P";
    log.rec().ConfirmationNo = "1CK9D4E44";
    log.rec().PostType = 6;
    ASSERT_EQ(log.insert(), 0);
    data::Table<data::PLDDEP>& lines = program.session().access<data::PLDDEP>();
    // The lines get the record numbers 1 and 2 in this order. The second is the one changed below
    // and fetched again by its number.
    for (const char* text : {"101 091000019 123456789", "5220CORLANE DEMO CO"}) {
        lines.clear();
        ASSERT_EQ(lines.primeAutoInc(), 0);
        lines.rec().ConfirmationNo = "1CK9D4E44";
        lines.rec().DataString = text;
        ASSERT_EQ(lines.insert(), 0);
    }
    const std::filesystem::path exported = program.company.folders().furniture / "ACH.TXT";
    program.dialogs.file(exported.string());
    program.script.on("BrowsePLDDep", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Viewing ACH File for Direct Deposit / Electronic Funds Transfer");
        EXPECT_EQ(window.control<QListWidget>("?BROWSE:1")->count(), 2);
        EXPECT_EQ(window.window().property("icon").toString().toStdString(), "pr.ico");
        keepScreenshot(window.window(), "BrowsePLDDep");
        // The export comes before the change, so the file holds the lines as they were first
        // stored.
        window.press("?Export");
        window.control<QListWidget>("?BROWSE:1")->setCurrentRow(1);
        // Opens the line's form while the list is still running, so the form's handler has to be
        // registered before the list is called.
        window.press("?CHANGE");
        window.press("?CLOSE");
    });
    program.script.on("UpdatePLDDep", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Changing a Line Item");
        // The line is new and has no stamp yet, hence this text; pressing OK with a changed line
        // then sets the stamp.
        EXPECT_EQ(window.control<QLabel>("?MODIFYMESSAGE")->text(),
                  "This line item has not been modified since the original check posting.");
        window.control<QLineEdit>("?PLD:DataString")->setText("5220CORLANE DEMO COMPANY");
        EXPECT_EQ(window.window().property("icon").toString().toStdString(), "pr.ico");
        keepScreenshot(window.window(), "UpdatePLDDep");
        window.press("?OK");
    });
    BrowsePLDDep(program.session(), program.environment);
    // Binary mode keeps the line ends as written, so that the bytes can be counted.
    std::ifstream in(exported, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The stored texts have 23 and 19 characters, yet each takes 96 bytes in the file: a record
    // filled up to 94 characters and two bytes of line end.
    EXPECT_EQ(bytes.size(), 2u * 96u);
    lines.clear();
    lines.rec().RecordID = 2;
    ASSERT_EQ(lines.fetch(data::PLDDEP::KeyRecordID), 0);
    // clip() drops the blanks at the end of the field, so the comparison is with the text alone.
    EXPECT_EQ(lines.rec().DataString.clip(), "5220CORLANE DEMO COMPANY");
    EXPECT_EQ(lines.rec().ModifiedDate, makeDate(6, 3, 2027));
    EXPECT_EQ(lines.rec().ModifiedBy.clip(), "DEM");

    // Changing the buffer is enough, and the stored posting keeps its type 6. The user's record
    // grants no payroll right, so the call must be refused with the message and return as
    // cancelled.
    log.rec().PostType = 7; // a payroll check posting's lines
    program.messages().expect("You do not have the right to view payroll postings.", "OK");
    EXPECT_EQ(BrowsePLDDep(program.session(), program.environment), data::RequestCancelled);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(LogToolWindowsTest, TheAchLineFormUnderAViewRequestClosesOnOkAndWritesNothing)
{
    LogToolWindowProgram program;
    data::Table<data::PLDDEP>& lines = program.session().access<data::PLDDEP>();
    lines.clear();
    ASSERT_EQ(lines.primeAutoInc(), 0);
    lines.rec().ConfirmationNo = "24B5E07ZQ";
    lines.rec().DataString = "101 091000019 1234567890";
    ASSERT_EQ(lines.insert(), 0);
    // The title is the sign that the form opened for viewing and not for changing. OK is pressed
    // without touching the line.
    program.script.on("UpdatePLDDep", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "View Record");
        window.press("?OK");
    });
    // The request is handed over through the thread's globals and not as an argument, so it has to
    // be set before the form is called.
    program.session().thread().GLOBALREQUEST = 6;
    // Even OK counts as cancelled under this request, which tells the caller that nothing was
    // changed.
    EXPECT_EQ(UpdatePLDDep(program.session(), program.environment), data::RequestCancelled);
    // The row is fetched anew, so the check sees the table and not the form's buffer. A modified
    // date of 0 means the line was never stamped.
    lines.clear();
    lines.rec().RecordID = 1;
    ASSERT_EQ(lines.fetch(data::PLDDEP::KeyRecordID), 0);
    EXPECT_EQ(lines.rec().ModifiedDate, 0);
}

} // namespace
} // namespace corlane::cormisc::testing
