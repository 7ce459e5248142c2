#pragma once
// A to-do item's due time as the form shows it (hour 1 to 12, minute, "AM" or "PM") and as it
// is stored (hundredths of a second after midnight plus one; 0 no time).

#include "runtime/Dates.h"

#include <string>
#include <string_view>

namespace corlane::cormisc {

struct ToDoClock {
    int hour = 12;  // 1 to 12
    int minute = 0; // 0 to 59
    std::string ampm = "AM";
};

// The stored time split for the form; a time of 0 shows as 12:00 AM.
ToDoClock splitToDoTime(Time stored);

// The stored value of the form's time: hour x 360000 + minute x 6000 + 1 on a 24-hour clock.
Time joinToDoTime(const ToDoClock& clock);

} // namespace corlane::cormisc
