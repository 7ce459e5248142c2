// Enter and the arrow keys between a window's controls: which keys each kind of control gives
// up, what each key does, and the keys at work on a form on the offscreen platform.

#include "cormisc/frame/windows/KeyNavigationClass.h"

#include "cordata/tables/CONVERTLOG.h"
#include "framework/KeyCodes.h"
#include "framework/WindowBase.h"
#include "cormisc/windows/WindowTestProgram.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

// Checks the keyboard navigation at three levels: the key tables for a control type, the mapping
// of Qt widgets to those types, and real key presses on a NavigationForm. On the form, drive()
// scripts an action and runs the window, init() calls the test's set-up, and the action then
// focuses a control, presses keys and reads where the focus went. Exceptions and jump pairs are
// added before setAlerts() is called, and kill() takes the navigation off before the base window
// ends.
constexpr int Tab = fw::TabKeyCode;
constexpr int Enter = fw::EnterKeyCode;

// ---- Which keys each kind of control gives up -----------------------------------------------------

struct AlertCase {
    // The first three fields are the arguments of navigationAlerts, and the last is the exact set
    // it has to return.
    ControlType type;
    bool singleLine;
    bool keepListArrows;
    std::set<int> keys;
};

TEST(KeyNavigationAlerts, EachKindOfControlGivesUpItsOwnKeys)
{
    // The single-line flag adds Up and Down to the Enter of a text box. Keeping the list arrows
    // removes Left and Right from a list or drop list, while a button gives up its four arrows
    // either way. A button has no Enter in its set, so that Enter can still press it.
    const std::vector<AlertCase> cases{
        {ControlType::TextBox, false, false, {Enter}},
        {ControlType::TextBox, true, false, {Enter, DownKeyCode, UpKeyCode}},
        {ControlType::RichTextBox, false, false, {Enter}},
        {ControlType::RichTextBox, true, false, {Enter, DownKeyCode, UpKeyCode}},
        {ControlType::SpinBox, false, false, {Enter}},
        {ControlType::Entry, false, false, {DownKeyCode, Enter, UpKeyCode}},
        {ControlType::ComboBox, false, false, {Enter}},
        {ControlType::DropCombo, false, false, {Enter}},
        {ControlType::List, false, false, {Enter, RightKeyCode, LeftKeyCode}},
        {ControlType::List, false, true, {Enter}},
        {ControlType::DropList, false, false, {Enter, RightKeyCode, LeftKeyCode}},
        {ControlType::DropList, false, true, {Enter}},
        {ControlType::Button, false, false, {UpKeyCode, DownKeyCode, RightKeyCode, LeftKeyCode}},
        {ControlType::Button, false, true, {UpKeyCode, DownKeyCode, RightKeyCode, LeftKeyCode}},
        {ControlType::RadioButton, false, false, {Enter}},
        {ControlType::CheckBox, false, false, {Enter, UpKeyCode, DownKeyCode, RightKeyCode, LeftKeyCode}},
        {ControlType::Other, false, false, {}},
    };
    for (const AlertCase& c : cases)
        EXPECT_EQ(navigationAlerts(c.type, c.singleLine, c.keepListArrows), c.keys)
            << "control type " << static_cast<int>(c.type) << (c.singleLine ? ", single line" : "")
            << (c.keepListArrows ? ", keeping list arrows" : "");
}

// ---- What each key does -----------------------------------------------------------------------

struct StepCase {
    ControlType type;
    bool singleLine;
    int key;
    NavigationStep::Kind kind;
    // The keys to press, in order; empty for a jump and for a key that does nothing.
    std::vector<int> pressed;
};

