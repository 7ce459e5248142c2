/*
 * Offers Copy, Cut and Paste on the focused edit control and carries out the choice on its line
 * edit. ClipboardPopup() first rules out controls that cannot have the menu, then takes an
 * EditState snapshot of text, selection and clipboard, from which menuText(), cut() and paste()
 * work. ClipboardPopupAlert feeds it right-clicks through a filter on the whole application. Its
 * ClickFilter holds back a failure until kill() rethrows it.
 */
#include "cormisc/frame/windows/ClipboardPopup.h"

#include "cordata/Globals.h"
#include "cormisc/frame/windows/ControlType.h"
#include "framework/WindowBase.h"
#include "framework/core/PopupMenu.h"
#include "framework/core/WindowEnvironment.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>

#include <string>
#include <utility>

namespace corlane::cormisc {

namespace {

// At most this many characters are taken from the entry and from the clipboard.
constexpr int TextLength = 1024;
// These numbers are positions in the menu and must follow the order in which menuText() lists the
// items.
constexpr int CopyItem = 1;
constexpr int CutItem = 2;
constexpr int PasteItem = 3;

// Drops trailing spaces only; leading spaces and other white space stay.
QString clipped(const QString& text)
{
    int end = static_cast<int>(text.size());
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

// The control a widget is part of: a spin box or a combo box for its entry.
QWidget* controlOf(QWidget& widget)
{
    // The focus or the click can land on the line edit inside a spin box or combo box, while the
    // menu's rules apply to the outer control.
    if (QWidget* owner = widget.parentWidget(); owner != nullptr
        && (qobject_cast<QAbstractSpinBox*>(owner) != nullptr || qobject_cast<QComboBox*>(owner) != nullptr))
        return owner;
    return &widget;
}

// The control that has the focus.
QWidget* focusedControl(fw::WindowBase& window)
{
    QWidget& frame = window.window();
    QWidget* focused = QApplication::focusWidget();
    // When the application's focus is nowhere or in another window, this window's own last focused
    // widget counts instead.
    if (focused == nullptr || focused->window() != &frame)
        focused = frame.focusWidget();
    return focused == nullptr ? nullptr : controlOf(*focused);
}

bool offersTheMenu(ControlType type)
{
    return type == ControlType::Entry || type == ControlType::SpinBox || type == ControlType::ComboBox;
}

// The entry that holds the control's text.
QLineEdit* textLine(QWidget& control)
{
    if (auto* entry = qobject_cast<QLineEdit*>(&control); entry != nullptr)
        return entry;
    // Finds the line edit inside a spin box or an editable combo box; a combo box that cannot be
    // edited has none and gives null.
    return control.findChild<QLineEdit*>();
}

bool mouseOnControl(const QWidget& control, const QPoint& mouse)
{
    // Edges included: from the left edge to left edge + width, from the top to top + height.
    const QPoint corner = control.mapToGlobal(QPoint(0, 0));
    // A control 100 wide whose left edge is at 200 accepts x from 200 to 300.
    return mouse.x() >= corner.x() && mouse.x() <= corner.x() + control.width() && mouse.y() >= corner.y()
           && mouse.y() <= corner.y() + control.height();
}

// What the menu works on: the control's text as shown, the selection (positions from 1, end 0
// when nothing is selected; start is then the cursor's place) and the clipboard's text.
struct EditState {
    QString screen;
    int start = 1;
    int end = 0;
    QString clip;

    bool hasSelection() const { return end != 0; }
    // With "ABCDEF", start 2 and end 4 this is mid(1, 3), "BCD".
    QString selected() const { return hasSelection() ? screen.mid(start - 1, end - start + 1) : QString(); }
};

// A leading "~" greys an item: Copy and Cut need a selection, Paste needs clipboard text. The
// caller's items follow a separator and are passed on as given.
std::string menuText(const EditState& state, const std::string& extras)
{
    std::string items;
    const bool clipboardHasText = !state.clip.isEmpty();
    if (state.hasSelection())
        items = clipboardHasText ? "&Copy|Cu&t|&Paste" : "&Copy|Cu&t|~&Paste";
    else
        items = clipboardHasText ? "~&Copy|~Cu&t|&Paste" : "~&Copy|~Cu&t|~&Paste";
    if (!extras.empty())
        items += "|-|" + extras;
    return items;
}

void cut(QLineEdit& line, const EditState& state)
{
    QGuiApplication::clipboard()->setText(clipped(state.selected()));
    // Cutting positions 2 to 4 from "ABCDEF" leaves "A" and "EF", with the cursor after the "A".
    line.setText(state.screen.left(state.start - 1) + state.screen.mid(state.end));
    line.setCursorPosition(state.start - 1);
}

void paste(QLineEdit& line, const EditState& state)
{
    // A selection is replaced; otherwise the text goes in at the cursor. With "ABCD", the cursor
    // after "B" (start 3) and "xy" on the clipboard, the entry becomes "ABxyCD" and the cursor
    // stands at 4.
    const QString after = state.hasSelection() ? state.screen.mid(state.end) : state.screen.mid(state.start - 1);
    line.setText(clipped(state.screen.left(state.start - 1) + state.clip + after));
    line.setCursorPosition(state.start - 1 + static_cast<int>(state.clip.size()));
}

} // namespace

int ClipboardPopup(fw::WindowBase& window, fw::PopupMenu& menu, const QPoint& mouse, std::string_view extras)
{
    QWidget* control = focusedControl(window);
    if (control == nullptr)
        return -1;
    if (!offersTheMenu(controlType(*control)))
        return 0;
    // A right-click elsewhere must not open the menu for a control that merely has the focus.
    if (!mouseOnControl(*control, mouse))
        return -1;
    QLineEdit* line = textLine(*control);
    if (line == nullptr)
        return 0;
    if (line->echoMode() != QLineEdit::Normal)
        return -1;

    EditState state;
    state.clip = clipped(QGuiApplication::clipboard()->text().left(TextLength));
    if (control->property(UpperCaseProperty).toBool())
        state.clip = state.clip.toUpper();
    state.screen = line->text().left(TextLength);
    if (line->hasSelectedText()) {
        // Qt counts from 0 with the end exclusive, EditState from 1 with the end inclusive, so
        // only the start shifts. Selecting "BCD" in "ABCDEF" gives 1 and 4 in Qt, stored as 2 and
        // 4.
        state.start = line->selectionStart() + 1;
        state.end = line->selectionEnd();
    } else {
        state.start = line->cursorPosition() + 1;
    }

    // Extras made up of spaces count as none and add no separator.
    const std::string extraItems = clipped(QString::fromUtf8(extras.data(), static_cast<qsizetype>(extras.size())))
                                       .toStdString();
    // Every item would be greyed, so no menu opens and the click goes on to the control.
    if (!state.hasSelection() && state.clip.isEmpty() && extraItems.empty())
        return -1;
    // The snapshot was taken before the menu opens, so the actions below use the selection as it
    // was at the click.
    const int choice = menu.choose(menuText(state, extraItems), mouse.x(), mouse.y());
    switch (choice) {
    case 0:
        return -1;
    case CopyItem:
        QGuiApplication::clipboard()->setText(clipped(state.selected()));
        return 0;
    case CutItem:
        cut(*line, state);
        return 0;
    case PasteItem:
        paste(*line, state);
        return 0;
    default:
        // The caller's first item is choice 4 and is answered as 1. This relies on the menu giving
        // the separator no number.
        return choice - PasteItem;
    }
}

// Takes the right-clicks (the mouse's context-menu requests) on the window's controls.
class ClipboardPopupAlert::ClickFilter : public QObject {
public:
    explicit ClickFilter(ClipboardPopupAlert& owner) : owner_(owner) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sees the events of every object in the application, so the casts below depend
        // on these tests. After a failure no further menu opens while the window closes.
        if (event->type() != QEvent::ContextMenu || !watched->isWidgetType() || owner_.failure_)
            return false;
        const auto* click = static_cast<QContextMenuEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        // Only the controls that have the menu give up their right-click; the others (a print
        // button with its own menu) keep theirs.
        if (click->reason() != QContextMenuEvent::Mouse || widget->window() != &owner_.window_.window()
            || !offersTheMenu(controlType(*controlOf(*widget))))
            return false;
        try {
            // An answer of 0 or more consumes the click; -1 lets the control handle it.
            return ClipboardPopup(owner_.window_, *owner_.menu_, click->globalPos(), {}) >= 0;
        } catch (...) {
            // No exception may cross Qt's event handling: the window closes, and kill() passes
            // the failure on.
            owner_.failure_ = std::current_exception();
            owner_.window_.close(data::RequestCancelled);
            return true;
        }
    }

private:
    ClipboardPopupAlert& owner_;
};

ClipboardPopupAlert::ClipboardPopupAlert(fw::WindowBase& window, fw::PopupMenu& menu)
    : window_(window), menu_(&menu), filter_(std::make_unique<ClickFilter>(*this))
{
    // Installed on the application, the filter also covers controls created later. The application
    // object must therefore exist before the window does.
    QCoreApplication::instance()->installEventFilter(filter_.get());
}

ClipboardPopupAlert::ClipboardPopupAlert(fw::WindowBase& window)
    : window_(window), menu_(window.environment().popupMenu())
{
    // Without a menu filter_ stays null, which the destructor and kill() check for.
    if (menu_ == nullptr)
        return;
    filter_ = std::make_unique<ClickFilter>(*this);
    QCoreApplication::instance()->installEventFilter(filter_.get());
}

// Only takes the filter away; a failure still held here is not thrown, so kill() has to run first
// for it to be seen.
ClipboardPopupAlert::~ClipboardPopupAlert()
{
    if (filter_)
        QCoreApplication::instance()->removeEventFilter(filter_.get());
}

void ClipboardPopupAlert::kill()
{
    if (filter_) {
        QCoreApplication::instance()->removeEventFilter(filter_.get());
        // Resetting the filter makes a second kill() and the later destructor skip the removal. It
        // comes before the rethrow, so the clicks stop even when this throws.
        filter_.reset();
    }
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

} // namespace corlane::cormisc
