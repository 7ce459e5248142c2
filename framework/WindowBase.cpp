/*
 * Takes one window through its life: init, the helpers, showing, the opening step, the script's
 * action, then kill. run() does this in an event loop of its own and returns the response, while
 * start() returns with the window still open and reports its end through a callback. Qt signals,
 * keys and timer ticks reach the window's steps through dispatch, which runs nothing more once the
 * window is closing and keeps the first exception in failure_ until run() or the callback hands it
 * on. The flags closing_, visible_, finished_ and namePushed_ let each closing step be asked for
 * twice yet take effect once.
 */
#include "framework/WindowBase.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "framework/BrowseColumnFit.h"
#include "framework/ButtonCaptions.h"
#include "framework/ControlSpellCheck.h"
#include "framework/DesktopOpener.h"
#include "framework/DesktopPlacement.h"
#include "framework/core/ErrorClass.h"
#include "framework/HelpTarget.h"
#include "framework/core/INIClass.h"
#include "framework/KeyCodes.h"
#include "framework/core/RunRegistry.h"
#include "framework/SpellChecker.h"
#include "framework/core/WindowEnvironment.h"
#include "framework/WindowFrame.h"
#include "framework/WindowScript.h"
#include "framework/core/DialogPort.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QPalette>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace corlane::fw {

// Only the frame is made here and nothing is shown; the state of a run is set in init. The four
// alert keys are those for which takeAlertKey has a default action.
WindowBase::WindowBase(data::Session& session, WindowEnvironment& environment, std::string procedureName)
    : session_(session),
      environment_(environment),
      procedureName_(std::move(procedureName)),
      frame_(std::make_unique<WindowFrame>(*this)),
      alerts_{F1KeyCode, F7KeyCode, F10KeyCode, CalculatorKeyCode}
{
}

// Defined here because deleting the frame and the spell checker needs their complete types, which
// this file includes.
WindowBase::~WindowBase() = default;

QDialog& WindowBase::window()
{
    return *frame_;
}

// ---- The run ------------------------------------------------------------------------------------

Level WindowBase::beginRun()
{
    // Starts as Fatal, so that an exception thrown by init leaves a level on which neither run()
    // nor start() shows the window. The exception is kept instead of passed on, because windUp
    // must still run.
    Level level = Level::Fatal;
    try {
        level = init();
        if (level == Level::Benign)
            startHelpers();
    } catch (...) {
        failure_ = std::current_exception();
    }
    return level;
}

int WindowBase::run()
{
    const Level level = beginRun();
    if (!failure_ && level == Level::Benign)
        ask();
    // Runs even when init refused the request or failed: kill is what takes back the procedure
    // name and hands the response to the caller.
    windUp();
    // The exchange empties failure_ before throwing; left set, it would make dispatch ignore every
    // handler if the window were run again.
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
    return response_;
}

// Returns while the window is open. When init refuses or fails, ended is called before start
// returns, so the caller must be ready for it by then.
void WindowBase::start(Ended ended)
{
    started_ = true;
    finished_ = false;
    ended_ = std::move(ended);
    const Level level = beginRun();
    if (failure_ || level != Level::Benign) {
        finishStarted();
        return;
    }
    showWindow();
}

void WindowBase::stopStarted()
{
    // closeWindow only queues the winding up of a started window. The direct call below does it
    // now, and the queued call later finds finished_ set and does nothing.
    closeWindow();
    finishStarted();
}

void WindowBase::finishStarted()
{
    // Both stopStarted and the call queued by closeWindow may arrive here; the flag lets only the
    // first one wind up and call ended_.
    if (!started_ || finished_)
        return;
    finished_ = true;
    // Hiding comes before winding up, yet kill still saves the placement, because it looks at
    // shown_, which hideWindow leaves set. Calling ended_ comes last, so no step of this function
    // follows it.
    hideWindow();
    windUp();
    if (ended_)
        ended_(std::exchange(failure_, nullptr));
}

