// The attachments and notes tabs every overview viewer shares: the preview beside the
// attachment list, the attachment form, the notes' tags kept in TAGQUE2 while the viewer is
// open, the notes' print and their send-to, and files dropped on the viewer's window.

#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/TabEmphasis.h"
#include "cormisc/overview/common/windows/OwnerTabs.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "tests/cormisc/overview/common/windows/DesktopFileDrop.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// Each test stores its rows first, queues a script under this window name, and then opens the
// host, which runs until the script presses ?CLOSE. While the window is up, the script acts on its
// controls by name and checks what they show. After open() returns, the test checks what outlives
// the window: files opened, messages shown, the tag queue and the stored rows. Stored rows and the
// host agree on one owner, type APInv with id 77, so a row saved under another owner would not
// belong to these tabs.
constexpr const char* OwnerTabsHostName = "OwnerTabsHost";

// A viewer of AP invoice 77 with nothing but the two tabs and a Close button.
class OwnerTabsHost : public CormiscWindow {
public:
    OwnerTabsHost(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry,
                  OwnerTabsLayout layout, bool changeMode)
        : CormiscWindow(session, environment, OwnerTabsHostName)
    {
        // The host has no OK button, so the OK control is left empty. Close is named as the cancel
        // control here and gets that name further down.
        setOkControl({});
        setCancelControl("?CLOSE");
        window().setWindowTitle(QStringLiteral("Invoice A1"));
        auto* frame = new QVBoxLayout(&window());
        auto* tabs = new QTabWidget(&window());
        frame->addWidget(tabs, 1);
        auto* close = new QPushButton(QStringLiteral("Close"), &window());
        // Ties the button to the name given to setCancelControl. The scripts end the window by
        // pressing this same name.
        setEquate(*close, "?CLOSE");
        frame->addWidget(close);
        // Built after the tab widget exists, because the tabs are put into it. The type and number
        // must match what attachment() and note() store. The last text ends the question asked on
        // a drop, as in "Would you like to attach this file|to this invoice?".
        tabs_ = std::make_unique<OwnerTabs>(
            *this, registry, *tabs,
            AttachmentOwner{"APInv", 77, "Invoice #A1 from Vendor (10) Harbor Steel Supply", "to this invoice?"},
            std::move(layout));
        // Set before the window runs, so the first display already follows it. With false,
        // ?CHANGEIMAGE stays disabled even on a highlighted row.
        tabs_->setChangeMode(changeMode);
        window().resize(720, 420);
    }

protected:
    fw::Level init() override
    {
        // The base window starts first. Any level but Benign goes straight back to the caller, and
        // the tabs are then not refreshed.
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        tabs_->refresh();
        return fw::Level::Benign;
    }

private:
    // Being a member, it is destroyed before the CormiscWindow base it was given a reference to,
    // so that base outlives it.
    std::unique_ptr<OwnerTabs> tabs_;
};

class OwnerTabsTest : public ::testing::Test {
protected:
    OwnerTabsTest()
    {
        // Send-to writes below this folder, and the send-to test builds the path of its CSV from
        // the same setting. It lies inside the test company's own folders.
        program.globals().APPDATAFOLDER = (program.company.folders().furniture / "appdata").string();
    }

