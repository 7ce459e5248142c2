/*
 * Converts a due time between the stored count and the form's 12-hour clock; seconds are dropped
 * on the way to the form.
 */
#include "cormisc/organiser/ToDoTime.h"

namespace corlane::cormisc {

ToDoClock splitToDoTime(Time stored)
{
    if (stored <= 0)
        return {};
    // For 4860001, t is 4860000: hour 13, minute 30, shown as 1:30 PM.
    const int t = stored - 1;
    const int hour = t / 360000;
    const int minute = (t - hour * 360000) / 6000;
    if (hour == 0)
        return {12, minute, "AM"};
    if (hour < 12)
        return {hour, minute, "AM"};
    if (hour == 12)
        return {12, minute, "PM"};
    return {hour - 12, minute, "PM"};
}

Time joinToDoTime(const ToDoClock& clock)
{
    int hour = clock.hour;
    // 12 PM stays 12, while 12 AM becomes hour 0.
    if (clock.ampm == "PM" && hour < 12)
        hour += 12;
    else if (hour == 12 && clock.ampm != "PM")
        hour = 0;
    return hour * 360000 + clock.minute * 6000 + 1;
}

} // namespace corlane::cormisc
