/*
 * Runs sample windows through scripted actions and checks what each run answers and leaves behind.
 * A test typically queues an action on the script under a procedure name, sets request or global
 * values, and then calls run(), which hands the opened window to that action and returns once the
 * window has closed. What is true only while a window is open is therefore captured or checked
 * inside the action, and lasting effects are checked after run() returns. Nested windows are
 * started by a button press inside the outer action, so both runs share one session and one call
 * stack.
 */
#include "SampleWindows.h"
#include "TestProgram.h"

#include "framework/KeyCodes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QListView>
#include <QScreen>
#include <QStringListModel>
#include <QTest>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace corlane::fw::testing {
namespace {

using data::ChangeRecord;
using data::DeleteRecord;
using data::InsertRecord;
using data::RequestCancelled;
using data::RequestCompleted;
using data::ViewRecord;

class WindowBaseTest : public ::testing::Test {
protected:
    // Expectations inside an action are not evaluated if its window never opens, so such a test
    // could pass without checking anything. An empty queue at the end proves that the scripted
    // windows opened and the scripted questions were asked.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0u) << "scripted window actions left over";
        EXPECT_EQ(program.messages.remaining(), 0u) << "scripted message answers left over";
    }

    // GoogleTest builds a new fixture for every test, so globals, settings and script queues
    // changed by one test do not carry over to the next through this member.
    TestProgram program;
};

TEST_F(WindowBaseTest, OkAnswersCompletedAndTheRequestIsHandedOverAndCleared)
{
    program.thread().GLOBALREQUEST = ChangeRecord;
    // A non-zero response is planted so that the 0 seen by the action can only come from run()
    // clearing it.
    program.thread().GLOBALRESPONSE = 7;
    // Neither variable starts at its expected value of 0, so the later checks also fail if the
    // action is not run.
    int requestWhileOpen = -1;
    int responseWhileOpen = -1;
    program.script.on("UpdatePhoneNumber", [&](WindowBase& window) {
        requestWhileOpen = program.thread().GLOBALREQUEST;
        responseWhileOpen = program.thread().GLOBALRESPONSE;
        EXPECT_TRUE(window.window().isVisible());
        window.press("?OK");
    });

    PhoneForm form(*program.session, program.environment);
    EXPECT_EQ(form.run(), RequestCompleted);

    // The form keeps the request although the thread's copy is already 0 while the window is open;
    // code running inside a window must ask the form, not the thread.
    EXPECT_EQ(form.request(), ChangeRecord);
    EXPECT_EQ(requestWhileOpen, 0);
    EXPECT_EQ(responseWhileOpen, 0);
    EXPECT_EQ(program.thread().GLOBALRESPONSE, RequestCompleted);
    EXPECT_FALSE(form.window().isVisible());
}

TEST_F(WindowBaseTest, EveryWayOfCancellingAnswersCancelled)
{
    // The text of each pair is only a label that tells which way failed; the function is the
    // scripted action.
    const std::vector<std::pair<std::string, std::function<void(WindowBase&)>>> ways = {
        {"the Cancel button", [](WindowBase& window) { window.press("?Cancel"); }},
        {"Esc", [](WindowBase& window) { window.pressKey(Qt::Key_Escape); }},
        {"the close button", [](WindowBase& window) { window.window().close(); }},
    };
    for (const auto& [way, action] : ways) {
        // An action serves one opening only, so it has to be queued again on every pass.
        program.script.on("UpdatePhoneNumber", action);
        PhoneForm form(*program.session, program.environment);
        EXPECT_EQ(form.run(), RequestCancelled) << way;
        EXPECT_EQ(program.thread().GLOBALRESPONSE, RequestCancelled) << way;
    }
}

