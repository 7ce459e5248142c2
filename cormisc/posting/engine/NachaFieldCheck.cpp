/*
 * Checks the texts and numbers meant for a bank file and brings them into printable ASCII, or
 * answers why one cannot be used. Names and identifications pass through folded, which walks the
 * UTF-8 text character by character and replaces accented letters; routing and account numbers are
 * tested but not altered beyond trimming. The two refusal functions for headers and entries run
 * these checks in turn, stop at the first problem and word it with the caller's field name. They
 * write to the caller's structures after all their checks have passed, so a refusal changes
 * nothing.
 */
#include "cormisc/posting/engine/NachaFieldCheck.h"

#include "runtime/Utf8.h"

#include <array>
#include <cstdint>

namespace corlane::cormisc {

namespace {

constexpr std::size_t AccountWidth = 17;
constexpr std::size_t IdentificationWidth = 15;

// The folds of U+00C0 to U+00FF; empty: no unambiguous fold (Ð, ×, Þ, ð, ÷, þ).
constexpr std::array<std::string_view, 64> Latin1Folds{
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    "",  "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "",  "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "",  "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "",  "y"};

// The folds of U+0100 to U+017F; empty: no unambiguous fold (ĸ, ŉ, Ŋ, ŋ).
constexpr std::array<std::string_view, 128> LatinExtendedFolds{
    "A", "a", "A",  "a",  "A", "a", "C", "c", "C", "c", "C", "c", "C", "c", "D", "d", // U+0100
    "D", "d", "E",  "e",  "E", "e", "E", "e", "E", "e", "E", "e", "G", "g", "G", "g", // U+0110
    "G", "g", "G",  "g",  "H", "h", "H", "h", "I", "i", "I", "i", "I", "i", "I", "i", // U+0120
    "I", "i", "IJ", "ij", "J", "j", "K", "k", "",  "L", "l", "L", "l", "L", "l", "L", // U+0130
    "l", "L", "l",  "N",  "n", "N", "n", "N", "n", "",  "",  "",  "O", "o", "O", "o", // U+0140
    "O", "o", "OE", "oe", "R", "r", "R", "r", "R", "r", "S", "s", "S", "s", "S", "s", // U+0150
    "S", "s", "T",  "t",  "T", "t", "T", "t", "U", "u", "U", "u", "U", "u", "U", "u", // U+0160
    "U", "u", "U",  "u",  "W", "w", "Y", "y", "Y", "Z", "z", "Z", "z", "Z", "z", "s"}; // U+0170

// Lies outside all the ranges tested below, so damaged bytes find no fold and are refused like an
// unknown character.
constexpr char32_t NoCharacter = 0xFFFFFFFF; // bytes that are no UTF-8 sequence

// The code point of one character (as characterEnd delimits it).
char32_t codePointOf(std::string_view character)
{
    // Read as unsigned, because a plain char may be negative for bytes from 0x80 up and would
    // spoil the comparisons. The character must not be empty.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(character[i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80)
        return lead;
    std::size_t length = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    }
    // A stray continuation byte matches none of the lead patterns and leaves the length 0; a
    // sequence cut short has fewer bytes than its lead announces.
    if (length == 0 || character.size() != length)
        return NoCharacter;
    // Each further byte adds six bits: for é, bytes C3 A9, the lead gives 3, and 3 * 64 + 0x29 is
    // 0xE9.
    for (std::size_t i = 1; i < length; ++i)
        value = (value << 6) | (byte(i) & 0x3F);
    return value;
}

bool isLineBreak(char32_t c) { return c == '\n' || c == '\r'; }
bool isPrintableAscii(char32_t c) { return c >= 0x20 && c <= 0x7E; }
bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isCombiningAccent(char32_t c) { return c >= 0x300 && c <= 0x36F; }

// What a character that is not printable ASCII becomes in a bank file; empty when it has no
// unambiguous fold.
std::string_view foldOf(char32_t c)
{
    // The bounds match the tables' sizes of 64 and 128, so the index stays inside them: é, 0xE9,
    // is entry 41, "e".
    if (c >= 0xC0 && c <= 0xFF)
        return Latin1Folds[c - 0xC0];
    if (c >= 0x100 && c <= 0x17F)
        return LatinExtendedFolds[c - 0x100];
    return {};
}

// Why a character cannot stand in a bank file.
std::string characterRefusal(std::string_view character, char32_t c)
{
    // A line break is named in words, since quoting it would break up the message.
    if (isLineBreak(c))
        return "holds a line break";
    return "holds " + nachaShownText(character) + ", which a bank file cannot carry";
}

// The text folded; nothing, with `why` set, at the first character without a fold.
std::optional<std::string> folded(std::string_view text, std::string& why)
{
    std::string result;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t end = characterEnd(text, offset);
        const std::string_view character = text.substr(offset, end - offset);
        const char32_t c = codePointOf(character);
        offset = end;
        if (isPrintableAscii(c)) {
            result += static_cast<char>(c);
            continue;
        }
        // A decomposed accent: the letter before it carries it and stays its base letter.
        if (isCombiningAccent(c) && !result.empty() && isAsciiLetter(result.back()))
            continue;
        const std::string_view fold = foldOf(c);
        if (fold.empty()) {
            why = characterRefusal(character, c);
            return std::nullopt;
        }
        // A fold may be two letters, as "ss" for ß, so the result can have more characters than
        // the text; lengths have to be tested after folding.
        result += fold;
    }
    return result;
}

// Removes blanks alone; a tab at either end stays and is refused by the later checks.
std::string trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// Empty when the text fits `width` characters.
std::string lengthRefusal(std::string_view text, std::size_t width)
{
    const auto count = static_cast<std::size_t>(characterCount(text));
    if (count <= width)
        return {};
    return "is " + std::to_string(count) + " characters long; the field holds " + std::to_string(width);
}

// The order gives the plainest reason first, and once the digits are proven the size in bytes is
// also the number of digits.
std::string routingRefusal(std::string_view routing)
{
    if (routing.empty())
        return "is blank";
    if (routing.find_first_not_of("0123456789") != std::string_view::npos)
        return "holds a character that is not a digit";
    if (routing.size() != 9)
        return "is not nine digits long";
    if (!nachaRoutingNumberHolds(routing))
        return "has a wrong check digit";
    return {};
}

// An account number is no text to fold: its characters stand as they are or not at all.
std::string accountRefusal(std::string_view account)
{
    // Blanks inside the number pass as printable characters, but é is refused here although folded
    // would turn it into "e", because that would change the account.
    if (account.empty())
        return "is blank";
    for (std::size_t offset = 0; offset < account.size();) {
        const std::size_t end = characterEnd(account, offset);
        const std::string_view character = account.substr(offset, end - offset);
        const char32_t c = codePointOf(character);
        if (!isPrintableAscii(c))
            return characterRefusal(character, c);
        offset = end;
    }
    return lengthRefusal(account, AccountWidth);
}

// Joins field, value and reason into one sentence, such as "Routing 12345 is not nine digits
// long"; an empty value is left out, which gives "Routing is blank".
std::string refusalText(std::string_view field, std::string_view value, const std::string& why)
{
    std::string text(field);
    if (!value.empty())
        text += " " + nachaShownText(value);
    return text + " " + why;
}

} // namespace

