// The furniture every window has: the user's window font, the calculator key and the mouse-wheel
// zoom; and a window started beside its caller on a session of its own.

#include "framework/KeyCodes.h"
#include "framework/StartWindow.h"
#include "framework/WindowBase.h"
#include "support/EventsUntil.h"
#include "SampleWindows.h"
#include "TestProgram.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corlane::fw::testing {
namespace {

class WindowFurnitureTest : public ::testing::Test {
protected:
    // Dialog answers are counted as well as window actions, so a calculator that should have
    // opened but did not is reported even when the texts happen to match.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0u) << "scripted window actions left over";
        EXPECT_EQ(program.dialogs.remaining(), 0u) << "scripted dialogs left over";
    }

    TestProgram program;
};

TEST_F(WindowFurnitureTest, TheWindowTakesTheUsersFontUnlessItIsDisabled)
{
    struct Case {
        bool disabled;
        const char* family;
        int size;
        // Holds the weight with flags added: 700 is expected to show as bold, and 400 | FontItalic
        // as italic but not bold.
        std::int32_t style;
        // Red is in the lowest byte, so 0x0000FF is expected as QColor(255, 0, 0); -1 leaves the
        // window's own colour.
        std::int32_t colour;
        QString shownFamily; // blank: the window's own
        int shownSize;       // 0: the window's own
        bool bold;
        bool italic;
        QColor text;         // invalid: the window's own
    };
    const std::vector<Case> cases{
        {false, "Liberation Serif", 14, 700, 0x0000FF, QStringLiteral("Liberation Serif"), 14, true, false,
         QColor(255, 0, 0)},
        {false, "Liberation Sans", 0, 400 | FontItalic, -1, QStringLiteral("Liberation Sans"), 0, false, true, QColor()},
        {true, "Liberation Serif", 14, 700, 0x0000FF, QString(), 0, false, false, QColor()},
    };
    for (const Case& c : cases) {
        program.globals.AnyFont_Disable = c.disabled ? 1 : 0;
        program.globals.AnyFont_Fontname = c.family;
        program.globals.AnyFont_FontSize = c.size;
        program.globals.AnyFont_FontStyle = c.style;
        program.globals.AnyFont_FontColor = c.colour;
        PhoneForm form(*program.session, program.environment);
        // Read after construction but before run(), because the user's font is applied during the
        // run. These are the values expected wherever a case leaves something unset.
        const QFont own = form.window().font();
        const QColor ownText = form.window().palette().color(QPalette::WindowText);
        QFont shown;
        QColor text;
        program.script.on("UpdatePhoneNumber", [&](WindowBase& window) {
            // The font is read from an entry rather than the window, which shows that it reaches
            // the controls too.
            shown = window.control<QLineEdit>("?PHO:Extension")->font();
            text = window.window().palette().color(QPalette::WindowText);
            window.press("?OK");
        });
        form.run();
        EXPECT_EQ(shown.family(), c.shownFamily.isEmpty() ? own.family() : c.shownFamily) << c.family;
        EXPECT_EQ(shown.pointSize(), c.shownSize == 0 ? own.pointSize() : c.shownSize) << c.family;
        EXPECT_EQ(shown.bold(), c.bold) << c.family;
        EXPECT_EQ(shown.italic(), c.italic) << c.family;
        EXPECT_EQ(text, c.text.isValid() ? c.text : ownText) << c.family;
    }
}

TEST_F(WindowFurnitureTest, TheCalculatorKeyPutsANonBlankResultIntoTheEntryAndTheReturnField)
{
    // Three answers serve four key presses. The fourth falls on a read-only entry, and if it asked
    // for the calculator it would find no answer and fail.
    program.dialogs.calculator(" 42.5 ").calculator("   ").cancel();
    std::vector<std::string> texts;
    program.script.on("UpdatePhoneNumber", [&](WindowBase& window) {
        auto* entry = window.control<QLineEdit>("?PHO:Extension");
        entry->setText(QStringLiteral("40+2.5"));
        window.select("?PHO:Extension");
        window.pressKey(Qt::Key_F12); // a result
        texts.push_back(entry->text().toStdString());
        window.pressKey(Qt::Key_F12); // a blank result changes nothing
        texts.push_back(entry->text().toStdString());
        window.pressKey(Qt::Key_F12); // cancelled
        texts.push_back(entry->text().toStdString());
        entry->setReadOnly(true);
        window.pressKey(Qt::Key_F12); // a read-only entry gets no calculator
        window.press("?OK");
    });
    PhoneForm form(*program.session, program.environment);
    form.run();
    // The blanks around 42.5 are trimmed, and neither the blank result nor the cancel alters the
    // entry.
    EXPECT_EQ(texts, (std::vector<std::string>{"42.5", "42.5", "42.5"}));
    // The calculator starts with the entry's current text, so the second and third calls receive
    // the first result.
    EXPECT_EQ(program.dialogs.calculatorInputs(), (std::vector<std::string>{"40+2.5", "42.5", "42.5"}));
    // The return field also keeps the last real result through the blank and cancelled calls.
    EXPECT_EQ(program.thread().GCALCReturnField.str(), "42.5");
    EXPECT_EQ(runtimeKeyCode(Qt::Key_F12, Qt::NoModifier), CalculatorKeyCode);
}