    // The record type sits inside std::function, where it cannot be deduced from a lambda, so
    // callers write it out, as in add<data::NOTES>(...). A failing ASSERT here leaves only this
    // helper, and the calling test goes on.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& set)
    {
        data::Table<T>& table = program.session().template access<T>();
        ASSERT_EQ(table.open(), 0);
        // The buffer is shared by the session's users of this table. Clearing it keeps values of
        // the row stored before from leaking into fields that `set` does not fill.
        table.clear();
        set(table.rec());
        ASSERT_EQ(table.insert(), 0);
    }
    // Stores an attachment of the host's owner. Only the path is stored and the file need not
    // exist, which several cases use to get a symbol instead of a picture.
    void attachment(std::int32_t id, const char* caption, const char* kind, const std::string& file)
    {
        add<data::IMAGES>([&](auto& r) {
            r.RecordID = id;
            r.Type = "APInv";
            r.NumericID = 77;
            r.Caption = caption;
            r.ImageType = kind;
            r.Filename = file;
        });
    }
    // Notes carry the owner's id as the text "77", where attachments carry it as a number.
    void note(std::int32_t id, const char* heading, const char* text)
    {
        add<data::NOTES>([&](auto& r) {
            r.RecordID = id;
            r.Filename = "APInv";
            r.EntityID = "77";
            // The date grows with the id, so sorting by date or by id gives the same rows. Notes
            // 11, 12 and 13 then stand in rows 0, 1 and 2.
            r.Date = 80000 + id;
            r.Heading = heading;
            r.Note = text;
        });
    }
    // A picture of the given size on disk.
    std::string picture(const char* name, int width, int height)
    {
        const std::filesystem::path file = program.company.folders().furniture / name;
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // The format is given as PNG whatever the name's ending. EXPECT is used because an ASSERT
        // cannot stand in a function that returns a value.
        EXPECT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
        return file.string();
    }
    void open(const OwnerTabsLayout& layout, bool changeMode = true)
    {
        // The host lives only inside this call, so it is already destroyed when the test makes its
        // checks after open(). The layout is copied into the host, which lets a test open the same
        // layout twice.
        OwnerTabsHost host(program.session(), program.environment, registry, layout, changeMode);
        host.run();
    }
    // The ids come in the queue's own order, so comparing them checks the order of the tags as
    // well as which notes are tagged.
    std::vector<std::int32_t> tagged()
    {
        std::vector<std::int32_t> ids;
        for (const data::TagEntry& entry : program.globals().TAGQUE2.entries())
            ids.push_back(entry.id);
        return ids;
    }
    static std::string cell(fw::WindowBase& window, const char* list, int row, int column)
    {
        // Read from the view's model and not from the screen, so the row need not be scrolled into
        // sight. White space at both ends is dropped before comparing.
        const QAbstractItemModel* model = window.control<QTableView>(list)->model();
        return model->index(row, column).data().toString().trimmed().toStdString();
    }
    // The picture of a note's tag mark, to tell a tagged row from an untagged one.
    static qint64 mark(fw::WindowBase& window, int row)
    {
        const QAbstractItemModel* model = window.control<QTableView>("?NOTELIST")->model();
        // Copies of one QIcon share a cache key, while icons built separately have different ones.
        // Comparing keys therefore works as long as the model hands out the same icon for the same
        // state.
        return model->index(row, 0).data(Qt::DecorationRole).value<QIcon>().cacheKey();
    }
    static void highlight(fw::WindowBase& window, const char* list, int row)
    {
        auto* view = window.control<QTableView>(list);
        // Moves the current row as a user's selection would, which the preview and the buttons
        // follow. A row outside the list gives an invalid index and leaves no current row.
        view->setCurrentIndex(view->model()->index(row, 0));
    }
    static std::string shownSymbol(fw::WindowBase& window)
    {
        // A property that was not set reads as an empty string, so "" in a case means that no
        // symbol is shown. The same holds for the picture's file below.
        return window.control("?IMAGE")->property("iconName").toString().toStdString();
    }
    static std::string shownFile(fw::WindowBase& window)
    {
        return window.control("?IMAGE")->property("pictureFile").toString().toStdString();
    }

    // The program and the registry belong to the fixture, so both outlive any host that open()
    // creates. The registry starts empty, and a test that reaches another procedure adds its own
    // function for it.
    testing::WindowTestProgram program{data::allTables()};
    fw::ProcedureRegistry registry;
};

TEST_F(OwnerTabsTest, ThePreviewShowsTheKindsSymbolOrThePictureItself)
{
    const std::string wide = picture("site.png", 400, 100);
    attachment(1, "Bill", "PDF", "/nowhere/bill.pdf");
    attachment(2, "Contract", "DOC", "/nowhere/contract.doc");
    attachment(3, "Sheet", "XL", "/nowhere/sheet.xls");
    attachment(4, "Readme", "Other", "/nowhere/readme");
    attachment(5, "Site", "Bitmap", wide);
    attachment(6, "Lost photo", "Bitmap", "/nowhere/lost.jpg"); // gone, and not in the store
    // One of the two texts is filled in each case: a symbol's name, or the path of the picture
    // itself.
    struct Case {
        int row;
        std::string symbol;
        std::string file;
    };
    // Row n shows attachment n + 1. Both row 4 and row 5 are Bitmaps: the one whose file exists
    // shows that file, the one whose file is gone falls back to ~nophoto.gif.
    const std::vector<Case> cases = {
        {0, "~pdf.png", ""}, {1, "~worddoc.png", ""}, {2, "~xldoc.png", ""},
        {3, "~OtherFile.png", ""}, {4, "", wide}, {5, "~nophoto.gif", ""},
    };
    program.script.on(OwnerTabsHostName, [&](fw::WindowBase& window) {
        for (const Case& c : cases) {
            highlight(window, "?IMAGELIST", c.row);
            EXPECT_EQ(shownSymbol(window), c.symbol) << c.row;
            EXPECT_EQ(shownFile(window), c.file) << c.row;
            EXPECT_TRUE(window.control("?IMAGE")->isVisibleTo(&window.window())) << c.row;
        }
        window.press("?CLOSE");
    });
    open({});
    // Shows that the script really ran. Without this check a window that never opened would skip
    // the expectations inside it and the test would still pass.
    EXPECT_EQ(program.script.remaining(), 0u);
}