TEST_F(WindowBaseTest, CancelAsksFirstWhenConfirmCancelIsSet)
{
    program.globals.GLO_CONFIRMCANCEL = 1;
    // Answers are used in the order given: the Cancel button meets "No" and the window stays, then
    // Esc meets "Yes" and closes it. TearDown confirms that both questions were really asked, so
    // Esc must ask just as the button does.
    program.messages.expect("Are you sure you want to cancel?", "No").expect("Are you sure you want to cancel?", "Yes");
    bool openAfterNo = false;
    program.script.on("UpdatePhoneNumber", [&](WindowBase& window) {
        window.press("?Cancel");
        // Read between the two attempts, because after run() the window is closed whichever answer
        // was honoured.
        openAfterNo = window.window().isVisible();
        window.pressKey(Qt::Key_Escape);
    });

    PhoneForm form(*program.session, program.environment);
    EXPECT_EQ(form.run(), RequestCancelled);
    EXPECT_TRUE(openAfterNo);
}

TEST_F(WindowBaseTest, AViewOnlyWindowRefusesInsertChangeAndDeleteWithTheStandardMessages)
{
    const std::vector<std::pair<std::uint8_t, std::string>> refusals = {
        {InsertRecord, "This window cannot add a record."},
        {ChangeRecord, "This window cannot change a record; it only shows it."},
        {DeleteRecord, "This window cannot delete a record."},
    };
    // No window action is queued in this loop. A form that opened in spite of the refusal would
    // run into the script's failure for unexpected windows instead of returning a response.
    for (const auto& [request, text] : refusals) {
        program.messages.expect(text, 1);
        program.thread().GLOBALREQUEST = request;
        PhoneForm form(*program.session, program.environment);
        form.setViewOnly(true);
        EXPECT_EQ(form.run(), RequestCancelled) << text;
        EXPECT_EQ(program.thread().GLOBALRESPONSE, RequestCancelled) << text;
        EXPECT_EQ(program.messages.shown().back().caption, "Invalid Request");
    }
    // opened() collects names over the whole test, so this check has to come before the viewer
    // below adds the first one.
    EXPECT_TRUE(program.script.opened().empty()) << "a refused window must not open";

    // Viewing is the counterpart to the three refusals: with the same view-only setting the window
    // opens and can be completed normally.
    program.thread().GLOBALREQUEST = ViewRecord;
    program.script.on("UpdatePhoneNumber", [](WindowBase& window) { window.press("?OK"); });
    PhoneForm viewer(*program.session, program.environment);
    viewer.setViewOnly(true);
    EXPECT_EQ(viewer.run(), RequestCompleted);
}

TEST_F(WindowBaseTest, AWindowReopensWhereItWasClosedWhenLocationsArePreserved)
{
    program.globals.PRESERVEWINDOWLOCATIONS = 1;
    program.script.on("UpdatePhoneNumber", [](WindowBase& window) {
        // Geometry is changed while the window is open, since the placement to be kept is the one
        // it has on closing.
        window.window().resize(420, 260);
        window.window().move(60, 50);
        window.press("?OK");
    });
    PhoneForm first(*program.session, program.environment);
    first.run();

    // The stored value is checked between the two runs, which separates a fault in saving from a
    // fault in restoring. The procedure name is the key, so both forms share one entry.
    WindowPlacement kept;
    ASSERT_TRUE(program.settings.fetchPlacement("UpdatePhoneNumber", kept));
    // The fields are left, top, width and height: move(60, 50) gives the first two and resize(420,
    // 260) the last two.
    EXPECT_EQ(kept, (WindowPlacement{60, 50, 420, 260}));

    QPoint reopenedAt;
    QSize reopenedSize;
    program.script.on("UpdatePhoneNumber", [&](WindowBase& window) {
        reopenedAt = window.window().pos();
        reopenedSize = window.window().size();
        window.press("?OK");
    });
    PhoneForm second(*program.session, program.environment);
    second.run();
    EXPECT_EQ(reopenedAt, QPoint(60, 50));
    EXPECT_EQ(reopenedSize, QSize(420, 260));
}

