// The copy, cut and paste menu of an edit control: when it shows, which items are greyed, and
// what each item does to the control and the clipboard.

#include "cormisc/frame/windows/ClipboardPopup.h"

#include "cordata/tables/CONVERTLOG.h"
#include "framework/core/ScriptedPopupMenu.h"
#include "framework/WindowBase.h"
#include "cormisc/windows/WindowTestProgram.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using fw::PopupMenu;
using fw::ScriptedPopupMenu;
using fw::UnexpectedPopupMenu;
using testing::WindowTestProgram;

// A form with an entry, an upper-case entry, a password entry, a spin box and a list.
class EditForm : public fw::WindowBase {
public:
    // The popup is tied to the form before the controls exist, so it cannot depend on them at that
    // point. The controls get the dialog as their parent, which deletes them with it.
    EditForm(WindowTestProgram& program, PopupMenu& menu)
        : WindowBase(program.session(), program.environment, "ClipboardForm"), popup(*this, menu)
    {
        QDialog& frame = window();
        auto* layout = new QVBoxLayout(&frame);
        name = add(new QLineEdit(&frame), "?Name", *layout);
        code = add(new QLineEdit(&frame), "?Code", *layout);
        // This property is what makes a paste arrive in capitals; the plain entry takes the text
        // as it is.
        code->setProperty(UpperCaseProperty, true);
        password = add(new QLineEdit(&frame), "?Password", *layout);
        password->setEchoMode(QLineEdit::Password);
        quantity = add(new QSpinBox(&frame), "?Quantity", *layout);
        list = add(new QListWidget(&frame), "?List", *layout);
        list->addItem(QStringLiteral("Row"));
    }

    // Runs the action inside the open window and then closes it, so that run() returns. An ASSERT
    // that fails in the action leaves just the action; the close still follows and the test does
    // not hang.
    void drive(WindowTestProgram& program, const std::function<void()>& action)
    {
        program.script.on("ClipboardForm", [this, action](fw::WindowBase&) {
            action();
            close(data::RequestCancelled);
        });
        run();
    }

    // A right-click in the middle of the control.
    QPoint onControl(const QWidget& control) const { return control.mapToGlobal(control.rect().center()); }

    // Calls the menu function directly, with no mouse event. It answers -1 when the click was left
    // alone or the menu dismissed, 0 when the click was dealt with, and from 1 up the number of
    // the caller's extra item.
    int rightClick(PopupMenu& menu, QWidget& control, std::string_view extras = {})
    {
        return ClipboardPopup(*this, menu, onControl(control), extras);
    }

    // Listens for right-clicks on the window and opens the menu for them, without a call to
    // rightClick.
    ClipboardPopupAlert popup;
    QLineEdit* name;
    QLineEdit* code;
    QLineEdit* password;
    QSpinBox* quantity;
    QListWidget* list;

protected:
    // The popup goes first, while the window it is attached to is still whole.
    void kill() override
    {
        popup.kill();
        WindowBase::kill();
    }

private:
    // Returns the control in its own type, so the members need no cast. The equate is the name by
    // which form.select() finds it later.
    template <class Control>
    Control* add(Control* control, const char* equate, QVBoxLayout& layout)
    {
        setEquate(*control, equate);
        layout.addWidget(control);
        return control;
    }
};

class ClipboardPopupTest : public ::testing::Test {
protected:
    // The clipboard belongs to the whole process. Text left by an earlier test would make Paste
    // available where a test expects it greyed.
    void SetUp() override { QGuiApplication::clipboard()->clear(); }
    // A leftover answer means that a menu a test prepared for did not open.
    void TearDown() override { EXPECT_EQ(menu.remaining(), 0U); }

    void setClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    QString clipboard() const { return QGuiApplication::clipboard()->text(); }

    // The order of these three matters: the form holds on to the program and the menu, so it is
    // built after them and destroyed before them.
    WindowTestProgram program{{&data::CONVERTLOG::def()}};
    ScriptedPopupMenu menu;
    EditForm form{program, menu};
};

// ---- When the menu shows and what it offers --------------------------------------------------------

struct MenuCase {
    std::string text;       // what the entry shows
    int selectFrom;         // -1: nothing selected
    // Not used when selectFrom is -1.
    int selectLength;
    std::string clipboard;
    std::string extras;
    std::string menu;       // blank: no menu
};

