#include "cormisc/utilities/capitalization/ProperCaseField.h"

#include "runtime/Utf8.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

namespace {

constexpr std::array<std::string_view, 5> ProperCaseSmallWords = {"DEL", "DE", "LA", "OF", "AND"};

constexpr std::array<std::string_view, 45> ProperCaseCapitals = {
    "ABC",  "AFB",      "USA",  "U.S.A.",   "BBS",  "UG",       "IBM",  "II",      "III",  "IV",  "USAF",  "U.S.A.F.",
    "USN",  "U.S.N.",   "USMC", "U.S.M.C.", "NW",   "NE",       "SW",   "SE",      "USCG", "U.S.C.G.", "ECW", "CCT",
    "RCIS", "CS",       "RCS",  "RVS",      "RN",   "LPN",      "DDS",  "D.D.S.",  "VP",   "V.P.", "CPA", "C.P.A.",
    "EVP",  "PC",       "P.C.", "PO",       "LLC",  "AT&T",     "UPS",  "LLP",     "LP"};

bool properCaseLeftOut(ProperCaseVariant variant, std::string_view entry)
{
    switch (variant) {
    case ProperCaseVariant::Full: return false;
    case ProperCaseVariant::Vendor:
        return entry == "LLC" || entry == "AT&T" || entry == "UPS" || entry == "LLP" || entry == "LP";
    case ProperCaseVariant::Contact: return entry == "PO";
    }
    return false;
}

bool properCaseMark(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '&' || c == '.' || c == '/' || c == '\\' || c == '(' ||
           c == '[' || c == '{' || c == '_' || c == '>';
}

// The work text: the bytes and where each character starts, positions from 1 as the rule
// counts them. Capitals and small letters of ASCII and Latin-1 letters take as many bytes as
// each other, so every change is made in place.
class ProperCaseText {
public:
    // A text of ASCII characters only (the usual case) is read byte by byte, with no table of
    // where its characters start.
    ProperCaseText(std::string& text, std::size_t bytes) : text_(text)
    {
        ascii_ = std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(bytes),
                             [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (ascii_) {
            count_ = static_cast<int>(bytes);
            return;
        }
        for (std::size_t at = 0; at < bytes; at = characterEnd(text_, at))
            starts_.push_back(at);
        starts_.push_back(bytes);
        count_ = static_cast<int>(starts_.size()) - 1;
    }

    int count() const { return count_; }
    // The character at p as one byte for the comparisons and marks; a character of several
    // bytes answers 0, which is no blank, no mark and no letter of any list.
    char at(int p) const
    {
        if (ascii_)
            return text_[static_cast<std::size_t>(p - 1)];
        const std::size_t start = starts_[static_cast<std::size_t>(p - 1)];
        return starts_[static_cast<std::size_t>(p)] - start == 1 ? text_[start] : '\0';
    }
    int usedLength() const
    {
        int used = count();
        while (used > 0 && at(used) == ' ')
            --used;
        return used;
    }
    void raise(int p) { setCase(p, true); }
    void lower(int p) { setCase(p, false); }
    void raise(int from, int to)
    {
        for (int p = from; p <= to; ++p)
            raise(p);
    }
    void lower(int from, int to)
    {
        for (int p = from; p <= to; ++p)
            lower(p);
    }
    // The characters s to e in capitals equal `entry` (ASCII); the word holds no blank.
    bool equals(int s, int e, std::string_view entry) const
    {
        if (e - s + 1 != static_cast<int>(entry.size()))
            return false;
        for (int p = s; p <= e; ++p) {
            char c = at(p);
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
            if (c == '\0' || c != entry[static_cast<std::size_t>(p - s)])
                return false;
        }
        return true;
    }

private:
    void setCase(int p, bool capital)
    {
        const std::size_t start = ascii_ ? static_cast<std::size_t>(p - 1) : starts_[static_cast<std::size_t>(p - 1)];
        const std::size_t length = ascii_ ? 1 : starts_[static_cast<std::size_t>(p)] - start;
        auto& first = reinterpret_cast<unsigned char&>(text_[start]);
        if (length == 1) {
            if (capital && first >= 'a' && first <= 'z')
                first = static_cast<unsigned char>(first - 'a' + 'A');
            else if (!capital && first >= 'A' && first <= 'Z')
                first = static_cast<unsigned char>(first - 'A' + 'a');
            return;
        }
        if (length != 2 || first != 0xC3)
            return; // only Latin-1 letters have a case here
        auto& second = reinterpret_cast<unsigned char&>(text_[start + 1]);
        if (capital && second >= 0xA0 && second <= 0xBE && second != 0xB7)
            second = static_cast<unsigned char>(second - 0x20);
        else if (!capital && second >= 0x80 && second <= 0x9E && second != 0x97)
            second = static_cast<unsigned char>(second + 0x20);
    }

    std::string& text_;
    bool ascii_ = false;
    int count_ = 0;
    std::vector<std::size_t> starts_;
};

void applyProperCaseWordRules(ProperCaseText& text, int s, int e, ProperCaseVariant variant)
{
    if (e < s)
        return; // an empty word (two blanks in a row, a leading blank) only counts
    if (e - s + 1 >= 3 && text.equals(s, s + 2, "MCL")) {
        text.raise(s);
        text.lower(s + 1);
        text.raise(s + 2);
    }
    if (e - s + 1 >= 2 && text.equals(s, s + 1, "O'") && s + 2 <= text.count())
        text.raise(s + 2);
    for (std::string_view word : ProperCaseSmallWords)
        if (text.equals(s, e, word))
            text.lower(s, e);
    for (std::string_view entry : ProperCaseCapitals)
        if (!properCaseLeftOut(variant, entry) && text.equals(s, e, entry))
            text.raise(s, e);
}

void firstProperCasePass(ProperCaseText& text, ProperCaseVariant variant)
{
    const int used = text.usedLength();
    if (used >= 1)
        text.raise(1);
    int word = 1;
    int start = 1;
    for (int p = 2; p <= used; ++p) {
        if (text.at(p - 1) == ' ') {
            text.raise(p);
            if (word <= 4) {
                applyProperCaseWordRules(text, start, p - 2, variant);
                ++word;
                start = p;
            }
            continue;
        }
        text.lower(p);
        if (p == used && word <= 4) {
            applyProperCaseWordRules(text, start, used, variant);
            ++word;
        }
    }
}

void secondProperCasePass(ProperCaseText& text)
{
    const int used = text.usedLength();
    if (used >= 1)
        text.raise(1);
    for (int p = 2; p <= used; ++p)
        if (properCaseMark(text.at(p - 1)))
            text.raise(p);
}

} // namespace

void ProperCaseField(std::string& text, ProperCaseVariant variant)
{
    ProperCaseText work(text, characterOffset(text, ProperCaseWorkWidth));
    firstProperCasePass(work, variant);
    secondProperCasePass(work);
}

} // namespace corlane::cormisc