TEST_F(WindowBaseTest, AWindowKeepsNoPlaceWhenLocationsAreNotPreserved)
{
    program.globals.PRESERVEWINDOWLOCATIONS = 0;
    program.script.on("UpdatePhoneNumber", [](WindowBase& window) { window.press("?OK"); });
    PhoneForm form(*program.session, program.environment);
    form.run();
    // The check is for the file itself, not for an entry in it, so it also fails if anything else
    // in the run writes settings.
    EXPECT_FALSE(std::filesystem::exists(program.settings.path()));
}

TEST_F(WindowBaseTest, AWindowRestoredOffTheDesktopIsMovedFullyOntoIt)
{
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    program.globals.PRESERVEWINDOWLOCATIONS = 1;
    // The placement hangs over the right and bottom edges. With a desktop of 1920 by 1080 at the
    // origin, right() is 1919 and bottom() 1079, so the window starts at 1819,1029 and its 300 by
    // 200 area would run 199 pixels past the right edge and 149 past the bottom.
    ASSERT_TRUE(program.settings.updatePlacement(
        "UpdatePhoneNumber", {desktop.right() - 100, desktop.bottom() - 50, 300, 200}));
    QRect whenScripted;
    program.script.on("UpdatePhoneNumber", [&](WindowBase& window) {
        // frameGeometry() includes the title bar and borders, so the whole frame has to fit, not
        // just the client area.
        whenScripted = window.window().frameGeometry();
        window.press("?OK");
    });
    PhoneForm form(*program.session, program.environment);
    form.run();
    // QRect::contains() with a rectangle is true only when all of it lies inside; a partly visible
    // window fails.
    EXPECT_TRUE(desktop.contains(whenScripted)) << "window at " << whenScripted.x() << "," << whenScripted.y();
}

TEST_F(WindowBaseTest, F1OpensTheHelpPageOrElseTheProcedureTopic)
{
    program.environment.setHelpFile("/opt/corlane/help/Corlane.htm");
    program.script.on("UpdatePhoneNumber", [](WindowBase& window) {
        window.pressKey(Qt::Key_F1);
        window.press("?OK");
    });
    // No help page is set here, so F1 falls back to the help file itself with the procedure name
    // as the anchor.
    PhoneForm topicOnly(*program.session, program.environment);
    topicOnly.run();

    program.script.on("UpdatePhoneNumber", [](WindowBase& window) {
        window.pressKey(Qt::Key_F1);
        window.press("?OK");
    });
    PhoneForm withPage(*program.session, program.environment);
    // A page is resolved against the folder of the help file, which turns this relative name into
    // /opt/corlane/help/html/UT_Purge_History.htm, and its own anchor is kept.
    withPage.setHelpPage("html/UT_Purge_History.htm#purge");
    withPage.run();

    // Comparing the whole list shows that each F1 opened exactly one address and that the window
    // stayed usable afterwards.
    EXPECT_EQ(program.desktop.opened, (std::vector<std::string>{"file:///opt/corlane/help/Corlane.htm#UpdatePhoneNumber",
                                                                "file:///opt/corlane/help/html/UT_Purge_History.htm#purge"}));
}

TEST_F(WindowBaseTest, F10PressesTheDefaultButton)
{
    program.script.on("UpdatePhoneNumber", [](WindowBase& window) {
        // Focus is put on an entry so that F10 has to find the default button by itself. The
        // action never presses ?OK, so only the key can complete the form.
        window.select("?PHO:Extension");
        window.pressKey(Qt::Key_F10);
    });
    PhoneForm form(*program.session, program.environment);
    EXPECT_EQ(form.run(), RequestCompleted);
}

