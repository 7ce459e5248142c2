#include "cormisc/frame/windows/EasyAutoEntryClass.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "framework/WindowBase.h"

#include <QCompleter>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStringList>
#include <QStringListModel>

namespace corlane::cormisc {

// Tells an entry that finishes because the user left its field from one that finishes because its
// window lost the focus (another window, or its own closing, on Cancel too).
class AutoEntryField::FocusWatch : public QObject {
public:
    explicit FocusWatch(AutoEntryField& owner) : owner_(owner) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        owner_.windowLeft_ = event->type() == QEvent::FocusOut
                             && static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason;
        return QObject::eventFilter(watched, event);
    }

private:
    AutoEntryField& owner_;
};

AutoEntryField::AutoEntryField(fw::WindowBase& window, QLineEdit& entry, std::string section, std::string filter)
    : window_(window), entry_(&entry),
      place_{std::move(section), "?" + entry.objectName().toStdString(), std::move(filter)}
{
    completer_ = new QCompleter(new QStringListModel(&entry), &entry);
    completer_->setCaseSensitivity(Qt::CaseInsensitive);
    completer_->setCompletionMode(QCompleter::InlineCompletion);
    entry.setCompleter(completer_);
    focusWatch_ = std::make_unique<FocusWatch>(*this);
    entry.installEventFilter(focusWatch_.get());
    QObject::connect(&entry, &QLineEdit::editingFinished, completer_, [this] {
        if (!windowLeft_)
            remember();
    });
    offerValues();
}

AutoEntryField::~AutoEntryField()
{
    if (entry_) {
        entry_->removeEventFilter(focusWatch_.get());
        entry_->setCompleter(nullptr);
    }
    delete completer_.data();
}

void AutoEntryField::remember()
{
    if (!entry_ || !switchedOn())
        return;
    // A value that cannot be remembered is dropped: the user's typing goes on.
    if (rememberValue(window_.session(), place_, entry_->text().toStdString()) == 0)
        offerValues();
}

bool AutoEntryField::switchedOn() const
{
    return window_.session().globals().GLO_EASYAUTOENTRY != 0;
}

void AutoEntryField::offerValues()
{
    if (!completer_)
        return;
    QStringList values;
    if (switchedOn())
        for (const std::string& value : rememberedValues(window_.session(), place_))
            values.push_back(QString::fromStdString(value));
    static_cast<QStringListModel*>(completer_->model())->setStringList(values);
}

} // namespace corlane::cormisc
