/*
 * Derives the number for a check's next void. voidedCheckNumber cuts the clipped number at its
 * first colon and hands the rest to nextVoidedCount, which adds one digit by digit in text, so the
 * count has no integer range to overflow.
 */
#include "cormisc/posting/payroll/VoidedCheckNumber.h"

#include "runtime/Strings.h"

#include <cctype>

namespace corlane::cormisc::payroll {

namespace {

// The decimal count after the colon plus one; a count that is not a plain number (or none)
// counts from 0.
std::string nextVoidedCount(std::string_view count)
{
    std::string digits = clip(count);
    for (const char c : digits)
        if (std::isdigit(static_cast<unsigned char>(c)) == 0)
            return "1";
    if (digits.empty())
        return "1";
    // Trailing nines become 0 until a lower digit takes the carry: "199" gives "200". When every
    // digit was 9, at ends at -1, and "99" gives "1" before "00".
    int at = static_cast<int>(digits.size()) - 1;
    while (at >= 0 && digits[static_cast<std::size_t>(at)] == '9')
        digits[static_cast<std::size_t>(at--)] = '0';
    if (at < 0)
        return "1" + digits;
    ++digits[static_cast<std::size_t>(at)];
    return digits;
}

} // namespace

std::string voidedCheckNumber(std::string_view checkNo)
{
    const std::string number = clip(left(checkNo, static_cast<int>(checkNo.size())));
    const std::size_t colon = number.find(':');
    const std::string result = colon == std::string::npos
                                   ? number + ":1"
                                   : number.substr(0, colon + 1) + nextVoidedCount(number.substr(colon + 1));
    // A 13-character number without a colon grows to exactly 15 and passes; one of 14 grows to 16
    // and yields the empty answer, which refuseVoidRequest turns into a refusal.
    if (static_cast<int>(result.size()) > CheckNumberWidth)
        return {};
    return result;
}

} // namespace corlane::cormisc::payroll