TEST_F(ClipboardPopupTest, TheItemsAreGreyedAsTheSelectionAndTheClipboardAllow)
{
    // A \"~\" marks a greyed item. Copy and Cut need a selection, Paste needs clipboard text that
    // is more than blanks. With all three greyed and no extra items there is no menu; an extra
    // item is enough to show it, after a separator and with its trailing blanks clipped, so
    // \"&Email   \" becomes \"&Email\".
    const std::vector<MenuCase> cases{
        {"Main Street", 0, 4, "Elm", "", "&Copy|Cu&t|&Paste"},
        {"Main Street", 0, 4, "   ", "", "&Copy|Cu&t|~&Paste"},
        {"Main Street", -1, 0, "Elm", "", "~&Copy|~Cu&t|&Paste"},
        {"Main Street", -1, 0, "", "", ""},
        {"Main Street", -1, 0, "", "&Email   ", "~&Copy|~Cu&t|~&Paste|-|&Email"},
        {"Main Street", 5, 6, "", "&Email|&Fax", "&Copy|Cu&t|~&Paste|-|&Email|&Fax"},
    };
    form.drive(program, [&] {
        for (const MenuCase& c : cases) {
            form.name->setText(QString::fromStdString(c.text));
            if (c.selectFrom >= 0)
                form.name->setSelection(c.selectFrom, c.selectLength);
            else
                form.name->deselect();
            setClipboard(QString::fromStdString(c.clipboard));
            // The menu works on the control that has the focus, so the entry is selected first.
            // Its text selection survives this.
            form.select("?Name");
            // The list of shown menus grows over the cases, so each one is measured against the
            // count before it.
            const std::size_t shownBefore = menu.shown().size();
            // An answer is queued just where a menu is due. In the blank case a menu that did open
            // would find no answer and throw.
            if (!c.menu.empty())
                menu.answer(0);
            // Answer 0 dismisses the menu, which gives -1, the same as when no menu opens.
            EXPECT_EQ(form.rightClick(menu, *form.name, c.extras), -1) << c.menu;
            if (c.menu.empty()) {
                EXPECT_EQ(menu.shown().size(), shownBefore) << "no menu with nothing to offer";
            } else {
                ASSERT_EQ(menu.shown().size(), shownBefore + 1);
                EXPECT_EQ(menu.shown().back().items, c.menu);
            }
        }
    });
}

TEST_F(ClipboardPopupTest, TheCallersItemAnswersItsNumber)
{
    form.drive(program, [&] {
        form.select("?Name");
        // The three standard items come first and count even though they are greyed here, so 5 - 3
        // = 2 is the caller's second item, Fax.
        menu.answer(5); // the second extra item: separators are not counted
        EXPECT_EQ(form.rightClick(menu, *form.name, "&Email|&Fax"), 2);
        const QPoint mouse = form.onControl(*form.name);
        EXPECT_EQ(menu.shown().back().x, mouse.x());
        EXPECT_EQ(menu.shown().back().y, mouse.y());
    });
}

TEST_F(ClipboardPopupTest, ARightClickOnAListIsTakenWithoutAMenu)
{
    form.drive(program, [&] {
        // With text to paste, the missing menu is due to the kind of control and not to an empty
        // clipboard.
        setClipboard(QStringLiteral("abc"));
        form.select("?List");
        EXPECT_EQ(form.rightClick(menu, *form.list), 0);
        EXPECT_TRUE(menu.shown().empty());
    });
}

TEST_F(ClipboardPopupTest, ARightClickOffTheFocusedControlIsLeftAlone)
{
    form.drive(program, [&] {
        setClipboard(QStringLiteral("abc"));
        form.select("?Name");
        // The point lies on the list while the entry has the focus. The answer is -1 and not the 0
        // of the test above, so the click is free for others to handle.
        EXPECT_EQ(ClipboardPopup(form, menu, form.onControl(*form.list), {}), -1);
        EXPECT_TRUE(menu.shown().empty());
    });
}

TEST_F(ClipboardPopupTest, AHiddenPasswordIsLeftToItsEntry)
{
    form.drive(program, [&] {
        form.password->setText(QStringLiteral("secret"));
        // With the text selected a plain entry would offer Copy and Cut. The hidden echo mode is
        // what holds the menu back, and the password stays off the clipboard.
        form.password->selectAll();
        form.select("?Password");
        EXPECT_EQ(form.rightClick(menu, *form.password), -1);
        EXPECT_TRUE(menu.shown().empty());
        EXPECT_TRUE(clipboard().isEmpty());
    });
}

// ---- What the items do --------------------------------------------------------------------------

TEST_F(ClipboardPopupTest, CopyPutsTheSelectionOnTheClipboard)
{
    form.drive(program, [&] {
        form.name->setText(QStringLiteral("Main   Street"));
        form.name->setSelection(0, 7); // "Main   ": the trailing blanks are clipped
        form.select("?Name");
        // The standard items are numbered 1 for Copy, 2 for Cut and 3 for Paste.
        menu.answer(1);
        EXPECT_EQ(form.rightClick(menu, *form.name), 0);
        EXPECT_EQ(clipboard(), QStringLiteral("Main"));
        EXPECT_EQ(form.name->text(), QStringLiteral("Main   Street"));
    });
}

TEST_F(ClipboardPopupTest, CutTakesTheSelectionOutAndLeavesTheCursorWhereItBegan)
{
    form.drive(program, [&] {
        form.name->setText(QStringLiteral("Main Street"));
        // Seven characters from position 4 reach the end of the text. The leading blank is kept on
        // the clipboard; it is trailing blanks that are clipped.
        form.name->setSelection(4, 7); // " Street"
        form.select("?Name");
        menu.answer(2);
        EXPECT_EQ(form.rightClick(menu, *form.name), 0);
        EXPECT_EQ(clipboard(), QStringLiteral(" Street"));
        EXPECT_EQ(form.name->text(), QStringLiteral("Main"));
        EXPECT_EQ(form.name->cursorPosition(), 4);
    });
}

