#pragma once
// Time pictures: @Tform[B] on clock values (hundredths of a second since midnight plus one).
//
//   T3  hours and minutes with AM or PM  " 5:30PM"  (7 characters)
//   T7  the short time of the desktop    " 5:30 PM" (8 characters)
//
// Decisions where the runtime's pictures leave a choice:
//   - T7 stands for the desktop's short time; this runtime fixes it to the United States form
//     "h:mm AM", so screens and reports read the same on every machine.
//   - Hours stand in two positions with a leading blank, as dates keep their columns.
//   - Clock value 0 means "no time" and prints as a blank field with or without "B"; values
//     past the end of the day or below 0 fill the field with '#'.

#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace corlane::picture {

class TimeForm {
public:
    // `body` is the picture after its "t" letter.
    static std::optional<TimeForm> parse(std::string_view body);

    int width() const;
    // The whole part of the value is the clock value.
    std::string format(const Decimal& value) const;
    // The clock value of a written time: hours and minutes, optional seconds, each after a
    // ":", then an optional AM or PM (any case, a blank before it or not); without AM or PM
    // the hours count 0..23. A blank text is 0; anything else answers nullopt.
    std::optional<Time> read(std::string_view text) const;

private:
    bool blankBeforeMeridiem_ = false; // T7 writes "5:30 PM", T3 "5:30PM"
};

} // namespace corlane::picture
