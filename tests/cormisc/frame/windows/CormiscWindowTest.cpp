// The base of the library's windows: the keyboard navigation goes on every control of a window
// once its init went well, as that init left the controls, and comes off when the window ends.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/CONVERTLOG.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "framework/KeyCodes.h"

#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>

namespace corlane::cormisc::testing::cormisc_window_tests {
namespace {

// Runs a small window of three entries and checks when its controls take the navigation keys:
// after an init that returns Benign, not after one that declines, and no longer once run() has
// ended, even when it ends by an exception. An action scripted under "UpdateEntries" does its
// checks while the window is open and then closes it, and run() returns the response given to
// close(). The action has to be scripted before run() is called.
const std::set<int> entryKeys{DownKeyCode, fw::EnterKeyCode, UpKeyCode};

// Two entries built with the window; its init leaves the second entry its own keys and adds a
// third entry. The init can decline to open the window, and the kill can fail.
class EntriesWindow : public CormiscWindow {
public:
    explicit EntriesWindow(WindowTestProgram& program)
        : CormiscWindow(program.session(), program.environment, "UpdateEntries")
    {
        QDialog& frame = window();
        layout_ = new QVBoxLayout(&frame);
        first = add("?First");
        second = add("?Second");
    }

    QLineEdit* first;
    QLineEdit* second;
    // Stays null until init gets past both early returns, so a window that declines never has a
    // third entry.
    QLineEdit* third = nullptr;
    bool declines = false;
    bool killFails = false;

protected:
    fw::Level init() override
    {
        const fw::Level level = WindowBase::init();
        if (level != fw::Level::Benign)
            return level;
        if (declines)
            return fw::Level::Notify;
        // Both steps happen inside init, so the test shows that the keys are put on afterwards:
        // the exception is honoured and an entry missing at construction still gets its keys.
        keys().addException("?Second");
        third = add("?Third");
        return fw::Level::Benign;
    }

    void kill() override
    {
        // The base ends the window before the throw, so only the reaction to a failing kill is
        // tested.
        WindowBase::kill();
        if (killFails)
            throw std::runtime_error("the window's place could not be kept");
    }

private:
    QLineEdit* add(const char* equate)
    {
        auto* entry = new QLineEdit(&window());
        setEquate(*entry, equate);
        layout_->addWidget(entry);
        return entry;
    }

    QVBoxLayout* layout_;
};

class CormiscWindowTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(program.script.remaining(), 0u) << "scripted window actions left over"; }

    WindowTestProgram program{{&data::CONVERTLOG::def()}};
};

TEST_F(CormiscWindowTest, EveryControlTheInitLeftTakesTheKeysButTheExceptedOne)
{
    EntriesWindow entries(program);
    program.script.on("UpdateEntries", [&](fw::WindowBase&) {
        EXPECT_EQ(entries.keys().alertedKeys("?First"), entryKeys);
        EXPECT_EQ(entries.keys().alertedKeys("?Third"), entryKeys);
        EXPECT_TRUE(entries.keys().alertedKeys("?Second").empty());
        // Enter moves from First to Second. Down then leaves the focus there, although Third
        // follows, because Second is excepted.
        entries.select("?First");
        entries.pressKey(Qt::Key_Return);
        EXPECT_EQ(entries.window().focusWidget(), entries.second);
        entries.pressKey(Qt::Key_Down);
        EXPECT_EQ(entries.window().focusWidget(), entries.second);
        entries.close(data::RequestCompleted);
    });
    EXPECT_EQ(entries.run(), data::RequestCompleted);
}

TEST_F(CormiscWindowTest, TheKeysComeOffWhenTheWindowEndsAlsoWhenItsKillFails)
{
    for (const bool killFails : {false, true}) {
        SCOPED_TRACE(killFails ? "the kill fails" : "the kill goes well");
        EntriesWindow entries(program);
        entries.killFails = killFails;
        // Recorded while the window is open, so that the refusal checked after run() can't pass
        // merely because the key was never taken.
        bool takenWhileOpen = false;
        program.script.on("UpdateEntries", [&](fw::WindowBase&) {
            takenWhileOpen = entries.keys().takeEvent(*entries.first, fw::EnterKeyCode);
            entries.close(data::RequestCompleted);
        });
        if (killFails)
            EXPECT_THROW(entries.run(), std::runtime_error);
        else
            entries.run();

        EXPECT_TRUE(takenWhileOpen);
        EXPECT_TRUE(entries.keys().alertedKeys("?First").empty());
        EXPECT_FALSE(entries.keys().takeEvent(*entries.first, fw::EnterKeyCode));
    }
}

TEST_F(CormiscWindowTest, AWindowWhoseInitDeclinesTakesNoKeys)
{
    // No action is scripted, since the window never opens; one would be left over and fail
    // TearDown.
    EntriesWindow entries(program);
    entries.declines = true;
    EXPECT_EQ(entries.run(), data::RequestCancelled);
    EXPECT_TRUE(entries.keys().alertedKeys("?First").empty());
    EXPECT_FALSE(entries.keys().takeEvent(*entries.first, fw::EnterKeyCode));
}

} // namespace
} // namespace corlane::cormisc::testing::cormisc_window_tests