void WindowBase::windUp()
{
    // Both run whatever failed before them; the first failure is the one to report.
    const auto step = [this](void (WindowBase::*wind)()) {
        try {
            (this->*wind)();
        } catch (...) {
            if (!failure_)
                failure_ = std::current_exception();
        }
    };
    step(&WindowBase::kill);
    step(&WindowBase::stopHelpers);
}

// Takes the request off the thread and clears it, so that a window opened from this one does not
// find the same request. The response is cancelled until a step says otherwise, so any plain close
// answers RequestCancelled.
Level WindowBase::init()
{
    data::ThreadGlobals& thread = session_.thread();
    request_ = thread.GLOBALREQUEST;
    thread.GLOBALREQUEST = 0;
    thread.GLOBALRESPONSE = 0;
    response_ = data::RequestCancelled;
    closing_ = false;
    shown_ = false;
    environment_.errors().setProcedureName(procedureName_);
    // Set only after the name was handed over, so that kill does not take back a name that was
    // never set.
    namePushed_ = true;
    if (refuseRequest())
        return Level::Notify;
    return Level::Benign;
}

// Concerns view-only windows; requests other than insert, change and delete pass. Example: a
// view-only window called with ChangeRecord shows the ChangeIllegal message, init returns Notify,
// run() skips ask and returns RequestCancelled.
bool WindowBase::refuseRequest()
{
    if (!viewOnly_)
        return false;
    switch (request_) {
    case data::InsertRecord:
        environment_.errors().throwMessage(StandardMessage::InsertIllegal);
        return true;
    case data::ChangeRecord:
        environment_.errors().throwMessage(StandardMessage::ChangeIllegal);
        return true;
    case data::DeleteRecord:
        environment_.errors().throwMessage(StandardMessage::DeleteIllegal);
        return true;
    default:
        return false;
    }
}

void WindowBase::kill()
{
    // A window that was never shown has no place worth keeping; saving one would overwrite the
    // place stored by an earlier run.
    if (shown_ && keepsPlacement())
        savePlacement();
    session_.thread().GLOBALRESPONSE = response_;
    // Clearing the flag keeps a second kill from taking back a name that belongs to another
    // window.
    if (namePushed_) {
        environment_.errors().setProcedureName();
        namePushed_ = false;
    }
}

void WindowBase::open() {}

void WindowBase::ask()
{
    showWindow();
    // The loop lives on the stack and loop_ points to it only while it can run; closeWindow uses
    // the pointer to end the wait.
    QEventLoop loop;
    loop_ = &loop;
    // A window closed while it was being shown must not enter the loop: loop_ was still null then,
    // so nothing has asked this loop to quit and it would wait on.
    if (!closing_)
        loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
    hideWindow();
}

void WindowBase::showWindow()
{
    // Window-modal over the window that called it on this session. The first window of a
    // session blocks its caller's code, so it is modal to the whole program; it gets no parent
    // (a parent would own it, and the parent's end is not this window's business). A window
    // started beside its caller blocks nothing.
    WindowBase* caller = started_ ? nullptr : environment_.topWindow(session_);
    // setParent without flags would turn the frame into a plain child widget inside its owner;
    // passing the flags with Qt::Dialog keeps it a window of its own.
    QWidget* owner = caller != nullptr ? caller->frame_.get() : nullptr;
    frame_->setParent(owner, frame_->windowFlags() | Qt::Dialog);
    if (started_)
        frame_->setWindowModality(Qt::NonModal);
    else
        frame_->setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    applyUserFont();
    captionBlankButtons(*frame_);
    if (keepsPlacement())
        restorePlacement();
    connectControls();

    // The filter and the window stack entry below are undone in hideWindow, which visible_ makes
    // run once for each showing.
    qApp->installEventFilter(frame_.get());
    environment_.pushWindow(session_, *this);
    // shown_ stays set after the window is hidden, for kill and addTimer to look at, while
    // visible_ is cleared on hiding.
    shown_ = true;
    visible_ = true;
    frame_->show();
    for (Timer& timer : timers_)
        startTimer(timer);
    // Queued, so the opening step runs from the event loop once the window is up and showWindow
    // has returned. With the frame as its context, the call is dropped if the frame is destroyed
    // first.
    QMetaObject::invokeMethod(frame_.get(), [this] { afterOpen(); }, Qt::QueuedConnection);
}

