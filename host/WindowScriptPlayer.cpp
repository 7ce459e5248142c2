/*
 * Plays the blocks of a script in the windows of a running call. install registers one action for
 * each block and a fallback for other windows, so control comes back through play when a window
 * opens; play sends the block's lines in order to carryOut, which finds the control and leaves the
 * work on it to the fw functions. A line that fails throws WindowScriptStop through stop, and
 * endAsCancel either records it with the call and closes the window or passes it on. A press can
 * open a further window and so enter play again before the first play has ended, which is why the
 * running lines form a stack.
 */
#include "host/WindowScriptPlayer.h"

#include "framework/ListActions.h"
#include "framework/NamedControl.h"
#include "framework/core/ScriptedDialogPort.h"
#include "framework/UserActions.h"
#include "framework/WindowBase.h"
#include "framework/WindowScreenshot.h"
#include "framework/WindowScript.h"
#include "host/WindowLeftOpen.h"

#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <utility>

namespace corlane::host {

namespace {

std::string quotedText(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// Keeps the line being carried out on the stack of running lines while it runs.
class RunningLine {
public:
    // The destructor takes the line off again even when a WindowScriptStop passes through, so
    // after a nested block fails the top of the stack is again the line that opened its window.
    RunningLine(std::vector<int>& running, int line) : running_(running) { running_.push_back(line); }
    ~RunningLine() { running_.pop_back(); }
    // A copy would take a second line off the stack when it is destroyed.
    RunningLine(const RunningLine&) = delete;
    RunningLine& operator=(const RunningLine&) = delete;

private:
    std::vector<int>& running_;
};

} // namespace

// used_ is sized from script_, since the parameter has been moved from by then; this relies on
// script_ being declared before used_ in the class. The stream, the stop and the dialog port are
// not owned and have to outlive the player.
WindowScriptPlayer::WindowScriptPlayer(WindowScriptFile script, std::ostream& out, CallStop* stop,
                                       fw::ScriptedDialogPort* dialogs)
    : script_(std::move(script)), out_(out), callStop_(stop), dialogs_(dialogs), used_(script_.blocks.size(), false)
{
}

void WindowScriptPlayer::install(fw::WindowScript& windows)
{
    // Each action holds this and the index of its block, so the player must stay alive and in
    // place for as long as `windows` can run the actions.
    for (std::size_t block = 0; block < script_.blocks.size(); ++block)
        windows.on(script_.blocks[block].window, [this, block](fw::WindowBase& window) { play(block, window); });
    windows.otherwise([this](fw::WindowBase& window) {
        // Once the call has been stopped, a further window is only closed; a null stop leaves the
        // reason already recorded as it is.
        if (callStop_ != nullptr && callStop_->stopped()) {
            endAsCancel(window, nullptr);
            return;
        }
        // stop throws and the catch below takes it at once, so an unexpected window ends the same
        // way as a failed line of a block.
        try {
            stop(currentLine(), "the window " + window.procedureName() + " opened, and the script has no block left for it");
        } catch (const WindowScriptStop& stopped) {
            endAsCancel(window, &stopped);
        }
    });
}

std::set<std::string> WindowScriptPlayer::windows() const
{
    // Several blocks may be for the same window; the set names it once.
    std::set<std::string> names;
    for (const ScriptBlock& block : script_.blocks)
        names.insert(block.window);
    return names;
}

std::vector<std::string> WindowScriptPlayer::unusedBlocks() const
{
    std::vector<std::string> unused;
    // used_ runs parallel to the blocks. A block counts as used from the moment its window opens,
    // even if it then stops at its first line, so the answer is complete only after the call has
    // ended.
    for (std::size_t block = 0; block < script_.blocks.size(); ++block)
        if (!used_[block])
            unused.push_back(script_.name + ":" + std::to_string(script_.blocks[block].line) + ": no window " +
                             script_.blocks[block].window + " opened for this block");
    return unused;
}

void WindowScriptPlayer::play(std::size_t index, fw::WindowBase& window)
{
    const ScriptBlock& block = script_.blocks[index];
    used_[index] = true;
    out_ << "Window: " << window.procedureName() << " " << quotedText(window.window().windowTitle().toStdString())
         << std::endl;
    try {
        for (const ScriptAction& action : block.actions) {
            // Asked before every line, because the line before may have run a nested window whose
            // block stopped the call; the remaining lines must then not be carried out.
            if (callStop_ != nullptr && callStop_->stopped()) {
                endAsCancel(window, nullptr);
                return;
            }
            if (window.closing())
                stop(action.line, "the window " + block.window + " has closed before this line");
            const RunningLine running(running_, action.line);
            lastLine_ = action.line;
            carryOut(action, window);
        }
        // The check in the loop comes before a line, so a stop raised during the last line is seen
        // only here. Without it the window would be reported as left open instead.
        if (callStop_ != nullptr && callStop_->stopped()) {
            endAsCancel(window, nullptr);
            return;
        }
        // Nobody is there to close it: the call would wait for ever.
        if (!window.closing() && !window.worksByItself())
            stop(block.actions.back().line, "the window " + block.window +
                                                " is still open after the last line of its block; end the block with "
                                                "a line that closes it (press OK, close ...)");
    } catch (const WindowScriptStop& stopped) {
        endAsCancel(window, &stopped);
    }
    // A window at work by itself (a message on its way to the mail server) is left to its work;
    // the call ends if it is still open once that work is done.
    if (!window.closing() && window.worksByItself()) {
        // The line and the name are copied into the action, which can run after this method has
        // returned. back() needs a block with at least one action.
        const int last = block.actions.back().line;
        const std::string name = block.window;
        stopWhenLeftOpen(window, [this, last, name] {
            stop(last, "the window " + name +
                           " is still open after the last line of its block; end the block with a line that closes it "
                           "(press OK, close ...)");
        });
    }
}

void WindowScriptPlayer::endAsCancel(fw::WindowBase& window, const WindowScriptStop* stop)
{
    // With no CallStop to record the reason, the exception itself has to carry it out of the call.
    if (callStop_ == nullptr) {
        if (stop != nullptr)
            throw *stop;
        return;
    }
    if (stop != nullptr)
        callStop_->scriptStopped(stop->what());
    // The reason is recorded before the close is requested, so it is already there for whatever
    // the closing sets off. A window can stay open despite the request, hence the second look at
    // closing() below.
    if (!window.closing())
        window.requestClose();
    if (!window.closing() && !window.worksByItself())
        throw WindowScriptStop(callStop_->reason(window.procedureName()) + "; the window " + window.procedureName() +
                               " stays open when it is closed");
}

void WindowScriptPlayer::carryOut(const ScriptAction& action, fw::WindowBase& window)
{
    std::string errorText;
    fw::NamedControl control;
    // A verb not listed here is taken to name a control, so a new verb without one has to be added
    // to the list. The control is looked up afresh for each line and not kept from one line to the
    // next.
    const bool namesControl = action.verb != ScriptVerb::Tab && action.verb != ScriptVerb::Shot &&
                              action.verb != ScriptVerb::Close && action.verb != ScriptVerb::Wait &&
                              action.verb != ScriptVerb::File && action.verb != ScriptVerb::Clipboard;
    if (namesControl && !fw::findNamedControl(window, action.target, control, errorText))
        stop(action.line, errorText);
    switch (action.verb) {
    case ScriptVerb::Set:
        if (!fw::enterValue(control, action.value, errorText))
            stop(action.line, errorText);
        break;
    case ScriptVerb::Press:
        if (!fw::pressButton(control, errorText))
            stop(action.line, errorText);
        break;
    case ScriptVerb::Select:
        if (!fw::selectRow(control, action.row, errorText))
            stop(action.line, errorText);
        break;
    case ScriptVerb::Click:
        if (!fw::clickChartPoint(control, action.row, errorText))
            stop(action.line, errorText);
        break;
    case ScriptVerb::Edit:
        if (!fw::editCell(control, action.row, action.column, action.value, errorText))
            stop(action.line, errorText);
        break;
    case ScriptVerb::Tab:
        if (!fw::selectTab(window, action.target, errorText))
            stop(action.line, errorText);
        break;
    case ScriptVerb::Expect:
        expectShown(action, control);
        break;
    case ScriptVerb::ExpectRows:
    case ScriptVerb::ExpectCell:
    case ScriptVerb::ExpectIcon:
    case ScriptVerb::DoubleClick:
    case ScriptVerb::ClickHeader:
        carryOutInList(action, control);
        break;
    case ScriptVerb::File:
        // The answer is handed over before the dialog opens, so a file line stands before the line
        // that opens the dialog.
        if (dialogs_ == nullptr)
            stop(action.line, "no file dialog of this call can be answered");
        dialogs_->file(action.target);
        break;
    case ScriptVerb::Clipboard:
        QGuiApplication::clipboard()->setText(QString::fromStdString(action.value));
        break;
    case ScriptVerb::Shot:
        savePicture(action, window);
        break;
    case ScriptVerb::Close:
        // A window that refuses to close is not reported here; play notices it after the last line
        // of the block.
        window.requestClose();
        break;
    case ScriptVerb::Wait:
        // row holds the seconds: "wait 5" gives 5 and holds the window, a bare "wait" gives 0 and
        // waits for the busy cursor to go.
        if (action.row > 0)
            holdWindow(action, window);
        else
            waitForBackgroundWork(action, window);
        break;
    }
}

// What the user reads: a control that is not shown shows nothing; a figure is read without the
// blanks its picture pads it with.
void WindowScriptPlayer::expectShown(const ScriptAction& action, const fw::NamedControl& control)
{
    std::string shown;
    // In Qt a widget is also not visible while one of its parents is hidden, so the control's own
    // state is not enough.
    if (!control.widget->isVisible())
        stop(action.line, fw::describeControl(control) + " is not shown");
    if (!fw::shownText(*control.widget, shown))
        stop(action.line, fw::describeControl(control) + " shows no text of its own");
    // Both sides are trimmed: a shown "   12.50" meets an expected "12.50".
    const QString seen = QString::fromStdString(shown).trimmed();
    if (seen != QString::fromStdString(action.value).trimmed())
        stop(action.line, fw::describeControl(control) + " shows " + quotedText(seen.toStdString()) + ", not " +
                              quotedText(action.value));
}

void WindowScriptPlayer::carryOutInList(const ScriptAction& action, const fw::NamedControl& control)
{
    std::string errorText;
    std::string shown;
    int rows = 0;
    switch (action.verb) {
    case ScriptVerb::ExpectRows:
        if (!fw::countRows(control, rows, errorText))
            stop(action.line, errorText);
        if (rows != action.row)
            stop(action.line, fw::describeControl(control) + " shows " + std::to_string(rows) +
                                  (rows == 1 ? " row" : " rows") + ", not " + std::to_string(action.row));
        break;
    case ScriptVerb::ExpectCell:
    case ScriptVerb::ExpectIcon: {
        const bool icon = action.verb == ScriptVerb::ExpectIcon;
        if (!(icon ? fw::cellIconName(control, action.row, action.column, shown, errorText)
                   : fw::cellText(control, action.row, action.column, shown, errorText)))
            stop(action.line, errorText);
        // An icon name is compared exactly, and "" matches a cell without an icon. For text the
        // wanted value is trimmed here, while the shown one is compared as fw::cellText gives it.
        const std::string wanted = icon ? action.value : QString::fromStdString(action.value).trimmed().toStdString();
        if (shown != wanted)
            stop(action.line, fw::describeControl(control) + ": the cell of row " + std::to_string(action.row) +
                                  " under " + quotedText(action.column) + " shows " + (icon ? "the icon " : "") +
                                  quotedText(shown) + ", not " + quotedText(wanted));
        break;
    }
    case ScriptVerb::DoubleClick:
        if (!fw::doubleClickRow(control, action.row, errorText))
            stop(action.line, errorText);
        break;
    case ScriptVerb::ClickHeader:
        if (!fw::clickHeader(control, action.column, errorText))
            stop(action.line, errorText);
        break;
    default:
        break;
    }
}

void WindowScriptPlayer::holdWindow(const ScriptAction& action, fw::WindowBase& window)
{
    constexpr int PollMilliseconds = 20;
    QElapsedTimer held;
    held.start();
    // Short event loops instead of a sleep let the window paint and work while it is held, and a
    // close is noticed within about 20 ms. For row 3 the limit is 3000 ms, multiplied in 64 bits.
    while (!window.closing() && held.elapsed() < static_cast<qint64>(action.row) * 1000) {
        QEventLoop loop;
        QTimer::singleShot(PollMilliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void WindowScriptPlayer::waitForBackgroundWork(const ScriptAction& action, fw::WindowBase& window)
{
    // A window whose work runs on another thread shows the busy cursor until its answer is taken.
    constexpr int WaitMilliseconds = 60'000;
    constexpr int PollMilliseconds = 20;
    QElapsedTimer waited;
    waited.start();
    // The override cursor belongs to the whole application. If none is set on entry the wait ends
    // at once, so the work must already have started; a window that closes also ends the wait,
    // without a stop.
    while (QGuiApplication::overrideCursor() != nullptr && !window.closing()) {
        if (waited.elapsed() > WaitMilliseconds)
            stop(action.line, "the window " + window.procedureName() + " had no answer from its work within a minute");
        QEventLoop loop;
        QTimer::singleShot(PollMilliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void WindowScriptPlayer::savePicture(const ScriptAction& action, fw::WindowBase& window)
{
    const std::filesystem::path file(action.target);
    // "shots/list.png" is saved as "list" in the folder "shots", and "list.png" in the current
    // folder; the extension is not passed on.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::string errorText;
    if (!fw::saveScreenshot(window.window(), folder, file.stem().string(), errorText))
        stop(action.line, "the picture of the window " + window.procedureName() + " cannot be saved: " + errorText);
    out_ << "Picture: " << action.target << std::endl;
}

int WindowScriptPlayer::currentLine() const
{
    if (!running_.empty())
        return running_.back();
    // 0 means that no line has run yet. The first block is then used, so the script must have at
    // least one.
    return lastLine_ != 0 ? lastLine_ : script_.blocks.front().line;
}

void WindowScriptPlayer::stop(int line, const std::string& text) const
{
    throw WindowScriptStop(script_.name + ":" + std::to_string(line) + ": " + text);
}

} // namespace corlane::host
