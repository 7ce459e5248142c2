/*
 * Implements blank-padded text functions over UTF-8 bytes while counting positions and widths in
 * characters. The trimming helpers return views into the caller's text, and the public functions
 * copy into a new string only at the end. Character positions are turned into byte offsets by the
 * Utf8 helpers before anything is cut, so a multi-byte letter is not split. Comparison works on
 * raw bytes instead, and nextCharacter() decodes and re-encodes a single character.
 */
#include "runtime/Strings.h"

#include "runtime/Utf8.h"

#include <algorithm>
#include <climits>

namespace corlane {
namespace {

std::string_view clipped(std::string_view text)
{
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view withoutLeadingBlanks(std::string_view text)
{
    // The npos case needs its own answer: substr(npos) would throw for a text that is empty or all
    // blanks.
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string blanks(int count)
{
    // Callers pass width minus length unchecked. A negative count, cast to size_t, would ask for
    // an enormous string, so it is raised to 0 first.
    return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

// `text`, already no wider than `width`, padded on the right to `width` characters.
std::string paddedTo(std::string_view text, int width)
{
    return std::string(text) + blanks(width - characterCount(text));
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// In UTF-8 the Latin-1 letters are 0xC3 followed by 0x80-0x9E (capitals) or 0xA0-0xBE (small
// letters), 0x20 apart; 0x97 and 0xB7 are the multiplication and division signs.
constexpr unsigned char kLatin1Lead = 0xC3;

// Changes letters in place, which works because both mappings keep the byte count. A 0xC3 lead
// takes its second byte with it; the bytes of other multi-byte characters pass through unchanged,
// since continuation bytes lie in 0x80-0xBF and cannot be mistaken for that lead.
template <typename ChangeAscii, typename ChangeLatin1>
std::string mapLetters(std::string_view text, ChangeAscii changeAscii, ChangeLatin1 changeLatin1)
{
    std::string result(text);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const auto byte = static_cast<unsigned char>(result[i]);
        if (byte < 0x80) {
            result[i] = changeAscii(result[i]);
        } else if (byte == kLatin1Lead && i + 1 < result.size()) {
            ++i;
            result[i] = static_cast<char>(changeLatin1(static_cast<unsigned char>(result[i])));
        }
    }
    return result;
}

// Decodes a whole, well-formed character; nullopt-like -1 for anything else.
long decodeCharacter(std::string_view character)
{
    // Reads the first byte unchecked, so the character must not be empty.
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) {
        return lead < 0x80 ? lead : -1;
    }
    // The lead byte keeps 5, 4 or 3 payload bits for 2, 3 or 4 bytes, and each later byte adds 6.
    // For 0xC3 0xA9 that is 0x03 shifted to 0xC0, plus 0x29, giving 0xE9.
    const unsigned char leadBits = character.size() == 2 ? 0x1F : (character.size() == 3 ? 0x0F : 0x07);
    long code = lead & leadBits;
    for (std::size_t i = 1; i < character.size(); ++i) {
        code = (code << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
    }
    const long smallest = character.size() == 2 ? 0x80 : (character.size() == 3 ? 0x800 : 0x10000);
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return -1; // overlong, out of range or a surrogate: not a character to raise
    }
    return code;
}

// Expects a code that is already valid. The length follows the code, so raising 0x7F to 0x80 grows
// the text from one byte to two (0xC2 0x80).
std::string encodeCharacter(long code)
{
    std::string bytes;
    if (code < 0x80) {
        bytes += static_cast<char>(code);
    } else if (code < 0x800) {
        bytes += static_cast<char>(0xC0 | (code >> 6));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        bytes += static_cast<char>(0xE0 | (code >> 12));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (code >> 18));
        bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    }
    return bytes;
}

} // namespace

std::string clip(std::string_view text)
{
    return std::string(clipped(text));
}

std::string sub(std::string_view text, int start, int length)
{
    // Inclusive 1-based character positions, in 64 bits so start + length cannot overflow.
    const long long first = std::max<long long>(start, 1);
    // Taken from the unclamped start, which is what shortens the length: sub("ABCDEF", -1, 4) has
    // first 1 and last 2 and gives "AB". The INT_MAX cap keeps the cast to int below in range.
    const long long last = std::min<long long>(static_cast<long long>(start) + length - 1, INT_MAX);
    if (last < first) {
        return {};
    }
    // Offsets count the characters before them, so the inclusive last serves as the exclusive end:
    // start 2 and length 3 use offsets 1 and 4.
    const std::size_t from = characterOffset(text, static_cast<int>(first - 1));
    const std::size_t to = characterOffset(text, static_cast<int>(last));
    return std::string(text.substr(from, to - from));
}

int instring(std::string_view part, std::string_view text, int step, int start)
{
    if (part.empty()) {
        return 0;
    }
    step = std::max(step, 1);
    int position = std::max(start, 1);
    std::size_t offset = characterOffset(text, position - 1);
    while (offset < text.size()) {
        if (text.substr(offset).starts_with(part)) {
            return position;
        }
        // Offset and position advance together, by characters in the one and by number in the
        // other. Searching "ABCABC" for "C" with step 2 tries positions 1 and 3 and answers 3.
        for (int skipped = 0; skipped < step && offset < text.size(); ++skipped) {
            offset = characterEnd(text, offset);
        }
        position += step;
    }
    return 0;
}

std::string upper(std::string_view text)
{
    return mapLetters(
        text, [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; },
        [](unsigned char second) {
            // The range stops before 0xBF (ÿ), whose capital is not in Latin-1; subtracting 0x20
            // would turn it into ß.
            return second >= 0xA0 && second <= 0xBE && second != 0xB7 ? static_cast<unsigned char>(second - 0x20) : second;
        });
}

std::string lower(std::string_view text)
{
    return mapLetters(
        text, [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; },
        [](unsigned char second) {
            return second >= 0x80 && second <= 0x9E && second != 0x97 ? static_cast<unsigned char>(second + 0x20) : second;
        });
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const auto lowered = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The sizes must be compared first: this form of std::equal reads b for as long as a lasts.
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lowered(x) == lowered(y); });
}