TEST_F(WindowBaseTest, ANestedWindowOpensModalOverItsCallerAndAnswersBeforeTheCallerGoesOn)
{
    // A name is set before the run so that its return at the end is visible; an empty one could
    // not be told from a name that was merely cleared.
    program.errors.setProcedureName("MainMenu");
    std::vector<std::string> procedureNames;
    int lookupResponse = 0;
    program.script.on("UpdatePhoneNumber", [&](WindowBase& window) {
        procedureNames.push_back(program.errors.procedureName());
        // The press returns only after the lookup has opened, been answered and closed. The name
        // pushed next therefore shows whether the inner run restored its caller's name.
        window.press("?Lookup");
        procedureNames.push_back(program.errors.procedureName());
        window.press("?OK");
    });
    program.script.on("LookupExtension", [&](WindowBase& window) {
        procedureNames.push_back(program.errors.procedureName());
        EXPECT_EQ(program.environment.topWindow(*program.session), &window);
        EXPECT_EQ(window.window().windowModality(), Qt::WindowModal);
        ASSERT_NE(window.window().parentWidget(), nullptr);
        // window() climbs from the parent widget to its top-level window, so the check holds
        // whether the parent is the caller's window or a control in it.
        EXPECT_EQ(window.window().parentWidget()->window()->windowTitle(), QStringLiteral("Changing a Phone Number"));
        window.press("?OK");
    });

    PhoneForm form(*program.session, program.environment);
    form.lookupAction = [&](PhoneForm& caller) {
        // The outer run has already cleared the thread's request, so a nested window gets its own
        // request set just before it runs.
        program.thread().GLOBALREQUEST = data::SelectRecord;
        // The caller's session is passed on. Windows are stacked per session, and that is what
        // places the lookup over this form.
        PhoneForm lookup(caller.session(), caller.environment(), "LookupExtension");
        lookupResponse = lookup.run();
    };
    EXPECT_EQ(form.run(), RequestCompleted);

    EXPECT_EQ(lookupResponse, RequestCompleted);
    EXPECT_EQ(procedureNames, (std::vector<std::string>{"UpdatePhoneNumber", "LookupExtension", "UpdatePhoneNumber"}));
    EXPECT_EQ(program.errors.procedureName(), "MainMenu");
    EXPECT_EQ(program.environment.topWindow(*program.session), nullptr);
}

TEST_F(WindowBaseTest, AWindowThatOpensWithoutAScriptedActionFailsTheRunByName)
{
    PhoneForm form(*program.session, program.environment);
    try {
        form.run();
        // Reached only if run() returns normally; without this line a missing exception would go
        // unnoticed.
        ADD_FAILURE() << "the run should have failed";
    } catch (const UnexpectedWindow& failure) {
        EXPECT_NE(std::string(failure.what()).find("\"UpdatePhoneNumber\""), std::string::npos) << failure.what();
    }
    // Leaving by exception must clean up like an ordinary cancel: a cancelled response, a hidden
    // window and the earlier procedure name, which was empty here.
    EXPECT_EQ(program.thread().GLOBALRESPONSE, RequestCancelled);
    EXPECT_FALSE(form.window().isVisible());
    EXPECT_EQ(program.errors.procedureName(), "");
}

TEST_F(WindowBaseTest, AWindowWithoutAnActionOfItsOwnGetsTheScriptsOtherwiseAction)
{
    std::vector<std::string> others;
    // The fallback is registered before the named action, yet the named one is preferred. The
    // first form uses it up, so the second form falls to this action despite having the same name.
    program.script.otherwise([&](WindowBase& window) {
        others.push_back(window.procedureName());
        window.press("?Cancel");
    });
    program.script.on("UpdatePhoneNumber", [](WindowBase& window) { window.press("?OK"); });

    PhoneForm first(*program.session, program.environment);
    EXPECT_EQ(first.run(), RequestCompleted);
    PhoneForm second(*program.session, program.environment);
    EXPECT_EQ(second.run(), RequestCancelled);
    PhoneForm lookup(*program.session, program.environment, "LookupExtension");
    EXPECT_EQ(lookup.run(), RequestCancelled);

    // Only the two fallback openings appear here, while opened() below lists all three, including
    // the one with an action of its own.
    EXPECT_EQ(others, (std::vector<std::string>{"UpdatePhoneNumber", "LookupExtension"}));
    EXPECT_EQ(program.script.opened(),
              (std::vector<std::string>{"UpdatePhoneNumber", "UpdatePhoneNumber", "LookupExtension"}));
}