void WindowBase::hideWindow()
{
    // finishStarted also comes here when init refused and the window was never shown; there is
    // then no filter or stack entry to take back.
    if (!visible_)
        return;
    visible_ = false;
    // Timers are stopped but not deleted, so startTimer can start the same ones again.
    for (Timer& timer : timers_)
        if (timer.timer != nullptr)
            timer.timer->stop();
    environment_.popWindow(session_, *this);
    qApp->removeEventFilter(frame_.get());
    frame_->hide();
    // The caller's window must not own (and delete) this one.
    frame_->setParent(nullptr, frame_->windowFlags() | Qt::Dialog);
}

void WindowBase::afterOpen()
{
    // The window may have been closed between being shown and the arrival of this queued call.
    if (closing_)
        return;
    dispatch([this] {
        open();
        return Level::Benign;
    });
    // The open step may have given buttons their pictures, or found them missing, and has
    // filled the lists.
    captionBlankButtons(*frame_);
    for (QAbstractItemView* list : frame_->findChildren<QAbstractItemView*>())
        keepColumnsFitted(*list);
    // Posted events keep their order: the move onto the desktop, then the script, then ready.
    QCoreApplication::postEvent(frame_.get(), new QEvent(WindowFrame::MoveOntoDesktopEvent));
    QMetaObject::invokeMethod(frame_.get(), [this] { runScriptAction(); }, Qt::QueuedConnection);
}

// ready() comes last, after the script's action, and is skipped when that action closed the
// window. The two go through dispatch separately, so a failure in the script closes the window
// before ready() is considered.
void WindowBase::runScriptAction()
{
    if (closing_)
        return;
    if (WindowScript* script = environment_.script(); script != nullptr)
        dispatch([this, script] {
            const WindowScript::Action action =
                worksByItself() ? script->takeIfAny(procedureName_) : script->take(procedureName_);
            // The script may have no action to give, and calling an empty one would throw.
            if (action)
                action(*this);
            return Level::Benign;
        });
    if (!closing_)
        dispatch([this] {
            ready();
            return Level::Benign;
        });
}

// The one gate for the window's handlers. They are called from Qt signals and events, which an
// exception must not cross, so it is caught and kept here and the window closes. Of the levels a
// handler returns, only Fatal closes the window; Notify and Benign leave it open.
void WindowBase::dispatch(const std::function<Level()>& handler)
{
    // Nothing runs once the window is closing or a handler has failed.
    if (closing_ || failure_)
        return;
    try {
        if (handler() == Level::Fatal)
            closeWindow();
    } catch (...) {
        // The first failure is the one to report; later ones follow from it.
        if (!failure_)
            failure_ = std::current_exception();
        closeWindow();
    }
}

// Marks the window as closing and hides it, but does not wind it up: for run() that follows when
// the loop ends, for a started window when the queued call arrives. If neither applies, as during
// showWindow under run(), ask sees closing_ and skips its loop.
void WindowBase::closeWindow()
{
    if (closing_)
        return;
    closing_ = true;
    frame_->hide();
    if (loop_ != nullptr)
        loop_->quit();
    else if (started_ && visible_)
        // A started window winds up once the handler that closed it has returned.
        QMetaObject::invokeMethod(frame_.get(), [this] { finishStarted(); }, Qt::QueuedConnection);
}

void WindowBase::close(std::uint8_t response)
{
    // Set before closing, because kill passes response_ on to the caller.
    response_ = response;
    closeWindow();
}

