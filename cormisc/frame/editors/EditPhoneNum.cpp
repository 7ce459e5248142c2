#include "cormisc/frame/editors/FieldEditors.h"

#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

namespace {

// The digit of a letter on the telephone keypad; '\0' for any other character. Q stands on 7
// and Z on no key.
char phoneKeypadDigit(char character)
{
    const char letter = character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
    if (letter < 'A' || letter > 'Y') {
        return '\0';
    }
    constexpr std::string_view digits = "2223334445556667777888999"; // A to Y
    return digits[static_cast<std::size_t>(letter - 'A')];
}

// The phone with its letters turned into digits, and its pattern: "x" for a digit, the
// separators as they stand; "Error" when another character stands in it.
struct PhonePattern {
    std::string phone;
    std::string pattern;
};

PhonePattern phonePatternOf(std::string_view phone)
{
    PhonePattern result{std::string(phone), {}};
    for (char& character : result.phone) {
        if (const char digit = phoneKeypadDigit(character); digit != '\0') {
            character = digit;
            result.pattern += 'x';
        } else if (character >= '0' && character <= '9') {
            result.pattern += 'x';
        } else if (std::string_view("-() /").find(character) != std::string_view::npos) {
            result.pattern += character;
        } else {
            // Z and any other sign, also every byte of a character beyond ASCII.
            result.pattern = "Error";
            return result;
        }
    }
    return result;
}

// The number in the suite's layout; empty when its length and pattern have none.
std::string phoneLayoutOf(const PhonePattern& walked)
{
    const std::string& p = walked.phone;
    const std::string& pattern = walked.pattern;
    switch (p.size()) {
    case 7:
        if (pattern == "xxxxxxx")
            return sub(p, 1, 3) + "-" + sub(p, 4, 4);
        break;
    case 8:
        if (pattern == "xxx xxxx")
            return sub(p, 1, 3) + "-" + sub(p, 5, 4);
        break;
    case 10:
        if (pattern == "xxxxxxxxxx")
            return "(" + sub(p, 1, 3) + ") " + sub(p, 4, 3) + "-" + sub(p, 7, 4);
        break;
    case 11:
        if (pattern == "xxx-xxxxxxx")
            return "(" + sub(p, 1, 3) + ") " + sub(p, 5, 3) + "-" + sub(p, 8, 4);
        break;
    case 12:
        if (inlist(pattern, {"xxx-xxx-xxxx", "xxx/xxx-xxxx", "xxx xxx-xxxx", "xxx xxx xxxx"}) != 0)
            return "(" + sub(p, 1, 3) + ") " + sub(p, 5, 3) + "-" + sub(p, 9, 4);
        break;
    case 13:
        if (pattern == "(xxx)xxx-xxxx")
            return sub(p, 1, 5) + " " + sub(p, 6, 8);
        break;
    default:
        break;
    }
    return {};
}

} // namespace

FixedText EDITPHONENUM(const FixedText& phone)
{
    FixedText result = phone;
    const std::string laidOut = phoneLayoutOf(phonePatternOf(phone.clip()));
    // A number of another shape stays as typed, letters and all. So does one whose layout the
    // field is too narrow for: cutting it would lose the last digits.
    if (laidOut.empty() || static_cast<int>(laidOut.size()) > phone.width()) {
        return result;
    }
    result = laidOut;
    return result;
}

} // namespace corlane::cormisc