TEST_F(OwnerTabsTest, AWidePictureTakesTheBoxsWidthCentredAndItsClickOpensIt)
{
    const std::string wide = picture("site.png", 400, 100);
    attachment(5, "Site", "Bitmap", wide);
    program.script.on(OwnerTabsHostName, [&](fw::WindowBase& window) {
        QWidget* box = window.control("?IMAGEBOX");
        QWidget* shown = window.control("?IMAGE");
        QWidget* click = window.control("?ATTACHMENTCLICKREGION");
        EXPECT_EQ(shown->width(), box->width()); // 400 x 100 made 240 x 60
        // The picture is four times as wide as it is high, so the height follows from the box's
        // width: 240 / 4 = 60.
        EXPECT_EQ(shown->height(), box->width() / 4);
        EXPECT_EQ(shown->x(), 0);
        // Each height is halved on its own, in whole pixels. For heights 100 and 61 that gives 50
        // - 30 = 20, while halving the difference would give 19.
        EXPECT_EQ(shown->y(), box->height() / 2 - shown->height() / 2);
        // The region that takes the click covers exactly the picture, not the whole box.
        EXPECT_EQ(click->geometry(), shown->geometry());
        EXPECT_TRUE(click->isVisibleTo(&window.window()));
        // The Attachments caption is drawn bold while the owner has an attachment.
        auto* sheet = window.window().findChild<QTabWidget*>();
        ASSERT_NE(sheet, nullptr);
        // Only an attachment is stored, no note, so exactly one caption may stand out. The loop
        // checks both directions: Attachments is emphasised and other tabs are not.
        for (int tab = 0; tab < sheet->count(); ++tab)
            EXPECT_EQ(tabEmphasised(*sheet, tab), sheet->tabText(tab) == QStringLiteral("Attachments"))
                << sheet->tabText(tab).toStdString();
        testing::keepScreenshot(window.window(), "OwnerTabs-Attachments");
        window.press("?ATTACHMENTCLICKREGION");
        window.press("?CLOSE");
    });
    open({});
    // The picture's own file is what the store answers for it.
    ASSERT_EQ(program.desktop.opened.size(), 1u);
    EXPECT_EQ(program.desktop.opened[0], wide);
}

TEST_F(OwnerTabsTest, WithoutAttachmentsThePreviewAndItsClickAreHidden)
{
    // The owner has a note but no attachment, so this also shows that a note does not bring up the
    // preview.
    note(1, "Call", "Called about the short shipment");
    program.script.on(OwnerTabsHostName, [&](fw::WindowBase& window) {
        EXPECT_FALSE(window.control("?IMAGE")->isVisibleTo(&window.window()));
        EXPECT_FALSE(window.control("?ATTACHMENTCLICKREGION")->isVisibleTo(&window.window()));
        // The window is open in change mode here, so the button is off for want of a row and not
        // because of the mode.
        EXPECT_FALSE(window.control("?CHANGEIMAGE")->isEnabled());
        window.press("?CLOSE");
    });
    open({});
    EXPECT_TRUE(program.desktop.opened.empty());
}

