// The two small windows that other libraries open around a posting of their own: "Posting",
// which edits CURRENTFISCALPERIOD and checks it against the fiscal periods (calling the general
// ledger's period list for a period that has none), and "P/R Posting Achieved", whose buttons
// answer in the end state byte.

#include "cormisc/posting/dialogs/windows/ConfirmPosting.h"
#include "cormisc/posting/dialogs/windows/PostingDialog.h"
#include "cormisc/posting/dialogs/windows/PostingDialogProcedures.h"

#include "areas/AreaProcedures.h"
#include "areas/LinkedLibraries.h"
#include "cordata/tables/GLFISCAL.h"
#include "cormisc/CormiscInit.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "framework/BrowseWindow.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/WindowBase.h"
#include "cormisc/windows/WindowTestProgram.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

// Each test queues an action under a window's name and then calls the procedure that opens the
// window. The call returns once the window has closed, so the queued action does the user's part,
// and it has to end the window with a button or the close box. PostingDialogTest stores fiscal
// periods 1 to 3 and starts from period 2; its tests read the entry, the focus and the global
// period while the dialog is open, and the response afterwards. The ConfirmPosting tests compare a
// PostingModule's EndStateByte before and after the call. The last test reaches both windows
// through a procedure registry.
constexpr const char* DialogPeriodEntry = "?CURRENTFISCALPERIOD";

// A missing control yields "(no entry)", so the caller's comparison fails with a readable text and
// no null pointer is used.
std::string dialogShownPeriod(const fw::WindowBase& window)
{
    const auto* entry = window.control<QLineEdit>(DialogPeriodEntry);
    return entry == nullptr ? "(no entry)" : entry->text().toStdString();
}

// Qt's focusWidget() reports the child that has, or would get, the focus within this window, even
// while the window is not active. That is why leaving the entry also needs a check of
// isActiveWindow().
bool dialogEntryHasTheFocus(fw::WindowBase& window)
{
    return window.window().focusWidget() == window.control(DialogPeriodEntry);
}

// Types `digits` over the entry's text, key by key, as a user does.
void typeDialogPeriod(fw::WindowBase& window, const std::string& digits)
{
    // Only the characters 0 to 9 may be passed. With an empty string no key is pressed, and the
    // old text stays in the entry, selected.
    auto* entry = window.control<QLineEdit>(DialogPeriodEntry);
    ASSERT_NE(entry, nullptr);
    window.select(DialogPeriodEntry);
    // The selection makes the first digit replace the old text; without it, typing 7 over 2 would
    // add to the 2.
    entry->selectAll();
    // Qt's digit key codes are consecutive, so '7' gives Key_0 + 7, which is Key_7.
    for (const char digit : digits)
        window.pressKey(Qt::Key_0 + (digit - '0'));
}

// Leaves the entry with Tab, as a user does.
void leaveDialogPeriodEntry(fw::WindowBase& window)
{
    // A desktop gives the dialog back its activation when a list over it closes; the offscreen
    // platform does not, and without it no focus change reaches the entry.
    window.window().activateWindow();
    // The activation arrives as an event, so it has to be processed before the checks below and
    // before the Tab key.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ASSERT_TRUE(window.window().isActiveWindow());
    ASSERT_TRUE(dialogEntryHasTheFocus(window)) << "the entry must have the focus to be left";
    window.pressKey(Qt::Key_Tab);
}

// Gives each test its own program, registry and three fiscal periods, and offers helpers that
// script the dialog and the period list it may open. The leading :: is needed because an inner
// namespace named testing exists here too.
class PostingDialogTest : public ::testing::Test {
protected:
    // Failures are thrown because GoogleTest's ASSERT macros return from the function and cannot
    // be used in a constructor. The table stays open after this, which the tests on opening and
    // closing the periods depend on.
    PostingDialogTest()
    {
        // The dialog is handed this registry and finds the period list through it, so the area
        // procedures must be registered before any dialog runs.
        areas::registerAreaProcedures(registry);
        auto& fiscal = program.session().access<data::GLFISCAL>();
        if (fiscal.tryOpen() != 0)
            throw std::runtime_error("the test fiscal periods cannot be opened");
        for (const std::uint16_t period : std::initializer_list<std::uint16_t>{1, 2, 3}) {
            // Clearing first keeps values of the previous period out of the next row.
            fiscal.clear();
            fiscal.rec().FiscalPeriod = period;
            fiscal.rec().Label = "P" + std::to_string(period);
            if (fiscal.insert() != 0)
                throw std::runtime_error("the test fiscal period " + std::to_string(period) + " was not added");
        }
        // Period 2 exists, so a dialog that is not edited can proceed without the list. It also
        // differs from 0, 1 and 3, which makes a changed period visible.
        program.globals().CURRENTFISCALPERIOD = 2;
    }

