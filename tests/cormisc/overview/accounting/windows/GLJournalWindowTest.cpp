// The G/L summary window: its title and header from the posted group, the highlighted line, the
// count, a journal with a masked payroll line that keeps its posting reports closed, a read-only
// user refused an attachment, the preview of the highlighted attachment, and its pictures.

#include "cordata/tables/GLTGRPP.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/frame/windows/TabEmphasis.h"
#include "cormisc/windows/TabInk.h"
#include "tests/cormisc/overview/accounting/windows/DrillDownWindowTest.h"

#include <QAction>
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::drilldowntest {

// Opens the journal window on a posted group with two balancing lines and works its tabs through
// scripted handlers: lines, attachments and notes. Rows a test adds for attachments or notes carry
// the group's number 7, which ties them to this posting. Settings and rows have to be in place
// before OVBrowseGLJournal is called, because it returns only after the handler has closed the
// window.
class GLJournalWindowTest : public DrillDownWindowTest {
protected:
    GLJournalWindowTest()
    {
        data::GLTGRPP::Record group{};
        group.GroupID = 7;
        group.FISCALPERIOD = 3;
        group.FPLabel = "P3";
        group.DATE = makeDate(3, 9, 2027);
        group.JournalID = "G/J";
        group.JOURNALNO = 1234;
        group.Description = "March accruals";
        insertRow<data::GLTGRPP>(program.session(), group);
        rows.addLine({.id = 10, .journalNo = 1234, .account = "6100", .side = "D", .amount = "75.00", .group = 7});
        rows.addLine({.id = 11, .journalNo = 1234, .account = "2000", .side = "C", .amount = "75.00", .group = 7});
    }
};

TEST_F(GLJournalWindowTest, ShowsThePostingUnderItsGroupsHeaderWithTheCallersLineHighlighted)
{
    // Switches on the count that the "2 Records" label below shows.
    program.globals().GLO_RECORDCOUNTS = 1;
    program.script.on(OVBrowseGLJournalName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(),
                  "General Ledger Summary of General Ledger Posting (Journal No. 1234)");
        EXPECT_EQ(label(window, "?GLTP:Description"), "March accruals");
        EXPECT_EQ(label(window, "?LOC:TOTALDEBITS"), "75.00");
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY"), "2 Records");
        EXPECT_EQ(rowCount(window, "?List"), 2);
        EXPECT_EQ(window.control<QTableView>("?List")->currentIndex().row(), 1);
        testing::keepScreenshot(window.window(), "OVBrowseGLJournal");
        window.press("?Close");
    });
    OVBrowseGLJournal(program.session(), program.environment, registry, 1234, 11);
    EXPECT_EQ(program.script.remaining(), 0u);
}