void WindowBase::requestClose()
{
    dispatch([this] { return takeCloseRequest(); });
}

bool WindowBase::isTopWindow() const
{
    return environment_.topWindow(session_) == this;
}

// ---- Steps --------------------------------------------------------------------------------------

Level WindowBase::takeAccepted(QWidget& control)
{
    // The control's own step runs first, and OK or Cancel act only if it returns Benign. A step on
    // the OK control that finds a missing value can return Notify, and the window stays open.
    const auto slot = accepted_.find(control.objectName().toStdString());
    if (slot != accepted_.end()) {
        const Level level = slot->second();
        if (level != Level::Benign)
            return level;
    }
    if (isControl(control, okControl_))
        return takeCompleted();
    if (isControl(control, cancelControl_))
        return takeCancelled();
    return Level::Benign;
}

Level WindowBase::takeNewSelection(QWidget& control)
{
    const auto slot = newSelection_.find(control.objectName().toStdString());
    return slot == newSelection_.end() ? Level::Benign : slot->second();
}

// An action registered for a key replaces the default one: with an action for F1, openHelp is not
// called unless that action does it.
Level WindowBase::takeAlertKey(int keyCode)
{
    const auto slot = alertActions_.find(keyCode);
    if (slot != alertActions_.end())
        return slot->second();
    switch (keyCode) {
    case F1KeyCode:
        openHelp();
        return Level::Benign;
    case F7KeyCode:
        checkSpelling();
        return Level::Benign;
    case F10KeyCode:
        pressDefaultButton();
        return Level::Benign;
    case CalculatorKeyCode:
        openCalculator();
        return Level::Benign;
    default:
        return Level::Benign;
    }
}

Level WindowBase::takeCompleted()
{
    response_ = data::RequestCompleted;
    closeWindow();
    return Level::Benign;
}

// When the user decides against cancelling, response_ and the open window stay as they are, and
// Notify tells the caller that nothing was closed.
Level WindowBase::takeCancelled()
{
    if (!confirmCancel())
        return Level::Notify;
    response_ = data::RequestCancelled;
    closeWindow();
    return Level::Benign;
}

// While a run is active, asking to close cancels the run and leaves the window open; it takes
// another request, made once the run has ended, to close the window.
Level WindowBase::takeCloseRequest()
{
    RunRegistry& runs = environment_.runs();
    if (runs.active()) {
        runs.requestCancel();
        return Level::Notify;
    }
    return takeCancelled();
}

bool WindowBase::confirmCancel()
{
    // Only a window that can be cancelled (it has a Cancel control) has changes to lose.
    if (session_.globals().GLO_CONFIRMCANCEL == 0 || control(cancelControl_) == nullptr)
        return true;
    Message question;
    question.text = "Are you sure you want to cancel?";
    question.caption = "Confirm Cancel";
    question.icon = MessageIcon::Question;
    // The answers count from 1, so Yes is 1 and No is 2. With 2 as the default as well, pressing
    // Enter keeps the window open, and only an explicit Yes makes the comparison below true.
    question.buttons = "&Yes|&No";
    question.defaultButton = 2;
    question.escapeButton = 2; // closing the question keeps the window open
    return session_.context().messages().ask(question) == 1;
}

// ---- Keys, help and spelling --------------------------------------------------------------------

bool WindowBase::takeKey(int keyCode)
{
    // Answers true for an alert key of an open window, whatever its action then did. Key code 0 is
    // never an alert.
    if (keyCode == 0 || alerts_.count(keyCode) == 0 || closing_)
        return false;
    dispatch([this, keyCode] { return takeAlertKey(keyCode); });
    return true;
}

std::string WindowBase::helpTarget() const
{
    // The qualifier is needed because this member hides the free function of the same name. A
    // window without a help topic of its own is looked up by its procedure name.
    return fw::helpTarget(environment_.helpFile(), helpTopic_.empty() ? procedureName_ : helpTopic_, helpPage_);
}