TEST(KeyNavigationSteps, EachAlertedKeyMovesOnOrBackOrJumps)
{
    using Kind = NavigationStep::Kind;
    // Enter in a text box of several lines gives ShiftEnterKeyCode and then ShiftAloneKeyCode
    // instead of Tab, so it doesn't leave the box. Tab and Shift+Tab give a jump without keys: the
    // step is worked out from type, line flag and key alone, so it can't name the control to jump
    // to.
    const std::vector<StepCase> cases{
        {ControlType::Entry, false, Enter, Kind::PressKeys, {Tab}},
        {ControlType::SpinBox, false, Enter, Kind::PressKeys, {Tab}},
        {ControlType::List, false, Enter, Kind::PressKeys, {Tab}},
        {ControlType::TextBox, true, Enter, Kind::PressKeys, {Tab}},
        {ControlType::TextBox, false, Enter, Kind::PressKeys, {ShiftEnterKeyCode, ShiftAloneKeyCode}},
        {ControlType::RichTextBox, false, Enter, Kind::PressKeys, {ShiftEnterKeyCode, ShiftAloneKeyCode}},
        {ControlType::Entry, false, UpKeyCode, Kind::PressKeys, {ShiftTabKeyCode}},
        {ControlType::CheckBox, false, LeftKeyCode, Kind::PressKeys, {ShiftTabKeyCode}},
        {ControlType::Entry, false, DownKeyCode, Kind::PressKeys, {Tab}},
        {ControlType::Button, false, RightKeyCode, Kind::PressKeys, {Tab}},
        {ControlType::Entry, false, Tab, Kind::JumpTo, {}},
        {ControlType::Button, false, ShiftTabKeyCode, Kind::JumpFrom, {}},
        {ControlType::Entry, false, 'A', Kind::None, {}},
        {ControlType::Entry, false, fw::F1KeyCode, Kind::None, {}},
    };
    for (const StepCase& c : cases) {
        const NavigationStep step = navigationStep(c.type, c.singleLine, c.key);
        // The kind is compared as well as the keys, because JumpTo, JumpFrom and None all have an
        // empty key list.
        EXPECT_EQ(step.kind, c.kind) << "key " << c.key << " on control type " << static_cast<int>(c.type);
        EXPECT_EQ(step.keys, c.pressed) << "key " << c.key << " on control type " << static_cast<int>(c.type);
    }
}

TEST(KeyNavigationControls, QtControlsHaveTheRuntimesControlTypes)
{
    // Owns the widgets made below as its children and deletes them when the test ends.
    QWidget parent;
    auto* editable = new QComboBox(&parent);
    // Being editable is what separates a DropCombo from the DropList that a plain combo box counts
    // as.
    editable->setEditable(true);
    auto* singleLine = new QPlainTextEdit(&parent);
    // A limit of one block is what makes a text box count as single line.
    singleLine->document()->setMaximumBlockCount(1);
    // The order matters: the checks after the loop pick the entry by index 0 and the plain text
    // box by index 10.
    const std::vector<std::pair<QWidget*, ControlType>> cases{
        {new QLineEdit(&parent), ControlType::Entry},
        {new QPushButton(&parent), ControlType::Button},
        {new QCheckBox(&parent), ControlType::CheckBox},
        {new QRadioButton(&parent), ControlType::RadioButton},
        {new QTableView(&parent), ControlType::List},
        {new QListWidget(&parent), ControlType::List},
        {new QComboBox(&parent), ControlType::DropList},
        {editable, ControlType::DropCombo},
        {new QSpinBox(&parent), ControlType::SpinBox},
        {new QDateEdit(&parent), ControlType::SpinBox},
        {new QPlainTextEdit(&parent), ControlType::TextBox},
        {new QTextEdit(&parent), ControlType::RichTextBox},
        {new QLabel(&parent), ControlType::Other},
    };
    for (const auto& [control, type] : cases)
        EXPECT_EQ(controlType(*control), type) << control->metaObject()->className();
    EXPECT_TRUE(isSingleLine(*singleLine));
    EXPECT_FALSE(isSingleLine(*cases[10].first)); // a plain text box holds several lines
    EXPECT_FALSE(isSingleLine(*cases[0].first));  // an entry is not a text box
}

// ---- The keys at work on a form ---------------------------------------------------------------------

// A form with two entries, a check box, a note box, a lookup button, a list and OK, in that
// order. Its init hands the navigation to the test's set-up, which by default sets the alerts.
class NavigationForm : public fw::WindowBase {
public:
    using SetUp = std::function<void(NavigationForm&)>;