TEST_F(WindowFurnitureTest, CtrlAndTheWheelZoomTheWindowByTenths)
{
    std::vector<int> percents;
    std::vector<double> sizes;
    program.script.on("UpdatePhoneNumber", [&](WindowBase& window) {
        QLineEdit* entry = window.control<QLineEdit>("?PHO:Extension");
        const auto turn = [&](int delta, Qt::KeyboardModifiers modifiers) {
            // The fourth point is the angle delta; 120 is one notch of an ordinary wheel. The
            // event is aimed at the entry, so the zoom must work with the pointer over a control.
            QWheelEvent wheel(QPointF(5, 5), entry->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                              Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
            // sendEvent() delivers before it returns, so the zoom and font size can be read at
            // once.
            QCoreApplication::sendEvent(entry, &wheel);
            percents.push_back(window.zoomPercent());
            sizes.push_back(entry->font().pointSizeF());
        };
        turn(120, Qt::ControlModifier);
        turn(120, Qt::ControlModifier);
        turn(120, Qt::NoModifier); // the wheel alone does not zoom
        turn(-120, Qt::ControlModifier);
        // Twelve steps down from 110 would reach -10; the zoom stops at 50 after six, and the rest
        // have no effect.
        for (int i = 0; i < 12; ++i)
            window.zoomBy(-1);
        percents.push_back(window.zoomPercent());
        window.press("?OK");
    });
    // The base font is fixed at 10 points so that the sizes are exact: 110 percent gives 11.0 and
    // 120 percent gives 12.0.
    program.globals.AnyFont_Fontname = "Liberation Sans";
    program.globals.AnyFont_FontSize = 10;
    PhoneForm form(*program.session, program.environment);
    form.run();
    EXPECT_EQ(percents, (std::vector<int>{110, 120, 120, 110, 50}));
    EXPECT_EQ(sizes, (std::vector<double>{11.0, 12.0, 12.0, 11.0}));
}

using testsupport::runEventsUntil;

TEST_F(WindowFurnitureTest, AStartedWindowLeavesItsCallerGoingOnAndEndsWithItsOwnSession)
{
    // The sessions belong to whoever takes them from the source; these pointers only serve to
    // compare addresses.
    std::vector<data::Session*> sessions;
    program.environment.setSessionSource([&] {
        auto session = std::make_unique<data::Session>(*program.company, program.globals, program.context, program.errors);
        sessions.push_back(session.get());
        return session;
    });
    // A QPointer turns null when its widget is destroyed, so the test can watch for the window's
    // end without touching a dead object.
    QPointer<QDialog> frame;
    WindowBase* opened = nullptr;
    // This action only notes the window and leaves it open, so the test can examine it and close
    // it later.
    program.script.on("UpdatePhoneNumber", [&](WindowBase& window) {
        opened = &window;
        frame = &window.window();
    });

    PhoneForm& started = startWindow<PhoneForm>(program.environment);
    // Back at once: the window is open beside this code, on a new session, modeless.
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(&started.session(), sessions.front());
    EXPECT_NE(&started.session(), program.session.get());
    EXPECT_EQ(program.environment.topWindow(*program.session), nullptr);
    EXPECT_EQ(program.environment.topWindow(started.session()), &started);
    EXPECT_EQ(program.environment.startedCount(), 1u);
    // The scripted action arrives through the event loop, so frame and opened may be read only
    // after this wait.
    ASSERT_TRUE(runEventsUntil([&] { return opened != nullptr; }));
    EXPECT_FALSE(frame->isModal());

    opened->press("?OK");
    // The started window is let go while events run, so from here on neither started nor opened
    // may be used.
    ASSERT_TRUE(runEventsUntil([&] { return frame.isNull(); })) << "the window and its session are let go";
    EXPECT_EQ(program.environment.startedCount(), 0u);
    EXPECT_FALSE(program.environment.takeStartedFailure());
}

TEST_F(WindowFurnitureTest, AStartedWindowsFailureIsKeptForTheProgram)
{
    program.environment.setSessionSource([&] {
        return std::make_unique<data::Session>(*program.company, program.globals, program.context, program.errors);
    });
    bool opened = false;
    program.script.on("UpdatePhoneNumber", [&](WindowBase& window) {
        opened = true;
        window.control<QLineEdit>("?PHO:Extension")->setFocus();
        // The exception leaves the action before anything closes the window, so the failure itself
        // has to end it.
        window.pressKey(Qt::Key_F12); // no calculator answer scripted: the handler fails
    });
    startWindow<PhoneForm>(program.environment);
    // Both conditions matter: the action must have run, and the environment must have dropped the
    // window it failed in.
    ASSERT_TRUE(runEventsUntil([&] { return opened && program.environment.startedCount() == 0; }));
    // startWindow() has already returned and no run() call is waiting for this window, so its
    // exception is stored until it is taken; rethrowing it below reveals its type.
    const std::exception_ptr failure = program.environment.takeStartedFailure();
    ASSERT_TRUE(failure);
    EXPECT_THROW(std::rethrow_exception(failure), UnexpectedDialog);
}

TEST_F(WindowFurnitureTest, WithoutASessionSourceNothingIsStarted)
{
    EXPECT_THROW(startWindow<PhoneForm>(program.environment), std::logic_error);
    // A refused start must leave no entry behind, or the count would never return to zero.
    EXPECT_EQ(program.environment.startedCount(), 0u);
}

} // namespace
} // namespace corlane::fw::testing