void WindowBase::openHelp()
{
    const std::string target = helpTarget();
    // An empty target means there is no help to open and passes silently; the message is only for
    // a target the desktop could not open.
    if (target.empty() || environment_.desktop().open(target))
        return;
    Message message;
    message.text = "The help cannot be opened:|" + target;
    message.caption = "Help";
    message.icon = MessageIcon::Exclamation;
    session_.context().messages().ask(message);
}

void WindowBase::checkSpelling()
{
    QWidget* focused = QApplication::focusWidget();
    // The focus may be nowhere or in another window, for instance when this one is not active. The
    // frame then names the control that has, or would get, the focus within it.
    if (focused == nullptr || focused->window() != frame_.get())
        focused = frame_->focusWidget();
    // Made at the first check and kept, so that later checks in this window use the same checker.
    if (!spellChecker_)
        spellChecker_ = std::make_unique<SpellChecker>(environment_.spellFolder(), environment_.spellLanguage());
    // This starting value stands when no control has the focus and the dictionary is not available
    // either, so the user still hears about the dictionary.
    SpellCheckResult result = SpellCheckResult::NoDictionary;
    if (focused != nullptr)
        result = spellCheckControl(*focused, *spellChecker_, environment_.dialogs());
    else if (spellChecker_->available())
        result = SpellCheckResult::Complete; // no control has the focus: nothing to check
    Message message;
    message.caption = "Spelling";
    switch (result) {
    case SpellCheckResult::Complete:
        message.text = "The spelling check is complete.";
        message.icon = MessageIcon::Information;
        break;
    case SpellCheckResult::NoDictionary:
        message.text = "The spelling dictionary \"" + environment_.spellLanguage() + "\" is not installed.";
        message.icon = MessageIcon::Exclamation;
        break;
    // The check was broken off, so there is no result to report.
    case SpellCheckResult::Stopped:
        return;
    }
    session_.context().messages().ask(message);
}

void WindowBase::pressDefaultButton()
{
    // The search also finds buttons of a window called from this one, which isOwnControl leaves
    // out. If no default button can be pressed, the OK control is pressed instead.
    for (QPushButton* button : frame_->findChildren<QPushButton*>())
        if (isOwnControl(*button) && button->isDefault() && button->isVisible() && button->isEnabled()) {
            button->click();
            return;
        }
    press(okControl_);
}

// ---- Furniture: the user's font, the calculator, the zoom ---------------------------------------