    NavigationForm(WindowTestProgram& program, SetUp setUp)
        : WindowBase(program.session(), program.environment, "KeyNavigationForm"), setUp_(std::move(setUp))
    {
        QDialog& frame = window();
        layout_ = new QVBoxLayout(&frame);
        // Qt's default tab order follows the order in which the controls are made. A control
        // inserted here changes which neighbour the focus tests below have to expect.
        first = add(new QLineEdit(&frame), "?First");
        second = add(new QLineEdit(&frame), "?Second");
        agreed = add(new QCheckBox(QStringLiteral("&Agreed"), &frame), "?Agreed");
        notes = add(new QPlainTextEdit(&frame), "?Notes");
        lookup = add(new QPushButton(QStringLiteral("&Lookup"), &frame), "?Lookup");
        list = add(new QListWidget(&frame), "?List");
        list->addItems({QStringLiteral("One"), QStringLiteral("Two")});
        ok = add(new QPushButton(QStringLiteral("&OK"), &frame), "?OK");
        onAccepted("?Lookup", [this] { ++lookups; });
    }

    // Runs the form; `action` runs once it is open, then the form closes.
    void drive(WindowTestProgram& program, const std::function<void()>& action)
    {
        // The name has to match the one given to WindowBase in the constructor. The action is
        // copied into the script, and the close() after it lets run() return.
        program.script.on("KeyNavigationForm", [this, action](fw::WindowBase&) {
            action();
            close(data::RequestCancelled);
        });
        run();
    }

    // Asks the window for its own focus child, which Qt keeps even when the window isn't the
    // active one.
    QWidget* focused() { return window().focusWidget(); }

    // Built before the constructor's body adds any control, so the alerts can't be set at this
    // point; the set-up does that from init.
    KeyNavigationClass keys{*this};
    QLineEdit* first;
    QLineEdit* second;
    QCheckBox* agreed;
    QPlainTextEdit* notes;
    QPushButton* lookup;
    QListWidget* list;
    QPushButton* ok;
    int lookups = 0;

protected:
    fw::Level init() override
    {
        const fw::Level level = WindowBase::init();
        // The set-up is skipped unless the base init went well, so a form that doesn't open gets
        // no alerts.
        if (level == fw::Level::Benign)
            setUp_(*this);
        return level;
    }

    void kill() override
    {
        // Runs even when a test has already called keys.kill() itself, so a second kill of the
        // navigation has to be harmless.
        keys.kill();
        WindowBase::kill();
    }

private:
    // Hands the control back in its own type, so the constructor can fill the typed fields without
    // casts. The fields don't own their controls: the frame is their parent and deletes them.
    template <class Control>
    Control* add(Control* control, const char* equate)
    {
        setEquate(*control, equate);
        layout_->addWidget(control);
        return control;
    }

    SetUp setUp_;
    QVBoxLayout* layout_;
};

// With false, a list gives up Left and Right as well as Enter.
const NavigationForm::SetUp plainAlerts = [](NavigationForm& form) { form.keys.setAlerts(false); };

class KeyNavigationOnAForm : public ::testing::Test {
protected:
    WindowTestProgram program{{&data::CONVERTLOG::def()}};
};

TEST_F(KeyNavigationOnAForm, EnterInAnEntryMovesToTheNextControl)
{
    NavigationForm form(program, plainAlerts);
    form.drive(program, [&] {
        form.select("?First");
        // Enter in an entry becomes a Tab press, and that Tab moves the focus from First to
        // Second.
        form.pressKey(Qt::Key_Return);
        EXPECT_EQ(form.focused(), form.second);
    });
}

TEST_F(KeyNavigationOnAForm, DownAndUpInAnEntryMoveToTheNextAndThePreviousControl)
{
    NavigationForm form(program, plainAlerts);
    form.drive(program, [&] {
        form.select("?Second");
        form.pressKey(Qt::Key_Down);
        EXPECT_EQ(form.focused(), form.agreed);
        // Down has already moved the focus to Agreed, so Second is selected again before Up is
        // tried.
        form.select("?Second");
        form.pressKey(Qt::Key_Up);
        EXPECT_EQ(form.focused(), form.first);
    });
}

TEST_F(KeyNavigationOnAForm, UpOnACheckBoxMovesToThePreviousControl)
{
    NavigationForm form(program, plainAlerts);
    form.drive(program, [&] {
        form.select("?Agreed");
        form.pressKey(Qt::Key_Up);
        EXPECT_EQ(form.focused(), form.second);
        // An unchanged box shows that the key only moved the focus and did not also work the
        // control.
        EXPECT_FALSE(form.agreed->isChecked());
    });
}