    void TearDown() override
    {
        // An action left over means a window that was expected did not open, for example a period
        // list that was scripted but not called.
        EXPECT_EQ(program.script.remaining(), 0U) << "scripted window actions left over";
        EXPECT_EQ(program.messages().remaining(), 0U) << "scripted message answers left over";
    }

    // Runs the dialog with the request given; `action` is what the user does in it.
    void runDialog(std::uint8_t request, const fw::WindowScript::Action& action)
    {
        // The action must be queued before the dialog is called, because the call does not return
        // until the window has been ended.
        program.script.on("PostingDialog", action);
        // The request is passed through the thread's global value, not as an argument, and the
        // dialog resets it to 0, so it is set again for every run.
        program.session().thread().GLOBALREQUEST = request;
        PostingDialog(program.session(), program.environment, registry);
    }

    // The user's answer in the period list: the row (from 0, in period order) or Close.
    void answerPeriodList(int row)
    {
        // Queues one answer for one opening of the list; several calls are used up in the order
        // they were made. The row is captured by value because this function has returned by the
        // time the list opens.
        program.script.on("BROWSEGLFISCAL", [this, row](fw::WindowBase& list) {
            listRequests.push_back(list.request());
            // Any negative row stands for closing the list without a choice.
            if (row < 0) {
                EXPECT_TRUE(list.press("?Close"));
                return;
            }
            // The cast to a reference throws if the window is not a browse window, so a wrong
            // window cannot pass unnoticed. Row 0 is period 1 and row 2 is period 3.
            dynamic_cast<fw::BrowseWindow&>(list).browse().selectRow(row);
            EXPECT_TRUE(list.press("?Select"));
        });
    }

    // Read inside an action, this shows what the dialog has already written to the global before
    // it closes.
    std::int32_t currentPeriod() { return program.globals().CURRENTFISCALPERIOD; }
    std::uint8_t response() { return program.session().thread().GLOBALRESPONSE; }

    WindowTestProgram program{{&data::GLFISCAL::def()}};
    fw::ProcedureRegistry registry;
    std::vector<std::uint8_t> listRequests; // GLOBALREQUEST as each period list found it
};

// The texts are copied out while the window exists and compared after it has closed. The request
// must be back at 0 at the end.
TEST_F(PostingDialogTest, ShowsTheCurrentPeriodAndProceedAnswersCompleted)
{
    std::string title;
    std::string prompt;
    std::string shown;
    runDialog(0, [&](fw::WindowBase& window) {
        title = window.window().windowTitle().toStdString();
        prompt = window.control<QLabel>("?PROMPT1")->text().toStdString();
        shown = dialogShownPeriod(window);
        EXPECT_EQ(window.control<QPushButton>("?OKBUTTON")->text(), QStringLiteral("Proceed"));
        EXPECT_EQ(window.control<QPushButton>("?CANCELBUTTON")->text(), QStringLiteral("Cancel"));
        EXPECT_TRUE(dialogEntryHasTheFocus(window));
        testing::keepScreenshot(window.window(), "cormisc-postingdialog");
        EXPECT_TRUE(window.press("?OKBUTTON"));
    });

    EXPECT_EQ(title, "Posting");
    EXPECT_EQ(prompt, "Transactions will be posted to the following Fiscal Period:");
    EXPECT_EQ(shown, "2");
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(currentPeriod(), 2);
    EXPECT_EQ(program.session().thread().GLOBALREQUEST, 0);
}