void WindowBase::applyUserFont()
{
    // Each part of the user's font is applied only if it is set; a blank name or a size of 0 keeps
    // the window's own. With the user's font disabled, the window's font is still recorded as the
    // base for zooming.
    const data::Globals& globals = session_.globals();
    QFont font = frame_->font();
    if (globals.AnyFont_Disable == 0) {
        const std::string family(globals.AnyFont_Fontname.clip());
        if (!family.empty())
            font.setFamily(QString::fromStdString(family));
        if (globals.AnyFont_FontSize > 0)
            font.setPointSize(globals.AnyFont_FontSize);
        // A style of 0 leaves the window's style alone. Any other value decides italic, underline
        // and strikeout outright, so a bit that is not set switches that effect off. A weight part
        // of 0 keeps the present weight.
        if (const std::int32_t style = globals.AnyFont_FontStyle; style != 0) {
            if (const int weight = style & FontWeightMask; weight > 0)
                font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
            font.setItalic((style & FontItalic) != 0);
            font.setUnderline((style & FontUnderline) != 0);
            font.setStrikeOut((style & FontStrikeout) != 0);
        }
        frame_->setFont(font);
        // A negative colour means none was chosen. Otherwise red is in the lowest byte, then
        // green, then blue: 255 gives QColor(255, 0, 0), pure red.
        if (const std::int32_t colour = globals.AnyFont_FontColor; colour >= 0) {
            QPalette palette = frame_->palette();
            const QColor text(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
            for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                palette.setColor(role, text);
            frame_->setPalette(palette);
        }
    }
    // zoomBy scales from this font and not from the current one, so rounding does not build up
    // over repeated steps.
    baseFont_ = font;
    zoomPercent_ = 100;
}

void WindowBase::zoomBy(int steps)
{
    // Each step is 10 points of percentage, held between 50 and 200. From 100, three steps give
    // 130, which makes a 10 point font 13 points; at 200 a further step up changes nothing.
    const int percent = std::clamp(zoomPercent_ + 10 * steps, 50, 200);
    if (percent == zoomPercent_)
        return;
    zoomPercent_ = percent;
    QFont font = baseFont_;
    // A font is sized in points or in pixels, and Qt answers -1 for the one not used. Pixels are
    // whole numbers: 12 pixels at 130 percent become 15, and the lower limit of 1 keeps the size
    // valid.
    if (baseFont_.pointSizeF() > 0)
        font.setPointSizeF(baseFont_.pointSizeF() * percent / 100.0);
    else if (baseFont_.pixelSize() > 0)
        font.setPixelSize(std::max(1, baseFont_.pixelSize() * percent / 100));
    frame_->setFont(font);
}

void WindowBase::openCalculator()
{
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || focused->window() != frame_.get())
        focused = frame_->focusWidget();
    auto* line = qobject_cast<QLineEdit*>(focused);
    auto* spin = qobject_cast<QAbstractSpinBox*>(focused);
    // For a spin box or a date entry the focus is on the box, while the text is in the entry
    // inside it.
    if (spin != nullptr && line == nullptr)
        line = spin->findChild<QLineEdit*>();
    // Also true when the focus is on something without an entry, so line is not null wherever it
    // is used below.
    const bool readOnly = line == nullptr || line->isReadOnly() || (spin != nullptr && spin->isReadOnly());
    if (readOnly || !line->isEnabled())
        return;
    std::string value = line->text().toStdString();
    if (!environment_.dialogs().calculate("Calculator", value))
        return;
    const std::string result = clip(left(value, static_cast<int>(value.size())));
    if (result.empty())
        return;
    // setText does not emit editingFinished, so putting the result in does not by itself run the
    // accepted step. A spin box must also interpret the text for its value to follow.
    line->setText(QString::fromStdString(result));
    if (spin != nullptr)
        spin->interpretText();
    session_.thread().GCALCReturnField = result;
}

// ---- Controls -----------------------------------------------------------------------------------

std::string WindowBase::controlName(std::string_view equate)
{
    // Takes one leading mark off, so "?OK" and "OK" both give "OK", the form in which object names
    // are stored.
    if (!equate.empty() && equate.front() == '?')
        equate.remove_prefix(1);
    return std::string(equate);
}

// The object name is the key by which steps and controls are found. It must be set before the
// window is shown, since connectControls passes over controls without a name.
void WindowBase::setEquate(QWidget& control, std::string_view equate)
{
    control.setObjectName(QString::fromStdString(controlName(equate)));
}

bool WindowBase::isOwnControl(const QWidget& widget) const
{
    // While a window this one called is open, that window is a child of this one: its
    // controls are not this window's.
    return widget.window() == frame_.get();
}

QWidget* WindowBase::control(std::string_view equate) const
{
    const QString name = QString::fromStdString(controlName(equate));
    // An unset equate must find nothing: confirmCancel relies on null here to tell that a window
    // has no Cancel control.
    if (name.isEmpty())
        return nullptr;
    for (QWidget* found : frame_->findChildren<QWidget*>(name))
        if (isOwnControl(*found))
            return found;
    return nullptr;
}

std::vector<QWidget*> WindowBase::controls() const
{
    std::vector<QWidget*> own;
    for (QWidget* child : frame_->findChildren<QWidget*>())
        if (isOwnControl(*child))
            own.push_back(child);
    return own;
}