// The preview follows the highlighted attachment: a document's symbol, a picture itself.
TEST_F(GLJournalWindowTest, ThePreviewShowsTheHighlightedAttachment)
{
    const std::filesystem::path photo = program.company.folders().furniture / "site.png";
    QImage site(QSize(400, 100), QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled. The 400 by 100 size is wider than the
    // preview, so the picture has to be scaled down.
    site.fill(QColor(60, 120, 60));
    site.save(QString::fromStdString(photo.string()));
    std::int32_t id = 0;
    // The document comes first and the picture second, matching rows 0 and 1 of the list below.
    // The file name is wrapped in std::string so that both pairs have the same type, which the
    // braced list needs.
    for (const auto& [kind, file] : {std::pair{"PDF", std::string("invoice.pdf")}, std::pair{"Bitmap", photo.string()}}) {
        data::IMAGES::Record image{};
        image.RecordID = ++id;
        // Type and NumericID together attach the image to group 7.
        image.Type = "GLTGrpP";
        image.NumericID = 7;
        image.Caption = kind;
        image.ImageType = kind;
        image.Filename = file;
        insertRow<data::IMAGES>(program.session(), image);
    }
    program.script.on(OVBrowseGLJournalName, [&](fw::WindowBase& window) {
        window.control<QTabWidget>("?CurrentTab")->setCurrentIndex(1);
        auto* list = window.control<QTableView>("?AttachList");
        ASSERT_EQ(list->model()->rowCount(), 2);
        QWidget* picture = window.control("?AttachPicture");
        list->setCurrentIndex(list->model()->index(0, 0));
        EXPECT_EQ(picture->property("iconName").toString().toStdString(), "~pdf.png");
        list->setCurrentIndex(list->model()->index(1, 0));
        // The symbol of the row highlighted before must be cleared, or the preview would still
        // claim the document's icon while showing the picture.
        EXPECT_EQ(picture->property("iconName").toString().toStdString(), "");
        EXPECT_EQ(picture->property("pictureFile").toString().toStdString(), photo.string());
        EXPECT_EQ(picture->width(), 240); // as wide as the preview, in its proportions
        // 400 by 100 scaled to a width of 240 gives 240 * 100 / 400 = 60.
        EXPECT_EQ(picture->height(), 60);
        testing::keepScreenshot(window.window(), "OVBrowseGLJournalAttachments");
        window.press("?Close");
    });
    // The line number 0 matches neither of the posting's lines; this test highlights rows of the
    // attachment list itself.
    OVBrowseGLJournal(program.session(), program.environment, registry, 1234, 0);
    EXPECT_EQ(program.script.remaining(), 0u);
}

TEST_F(GLJournalWindowTest, AReadOnlyUserIsRefusedAnAttachment)
{
    program.globals().GLREADONLY = 1;
    program.messages().expect("User DEM has read only privileges|in the General Ledger module.", 1);
    program.script.on(OVBrowseGLJournalName, [&](fw::WindowBase& window) {
        // The refusal has to come from the press itself: no handler is registered for any further
        // window, and one message in all is expected.
        window.press("?AttachAdd");
        window.press("?Close");
    });
    OVBrowseGLJournal(program.session(), program.environment, registry, 1234, 0);
    EXPECT_EQ(program.messages().shown().size(), 1u);
}

TEST_F(GLJournalWindowTest, AMaskedPayrollLineKeepsThePostingReportsClosed)
{
    data::PREMP::Record person{};
    person.EmployeeID = 4;
    person.FullName = "Gail Ostrander";
    // The employee is marked Executive and the journal line below carries the same EmployeeID,
    // which makes it the masked line of this posting.
    person.Executive = 1;
    insertRow<data::PREMP>(program.session(), person);
    // The record is built first and given its employee before it is stored, so the window never
    // meets the line without one.
    data::GLTRANS::Record line = rows.line({.id = 30, .journalId = "P/R", .journalNo = 70});
    line.EmployeeID = 4;
    rows.addLine(line);
    program.script.on(OVBrowseGLJournalName, [&](fw::WindowBase& window) {
        // Journal 70 has no group row of its own here; the title still names payroll, in line with
        // the line's P/R journal.
        EXPECT_EQ(window.window().windowTitle().toStdString(),
                  "General Ledger Summary of Payroll Posting (Journal No. 70)");
        EXPECT_FALSE(window.control<QPushButton>("?ViewPostingReports")->isEnabled());
        window.press("?Close");
    });
    OVBrowseGLJournal(program.session(), program.environment, registry, 70, 30);
}

// The group's note draws the Notes caption bold: it takes more ink than the same caption drawn
// normal, while the captions of the tabs without rows are drawn as they always are.
TEST_F(GLJournalWindowTest, TheNotesCaptionOfAGroupWithANoteIsDrawnBoldAndTheOthersNormal)
{
    data::NOTES::Record note{};
    note.RecordID = 41;
    note.Filename = "GLTP";
    // Notes refer to their group by text, so group 7 is written as "7".
    note.EntityID = "7";
    note.Heading = "Accrual";
    insertRow<data::NOTES>(program.session(), note);
    program.script.on(OVBrowseGLJournalName, [&](fw::WindowBase& window) {
        auto* tabs = window.control<QTabWidget>("?CurrentTab");
        QTabBar& bar = *tabs->tabBar();
        // Captions differ in length, so ink is compared only for the same tab before and after a
        // change, never between tabs. These first readings and the picture have to be taken before
        // the emphasis is altered below.
        const int lines = testing::inkOfTab(bar, 0);
        const int attachments = testing::inkOfTab(bar, 1);
        const int notes = testing::inkOfTab(bar, 2);
        testing::keepScreenshot(window.window(), "OVBrowseGLJournal-NotesMarked");
        // With the emphasis taken off, the Notes caption must lose ink, which shows that the
        // window had drawn it bold.
        emphasiseTab(*tabs, 2, false);
        EXPECT_GT(notes, testing::inkOfTab(bar, 2));
        // The reverse check: the Attachments caption gains ink once it is emphasised, so it was
        // drawn normal before.
        emphasiseTab(*tabs, 1, true);
        EXPECT_GT(testing::inkOfTab(bar, 1), attachments) << "the Attachments caption was drawn bold";
        // The emphasis of tab 0 was not touched, so its ink must be exactly as first measured;
        // changing one caption may not alter another.
        EXPECT_EQ(testing::inkOfTab(bar, 0), lines);
        window.press("?Close");
    });
    OVBrowseGLJournal(program.session(), program.environment, registry, 1234, 11);
}

TEST_F(GLJournalWindowTest, TagAllThenTagOnOneNoteLeavesTheOthersTaggedAndTheNotesSendTo)
{
    for (std::int32_t id : {41, 42, 43}) {
        data::NOTES::Record note{};
        note.RecordID = id;
        note.Filename = "GLTP";
        note.EntityID = "7";
        note.Heading = "Accrual";
        insertRow<data::NOTES>(program.session(), note);
    }
    program.script.on(OVBrowseGLJournalName, [&](fw::WindowBase& window) {
        EXPECT_EQ(rowCount(window, "?NoteList"), 3);
        auto* tabs = window.control<QTabWidget>("?CurrentTab");
        EXPECT_TRUE(tabEmphasised(*tabs, 2));  // the Notes tab: the group has notes
        EXPECT_FALSE(tabEmphasised(*tabs, 1)); // no attachments
        window.press("?NoteTagAll");
        // Highlights the first note, 41. Only the row matters for the tag button; the column just
        // has to be a valid cell.
        window.control<QTableView>("?NoteList")->setCurrentIndex(
            window.control<QTableView>("?NoteList")->model()->index(0, 1));
        // All three notes are tagged by now, so this press takes the tag off 41 and leaves 42 and
        // 43.
        window.press("?NoteTag");
        std::vector<std::int32_t> tagged;
        for (const data::TagEntry& entry : program.globals().TAGQUE2.entries())
            tagged.push_back(entry.id);
        EXPECT_EQ(tagged, (std::vector<std::int32_t>{42, 43}));
        // The notes go to the send-to kit from the notes list's pop-up menu.
        EXPECT_TRUE(window.control("?NoteSendTo")->isEnabled());
        for (QAction* item : window.control<QTableView>("?NoteList")->actions())
            if (item->text() == "SendTo")
                item->trigger();
        window.press("?Close");
    });
    // Runs while the journal window is still open. The list title must repeat that window's own
    // title, and Cancel ends the window without sending anything.
    program.script.on("SendTo_Window", [](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QLabel>("?LISTTITLE")->text().toStdString(),
                  "General Ledger Summary of General Ledger Posting (Journal No. 1234)");
        window.press("?CANCEL");
    });
    OVBrowseGLJournal(program.session(), program.environment, registry, 1234, 10);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.globals().TAGQUE2.records(), 0u); // tags live only while the window is open
}

} // namespace corlane::cormisc::drilldowntest
