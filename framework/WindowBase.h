#pragma once
// The framework's window manager: every window procedure is a class on it. The procedure builds
// its controls on window(), each named by its field equate without the "?" (the entry of
// ?PHO:Extension is the QObject named "PHO:Extension"), and overrides the steps it needs or
// hands the base small actions for single controls and keys; the base owns the event loop:
//
//   run()   init            copies GLOBALREQUEST, clears GLOBALREQUEST and GLOBALRESPONSE,
//                           names the procedure to the error handler, refuses what a view-only
//                           window cannot do (the error handler's messages 25, 26 and 14)
//           startHelpers    once init went well: the helpers a library puts on all its windows
//           the window opens window-modal over the session's top window, where it was last
//           closed (PRESERVEWINDOWLOCATIONS), and a nested event loop runs until it closes:
//             open          once it shows; then it is moved fully onto the desktop, under test
//                           the window script's action for the procedure runs, and then ready
//                           (where a window that works by itself, a progress window, starts)
//             takeAccepted  a button clicked, an entry's editing finished, a list row activated
//             takeNewSelection  a list's current row or a tab changed
//             takeAlertKey  an alerted key, whichever control has the focus: F1 opens the help
//                           topic, F7 checks the spelling of the focused control, F10 presses the
//                           default button
//             takeCompleted the OK control: answer completed and close
//             takeCancelled the Cancel control, Esc, the close button: answer cancelled and
//                           close (asking first when GLO:CONFIRMCANCEL is set)
//           kill            keeps the window's place, answers in GLOBALRESPONSE, takes the
//                           procedure's name back from the error handler
//           stopHelpers     after kill, whatever init answered and also when kill failed
//
// start() runs the same steps for a window started beside its caller on a session of its own
// (StartWindow.h): the window opens modeless and start() returns at once; kill and stopHelpers
// run once it has closed, and its end is told to whoever started it.
//
// The furniture of every window: unless AnyFont_Disable is set the window takes the user's
// font (AnyFont_*) when it opens; the calculator key opens the calculator on the focused entry
// unless it is read-only, and a result that is not blank replaces the entry's text and is left
// in GCALCReturnField; Ctrl and the mouse wheel zoom the window's text in steps of a tenth.
//
// A handler that returns Level::Fatal ends the loop. An exception thrown by a handler (a
// scripted port or window script that ran out) closes the window and comes out of run().
// Window classes use no Q_OBJECT: they connect lambdas, or register them here.

#include <QFont>
#include <QWidget>
#include <Qt>

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class QDialog;
class QEventLoop;
class QTimer;
class QWidget;

namespace corlane::data {
class Session;
}

namespace corlane::fw {

class SpellChecker;
class WindowEnvironment;
class WindowFrame;

// What a handler answers: Benign lets the framework go on with the event; Notify means the
// handler dealt with it and the framework does nothing more; Fatal ends the window's loop.
enum class Level { Benign = 0, Fatal = 3, Notify = 5 };

// When a window keeps its place and size between openings.
enum class KeepPlacement {
    WhenPreserved, // when the user's PRESERVEWINDOWLOCATIONS is set (every window by default)
    Always,        // always (the capitalization processes)
    Never,
};

class WindowBase {
public:
    WindowBase(data::Session& session, WindowEnvironment& environment, std::string procedureName);
    virtual ~WindowBase();
    WindowBase(const WindowBase&) = delete;
    WindowBase& operator=(const WindowBase&) = delete;

    // Runs the window on the caller's session (see above) and answers its response:
    // RequestCompleted or RequestCancelled, also left in GLOBALRESPONSE.
    int run();
    // Runs the window beside its caller (see above) and returns at once; `ended` is called once
    // the window has closed and wound up, with the first failure of its handlers (or null).
    using Ended = std::function<void(std::exception_ptr failure)>;
    void start(Ended ended);
    // Closes a started window and winds it up now, as the program's end does.
    void stopStarted();