bool WindowBase::isControl(const QWidget& control, const std::string& equate) const
{
    // Without the test for empty, an unset OK or Cancel equate would match any control that has no
    // name.
    return !equate.empty() && control.objectName() == QString::fromStdString(controlName(equate));
}

// False means that there is no such control or that it is disabled; it says nothing about what the
// step answered. A button goes through its own click, so its state and signals follow, while other
// controls have their accepted step run directly.
bool WindowBase::press(std::string_view equate)
{
    QWidget* target = control(equate);
    if (target == nullptr || !target->isEnabled())
        return false;
    if (auto* button = qobject_cast<QAbstractButton*>(target); button != nullptr)
        button->click();
    else
        dispatch([this, target] { return takeAccepted(*target); });
    // dispatch has kept any exception instead of letting it through, so it is raised again here
    // for the caller that pressed the control.
    throwFailure();
    return true;
}

bool WindowBase::select(std::string_view equate)
{
    QWidget* target = control(equate);
    if (target == nullptr)
        return false;
    target->setFocus(Qt::OtherFocusReason);
    return true;
}

void WindowBase::pressKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || target->window() != frame_.get())
        target = frame_->focusWidget() != nullptr ? frame_->focusWidget() : frame_.get();
    // A printable key carries its character, as a keyboard's does (lists search by it).
    QString text;
    // Qt's codes for these keys equal the ASCII codes, with letters in upper case: Qt::Key_A is
    // 0x41, which gives "a" alone and "A" with Shift. With Ctrl or Alt held no text is carried.
    if (qtKey >= 0x20 && qtKey < 0x7f && !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        const QChar character(qtKey);
        text = modifiers.testFlag(Qt::ShiftModifier) ? character : character.toLower();
    }
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    // sendEvent passes through the application's event filters, so the frame's filter installed in
    // showWindow sees the key before the target does.
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
    throwFailure();
}

void WindowBase::throwFailure()
{
    // A script (or the window's own code) that acts on a window whose handler failed stops
    // here; the failure comes out of run() as well.
    if (failure_)
        std::rethrow_exception(failure_);
}

void WindowBase::connectControls()
{
    // Names starting with "qt_" are those Qt gives its own inner widgets, such as the entry inside
    // a spin box; connecting them would report one edit twice, once for the inner entry and once
    // for the box.
    for (QWidget* child : frame_->findChildren<QWidget*>())
        if (isOwnControl(*child) && !child->objectName().isEmpty()
            && !child->objectName().startsWith(QStringLiteral("qt_")))
            connectControl(*child);
}

void WindowBase::connectControl(QWidget& control)
{
    QWidget* target = &control;
    // The set remembers what was connected, so calling this again for a control does not make its
    // step run twice for one signal.
    const bool first = connected_.insert(target).second;
    const auto accepted = [this, target] { dispatch([this, target] { return takeAccepted(*target); }); };
    const auto newSelection = [this, target] { dispatch([this, target] { return takeNewSelection(*target); }); };
    if (auto* view = qobject_cast<QAbstractItemView*>(target); view != nullptr) {
        if (first)
            QObject::connect(view, &QAbstractItemView::activated, frame_.get(), accepted);
        // A list may get its model (and with it a new selection model) after it was connected.
        QItemSelectionModel* selection = view->selectionModel();
        // The mark is kept on the selection model and not on the view: a view given a new
        // selection model is connected to it on the next call, while one already connected is left
        // alone.
        const char* connectedMark = "corlaneNewSelectionConnected";
        if (selection != nullptr && !selection->property(connectedMark).toBool()) {
            selection->setProperty(connectedMark, true);
            QObject::connect(selection, &QItemSelectionModel::currentChanged, frame_.get(), newSelection);
        }
        return;
    }
    if (!first)
        return;
    // Buttons, entries, drop lists and spin boxes lead to the accepted step, a tab sheet to the
    // new-selection step. QComboBox::activated is not emitted when code sets the current item, so
    // filling or presetting a drop list does not count as the user's choice.
    if (auto* button = qobject_cast<QAbstractButton*>(target); button != nullptr)
        QObject::connect(button, &QAbstractButton::clicked, frame_.get(), accepted);
    else if (auto* line = qobject_cast<QLineEdit*>(target); line != nullptr)
        QObject::connect(line, &QLineEdit::editingFinished, frame_.get(), accepted);
    else if (auto* combo = qobject_cast<QComboBox*>(target); combo != nullptr)
        QObject::connect(combo, &QComboBox::activated, frame_.get(), accepted);
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(target); spin != nullptr)
        QObject::connect(spin, &QAbstractSpinBox::editingFinished, frame_.get(), accepted);
    else if (auto* tabs = qobject_cast<QTabWidget*>(target); tabs != nullptr)
        QObject::connect(tabs, &QTabWidget::currentChanged, frame_.get(), newSelection);
}

