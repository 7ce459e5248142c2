#include "cormisc/frame/windows/KeyNavigationClass.h"

#include "framework/KeyCodes.h"
#include "framework/WindowBase.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <optional>

namespace corlane::cormisc {

namespace {

using fw::EnterKeyCode;
using fw::TabKeyCode;

constexpr int ShiftKeyOwnCode = 16;

std::string equateName(std::string_view equate)
{
    if (!equate.empty() && equate.front() == '?')
        equate.remove_prefix(1);
    return std::string(equate);
}

std::string nameOf(const QWidget& control)
{
    return control.objectName().toStdString();
}

// The window's controls from its first to its last: the widgets named by a field equate. Qt's
// own parts of a control (a spin box's entry, a list's viewport) carry no equate.
std::vector<QWidget*> windowControls(QWidget& frame)
{
    std::vector<QWidget*> controls;
    for (QWidget* child : frame.findChildren<QWidget*>()) {
        const QString name = child->objectName();
        if (child->window() == &frame && !name.isEmpty() && !name.startsWith(QStringLiteral("qt_")))
            controls.push_back(child);
    }
    return controls;
}

struct QtKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// The Qt key of a runtime key code, for the keys the class presses.
std::optional<QtKey> qtKeyOf(int keyCode)
{
    Qt::KeyboardModifiers modifiers;
    if ((keyCode & fw::ShiftKeyCode) != 0)
        modifiers |= Qt::ShiftModifier;
    if ((keyCode & fw::CtrlKeyCode) != 0)
        modifiers |= Qt::ControlModifier;
    if ((keyCode & fw::AltKeyCode) != 0)
        modifiers |= Qt::AltModifier;
    switch (keyCode & 0xFF) {
    case TabKeyCode: return QtKey{Qt::Key_Tab, modifiers, QStringLiteral("\t")};
    case EnterKeyCode: return QtKey{Qt::Key_Return, modifiers, QStringLiteral("\r")};
    case ShiftKeyOwnCode: return QtKey{Qt::Key_Shift, modifiers, {}};
    case LeftKeyCode: return QtKey{Qt::Key_Left, modifiers, {}};
    case UpKeyCode: return QtKey{Qt::Key_Up, modifiers, {}};
    case RightKeyCode: return QtKey{Qt::Key_Right, modifiers, {}};
    case DownKeyCode: return QtKey{Qt::Key_Down, modifiers, {}};
    default: return std::nullopt;
    }
}

void sendKey(QWidget& target, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text = {})
{
    QKeyEvent event(type, key, modifiers, text);
    QCoreApplication::sendEvent(&target, &event);
}

// The next (or previous) control in the window's tab order that can take the focus.
QWidget* neighbourInTabOrder(const QWidget& control, bool forward)
{
    const QWidget* window = control.window();
    const auto step = [forward](const QWidget& from) {
        return forward ? from.nextInFocusChain() : from.previousInFocusChain();
    };
    for (QWidget* next = step(control); next != nullptr && next != &control; next = step(*next))
        if (next->window() == window && next->isVisibleTo(window) && next->isEnabled()
            && (next->focusPolicy() & Qt::TabFocus) != 0 && next->focusProxy() == nullptr)
            return next;
    return nullptr;
}

void leaveTextBoxOnTab(QWidget& control)
{
    // The runtime's text boxes take no Tab: Tab, and the Tab that Enter presses, move on.
    if (auto* text = qobject_cast<QPlainTextEdit*>(&control); text != nullptr)
        text->setTabChangesFocus(true);
    else if (auto* rich = qobject_cast<QTextEdit*>(&control); rich != nullptr)
        rich->setTabChangesFocus(true);
}

} // namespace

std::set<int> navigationAlerts(ControlType type, bool singleLine, bool keepListArrows)
{
    switch (type) {
    case ControlType::TextBox:
    case ControlType::RichTextBox:
        if (singleLine)
            return {EnterKeyCode, DownKeyCode, UpKeyCode};
        return {EnterKeyCode};
    case ControlType::SpinBox:
    case ControlType::ComboBox:
    case ControlType::DropCombo:
    case ControlType::RadioButton:
        return {EnterKeyCode};
    case ControlType::Entry:
        return {DownKeyCode, EnterKeyCode, UpKeyCode};
    case ControlType::List:
    case ControlType::DropList:
        if (keepListArrows)
            return {EnterKeyCode};
        return {EnterKeyCode, RightKeyCode, LeftKeyCode};
    case ControlType::Button:
        return {UpKeyCode, DownKeyCode, RightKeyCode, LeftKeyCode};
    case ControlType::CheckBox:
        return {EnterKeyCode, UpKeyCode, DownKeyCode, RightKeyCode, LeftKeyCode};
    case ControlType::Other:
        return {};
    }
    return {};
}

NavigationStep navigationStep(ControlType type, bool singleLine, int keyCode)
{
    using Kind = NavigationStep::Kind;
    switch (keyCode) {
    case TabKeyCode:
        return {Kind::JumpTo, {}};
    case ShiftTabKeyCode:
        return {Kind::JumpFrom, {}};
    case EnterKeyCode:
        // A text box that holds several lines takes Enter as a new line; one that holds a
        // single line moves on like an entry.
        if ((type == ControlType::TextBox || type == ControlType::RichTextBox) && !singleLine)
            return {Kind::PressKeys, {ShiftEnterKeyCode, ShiftAloneKeyCode}};
        return {Kind::PressKeys, {TabKeyCode}};
    case UpKeyCode:
    case LeftKeyCode:
        return {Kind::PressKeys, {ShiftTabKeyCode}};
    case DownKeyCode:
    case RightKeyCode:
        return {Kind::PressKeys, {TabKeyCode}};
    default:
        return {Kind::None, {}};
    }
}

// Hands the keys pressed in the window to the class before the control sees them. It watches
// the application, as the window base does, so that a key typed in a control's own parts (the
// entry of a spin box or of a combo box) counts for the control.
class KeyNavigationClass::KeyFilter : public QObject {
public:
    explicit KeyFilter(KeyNavigationClass& owner) : owner_(owner) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        QWidget* control = owner_.alertedControl(*static_cast<QWidget*>(watched));
        return control != nullptr && owner_.takeEvent(*control, fw::runtimeKeyCode(*static_cast<QKeyEvent*>(event)));
    }

private:
    KeyNavigationClass& owner_;
};