TEST_F(PostingDialogTest, AnExistingPeriodOrZeroIsTakenWithoutOpeningTheList)
{
    // No period list is scripted: one that opened would fail the test.
    for (const auto& [typed, expected] : {std::pair{"3", 3}, std::pair{"0", 0}, std::pair{"", 0}}) {
        // Each round changes the period, to 3 or to 0, so it is set back to 2 to give every round
        // the same start.
        program.globals().CURRENTFISCALPERIOD = 2;
        bool focusMovedOn = false;
        // The typed text is copied into a string of its own because, before C++20, a lambda cannot
        // capture a structured binding directly.
        runDialog(0, [&, text = std::string(typed)](fw::WindowBase& window) {
            typeDialogPeriod(window, text);
            if (text.empty())
                window.pressKey(Qt::Key_Delete); // clears the selected text
            leaveDialogPeriodEntry(window);
            // The focus moving on is the sign that the entry was accepted; a refused period keeps
            // it there.
            focusMovedOn = !dialogEntryHasTheFocus(window);
            EXPECT_TRUE(window.press("?OKBUTTON"));
        });
        EXPECT_EQ(currentPeriod(), expected) << "typed \"" << typed << "\"";
        EXPECT_TRUE(focusMovedOn) << "typed \"" << typed << "\"";
        EXPECT_EQ(response(), data::RequestCompleted);
    }
}

// Period 7 is not among 1 to 3, so leaving the entry opens the list. After Close the entry still
// holds 7 and keeps the focus; the second Tab checks the same 7 again, and choosing row 2 puts 3
// in the entry and lets the focus move on.
TEST_F(PostingDialogTest, AMissingPeriodKeepsTheFocusInTheEntryUntilAPeriodIsChosen)
{
    answerPeriodList(-1); // the first list is closed without a choice
    answerPeriodList(2);  // the second chooses period 3
    std::vector<std::string> steps;
    runDialog(0, [&](fw::WindowBase& window) {
        typeDialogPeriod(window, "7");
        leaveDialogPeriodEntry(window); // the list opens and is closed
        // The global already holds 7 here: a typed period is written to it even when it is not
        // found and no other is chosen.
        steps.push_back("after cancel: " + dialogShownPeriod(window) + ", period " + std::to_string(currentPeriod()) +
                        (dialogEntryHasTheFocus(window) ? ", in the entry" : ", focus elsewhere"));
        leaveDialogPeriodEntry(window); // unchanged, but still missing: the list opens again
        steps.push_back("after choice: " + dialogShownPeriod(window) + ", period " + std::to_string(currentPeriod()) +
                        (dialogEntryHasTheFocus(window) ? ", in the entry" : ", focus elsewhere"));
        EXPECT_TRUE(window.press("?OKBUTTON"));
    });

    const std::vector<std::string> expected{"after cancel: 7, period 7, in the entry",
                                            "after choice: 3, period 3, focus elsewhere"};
    EXPECT_EQ(steps, expected);
    // Both openings must have found the request to select a record.
    EXPECT_EQ(listRequests, (std::vector<std::uint8_t>{data::SelectRecord, data::SelectRecord}));
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(currentPeriod(), 3);
}

// Leaving the entry writes 1 to the global, and Cancel does not bring back the 2 from before. A
// caller must therefore look at the response and not take the period as unchanged.
TEST_F(PostingDialogTest, CancelKeepsThePeriodAcceptedBeforeIt)
{
    runDialog(0, [&](fw::WindowBase& window) {
        typeDialogPeriod(window, "1");
        leaveDialogPeriodEntry(window);
        EXPECT_TRUE(window.press("?CANCELBUTTON"));
    });

    EXPECT_EQ(response(), data::RequestCancelled);
    EXPECT_EQ(currentPeriod(), 1);
}

TEST_F(PostingDialogTest, TheCloseBoxAnswersCancelled)
{
    // Nothing was typed, so period 2 remains.
    runDialog(0, [](fw::WindowBase& window) { window.requestClose(); });

    EXPECT_EQ(response(), data::RequestCancelled);
    EXPECT_EQ(currentPeriod(), 2);
}

