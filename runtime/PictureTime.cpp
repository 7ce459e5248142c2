/*
 * Prints clock values as twelve-hour times with AM or PM and reads typed times back. Only pictures
 * 3 and 7 are accepted, and they differ in a blank before the AM or PM, which width and format
 * must treat alike. Clock value 0 stands for no time: format prints it as blanks, and read answers
 * it for blank text.
 */
#include "runtime/PictureTime.h"

#include "runtime/PictureChars.h"

namespace corlane::picture {

namespace {

// An hour has 360000 hundredths of a second. Because of the plus one, midnight is 1 and 0 stays
// free for "no time".
constexpr Time LastClock = 24 * 360000; // 23:59:59.99 plus one

void skipBlanks(std::string_view& text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
}

// One or two digits at the front of the text; -1 when there are none or more.
int takeTwoDigits(std::string_view& text)
{
    std::size_t count = 0;
    int number = 0;
    while (count < text.size() && isDigit(text[count])) {
        number = number * 10 + (text[count] - '0');
        ++count;
    }
    if (count == 0 || count > 2) {
        return -1;
    }
    text.remove_prefix(count);
    return number;
}

} // namespace

std::optional<TimeForm> TimeForm::parse(std::string_view body)
{
    const int number = takeNumber(body);
    // "B" is accepted and changes nothing: clock value 0 always prints blank (see the header).
    if (!body.empty() && sameLetter(body.front(), 'b')) {
        body.remove_prefix(1);
    }
    if (!body.empty() || (number != 3 && number != 7)) {
        return std::nullopt;
    }
    TimeForm form;
    form.blankBeforeMeridiem_ = number == 7;
    return form;
}

int TimeForm::width() const
{
    return blankBeforeMeridiem_ ? 8 : 7;
}

std::string TimeForm::format(const Decimal& value) const
{
    // Tested before toInt, so that the conversion sees at most nine whole digits; the largest
    // clock value, 8640000, has seven.
    if (value.integerDigits() > 9) {
        return filledField(width(), '#');
    }
    const long long clock = value.toInt();
    if (clock == 0) {
        return filledField(width(), ' ');
    }
    if (clock < 0 || clock > LastClock) {
        return filledField(width(), '#');
    }
    const auto time = static_cast<Time>(clock);
    const int hours = hoursOf(time);
    const int minutes = minutesOf(time);
    // Hours 0 and 12 both show as 12, and 13 shows as 1. The result is 1 to 12, so the tens place
    // below is either a blank or "1".
    const int hoursOnDial = hours % 12 == 0 ? 12 : hours % 12;

    std::string field;
    field.reserve(static_cast<std::size_t>(width()));
    field += hoursOnDial < 10 ? ' ' : '1';
    field += static_cast<char>('0' + hoursOnDial % 10);
    field += ':';
    field += static_cast<char>('0' + minutes / 10);
    field += static_cast<char>('0' + minutes % 10);
    if (blankBeforeMeridiem_) {
        field += ' ';
    }
    // Depends on the 24-hour value, not the dial: 14:05 prints " 2:05PM" under picture 3 and "
    // 2:05 PM" under 7.
    field += hours < 12 ? "AM" : "PM";
    return field;
}

std::optional<Time> TimeForm::read(std::string_view text) const
{
    if (isBlank(text)) {
        return Time{0};
    }
    skipBlanks(text);
    int hours = takeTwoDigits(text);
    if (hours < 0 || text.empty() || text.front() != ':') {
        return std::nullopt;
    }
    text.remove_prefix(1);
    // A failed minute or second is -1 here and is refused by the range test at the end, so "9:"
    // and "9:30:" give nullopt.
    const int minutes = takeTwoDigits(text);
    int seconds = 0;
    if (!text.empty() && text.front() == ':') {
        text.remove_prefix(1);
        seconds = takeTwoDigits(text);
    }
    skipBlanks(text);
    const bool morning = text.size() >= 2 && sameLetter(text[0], 'a') && sameLetter(text[1], 'm');
    const bool afternoon = text.size() >= 2 && sameLetter(text[0], 'p') && sameLetter(text[1], 'm');
    if (morning || afternoon) {
        // Has to precede the modulo, which would turn 13 into 1 and hide the bad hour.
        if (hours < 1 || hours > 12) {
            return std::nullopt;
        }
        // 12 AM becomes 0, 12 PM stays 12 and 2 PM becomes 14. Without AM or PM the hours are
        // taken as a 24-hour time.
        hours = hours % 12 + (afternoon ? 12 : 0);
        text.remove_prefix(2);
        skipBlanks(text);
    }
    // Any text left over, such as a lone "a", also refuses the time.
    if (!text.empty() || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) {
        return std::nullopt;
    }
    return makeTime(hours, minutes, seconds);
}

} // namespace corlane::picture