TEST_F(OwnerTabsTest, AttachmentChangeOpensTheFormOnTheHighlightedRowInChangeModeOnly)
{
    attachment(1, "Bill", "PDF", "/nowhere/bill.pdf");
    attachment(2, "Contract", "DOC", "/nowhere/contract.doc");
    std::vector<std::string> asked;
    // Takes the place of the attachment form and notes what it was called with: the request, then
    // the id of the record in the session's buffer at that moment.
    registry.add("UpdateImages", "", [&](data::Session& session, fw::WindowEnvironment&) {
        asked.push_back(std::to_string(session.thread().GLOBALREQUEST) + ":" +
                        std::to_string(session.rec<data::IMAGES>().RecordID));
    });
    program.script.on(OwnerTabsHostName, [&](fw::WindowBase& window) {
        highlight(window, "?IMAGELIST", 1);
        window.press("?CHANGEIMAGE");
        window.press("?CLOSE");
    });
    open({}, true);
    // The second opening gets its own script. It only looks at the button, since a disabled one
    // must not lead to the form.
    program.script.on(OwnerTabsHostName, [&](fw::WindowBase& window) {
        EXPECT_FALSE(window.control("?CHANGEIMAGE")->isEnabled());
        window.press("?CLOSE");
    });
    open({}, false);
    // One entry, from the first opening only. The first 2 is the request passed to the form, the
    // second is the RecordID of the attachment highlighted in row 1.
    EXPECT_EQ(asked, (std::vector<std::string>{"2:2"}));
}

TEST_F(OwnerTabsTest, TagsLiveInTheSharedQueueWhileTheViewerIsOpen)
{
    note(11, "Call", "Called about the short shipment");
    note(12, "Credit", "Credit memo promised");
    note(13, "Paid", "Paid by check 1201");
    // Put in before the viewer opens. The script's first check then shows that opening empties the
    // queue and does not merely find it empty.
    program.globals().TAGQUE2.buffer.id = 999; // left by another window
    program.globals().TAGQUE2.add();
    program.script.on(OwnerTabsHostName, [&](fw::WindowBase& window) {
        EXPECT_TRUE(tagged().empty());
        window.press("?DASTAGALL");
        EXPECT_EQ(tagged(), (std::vector<std::int32_t>{11, 12, 13}));
        // Taken while all three notes are tagged, so it serves as the reference for what a tagged
        // row looks like.
        const qint64 taggedMark = mark(window, 1);
        EXPECT_EQ(mark(window, 0), taggedMark);
        highlight(window, "?NOTELIST", 1);
        window.press("?DASTAG"); // untags the one highlighted
        EXPECT_EQ(tagged(), (std::vector<std::int32_t>{11, 13}));
        EXPECT_NE(mark(window, 1), taggedMark);
        EXPECT_EQ(mark(window, 0), taggedMark);
        // Redrawing the marks must not move the highlight. The presses of ?DASTAG further down
        // depend on it, as they act on row 1, note 12.
        EXPECT_EQ(window.control<QTableView>("?NOTELIST")->currentIndex().row(), 1);
        window.press("?DASUNTAGALL");
        EXPECT_TRUE(tagged().empty());
        window.press("?DASTAG");
        window.press("?DASTAG"); // twice: untagged again
        EXPECT_TRUE(tagged().empty());
        // The third press after untagging all: tag, untag, tag, so note 12 ends up tagged. It
        // stays so until the window closes, which gives the check after open() something to see
        // emptied.
        window.press("?DASTAG");
        EXPECT_EQ(tagged(), (std::vector<std::int32_t>{12}));
        window.window().findChild<QTabWidget*>()->setCurrentIndex(1);
        testing::keepScreenshot(window.window(), "OwnerTabs-Notes");
        window.press("?CLOSE");
    });
    // The two send-to texts are the list's title and the folder its file goes into. Members left
    // out of the braces keep their defaults.
    open({.notesPrintKind = "APInv", .noteTags = true, .notesSendTo = {"Notes for Invoice A1", "AP Invoice Notes"}});
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_TRUE(tagged().empty()); // emptied when the viewer closes
}

TEST_F(OwnerTabsTest, TagAllOnAnOwnerWithoutNotesTagsNothing)
{
    program.script.on(OwnerTabsHostName, [&](fw::WindowBase& window) {
        // With an empty list there is no row to take an id from, and no blank entry may get into
        // the queue.
        window.press("?DASTAGALL");
        EXPECT_TRUE(tagged().empty());
        window.press("?CLOSE");
    });
    open({.noteTags = true});
}

