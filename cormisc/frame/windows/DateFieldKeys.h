#pragma once
// The keys of a date entry in the library's forms: F2 opens the field's calendar, and the date
// keys (the keypad's + and -, "[", "]", ";", "'", T, W, K, M, H, Y and D) go with the date to
// EDITDATE, whose answer becomes the date. Other keys type as usual. The field may also fill in
// today's date when it receives the focus empty. The window owns one per date entry.

#include "runtime/Dates.h"

#include <functional>
#include <memory>

class QLineEdit;
class QObject;

namespace corlane::cormisc {

struct DateFieldActions {
    std::function<Date()> read;         // the date the field holds now (0: none)
    std::function<void(Date)> write;    // shows a new date in the field
    std::function<void()> openCalendar; // F2
    std::function<Date()> today;
    bool todayWhenEmpty = false;        // an empty field takes today's date as it gets the focus
};

class DateFieldKeys {
public:
    DateFieldKeys(QLineEdit& entry, DateFieldActions actions);
    ~DateFieldKeys();
    DateFieldKeys(const DateFieldKeys&) = delete;
    DateFieldKeys& operator=(const DateFieldKeys&) = delete;

    // The runtime key codes that move the date.
    static bool isDateKey(int keyCode);

private:
    class Filter;
    std::unique_ptr<Filter> filter_;
};

} // namespace corlane::cormisc