    const std::string& procedureName() const { return procedureName_; }
    data::Session& session() { return session_; }
    WindowEnvironment& environment() { return environment_; }
    QDialog& window();
    // The request the window was called with (GLOBALREQUEST at init).
    std::uint8_t request() const { return request_; }
    std::uint8_t response() const { return response_; }
    void setResponse(std::uint8_t response) { response_ = response; }

    // The control named by a field equate, with or without its "?"; null when there is none.
    QWidget* control(std::string_view equate) const;
    // Every widget of this window, named or not, but none of a window it has opened.
    std::vector<QWidget*> controls() const;
    template <class Control>
    Control* control(std::string_view equate) const;
    // Names a control by its field equate: "?PHO:Extension" names it "PHO:Extension".
    static void setEquate(QWidget& control, std::string_view equate);

    // What a user does, for scripts and for the window's own code. press() clicks a button,
    // or accepts any other control; false when there is no such control or it is disabled.
    // When a handler they set off fails, press() and pressKey() throw its exception.
    bool press(std::string_view equate);
    // Gives the control the focus; false when there is no such control.
    bool select(std::string_view equate);
    // Presses and releases a key on the focused control.
    void pressKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Closes the window with that answer (no question asked).
    void close(std::uint8_t response);
    // Asks the window to close, as its close button does (see takeCloseRequest).
    void requestClose();
    // Connects a control added after the window opened (or a list given its model later).
    void connectControl(QWidget& control);
    // True once the window is on its way out (completed, cancelled, or a handler failed).
    bool closing() const { return closing_; }
    // True for a window that does its work without a user (a progress window): a window script
    // without an action for it leaves it to its work instead of failing.
    virtual bool worksByItself() const { return false; }

    // ---- Set up, in the constructor or in init ------------------------------------------------
    // A view-only window refuses insert, change and delete requests: it answers cancelled
    // without opening.
    void setViewOnly(bool viewOnly) { viewOnly_ = viewOnly; }
    // The controls that complete and cancel the window ("?OK" and "?Cancel" by default).
    void setOkControl(std::string equate) { okControl_ = std::move(equate); }
    void setCancelControl(std::string equate) { cancelControl_ = std::move(equate); }
    void setKeepPlacement(KeepPlacement keep) { keepPlacement_ = keep; }
    // The help topic (the procedure's name by default) and the page under "html/", which wins.
    void setHelpTopic(std::string topic) { helpTopic_ = std::move(topic); }
    void setHelpPage(std::string page) { helpPage_ = std::move(page); }
    // What F1 opens; blank without a help file.
    std::string helpTarget() const;

    // The key (a runtime key code) becomes an alert key of the window.
    void alert(int keyCode) { alerts_.insert(keyCode); }
    // Actions for one control or key, run by the base's takeAccepted, takeNewSelection and
    // takeAlertKey. An action returns nothing (the framework goes on) or a Level.
    template <class Action>
    void onAccepted(std::string_view equate, Action action);
    template <class Action>
    void onNewSelection(std::string_view equate, Action action);
    template <class Action>
    void onAlertKey(int keyCode, Action action);
    // The window's zoom in percent (100 as it opened with the user's font).
    int zoomPercent() const { return zoomPercent_; }
    // Zooms the window's text by `steps` tenths (negative: smaller), from 50 to 200 percent.
    void zoomBy(int steps);

    // A timer of the window; it ticks only while the window is the top window of its session
    // and no run is in progress.
    void addTimer(int milliseconds, std::function<void()> tick);

protected:
    virtual Level init();
    virtual void kill();
    // The helpers that a library puts on every one of its windows (its keyboard navigation), set
    // up on the controls as the window's own init left them, and taken down at the end.
    virtual void startHelpers() {}
    virtual void stopHelpers() {}
    virtual void open();
    // Once the window is open, on the desktop and (under test) its script action has run: the
    // place where a window that works by itself starts its work.
    virtual void ready() {}
    virtual Level takeAccepted(QWidget& control);
    virtual Level takeNewSelection(QWidget& control);
    virtual Level takeAlertKey(int keyCode);
    virtual Level takeCompleted();
    virtual Level takeCancelled();
    // A close request from outside (the close button, Esc): while a run is in progress it
    // becomes the runs' cancel request; otherwise takeCancelled.
    virtual Level takeCloseRequest();