TEST_F(WindowBaseTest, AQuestionNobodyScriptedInANestedWindowComesOutOfTheOuterRun)
{
    program.script.on("UpdatePhoneNumber", [](WindowBase& window) {
        // The inner failure has to pass out through this press, so the statement after it must not
        // run.
        window.press("?Lookup");
        ADD_FAILURE() << "the outer window went on after the inner one failed";
    });
    program.script.on("LookupExtension", [](WindowBase& window) {
        Message question;
        question.text = "Replace the extension?";
        // No answer was queued, so asking raises UnexpectedMessage inside the inner window's
        // action. It then has to cross both runs before the test sees it.
        window.session().context().messages().ask(question);
    });
    PhoneForm form(*program.session, program.environment);
    form.lookupAction = [](PhoneForm& caller) {
        PhoneForm lookup(caller.session(), caller.environment(), "LookupExtension");
        lookup.run();
    };
    EXPECT_THROW(form.run(), UnexpectedMessage);
    // Both windows must have been taken off the session's stack on the way out; one left behind
    // would be treated as the caller of the next window.
    EXPECT_EQ(program.environment.topWindow(*program.session), nullptr);
}

// A form that notes the steps of its run; its init can decline or fail, and its kill fail.
class StepsForm : public PhoneForm {
public:
    using PhoneForm::PhoneForm;

    // Filled in call order and compared as a whole, so an extra, missing or swapped step fails the
    // test.
    std::vector<std::string> steps;
    // Used only when the base init answers Benign; any other level from the base takes precedence.
    Level initAnswer = Level::Benign;
    bool initFails = false;
    bool killFails = false;

protected:
    Level init() override
    {
        // The base runs first and the step is noted afterwards, so "init" in the list means the
        // base init returned. The scripted failure comes last and replaces the answer.
        const Level level = PhoneForm::init();
        steps.push_back("init");
        if (initFails)
            throw std::runtime_error("init failed");
        return level == Level::Benign ? initAnswer : level;
    }
    void startHelpers() override { steps.push_back("startHelpers"); }
    // Only notes the step without calling the base version; the window still reaches the script,
    // whose ?OK ends the cases that open.
    void open() override { steps.push_back("open"); }
    void kill() override
    {
        // Noted before the base kill and failing after it, so the base clean-up is done even in
        // the case where kill throws.
        steps.push_back("kill");
        PhoneForm::kill();
        if (killFails)
            throw std::runtime_error("kill failed");
    }
    void stopHelpers() override { steps.push_back("stopHelpers"); }
};

