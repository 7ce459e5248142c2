/*
 * Builds a reversal's check number in one pass: blanks are trimmed, the part from the first colon
 * on is replaced or a first suffix added, and the length limit applied last.
 */
#include "cormisc/posting/sources/payables/APCkVoidNumber.h"

#include <cstddef>

namespace corlane::cormisc {

namespace {

constexpr std::size_t VoidCheckNumberWidth = 15;

} // namespace

std::string voidCheckNumber(std::string_view checkNo)
{
    const std::size_t first = checkNo.find_first_not_of(' ');
    std::string number(first == std::string_view::npos ? std::string_view() : checkNo.substr(first));
    while (!number.empty() && number.back() == ' ')
        number.pop_back();
    const std::size_t colon = number.find(':');
    std::string result;
    if (colon == std::string::npos) {
        result = number + ":1";
    } else {
        // What follows the colon in the stored, blank-filled number.
        const char following = colon + 1 < number.size() ? number[colon + 1] : ' ';
        result = number.substr(0, colon + 1);
        result.push_back(static_cast<char>(following + 1));
    }
    // The cut also reaches the suffix: 14 characters without a colon keep the added colon but not
    // the 1.
    if (result.size() > VoidCheckNumberWidth)
        result.resize(VoidCheckNumberWidth);
    return result;
}

} // namespace corlane::cormisc