// ---- Timers -------------------------------------------------------------------------------------

void WindowBase::addTimer(int milliseconds, std::function<void()> tick)
{
    // A timer added before the window is shown waits for showWindow to start it; one added later
    // starts at once, unless the window is closing.
    timers_.push_back({milliseconds, std::move(tick)});
    if (shown_ && !closing_)
        startTimer(timers_.back());
}

void WindowBase::startTimer(Timer& timer)
{
    // The QTimer is made at the first start, belongs to the frame and is reused afterwards, so its
    // timeout is connected once.
    if (timer.timer == nullptr) {
        timer.timer = new QTimer(frame_.get());
        // The connection keeps its own copy of the function instead of a reference into timers_,
        // so it does not depend on that element staying where it is.
        std::function<void()> tick = timer.tick;
        QObject::connect(timer.timer, &QTimer::timeout, frame_.get(), [this, tick] {
            // Only the top window of a session gets its ticks, and none while a run holds the
            // program.
            if (!isTopWindow() || environment_.runs().active())
                return;
            dispatch([&tick] {
                tick();
                return Level::Benign;
            });
        });
    }
    timer.timer->start(timer.milliseconds);
}

// ---- Place on the desktop -----------------------------------------------------------------------

bool WindowBase::keepsPlacement() const
{
    // Asked when the window is shown and again in kill, so under WhenPreserved a setting changed
    // meanwhile decides whether the place is saved.
    switch (keepPlacement_) {
    case KeepPlacement::Always:
        return true;
    case KeepPlacement::Never:
        return false;
    case KeepPlacement::WhenPreserved:
        return session_.globals().PRESERVEWINDOWLOCATIONS != 0;
    }
    return false;
}

void WindowBase::restorePlacement()
{
    WindowPlacement placement;
    // Without a stored place the window keeps its designed size, and where it appears is left to
    // Qt and the desktop.
    if (!environment_.settings().fetchPlacement(procedureName_, placement))
        return;
    frame_->resize(placement.width, placement.height);
    frame_->move(placement.x, placement.y);
}

void WindowBase::savePlacement()
{
    // pos() includes the window's border and size() does not, which is just how move() and
    // resize() in restorePlacement take them, so a window does not drift or grow from one run to
    // the next.
    const QPoint position = frame_->pos();
    const QSize size = frame_->size();
    // A window's place is a convenience: a settings file that cannot be written must not keep
    // the window from closing, nor trouble the user each time one closes.
    (void)environment_.settings().updatePlacement(procedureName_,
                                                  {position.x(), position.y(), size.width(), size.height()});
}

void WindowBase::moveOntoDesktop()
{
    const QScreen* screen = frame_->screen();
    if (screen == nullptr)
        return;
    // The outer rectangle, title bar included, is compared with the part of the screen that task
    // bars leave free. The window is moved only if the place differs from where it already is.
    const QPoint place = placeOnDesktop(frame_->frameGeometry(), screen->availableGeometry());
    if (place != frame_->frameGeometry().topLeft())
        frame_->move(place);
}

} // namespace corlane::fw