TEST_F(WindowBaseTest, TheHelpersStartOnlyAfterASuccessfulInitAndAlwaysStopAfterKill)
{
    struct Case {
        const char* name;
        Level initAnswer;
        bool initFails;
        bool killFails;
        const char* failure; // what run() throws; null when it answers
        std::vector<std::string> steps;
    };
    // In all four rows kill and stopHelpers run in that order. In the two rows where init does not
    // succeed, stopHelpers runs without startHelpers before it, so an override must cope with
    // helpers that were never started.
    const std::vector<Case> cases{
        {"the window opens", Level::Benign, false, false, nullptr, {"init", "startHelpers", "open", "kill", "stopHelpers"}},
        {"init declines", Level::Notify, false, false, nullptr, {"init", "kill", "stopHelpers"}},
        {"init fails", Level::Benign, true, false, "init failed", {"init", "kill", "stopHelpers"}},
        {"kill fails", Level::Benign, false, true, "kill failed", {"init", "startHelpers", "open", "kill", "stopHelpers"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepsForm form(*program.session, program.environment);
        form.initAnswer = c.initAnswer;
        form.initFails = c.initFails;
        form.killFails = c.killFails;
        // An action is queued only for rows that open the window. Queued for the others, it would
        // be left over and fail TearDown.
        if (c.initAnswer == Level::Benign && !c.initFails)
            program.script.on("UpdatePhoneNumber", [](WindowBase& window) { window.press("?OK"); });
        try {
            form.run();
            // Reached only when run() answers, which is right just for the rows without an
            // expected failure text.
            EXPECT_EQ(c.failure, nullptr);
        } catch (const std::runtime_error& failure) {
            // Has to be an ASSERT: the next line compares a string with c.failure, and that must
            // not be a null pointer.
            ASSERT_NE(c.failure, nullptr) << failure.what();
            EXPECT_EQ(std::string(failure.what()), c.failure);
        }
        EXPECT_EQ(form.steps, c.steps);
    }
}

TEST_F(WindowBaseTest, AnAlertedKeyReachesTheWindowWhicheverControlHasTheFocus)
{
    std::vector<std::string> pressed;
    program.script.on("BrowseReminders", [&](WindowBase& window) {
        // The list gets the focus, the hard case, since a Qt item view uses typed letters for its
        // own search.
        window.select("?Browse:1");
        window.pressKey(Qt::Key_P);              // alerted: the list does not see it
        window.pressKey(Qt::Key_O);              // not alerted: the list's own search
        window.pressKey(Qt::Key_P, Qt::ShiftModifier);
        window.press("?Close");
    });
    ReminderList list(*program.session, program.environment);
    list.onAlertKey('P', [&] { pressed.emplace_back("P"); });
    // A modifier is added to the key code, so P and Shift+P are two separate keys with separate
    // handlers.
    list.onAlertKey('P' + ShiftKeyCode, [&] { pressed.emplace_back("Shift+P"); });
    EXPECT_EQ(list.run(), RequestCompleted);
    EXPECT_EQ(pressed, (std::vector<std::string>{"P", "Shift+P"}));
    // Item views join letters typed in quick succession into one search text, so a P that leaked
    // through to the list could also spoil the search for O.
    EXPECT_EQ(list.list->currentRow(), 2) << "O searches the list to \"Order paper\"";
}

TEST_F(WindowBaseTest, TheTimerOfAWindowPausesWhileAnotherWindowOfItsSessionIsOnTop)
{
    int ticks = 0;
    int ticksWhileCovered = -1;
    program.script.on("UpdatePhoneNumber", [&](WindowBase& window) {
        window.press("?Lookup");
        // Proves that the timer does fire when its window is on top; a timer that never ran would
        // otherwise satisfy the zero check below.
        QTRY_VERIFY_WITH_TIMEOUT(ticks > 0, 1000);
        window.press("?OK");
    });
    program.script.on("LookupExtension", [&](WindowBase& window) {
        const int before = ticks;
        // qWait() keeps processing events, so a timer that was not paused would get its chance to
        // fire during these 30 milliseconds.
        QTest::qWait(30);
        ticksWhileCovered = ticks - before;
        window.press("?OK");
    });
    PhoneForm form(*program.session, program.environment);
    form.addTimer(1, [&] { ++ticks; });
    form.lookupAction = [](PhoneForm& caller) {
        PhoneForm lookup(caller.session(), caller.environment(), "LookupExtension");
        lookup.run();
    };
    form.run();
    EXPECT_EQ(ticksWhileCovered, 0);
}

TEST_F(WindowBaseTest, AnAcceptedEntryReachesItsAction)
{
    std::vector<std::string> accepted;
    program.script.on("UpdatePhoneNumber", [](WindowBase& window) {
        window.control<QLineEdit>("?PHO:Extension")->setText(QStringLiteral("204"));
        // setText() alone does not count as a finished edit in Qt; pressing an entry is what
        // accepts it. The single "204" expected below means that neither the text change nor ?OK
        // accepts it a second time.
        window.press("?PHO:Extension");
        window.press("?OK");
    });
    PhoneForm form(*program.session, program.environment);
    form.onAccepted("?PHO:Extension", [&] { accepted.push_back(form.extension->text().toStdString()); });
    form.run();
    EXPECT_EQ(accepted, (std::vector<std::string>{"204"}));
}

TEST_F(WindowBaseTest, AListsNewSelectionReachesItsActionAlsoWhenItGetsItsModelLater)
{
    // A list window whose rows come after it opened, with a new selection model.
    class LateList : public WindowBase {
    public:
        LateList(data::Session& session, WindowEnvironment& environment) : WindowBase(session, environment, "BrowseLate")
        {
            // The view opens without a model, so there is no selection to follow yet when the
            // window is first set up.
            view = new QListView(&window());
            setEquate(*view, "?Browse:1");
        }
        QListView* view;
    };
    std::vector<int> rows;
    program.script.on("BrowseLate", [&](WindowBase& window) {
        auto* view = window.control<QListView>("?Browse:1");
        // The view is the model's parent and deletes it, so the action must not.
        auto* model = new QStringListModel({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, view);
        view->setModel(model);
        // setModel() gives the view a new selection model, so this call has to come after it to
        // follow the one now in use.
        window.connectControl(*view);
        window.connectControl(*view); // a second call connects nothing twice
        // Two different rows are chosen so that a doubled connection would show as 2, 2, 1, 1
        // rather than 2, 1.
        view->setCurrentIndex(model->index(2, 0));
        view->setCurrentIndex(model->index(1, 0));
        // This window has no buttons, so the action closes it directly and supplies the response
        // itself.
        window.close(RequestCompleted);
    });
    LateList list(*program.session, program.environment);
    list.onNewSelection("?Browse:1", [&] { rows.push_back(list.view->currentIndex().row()); });
    EXPECT_EQ(list.run(), RequestCompleted);
    EXPECT_EQ(rows, (std::vector<int>{2, 1}));
}

TEST_F(WindowBaseTest, ControlsCarryTheirFieldEquateWithoutTheQuestionMark)
{
    program.script.on("UpdatePhoneNumber", [](WindowBase& window) {
        // The name without its question mark is the Qt object name, which is why findChild() can
        // find the control; control() accepts both spellings.
        EXPECT_NE(window.window().findChild<QLineEdit*>(QStringLiteral("PHO:Extension")), nullptr);
        EXPECT_EQ(window.control("?PHO:Extension"), window.control("PHO:Extension"));
        EXPECT_EQ(window.control("?PHO:Nothing"), nullptr);
        // An unknown control is reported by the return value, not by an exception, so a mistyped
        // name in an action goes unnoticed unless that value is checked.
        EXPECT_FALSE(window.press("?PHO:Nothing"));
        window.press("?OK");
    });
    PhoneForm form(*program.session, program.environment);
    form.run();
}

TEST_F(WindowBaseTest, AScreenshotOfTheFormIsWritten)
{
    const std::filesystem::path file = std::filesystem::path(CORLANE_BUILD_DIR) / "screenshots" / "UpdatePhoneNumber.png";
    std::error_code ignored;
    // A picture from an earlier run would let the test pass without a new one being written. The
    // error_code overload keeps a failed removal from throwing.
    std::filesystem::remove(file, ignored);
    program.script.on("UpdatePhoneNumber", [](WindowBase& window) {
        window.control<QLineEdit>("?PHO:Extension")->setText(QStringLiteral("204"));
        window.control<QLineEdit>("?PHO:Description")->setText(QStringLiteral("Site office"));
        // Taken before ?OK, while the window is still open and shows the texts just entered.
        keepScreenshot(window.window(), "UpdatePhoneNumber");
        window.press("?OK");
    });
    PhoneForm form(*program.session, program.environment);
    form.run();
    const QImage picture(QString::fromStdString(file.string()));
    // QImage is null for a missing file as well as for one it cannot decode, so this covers both.
    ASSERT_FALSE(picture.isNull()) << file;
    EXPECT_GT(picture.width(), 100);
    EXPECT_GT(picture.height(), 50);
}

} // namespace
} // namespace corlane::fw::testing