TEST_F(PostingDialogTest, TheLookupButtonPutsTheChosenPeriodInTheEntry)
{
    // Row 0 is period 1, which differs from the starting 2, so the entry and the global both show
    // that the choice arrived.
    answerPeriodList(0);
    std::string shown;
    runDialog(0, [&](fw::WindowBase& window) {
        EXPECT_TRUE(window.press("?CALLLOOKUP"));
        shown = dialogShownPeriod(window);
        EXPECT_TRUE(window.press("?OKBUTTON"));
    });

    EXPECT_EQ(listRequests, std::vector<std::uint8_t>{data::SelectRecord});
    EXPECT_EQ(shown, "1");
    EXPECT_EQ(currentPeriod(), 1);
    EXPECT_EQ(response(), data::RequestCompleted);
}

// The list is closed without a choice, and neither the entry nor the global may lose its 2.
TEST_F(PostingDialogTest, TheLookupButtonClosedWithoutAChoiceChangesNothing)
{
    answerPeriodList(-1);
    runDialog(0, [&](fw::WindowBase& window) {
        EXPECT_TRUE(window.press("?CALLLOOKUP"));
        EXPECT_EQ(dialogShownPeriod(window), "2");
        EXPECT_TRUE(window.press("?OKBUTTON"));
    });

    EXPECT_EQ(currentPeriod(), 2);
}

// With a view request the lookup button can still be pressed but does nothing, and the missing
// period 8 is refused without a list. The focus stays in the entry on both attempts, and Cancel is
// still able to end the window. The global keeps the 8 afterwards.
TEST_F(PostingDialogTest, OpenedForViewItNeverOpensTheList)
{
    // No period list is scripted: one that opened would fail the test.
    std::vector<std::string> steps;
    runDialog(data::ViewRecord, [&](fw::WindowBase& window) {
        EXPECT_TRUE(window.press("?CALLLOOKUP"));
        steps.push_back("lookup: " + dialogShownPeriod(window) + ", period " + std::to_string(currentPeriod()));
        typeDialogPeriod(window, "8");
        leaveDialogPeriodEntry(window);
        steps.push_back("left: " + dialogShownPeriod(window) + ", period " + std::to_string(currentPeriod()) +
                        (dialogEntryHasTheFocus(window) ? ", in the entry" : ", focus elsewhere"));
        leaveDialogPeriodEntry(window);
        steps.push_back("left again: " + std::string(dialogEntryHasTheFocus(window) ? "in the entry" : "focus elsewhere"));
        EXPECT_TRUE(window.press("?CANCELBUTTON"));
    });

    const std::vector<std::string> expected{"lookup: 2, period 2", "left: 8, period 8, in the entry",
                                            "left again: in the entry"};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(response(), data::RequestCancelled);
    EXPECT_EQ(currentPeriod(), 8);
}

TEST_F(PostingDialogTest, TheFiscalPeriodsAreOpenWhileTheWindowIsAndClosedAfter)
{
    // This manager belongs to the session the dialog works with, so its open state can be watched
    // from inside the window as well as after it.
    data::TableManager& fiscal = program.session().manager(data::GLFISCAL::def());
    fiscal.close(); // as a caller leaves it that has not opened the periods itself
    // Both ways out are run, since the table must be closed again after Proceed and after Cancel
    // alike.
    for (const char* button : {"?OKBUTTON", "?CANCELBUTTON"}) {
        bool openInTheWindow = false;
        runDialog(0, [&](fw::WindowBase& window) {
            openInTheWindow = fiscal.isOpen();
            typeDialogPeriod(window, "3");
            leaveDialogPeriodEntry(window);
            EXPECT_TRUE(window.press(button));
        });
        EXPECT_TRUE(openInTheWindow) << button;
        EXPECT_EQ(currentPeriod(), 3) << button;
        EXPECT_FALSE(fiscal.isOpen()) << "the periods were left open after " << button;
    }
}

// The fixture opened the table before the call, so the dialog must not close it. Together with the
// test above this fixes the rule: the dialog closes the periods only if it opened them.
TEST_F(PostingDialogTest, PeriodsTheCallerOpenedStayOpen)
{
    runDialog(0, [](fw::WindowBase& window) { EXPECT_TRUE(window.press("?OKBUTTON")); });

    EXPECT_TRUE(program.session().manager(data::GLFISCAL::def()).isOpen());
}

// ---- P/R Posting Achieved ----------------------------------------------------------------------

struct ConfirmPostingCase {
    const char* name;
    const char* before; // the end state byte before the call
    const char* button; // blank: the close box
    const char* after;
};