TEST_F(OwnerTabsTest, PrintHandsTheKindTheOwnerAndTheTaggedNotes)
{
    note(11, "Call", "Called about the short shipment");
    note(12, "Credit", "Credit memo promised");
    std::vector<std::string> printed;
    registry.add("LimitPrintNotes", "", [&](data::Session& session, fw::WindowEnvironment&) {
        // Read while the print procedure is being called, because the queue is emptied once the
        // viewer closes.
        printed.push_back(session.globals().JOBFIELD.str() + ":" + session.globals().REPORTFILTER.str() + ":" +
                          std::to_string(session.globals().TAGQUE2.records()));
    });
    program.script.on(OwnerTabsHostName, [&](fw::WindowBase& window) {
        highlight(window, "?NOTELIST", 0);
        window.press("?DASTAG");
        window.press("?PRINTNOTES");
        window.press("?CLOSE");
    });
    open({.notesPrintKind = "Vendor", .noteTags = true});
    // The kind comes from the layout's notesPrintKind and not from the owner's type, which is
    // APInv. 77 is the owner's id, and 1 counts the single tagged note of the two.
    EXPECT_EQ(printed, (std::vector<std::string>{"Vendor:77:1"}));
}

TEST_F(OwnerTabsTest, SendToHandsTheNotesWithoutTheTagColumnAndIsOffWithoutNotes)
{
    note(11, "Call", "Called about the short shipment");
    note(12, "Credit", "Credit memo promised");
    const OwnerTabsLayout layout{.noteTags = true, .notesSendTo = {"Notes for Invoice A1 from Vendor (10) Harbor",
                                                                   "AP Invoice Notes"}};
    program.script.on(OwnerTabsHostName, [&](fw::WindowBase& window) {
        EXPECT_TRUE(window.control("?SENDTO:NOTES")->isEnabled());
        // The menu entry is found by its text. If none matched, nothing would be triggered and the
        // script for SendTo_Window would be left over, which the check of remaining() reports.
        for (QAction* item : window.control<QTableView>("?NOTELIST")->actions())
            if (item->text() == "SendTo")
                item->trigger();
        window.press("?CLOSE");
    });
    // Queued before the viewer opens, because this window comes up from within the first script,
    // while trigger() is running.
    program.script.on("SendTo_Window", [](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QLabel>("?LISTTITLE")->text().toStdString(),
                  "Notes for Invoice A1 from Vendor (10) Harbor");
        window.press("?OK");
    });
    open(layout);
    EXPECT_EQ(program.script.remaining(), 0u);
    // The path is built from the layout's send-to texts: the second is the folder and the first,
    // with .csv added, is the file's name.
    const std::filesystem::path file = std::filesystem::path(program.globals().APPDATAFOLDER.str()) / "Darnmoor" /
                                       "AP Invoice Notes" / "Notes for Invoice A1 from Vendor (10) Harbor.csv";
    std::ifstream sent(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(sent, line);)
        lines.push_back(line.substr(0, line.find_last_not_of('\r') + 1));
    // One line of headings and two notes. This must be an ASSERT, since the lines are read by
    // index below.
    ASSERT_EQ(lines.size(), 3u) << file;
    // Tags are switched on in this layout, yet the list's first column, which holds only the mark,
    // has no heading here.
    EXPECT_EQ(lines[0], "Date,Heading,Note");
    // The date before this text is left out of the comparison, so the check does not depend on how
    // dates are written.
    EXPECT_NE(lines[1].find("Call,Called about the short shipment"), std::string::npos) << lines[1];

    // Another owner without notes: the button is off.
    data::Table<data::NOTES>& notes = program.session().access<data::NOTES>();
    // The loop removes the notes of the whole table, not just one owner's, until tryNext finds no
    // more. A failed removal ends the test, so the loop cannot go on without progress.
    ASSERT_EQ(notes.setStored(), 0);
    while (notes.tryNext() == 0)
        ASSERT_EQ(notes.tryRemove(), 0);
    program.script.on(OwnerTabsHostName, [&](fw::WindowBase& window) {
        EXPECT_FALSE(window.control("?SENDTO:NOTES")->isEnabled());
        window.press("?CLOSE");
    });
    open(layout);
}

TEST_F(OwnerTabsTest, AHeaderPressSortsTheAttachmentsAndATypedLetterFindsOne)
{
    attachment(1, "Waiver", "PDF", "/nowhere/waiver.pdf");
    attachment(2, "Bill", "PDF", "/nowhere/bill.pdf");
    attachment(3, "Contract", "DOC", "/nowhere/contract.doc");
    program.script.on(OwnerTabsHostName, [&](fw::WindowBase& window) {
        EXPECT_EQ(cell(window, "?IMAGELIST", 0, 0), "Waiver"); // key order first
        // Sends the header's own signal, which spares the test from working out where to click.
        Q_EMIT window.control<QTableView>("?IMAGELIST")->horizontalHeader()->sectionClicked(0);
        EXPECT_EQ(cell(window, "?IMAGELIST", 0, 0), "Bill");
        EXPECT_EQ(cell(window, "?IMAGELIST", 2, 0), "Waiver");
        window.select("?IMAGELIST");
        window.pressKey(Qt::Key_C);
        // Sorted, the rows are Bill, Contract, Waiver, so C lands on row 1. In key order Contract
        // stood in row 2, so the search follows the order shown.
        EXPECT_EQ(window.control<QTableView>("?IMAGELIST")->currentIndex().row(), 1);
        window.press("?CLOSE");
    });
    open({});
}

