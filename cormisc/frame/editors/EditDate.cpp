#include "cormisc/frame/editors/FieldEditors.h"

#include "runtime/Strings.h"

#include <charconv>
#include <string>

namespace corlane::cormisc {

namespace {

// The key code's number; 0 (no key) when the text is not a whole number.
int dateShortcutKeyCode(std::string_view keyCode)
{
    const std::string text = clip(keyCode);
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) {
        return 0;
    }
    int code = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, code);
    return error == std::errc() && end == last ? code : 0;
}

} // namespace

Date EDITDATE(Date date, std::string_view keyCode, Date today)
{
    switch (dateShortcutKeyCode(keyCode)) {
    case 107: // keypad plus
    case 187: // the equals key
    case 443: // Shift with the equals key: plus
        return date + 1;
    case 109: // keypad minus
    case 189: // the minus key
    case 445: // Shift with the minus key
        return date - 1;
    case 84: // T: today
        return today;
    case 87: // W: the Sunday of the date's week
        return date - weekdayOf(date);
    case 75: // K: the Saturday of the date's week
        return date + 6 - weekdayOf(date);
    case 77: // M: the first of the month
        return makeDate(monthOf(date), 1, yearOf(date));
    case 72: // H: the last of the month
        // The next month's first day minus one, taken as the month's own last day so that
        // December 9999 (whose next month the calendar cannot hold) and a blank date stay sound.
        return makeDate(monthOf(date), daysInMonth(monthOf(date), yearOf(date)), yearOf(date));
    case 89: // Y: 1 January
        return makeDate(1, 1, yearOf(date));
    case 219: // [: a week back
        return date - 7;
    case 221: // ]: a week on
        return date + 7;
    case 186: // ;: the same day of the previous month, a day past its end running on
        return makeDate(monthOf(date) - 1, dayOf(date), yearOf(date));
    case 222: // ': the same day of the next month
        return makeDate(monthOf(date) + 1, dayOf(date), yearOf(date));
    default:
        return date;
    }
}

} // namespace corlane::cormisc