TEST(ConfirmPostingTest, TheButtonsAnswerInTheEndStateByteAndTheCloseBoxLeavesIt)
{
    // Starting from a filled byte shows that a button overwrites it, as F becomes U after Undo,
    // while the close box leaves both F and blank as they were.
    const std::vector<ConfirmPostingCase> cases{
        {"Finish", "", "?FINISH", "F"},     {"Finish over Undo", "U", "?FINISH", "F"},
        {"Undo", "", "?UNDO", "U"},         {"Undo over Finish", "F", "?UNDO", "U"},
        {"close box", "F", "", "F"},        {"close box on none", "", "", ""},
    };
    for (const ConfirmPostingCase& c : cases) {
        // A new program and module for each case keep one case's byte and script from reaching the
        // next.
        WindowTestProgram program{{&data::GLFISCAL::def()}};
        PostingModule module;
        module.EndStateByte = c.before;
        program.script.on("ConfirmPosting", [&c](fw::WindowBase& window) {
            if (std::string(c.button).empty())
                window.requestClose();
            else
                EXPECT_TRUE(window.press(c.button));
        });

        ConfirmPosting(program.session(), program.environment, module);

        EXPECT_EQ(module.EndStateByte, c.after) << c.name;
        EXPECT_EQ(program.script.remaining(), 0U) << c.name;
    }
}

TEST(ConfirmPostingTest, ShowsItsQuestion)
{
    WindowTestProgram program{{&data::GLFISCAL::def()}};
    PostingModule module;
    std::vector<std::string> texts;
    program.script.on("ConfirmPosting", [&](fw::WindowBase& window) {
        // A button's text() includes the ampersand that marks its shortcut letter, so the expected
        // captions are "&Finish" and "&Undo".
        texts = {window.window().windowTitle().toStdString(),
                 window.control<QLabel>("?PROMPT1")->text().toStdString(),
                 window.control<QPushButton>("?FINISH")->text().toStdString(),
                 window.control<QPushButton>("?UNDO")->text().toStdString()};
        testing::keepScreenshot(window.window(), "cormisc-confirmposting");
        EXPECT_TRUE(window.press("?FINISH"));
    });

    ConfirmPosting(program.session(), program.environment, module);

    const std::vector<std::string> expected{"P/R Posting Achieved", "Payroll posting process is completed.", "&Finish",
                                            "&Undo"};
    EXPECT_EQ(texts, expected);
}

// ---- Reached by name ---------------------------------------------------------------------------

TEST(PostingDialogProceduresTest, BothWindowsAreReachedByTheirExportedNames)
{
    WindowTestProgram program{{&data::GLFISCAL::def()}};
    ScriptedMessagePort libraryMessages;
    areas::LinkedLibraries libraries;
    CormiscLibrary library(libraryMessages, libraries, program.company.folders().furniture / "library.INI");
    fw::ProcedureRegistry registry;
    // Both registrations go into one registry: the lookup button needs the period list from the
    // area procedures, and the two calls below need the dialogs' own names.
    areas::registerAreaProcedures(registry);
    registerPostingDialogProcedures(registry, library.postingModule());

    // The dialog finds the general ledger's period list through the same registry.
    program.script.on("PostingDialog", [](fw::WindowBase& window) {
        EXPECT_TRUE(window.press("?CALLLOOKUP"));
        EXPECT_TRUE(window.press("?OKBUTTON"));
    });
    program.script.on("BROWSEGLFISCAL", [](fw::WindowBase& list) { EXPECT_TRUE(list.press("?Close")); });
    // The registry is called with the upper-case exported name, while the script knows the window
    // as "PostingDialog".
    EXPECT_TRUE(registry.call("POSTINGDIALOG", program.session(), program.environment));
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);

    program.script.on("ConfirmPosting", [](fw::WindowBase& window) { EXPECT_TRUE(window.press("?UNDO")); });
    EXPECT_TRUE(registry.call("CONFIRMPOSTING", program.session(), program.environment));
    // The registered procedure takes no module from its caller; it writes to the library's own
    // posting module, which was given at registration.
    EXPECT_EQ(library.postingModule().EndStateByte, "U");
}

} // namespace
} // namespace corlane::cormisc