// A drop on the window attaches while the Attachments tab is the current one: after the question,
// each dropped file becomes a row in the drop's order, a name with a comma kept whole; No attaches
// nothing; on the Notes tab the window takes no drop and asks nothing.
TEST_F(OwnerTabsTest, FilesDroppedOnTheWindowAttachOnlyFromTheAttachmentsTab)
{
    program.globals().USERID = "DEM";
    // The signed-on user needs a row with EditAttachments set. Its UserID must equal USERID above.
    add<data::USERFILE>([](auto& r) {
        r.UserID = "DEM";
        r.EditAttachments = 1;
    });
    program.globals().DATAPATH = program.company.folders().data.string();
    program.globals().INIPATH = program.company.folders().data.string();
    const std::filesystem::path folder = program.company.folders().furniture;
    const std::string bill = (folder / "bill, final.pdf").string();
    const std::string photo = (folder / "site.jpg").string();
    const std::string lien = (folder / "lien waiver.doc").string();
    for (const std::string& file : {bill, photo, lien})
        std::ofstream(file) << "scanned " << file;
    struct Case {
        int tab; // 0 Attachments, 1 Notes
        std::vector<std::string> files;
        const char* question; // "" none asked
        int answer;
        std::vector<std::string> captionsAfter;
    };
    // The cases run in turn on one open window and build on each other. Answer 2 declines and
    // leaves the list empty, answer 1 adds two rows, and the last case expects those two to be
    // unchanged.
    const std::vector<Case> cases = {
        {1, {lien}, "", 0, {}},
        {0, {lien}, "Would you like to attach this file|to this invoice?", 2, {}},
        {0, {bill, photo}, "Would you like to attach these files|to this invoice?", 1, {"bill, final.pdf", "site.jpg"}},
        {1, {lien}, "", 0, {"bill, final.pdf", "site.jpg"}},
    };
    // The questions are queued before the window opens, in the order of the cases. The Notes cases
    // queue none, so a question there would be unexpected.
    for (const Case& c : cases)
        if (*c.question != '\0')
            program.messages().expect(c.question, c.answer);
    program.script.on(OwnerTabsHostName, [&](fw::WindowBase& window) {
        auto* tabs = window.window().findChild<QTabWidget*>();
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            tabs->setCurrentIndex(c.tab);
            // Expects the drag to be taken on tab 0 only. The helper sends the drop in either
            // case, so the captions below also show that a drop after a refused drag attaches
            // nothing.
            EXPECT_EQ(overviewfixture::dropDesktopFiles(window, c.files), c.tab == 0) << i;
            std::vector<std::string> captions;
            for (int row = 0; row < window.control<QTableView>("?IMAGELIST")->model()->rowCount(); ++row)
                captions.push_back(cell(window, "?IMAGELIST", row, 0));
            EXPECT_EQ(captions, c.captionsAfter) << i;
        }
        window.press("?CLOSE");
    });
    open({});
    EXPECT_EQ(program.messages().remaining(), 0u);
    // Checked before the index below is used. Two questions for three files, as the two files
    // dropped together are asked about once.
    ASSERT_EQ(program.messages().shown().size(), 2u);
    EXPECT_EQ(program.messages().shown()[1].caption, "Attach?");
    data::Table<data::IMAGES>& images = program.session().access<data::IMAGES>();
    ASSERT_EQ(images.setStored(), 0);
    ASSERT_EQ(images.next(), 0);
    // The first stored row is the first file dropped, and its path is the dropped one unchanged,
    // comma included.
    EXPECT_EQ(images.rec().Filename.str(), bill);
    EXPECT_EQ(images.rec().Type.str(), "APInv");
    EXPECT_EQ(images.rec().NumericID, 77);
}

} // namespace
} // namespace corlane::cormisc
