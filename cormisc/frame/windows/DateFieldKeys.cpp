#include "cormisc/frame/windows/DateFieldKeys.h"

#include "cormisc/frame/editors/FieldEditors.h"
#include "framework/KeyCodes.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

#include <string>
#include <utility>

namespace corlane::cormisc {

class DateFieldKeys::Filter : public QObject {
public:
    Filter(QLineEdit& entry, DateFieldActions actions) : entry_(entry), actions_(std::move(actions))
    {
        entry_.installEventFilter(this);
    }
    ~Filter() override { entry_.removeEventFilter(this); }
    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &entry_)
            return false;
        if (event->type() == QEvent::FocusIn && actions_.todayWhenEmpty && !entry_.isReadOnly()
            && actions_.read() == 0) {
            actions_.write(actions_.today());
            return false;
        }
        if (event->type() != QEvent::KeyPress || entry_.isReadOnly())
            return false;
        const int keyCode = fw::runtimeKeyCode(*static_cast<QKeyEvent*>(event));
        if (keyCode == fw::F2KeyCode && actions_.openCalendar) {
            actions_.openCalendar();
            return true;
        }
        if (!DateFieldKeys::isDateKey(keyCode))
            return false;
        actions_.write(EDITDATE(actions_.read(), std::to_string(keyCode), actions_.today()));
        return true;
    }

private:
    QLineEdit& entry_;
    DateFieldActions actions_;
};

DateFieldKeys::DateFieldKeys(QLineEdit& entry, DateFieldActions actions)
    : filter_(std::make_unique<Filter>(entry, std::move(actions)))
{
}

DateFieldKeys::~DateFieldKeys() = default;

bool DateFieldKeys::isDateKey(int keyCode)
{
    // Runtime key codes: the keypad's + and -, then [ ] ; ' and T W K M H Y D.
    for (const int code : {107, 109, 219, 221, 186, 222, 84, 87, 75, 77, 72, 89, 68})
        if (keyCode == code)
            return true;
    return false;
}

} // namespace corlane::cormisc
