/*
 * Keeps the capitals of one entry in step with a mode, rewriting the text after each edit by the
 * user. start() fetches the stored mode through GETCASE, and a Ctrl-click leads through
 * ClickFilter to choose(), which may store a new one. Both end in apply(), which records the mode,
 * marks the entry and calls retype(). A failure inside the click is parked in failure_ until
 * kill() rethrows it.
 */
#include "cormisc/frame/windows/CaseModeEntry.h"

#include "cordata/Session.h"

#include "cormisc/frame/windows/ClipboardPopup.h"
#include "framework/core/PopupMenu.h"
#include "cormisc/frame/editors/GetCase.h"
#include "framework/WindowBase.h"
#include "runtime/FixedText.h"
#include "runtime/Strings.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <array>
#include <utility>

namespace corlane::cormisc {

namespace {

// The modes in the popup's order, with the items that name them.
constexpr std::array<std::string_view, 3> PopupModes{AsTypedMode, CapitaliseMode, UpperCaseMode};
// Runs parallel to PopupModes: the same index names the mode and its text.
constexpr std::array<std::string_view, 3> PopupTexts{"small text", "Capitalized Text", "ALL CAPS"};
constexpr std::string_view Bullet = "\u2022";
constexpr std::string_view Unmarked = "   ";
// GETCASE's request: a three-character prefix and the field key, cut to 20.
constexpr int CaseRequestWidth = 23;

// Raises the first character and each one after white space, and leaves the rest alone: "mcDONALD
// smith" becomes "McDONALD Smith".
QString capitalised(const QString& text)
{
    QString result = text;
    for (qsizetype at = 0; at < result.size(); ++at)
        if (at == 0 || result[at - 1].isSpace())
            result[at] = result[at].toUpper();
    return result;
}

} // namespace

std::string caseModeItems(std::string_view mode)
{
    std::string items;
    for (std::size_t at = 0; at < PopupModes.size(); ++at) {
        if (at > 0)
            items += "|";
        items += PopupModes[at] == mode ? Bullet : Unmarked;
        items += PopupTexts[at];
    }
    return items;
}

class CaseModeEntry::ClickFilter : public QObject {
public:
    explicit ClickFilter(CaseModeEntry& owner) : owner_(owner) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return QObject::eventFilter(watched, event);
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() != Qt::LeftButton || !click->modifiers().testFlag(Qt::ControlModifier))
            return false;
        const QPoint at = click->globalPosition().toPoint();
        try {
            owner_.choose(at.x(), at.y());
        } catch (...) {
            // No exception may cross Qt's event handling: kill() throws it again.
            owner_.failure_ = std::current_exception();
            owner_.window_.close(data::RequestCancelled);
        }
        // The click is consumed, so it does not also move the entry's cursor.
        return true;
    }

private:
    CaseModeEntry& owner_;
};

CaseModeEntry::CaseModeEntry(fw::WindowBase& window, QLineEdit& entry, std::string fieldKey, PopupMenu& menu,
                             std::string ownMode)
    : window_(window), entry_(&entry), fieldKey_(std::move(fieldKey)), menu_(menu), mode_(std::move(ownMode)),
      filter_(std::make_unique<ClickFilter>(*this))
{
    entry.installEventFilter(filter_.get());
    // textEdited comes from the user's edits and not from setText(), so retype() does not trigger
    // itself. With the filter as context, the connection ends when the filter is destroyed.
    QObject::connect(&entry, &QLineEdit::textEdited, filter_.get(), [this] { retype(); });
}

CaseModeEntry::~CaseModeEntry()
{
    // entry_ is a QPointer and turns null if the entry is destroyed first.
    if (entry_)
        entry_->removeEventFilter(filter_.get());
}

void CaseModeEntry::kill()
{
    if (entry_)
        entry_->removeEventFilter(filter_.get());
    // The exchange empties failure_ before throwing, so a second kill() does not throw it again.
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

void CaseModeEntry::start()
{
    FixedText request(CaseRequestWidth);
    request = std::string(AskCaseMode) + fieldKey_;
    // A blank answer means that no mode is stored, and the entry's own mode stands.
    const std::string stored = clip(GETCASE(window_.session(), request).str());
    apply(stored.empty() ? mode_ : stored);
}

void CaseModeEntry::choose(int x, int y)
{
    const int choice = menu_.choose(caseModeItems(mode_), x, y);
    // Choices count from 1: 3 picks index 2, upper case. Anything outside 1 to 3, such as a
    // dismissed menu, changes nothing.
    if (choice < 1 || choice > static_cast<int>(PopupModes.size()))
        return;
    const std::string_view chosen = PopupModes[static_cast<std::size_t>(choice - 1)];
    const bool changed = chosen != mode_;
    apply(chosen);
    if (!changed)
        return;
    // The same procedure that answers the mode also stores it, when the request begins with the
    // mode instead of AskCaseMode.
    FixedText request(CaseRequestWidth);
    request = std::string(chosen) + fieldKey_;
    GETCASE(window_.session(), request);
}

void CaseModeEntry::apply(std::string_view mode)
{
    mode_ = mode;
    // ClipboardPopup reads this property to upper-case what it pastes, since its setText() does
    // not reach retype().
    if (entry_)
        entry_->setProperty(UpperCaseProperty, mode_ == UpperCaseMode);
    retype();
}

void CaseModeEntry::retype()
{
    if (!entry_)
        return;
    const QString text = entry_->text();
    const QString wanted = mode_ == UpperCaseMode ? text.toUpper() : mode_ == CapitaliseMode ? capitalised(text) : text;
    // Leaving unchanged text alone spares the entry a setText(), which would clear its selection
    // and undo history.
    if (wanted == text)
        return;
    // setText() moves the cursor to the end, so typing in the middle of the text needs it put
    // back.
    const int cursor = entry_->cursorPosition();
    entry_->setText(wanted);
    entry_->setCursorPosition(cursor);
}

} // namespace corlane::cormisc