TEST_F(KeyNavigationOnAForm, EnterOnAButtonIsNotTakenAndPressesTheButton)
{
    NavigationForm form(program, plainAlerts);
    form.drive(program, [&] {
        form.select("?Lookup");
        form.pressKey(Qt::Key_Return);
        // The count proves that the key reached the button, and the focus staying on Lookup proves
        // that it wasn't turned into Tab as well.
        EXPECT_EQ(form.lookups, 1);
        EXPECT_EQ(form.focused(), form.lookup);
        form.pressKey(Qt::Key_Right);
        EXPECT_EQ(form.focused(), form.list);
        EXPECT_EQ(form.keys.alertedKeys("?Lookup"), (std::set<int>{UpKeyCode, DownKeyCode, RightKeyCode, LeftKeyCode}));
    });
}

TEST_F(KeyNavigationOnAForm, EnterInANoteBoxStartsANewLine)
{
    NavigationForm form(program, plainAlerts);
    form.drive(program, [&] {
        form.notes->setPlainText(QStringLiteral("First line"));
        // setPlainText leaves the cursor at the start, where Enter would give "\nFirst line"
        // instead of "First line\n".
        form.notes->moveCursor(QTextCursor::End);
        form.select("?Notes");
        form.pressKey(Qt::Key_Return);
        EXPECT_EQ(form.focused(), form.notes);
        EXPECT_EQ(form.notes->toPlainText(), QStringLiteral("First line\n"));
    });
}

TEST_F(KeyNavigationOnAForm, EnterInASingleLineTextBoxMovesOnWithoutTouchingItsText)
{
    NavigationForm form(program, [](NavigationForm& f) {
        // The limit turns the note box into a single-line one before the alerts are set, because
        // both its alerted keys and what Enter does depend on that.
        f.notes->document()->setMaximumBlockCount(1);
        f.keys.setAlerts(false);
    });
    form.drive(program, [&] {
        form.notes->setPlainText(QStringLiteral("One line"));
        form.select("?Notes");
        form.pressKey(Qt::Key_Return);
        EXPECT_EQ(form.focused(), form.lookup);
        EXPECT_EQ(form.notes->toPlainText(), QStringLiteral("One line"));
    });
}

TEST_F(KeyNavigationOnAForm, RightAndLeftOnAListMoveOnUnlessTheListKeepsItsArrows)
{
    NavigationForm moving(program, plainAlerts);
    moving.drive(program, [&] {
        moving.select("?List");
        moving.pressKey(Qt::Key_Right);
        EXPECT_EQ(moving.focused(), moving.ok);
    });

    // A second form is needed because the choice about list arrows is made in the set-up. The
    // first one has closed by now, so the same program can run both.
    NavigationForm keeping(program, [](NavigationForm& f) { f.keys.setAlerts(true); });
    keeping.drive(program, [&] {
        keeping.list->setCurrentRow(0);
        keeping.select("?List");
        keeping.pressKey(Qt::Key_Right);
        // With only Enter alerted, Right stays with the list, which has a single column and so
        // nowhere to move.
        EXPECT_EQ(keeping.focused(), keeping.list);
        EXPECT_EQ(keeping.keys.alertedKeys("?List"), std::set<int>{Enter});
    });
}

TEST_F(KeyNavigationOnAForm, AnExceptedControlKeepsItsKeys)
{
    NavigationForm form(program, [](NavigationForm& f) {
        f.keys.addException("?Second");
        f.keys.setAlerts(false);
    });
    form.drive(program, [&] {
        form.select("?Second");
        form.pressKey(Qt::Key_Down);
        // A line edit does nothing with Down by itself, so the focus stays where it is once the
        // navigation leaves the key alone.
        EXPECT_EQ(form.focused(), form.second);
        // Asks the navigation directly too, since an unmoved focus alone wouldn't show that Enter
        // is refused as well.
        EXPECT_FALSE(form.keys.takeEvent(*form.second, Enter));
        EXPECT_TRUE(form.keys.alertedKeys("?Second").empty());
    });
}

