/*
 * Closes a chain of overview windows step by step from a timer rather than in a loop. A root is
 * marked by a dynamic property on its dialog, and rootOf finds it by walking up the parent
 * widgets. Both entry points hand that dialog to CloseAllWindow, whose tick looks afresh at the
 * session's top window and remembers the one it asked last. That memory is what tells a window
 * that refused from the next one in line.
 */
#include "cormisc/overview/company/windows/CloseAll.h"

#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "framework/StartWindow.h"
#include "framework/core/WindowEnvironment.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace close_all_detail {

constexpr const char* RootProperty = "corlaneOverviewRoot";
// A tick every hundredth of a second.
constexpr int TickMilliseconds = 10;

// The root overview window whose chain `window` belongs to: the window itself, or the nearest
// registered window below it.
QDialog* rootOf(QWidget* window)
{
    for (QWidget* widget = window; widget != nullptr; widget = widget->parentWidget())
        if (widget->property(RootProperty).toBool())
            return qobject_cast<QDialog*>(widget);
    return nullptr;
}

bool inChain(QWidget* window, QDialog* root)
{
    for (QWidget* widget = window; widget != nullptr; widget = widget->parentWidget())
        if (widget == root)
            return true;
    return false;
}

class CloseAllWindow : public CormiscWindow {
public:
    CloseAllWindow(data::Session& session, fw::WindowEnvironment& environment, const data::Session& chainSession,
                   QDialog* root)
        : CormiscWindow(session, environment, CloseAllName), chainSession_(chainSession), root_(root)
    {
        buildControls();
        setOkControl({});
        setCancelControl({});
        addTimer(TickMilliseconds, [this] { tick(); });
    }

protected:
    bool worksByItself() const override { return true; }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QString());
        auto* prompt = new QLabel(QStringLiteral("Closing..."), &frame);
        setEquate(*prompt, "?PROMPT1");
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(prompt);
        const data::Globals& globals = session().globals();
        frame.move(globals.STARTX, globals.STARTY);
    }

    void tick()
    {
        // The mark is tested as well as the pointer, because unregisterOverviewRoot clears it
        // while the dialog may still exist. A null root from rootOf ends here on the first tick.
        if (root_.isNull() || !root_->property(RootProperty).toBool()) {
            close(response());
            return;
        }
        fw::WindowBase* top = environment().topWindow(chainSession_);
        // A top window outside the root's chain is never asked. With B opened over root R and C
        // over B, successive ticks ask C, then B, then R.
        if (top == nullptr || !inChain(&top->window(), root_.data())) {
            close(response());
            return;
        }
        // Tested before asked_: a window that needs more than one tick to close would otherwise
        // pass for one that refused.
        if (top->closing())
            return; // asked last tick, still on its way out
        // Asked last tick and still open: it refused, and Close All ends with it.
        if (asked_ == &top->window()) {
            close(response());
            return;
        }
        asked_ = &top->window();
        top->requestClose();
    }

    const data::Session& chainSession_;
    QPointer<QDialog> root_;
    // Becomes null when the dialog is deleted, so a later window at the same address is not taken
    // for the one already asked.
    QPointer<QDialog> asked_;
};

} // namespace close_all_detail

using namespace close_all_detail;

void registerOverviewRoot(fw::WindowBase& root)
{
    root.window().setProperty(RootProperty, true);
}

void unregisterOverviewRoot(fw::WindowBase& root)
{
    root.window().setProperty(RootProperty, false);
}

bool isOverviewRoot(const fw::WindowBase& window)
{
    // The cast only gets past the const on the parameter to reach window(); the property is read,
    // not changed.
    return const_cast<fw::WindowBase&>(window).window().property(RootProperty).toBool();
}

void startCloseAll(fw::WindowBase& from)
{
    fw::startWindow<CloseAllWindow>(from.environment(), from.session(), rootOf(&from.window()));
}

void CloseAll(data::Session& session, fw::WindowEnvironment& environment)
{
    fw::WindowBase* top = environment.topWindow(session);
    // Without a top window the root is null, and the new window closes itself on its first tick.
    fw::startWindow<CloseAllWindow>(environment, session, top != nullptr ? rootOf(&top->window()) : nullptr);
}

} // namespace corlane::cormisc