std::string left(std::string_view text, int width)
{
    return paddedTo(firstCharacters(withoutLeadingBlanks(text), width), width);
}

std::string right(std::string_view text, int width)
{
    // Cutting comes before clipping and keeps the first characters, so right("ABCDE", 3) is "ABC"
    // and right("AB  ", 4) is "  AB". Leading blanks stay.
    const std::string_view kept = clipped(firstCharacters(text, width));
    return blanks(width - characterCount(kept)) + std::string(kept);
}

std::string center(std::string_view text, int width)
{
    const std::string_view kept = clipped(firstCharacters(withoutLeadingBlanks(text), width));
    // Integer division rounds down, leaving the odd blank for paddedTo(): "abc" in 6 gets 1 before
    // and 2 after.
    const int before = (std::max(width, 0) - characterCount(kept)) / 2;
    return paddedTo(blanks(before) + std::string(kept), width);
}

std::string all(std::string_view text, int length)
{
    // Beyond giving blanks, this keeps the loop below finite, since a text of 0 characters would
    // never advance filled.
    if (text.empty()) {
        return blanks(length);
    }
    const int characters = characterCount(text);
    std::string result;
    int filled = 0;
    for (; filled + characters <= length; filled += characters) {
        result += text;
    }
    // Adds the partial repeat: "ab" to length 5 fills 4 characters in the loop and takes one more,
    // "ababa".
    result += firstCharacters(text, length - filled);
    return result;
}

bool isNumeric(std::string_view text)
{
    text = clipped(withoutLeadingBlanks(text));
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    int digits = 0;
    int points = 0;
    for (const char c : text) {
        if (isDigit(c)) {
            ++digits;
        } else if (c == '.' && points == 0) {
            ++points;
        } else {
            return false;
        }
    }
    // Rejects an empty text, a lone sign and a lone point, which all pass the loop.
    return digits > 0;
}

int inlist(std::string_view text, std::initializer_list<std::string_view> list)
{
    int position = 1;
    for (const std::string_view entry : list) {
        if (comparePadded(text, entry) == 0) {
            return position;
        }
        ++position;
    }
    return 0;
}

std::string nextCharacter(std::string_view text)
{
    const std::string_view kept = clipped(text);
    // Characters vary in length, so the start of the last one is found by walking from the front.
    std::size_t lastStart = 0;
    for (std::size_t offset = 0; offset < kept.size(); offset = characterEnd(kept, offset)) {
        lastStart = offset;
    }
    if (kept.empty()) {
        return {};
    }
    long code = decodeCharacter(kept.substr(lastStart));
    // The result then equals the clipped input, so callers cannot count on it sorting higher.
    if (code < 0 || code == 0x10FFFF) {
        return std::string(kept); // a malformed byte or the last code point has no successor
    }
    ++code;
    if (code == 0xD800) {
        code = 0xE000; // surrogates are no characters of their own
    }
    return std::string(kept.substr(0, lastStart)) + encodeCharacter(code);
}

std::strong_ordering comparePadded(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    // string_view compares its characters as unsigned char, so UTF-8 sorts above ASCII.
    const int order = a.substr(0, common).compare(b.substr(0, common));
    if (order != 0) {
        return order < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    const bool aIsLonger = a.size() > b.size();
    const std::string_view rest = aIsLonger ? a.substr(common) : b.substr(common);
    const auto firstNonBlank = rest.find_first_not_of(' ');
    if (firstNonBlank == std::string_view::npos) {
        return std::strong_ordering::equal;
    }
    // The first non-blank byte of the longer text decides against the padding blank. For "ab" and
    // "ab\t" the tab sorts below a blank and b is the longer, so both flags are false and a is
    // greater.
    const bool restSortsHigher = static_cast<unsigned char>(rest[firstNonBlank]) > static_cast<unsigned char>(' ');
    return restSortsHigher == aIsLonger ? std::strong_ordering::greater : std::strong_ordering::less;
}

} // namespace corlane