TEST_F(ClipboardPopupTest, PasteIntoAnUpperCaseEntryInsertsCapitalsAtTheCursor)
{
    form.drive(program, [&] {
        form.code->setText(QStringLiteral("XY"));
        // The cursor stands between X and Y. Three letters go in at 1, which gives XABCY and moves
        // the cursor to 1 + 3 = 4.
        form.code->setCursorPosition(1); // at position 2, counted from 1
        setClipboard(QStringLiteral("abc"));
        form.select("?Code");
        menu.answer(3);
        EXPECT_EQ(form.rightClick(menu, *form.code), 0);
        EXPECT_EQ(form.code->text(), QStringLiteral("XABCY"));
        EXPECT_EQ(form.code->cursorPosition(), 4); // at position 5
    });
}

TEST_F(ClipboardPopupTest, PasteReplacesTheSelection)
{
    form.drive(program, [&] {
        form.name->setText(QStringLiteral("Main Street"));
        form.name->setSelection(0, 4);
        // The two trailing blanks are clipped before the paste. \"Elm\" takes the place of
        // \"Main\" and the text's own blank remains, giving \"Elm Street\" with the cursor at 0 +
        // 3 = 3.
        setClipboard(QStringLiteral("Elm  "));
        form.select("?Name");
        menu.answer(3);
        EXPECT_EQ(form.rightClick(menu, *form.name), 0);
        EXPECT_EQ(form.name->text(), QStringLiteral("Elm Street"));
        EXPECT_EQ(form.name->cursorPosition(), 3);
    });
}

TEST_F(ClipboardPopupTest, PasteIntoASpinBoxChangesItsValue)
{
    form.drive(program, [&] {
        form.quantity->setValue(0);
        form.select("?Quantity");
        // Selecting the old 0 lets the 42 replace it; without a selection the digits would be put
        // beside it.
        form.quantity->selectAll();
        setClipboard(QStringLiteral("42"));
        menu.answer(3);
        EXPECT_EQ(ClipboardPopup(form, menu, form.onControl(*form.quantity), {}), 0);
        EXPECT_EQ(form.quantity->text(), QStringLiteral("42"));
    });
}

TEST_F(ClipboardPopupTest, TheWindowsRightClickOpensTheMenu)
{
    form.drive(program, [&] {
        form.name->setText(QStringLiteral("Main Street"));
        form.name->selectAll();
        form.select("?Name");
        menu.answer(1);
        const QPoint inside = form.name->rect().center();
        // A real event takes the place of the direct call, so this checks that the form's popup
        // member is listening. The event needs the point both inside the control and on the
        // screen.
        QContextMenuEvent click(QContextMenuEvent::Mouse, inside, form.name->mapToGlobal(inside));
        // sendEvent delivers the event before it returns, so the clipboard can be checked on the
        // next line.
        QApplication::sendEvent(form.name, &click);
        EXPECT_EQ(clipboard(), QStringLiteral("Main Street"));
    });
}

// Counts the right-clicks that reach a control.
class RightClickCounter : public QObject {
public:
    // Returns false so that the event goes on to the control: it counts the click without taking
    // it.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ContextMenu)
            ++clicks;
        return false;
    }
    int clicks = 0;
};

TEST_F(ClipboardPopupTest, TheWindowsRightClickLeavesControlsWithoutTheMenuAlone)
{
    // Declared outside the action, because the count is checked after the window has closed.
    RightClickCounter reached;
    form.drive(program, [&] {
        setClipboard(QStringLiteral("abc"));
        form.select("?List");
        // A list gets its mouse events on its viewport, the inner widget that shows the rows, so
        // both the counter and the click go there.
        QWidget* viewport = form.list->viewport();
        viewport->installEventFilter(&reached);
        const QPoint inside = viewport->rect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, inside, viewport->mapToGlobal(inside));
        QApplication::sendEvent(viewport, &click);
        viewport->removeEventFilter(&reached);
    });
    // Called directly, the menu function answers 0 for a list, as if the click were taken. Through
    // the window the click must still reach the list, so that the list can handle it itself.
    EXPECT_EQ(reached.clicks, 1);
    EXPECT_TRUE(menu.shown().empty());
}

TEST_F(ClipboardPopupTest, AMenuTheScriptDidNotForeseeComesOutOfTheWindowsRun)
{
    // The script is set here and not through drive(), and no menu answer is queued. The selected
    // text makes the menu open, and with no answer waiting it throws.
    program.script.on("ClipboardForm", [this](fw::WindowBase&) {
        form.name->setText(QStringLiteral("Main Street"));
        form.name->selectAll();
        form.select("?Name");
        const QPoint inside = form.name->rect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, inside, form.name->mapToGlobal(inside));
        QApplication::sendEvent(form.name, &click);
    });
    // The error is raised while Qt is delivering an event, yet it has to come out of run().
    // Otherwise a menu that a test did not expect could go unnoticed.
    EXPECT_THROW(form.run(), UnexpectedPopupMenu);
}

} // namespace
} // namespace corlane::cormisc