KeyNavigationClass::KeyNavigationClass(fw::WindowBase& window) : window_(window) {}

KeyNavigationClass::~KeyNavigationClass()
{
    kill();
}

void KeyNavigationClass::addException(std::string_view equate)
{
    exceptions_.insert(equateName(equate));
}

void KeyNavigationClass::addJump(std::string_view from, std::string_view to)
{
    jumps_.emplace_back(equateName(from), equateName(to));
}

void KeyNavigationClass::setAlerts(bool keepListArrows)
{
    alerts_.clear();
    for (QWidget* control : windowControls(window_.window())) {
        std::set<int> keys;
        if (!isException(*control)) {
            const ControlType type = controlType(*control);
            keys = navigationAlerts(type, isSingleLine(*control), keepListArrows);
            if (type == ControlType::TextBox || type == ControlType::RichTextBox)
                leaveTextBoxOnTab(*control);
        }
        const std::string name = nameOf(*control);
        for (const auto& [from, to] : jumps_) {
            if (from == name)
                keys.insert(TabKeyCode);
            if (to == name)
                keys.insert(ShiftTabKeyCode);
        }
        if (!keys.empty())
            alerts_[control] = std::move(keys);
    }
    alertsSet_ = true;
    if (!filter_) {
        filter_ = std::make_unique<KeyFilter>(*this);
        QCoreApplication::instance()->installEventFilter(filter_.get());
    }
}

bool KeyNavigationClass::takeEvent(QWidget& control, int keyCode)
{
    if (!alertsSet_)
        return false;
    const auto alerted = alerts_.find(&control);
    if (alerted == alerts_.end() || alerted->second.count(keyCode) == 0)
        return false;
    const NavigationStep step = navigationStep(controlType(control), isSingleLine(control), keyCode);
    switch (step.kind) {
    case NavigationStep::Kind::None:
        return false;
    case NavigationStep::Kind::JumpTo:
        return jump(control, true);
    case NavigationStep::Kind::JumpFrom:
        return jump(control, false);
    case NavigationStep::Kind::PressKeys:
        // A control excepted after the alerts were set keeps its keys all the same.
        if (isException(control))
            return false;
        for (const int key : step.keys)
            pressKey(key);
        return true;
    }
    return false;
}

bool KeyNavigationClass::jump(const QWidget& control, bool forward)
{
    const std::string name = nameOf(control);
    QWidget* target = nullptr;
    for (const auto& [from, to] : jumps_) {
        if (forward && from == name) {
            target = window_.control(to);
            break;
        }
        if (!forward && to == name) {
            target = window_.control(from);
            break;
        }
    }
    // A pair that is gone (or names no control of the window) leaves the key its usual step.
    if (target == nullptr)
        target = neighbourInTabOrder(control, forward);
    if (target != nullptr)
        target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void KeyNavigationClass::pressKey(int keyCode)
{
    QWidget* target = focusedControl();
    if (keyCode == ShiftTabKeyCode) {
        sendKey(*target, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
        sendKey(*target, QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
        sendKey(*target, QEvent::KeyRelease, Qt::Key_Backtab, Qt::ShiftModifier);
        sendKey(*target, QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
        return;
    }
    const std::optional<QtKey> key = qtKeyOf(keyCode);
    if (!key)
        return;
    sendKey(*target, QEvent::KeyPress, key->key, key->modifiers, key->text);
    sendKey(*target, QEvent::KeyRelease, key->key, key->modifiers, key->text);
}

void KeyNavigationClass::kill()
{
    if (filter_) {
        QCoreApplication::instance()->removeEventFilter(filter_.get());
        filter_.reset();
    }
    alerts_.clear();
    alertsSet_ = false;
    exceptions_.clear();
    jumps_.clear();
}

std::set<int> KeyNavigationClass::alertedKeys(std::string_view equate) const
{
    QWidget* control = window_.control(equate);
    const auto alerted = alerts_.find(control);
    return alerted == alerts_.end() ? std::set<int>() : alerted->second;
}

QWidget* KeyNavigationClass::alertedControl(QWidget& widget) const
{
    const QWidget* frame = &window_.window();
    if (widget.window() != frame)
        return nullptr;
    for (QWidget* candidate = &widget; candidate != nullptr && candidate != frame;
         candidate = candidate->parentWidget())
        if (alerts_.count(candidate) != 0)
            return candidate;
    return nullptr;
}

bool KeyNavigationClass::isException(const QWidget& control) const
{
    return exceptions_.count(nameOf(control)) != 0;
}

QWidget* KeyNavigationClass::focusedControl() const
{
    QWidget& frame = window_.window();
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || focused->window() != &frame)
        focused = frame.focusWidget();
    return focused != nullptr ? focused : &frame;
}

} // namespace corlane::cormisc