    // The framework's F1, F7 and F10.
    void openHelp();
    void checkSpelling();
    void pressDefaultButton();

    // Runs a handler of the window: a Fatal answer ends the loop; an exception closes the
    // window and is thrown again by run().
    void dispatch(const std::function<Level()>& handler);

private:
    friend class WindowFrame;
    using Slot = std::function<Level()>;
    struct Timer {
        int milliseconds;
        std::function<void()> tick;
        QTimer* timer = nullptr;
    };

    template <class Action>
    static Slot toSlot(Action action);
    static std::string controlName(std::string_view equate);
    bool isControl(const QWidget& control, const std::string& equate) const;
    bool isOwnControl(const QWidget& widget) const;
    bool isTopWindow() const;
    bool confirmCancel();
    bool refuseRequest();
    // init, and the helpers once init went well; a failure is kept in failure_.
    Level beginRun();
    void ask();
    void showWindow();
    void hideWindow();
    void windUp();
    void finishStarted();
    void applyUserFont();
    void openCalculator();
    void afterOpen();
    void runScriptAction();
    void moveOntoDesktop();
    void restorePlacement();
    void savePlacement();
    bool keepsPlacement() const;
    void connectControls();
    void startTimer(Timer& timer);
    bool takeKey(int keyCode);
    void closeWindow();
    void throwFailure();

    data::Session& session_;
    WindowEnvironment& environment_;
    std::string procedureName_;
    std::unique_ptr<WindowFrame> frame_;
    QEventLoop* loop_ = nullptr;
    std::uint8_t request_ = 0;
    std::uint8_t response_ = 0;
    bool viewOnly_ = false;
    bool namePushed_ = false;
    bool shown_ = false;
    bool closing_ = false;
    bool visible_ = false;  // between showWindow and hideWindow
    bool started_ = false;  // run beside its caller (start)
    bool finished_ = false; // a started window has wound up
    Ended ended_;
    int zoomPercent_ = 100;
    QFont baseFont_; // the window's font at 100 percent
    std::exception_ptr failure_;
    std::string okControl_ = "OK";
    std::string cancelControl_ = "Cancel";
    KeepPlacement keepPlacement_ = KeepPlacement::WhenPreserved;
    std::string helpTopic_;
    std::string helpPage_;
    std::set<int> alerts_;
    std::map<std::string, Slot> accepted_;
    std::map<std::string, Slot> newSelection_;
    std::map<int, Slot> alertActions_;
    std::vector<Timer> timers_;
    std::set<QWidget*> connected_;
    std::unique_ptr<SpellChecker> spellChecker_;
};

template <class Control>
Control* WindowBase::control(std::string_view equate) const
{
    return qobject_cast<Control*>(control(equate));
}

template <class Action>
WindowBase::Slot WindowBase::toSlot(Action action)
{
    if constexpr (std::is_void_v<std::invoke_result_t<Action&>>) {
        return [action = std::move(action)]() mutable {
            action();
            return Level::Benign;
        };
    } else {
        return Slot(std::move(action));
    }
}

template <class Action>
void WindowBase::onAccepted(std::string_view equate, Action action)
{
    accepted_[controlName(equate)] = toSlot(std::move(action));
}

template <class Action>
void WindowBase::onNewSelection(std::string_view equate, Action action)
{
    newSelection_[controlName(equate)] = toSlot(std::move(action));
}

template <class Action>
void WindowBase::onAlertKey(int keyCode, Action action)
{
    alerts_.insert(keyCode);
    alertActions_[keyCode] = toSlot(std::move(action));
}

} // namespace corlane::fw