// Gives no reason for a refusal, and neither trims the text nor tests its length.
std::optional<std::string> nachaFoldedText(std::string_view text)
{
    std::string why;
    return folded(text, why);
}

bool nachaRoutingNumberHolds(std::string_view routing)
{
    // The size and digit tests come first, so that position 8 exists and nachaCheckDigit is given
    // eight digits.
    return routing.size() == 9 && routing.find_first_not_of("0123456789") == std::string_view::npos &&
           routing[8] == nachaCheckDigit(routing.substr(0, 8));
}

std::string nachaShownText(std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || c == '\n') {
            // A CR followed by LF counts as one break, so the pair is shown once.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            shown += "[line break]";
        } else if (c < 0x20 || c == 0x7F) {
            // The two halves of the byte become the last two hex digits: a tab, 0x09, is shown as
            // "[U+0009]". Bytes from 0x80 up pass unchanged below, which keeps UTF-8 characters
            // whole.
            shown += std::string("[U+00") + Hex[c >> 4] + Hex[c & 0x0F] + "]";
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

std::optional<std::string> nachaHeaderRefusal(NachaFileHeader& header, NachaBatchHeader& batch,
                                              const NachaHeaderFieldNames& names)
{
    // Pointers to the caller's own strings, so that the second loop can write the folded names
    // back through the same list.
    const struct {
        std::string* text;
        std::string_view name;
    } fields[] = {{&header.destinationName, names.destinationName},
                  {&header.originName, names.originName},
                  {&batch.companyName, names.companyName}};
    std::string why;
    for (const auto& field : fields) {
        const std::optional<std::string> text = folded(*field.text, why);
        // The message quotes the name as it was entered, trimmed, while the name that is kept is
        // folded but not trimmed.
        if (!text)
            return refusalText(field.name, trimmed(*field.text), why);
    }
    // Folded only once every name holds: a refused file leaves the headers as they were.
    for (const auto& field : fields)
        *field.text = *folded(*field.text, why);
    return std::nullopt;
}

// Tests routing, account, identification and name in that order on trimmed copies. A blank
// identification or name is accepted; a blank routing or account number is not.
std::optional<std::string> nachaEntryRefusal(NachaEntry& entry, const NachaEntryFieldNames& names)
{
    const std::string routing = trimmed(entry.receivingRouting);
    if (const std::string why = routingRefusal(routing); !why.empty())
        return refusalText(names.routing, routing, why);
    const std::string account = trimmed(entry.accountNumber);
    if (const std::string why = accountRefusal(account); !why.empty())
        return refusalText(names.account, account, why);
    std::string why;
    const std::string identificationValue = trimmed(entry.identification);
    std::optional<std::string> identification = folded(identificationValue, why);
    if (identification) {
        // Counted after folding: 14 letters and a ß are 15 characters as entered but 16 once
        // folded, and are refused. The message then quotes the entered value with the folded
        // length.
        why = lengthRefusal(*identification, IdentificationWidth);
        if (!why.empty())
            identification.reset();
    }
    if (!identification)
        return refusalText(names.identification, identificationValue, why);
    // The record cuts the name to its 22 characters, once it is folded.
    const std::string nameValue = trimmed(entry.receiverName);
    const std::optional<std::string> name = folded(nameValue, why);
    if (!name)
        return refusalText(names.name, nameValue, why);
    // Nothing can fail from here on, so the entry receives all four values or, after a refusal
    // above, none.
    entry.receivingRouting = routing;
    entry.accountNumber = account;
    entry.identification = *identification;
    entry.receiverName = *name;
    return std::nullopt;
}

} // namespace corlane::cormisc