TEST_F(KeyNavigationOnAForm, TabAndShiftTabFollowAJumpPair)
{
    NavigationForm form(program, [](NavigationForm& f) {
        // The pair works both ways: Tab on First goes to Lookup, past Second, Agreed and Notes,
        // and Shift+Tab on Lookup goes back to First.
        f.keys.addJump("?First", "?Lookup");
        f.keys.setAlerts(false);
    });
    form.drive(program, [&] {
        form.select("?First");
        form.pressKey(Qt::Key_Tab);
        EXPECT_EQ(form.focused(), form.lookup);
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
        form.pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(form.focused(), form.first);
        // Enter presses Tab, which the pair sends on as well; Up on the target presses
        // Shift+Tab, which the pair sends back.
        form.pressKey(Qt::Key_Return);
        // Without the pair this Enter would end on Second, and the Up below would go from Lookup
        // to Notes.
        EXPECT_EQ(form.focused(), form.lookup);
        form.pressKey(Qt::Key_Up);
        EXPECT_EQ(form.focused(), form.first);
    });
}

TEST_F(KeyNavigationOnAForm, AJumpPairActsOnAnExceptedControlToo)
{
    NavigationForm form(program, [](NavigationForm& f) {
        f.keys.addException("?First");
        f.keys.addJump("?First", "?Lookup");
        f.keys.setAlerts(false);
    });
    form.drive(program, [&] {
        form.select("?First");
        form.pressKey(Qt::Key_Tab);
        EXPECT_EQ(form.focused(), form.lookup);
        // The exception removes Enter, Up and Down from the entry, and the pair still adds Tab.
        // Lookup isn't excepted, so it has its four arrows plus the Shift+Tab of the pair.
        EXPECT_EQ(form.keys.alertedKeys("?First"), std::set<int>{Tab});
        EXPECT_EQ(form.keys.alertedKeys("?Lookup"),
                  (std::set<int>{UpKeyCode, DownKeyCode, RightKeyCode, LeftKeyCode, ShiftTabKeyCode}));
    });
}

TEST_F(KeyNavigationOnAForm, NothingIsTakenBeforeTheAlertsAreSetNorAfterKill)
{
    // The empty set-up leaves the alerts unset when the form opens, so the action can see the
    // state before setAlerts, after it and after kill in one run.
    NavigationForm form(program, [](NavigationForm&) {});
    form.drive(program, [&] {
        form.select("?First");
        EXPECT_FALSE(form.keys.takeEvent(*form.first, DownKeyCode));
        form.keys.setAlerts(false);
        EXPECT_EQ(form.keys.alertedKeys("?First"), (std::set<int>{DownKeyCode, Enter, UpKeyCode}));
        form.keys.kill();
        EXPECT_FALSE(form.keys.takeEvent(*form.first, DownKeyCode));
        // A real key press after kill confirms the refusal: Down reaches the entry, which ignores
        // it, and the focus doesn't move.
        form.pressKey(Qt::Key_Down);
        EXPECT_EQ(form.focused(), form.first);
    });
}

// Keeps the key events a control receives.
class KeyRecorder : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            keys.emplace_back(event->type(), static_cast<QKeyEvent*>(event)->key());
        // Returning false lets the event go on to the control; returning true would swallow
        // Backtab and the focus would never move.
        return false;
    }
    std::vector<std::pair<QEvent::Type, int>> keys;
};

TEST_F(KeyNavigationOnAForm, ShiftTabIsPressedAsTheKeyboardPressesIt)
{
    NavigationForm form(program, plainAlerts);
    KeyRecorder recorder;
    form.drive(program, [&] {
        form.select("?Second");
        // Installed after select() and removed right after the press, so only the events of this
        // one key are recorded.
        form.second->installEventFilter(&recorder);
        form.keys.pressKey(ShiftTabKeyCode);
        form.second->removeEventFilter(&recorder);
        EXPECT_EQ(form.focused(), form.first);
    });
    // Shift goes down before Backtab and comes up after it. All four events arrive at Second
    // although the focus moves to First during the press, so the releases have to go to the
    // control that got the presses.
    const std::vector<std::pair<QEvent::Type, int>> expected{{QEvent::KeyPress, Qt::Key_Shift},
                                                             {QEvent::KeyPress, Qt::Key_Backtab},
                                                             {QEvent::KeyRelease, Qt::Key_Backtab},
                                                             {QEvent::KeyRelease, Qt::Key_Shift}};
    EXPECT_EQ(recorder.keys, expected);
}

} // namespace
} // namespace corlane::cormisc
