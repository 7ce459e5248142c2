/*
 * Writes a decimal amount as French words. The amount is first turned into text without its sign,
 * and that text is split at its decimal separator into a whole number and cents. A short-lived
 * FrenchAmount cuts the whole number into groups of three digits and appends the words of each
 * group, largest first, to one growing string. The sign and the capital letter come last, since
 * both depend on how the finished text begins.
 */
#include "cormisc/frame/calculations/Num2WordsFrench.h"

#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Strings.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::cormisc {

namespace {

// The views point at string literals, so a copied pair stays valid for the whole run.
struct CurrencyWords {
    std::string_view unit;
    std::string_view subunit;
};

// By SYS:Currency; a currency without words writes these placeholders.
constexpr std::array<CurrencyWords, 8> Currencies{{
    {"Dollar", "Cent"},
    {"", ""},
    {"Euro", "Cent"},
    {"Pound", "Penny"},
    {"Peso", "Sentimo"},
    {"Rand", "Cent"},
    {"Naira", "Kobo"},
    {"Dinar", "Cent"},
}};
constexpr CurrencyWords Placeholders{"unité", "sous-unité"};

// GLO:CURRENCY codes whose amounts are whole units.
constexpr std::uint8_t WholePesos = 4;
constexpr std::uint8_t WholeRand = 5;

// Indexed by the digit itself, while TeensWords is indexed by the number less 10.
constexpr std::array<std::string_view, 10> UnitsWords{"zéro", "un",  "deux", "trois", "quatre",
                                                      "cinq", "six", "sept", "huit",  "neuf"};
constexpr std::array<std::string_view, 10> TeensWords{"dix",    "onze",    "douze",    "treize",   "quatorze",
                                                      "quinze", "seize",   "dix sept", "dix huit", "dix neuf"};
// The tens words of 20 to 69, by the tens digit.
constexpr std::array<std::string_view, 7> TensWords{"", "", "vingt", "trente", "quarante", "cinquante", "soixante"};

// The order in which words() writes the groups. Cents pass through the same steps as the groups of
// the whole number.
enum class Group { Milliards, Millions, Thousands, Units, Cents };

CurrencyWords currencyWords(std::uint8_t currency)
{
    // The size test must come first, as it keeps an unknown code from indexing past the table.
    // Code 1, whose entry is empty, and codes from 8 up get the placeholders.
    if (currency < Currencies.size() && !Currencies[currency].unit.empty())
        return Currencies[currency];
    return Placeholders;
}

// Trailing blanks removed, one blank unless the result is empty, the word without its own.
void append(std::string& result, std::string_view word)
{
    // Clipping first keeps words one blank apart even when the text so far ends in blanks.
    result = clip(result);
    if (!result.empty())
        result += ' ';
    result += clip(word);
}

// The words of 10 to 99.
std::string tensAndUnits(int rest)
{
    // `rest` must be at least 10. Tens of 2 to 6 fall through the switch to TensWords, which has
    // no words for 0 and 1.
    const int tens = rest / 10;
    const int units = rest % 10;
    const std::string unitsWord(UnitsWords[static_cast<std::size_t>(units)]);
    switch (tens) {
    case 1:
        return std::string(TeensWords[static_cast<std::size_t>(units)]);
    // The seventies count on from sixty with the words of 10 to 19: 71 is "soixante et onze", 74
    // "soixante quatorze".
    case 7:
        return units == 1 ? "soixante et onze" : "soixante " + std::string(TeensWords[static_cast<std::size_t>(units)]);
    case 8:
        return units == 0 ? "quatre-vingt" : "quatre-vingt " + unitsWord;
    // The nineties count on from eighty in the same way, but without "et": 91 is "quatre-vingt
    // onze".
    case 9:
        return "quatre-vingt " + std::string(TeensWords[static_cast<std::size_t>(units)]);
    default:
        break;
    }
    const std::string tensWord(TensWords[static_cast<std::size_t>(tens)]);
    if (units == 0)
        return tensWord;
    // 21 gives "vingt et un", 22 "vingt deux".
    return units == 1 ? tensWord + " et un" : tensWord + " " + unitsWord;
}

// Good for one call of words(): the text gathers in result_, which is not emptied, so a second
// call would add to the first text. The whole number and the cents must not be negative, because
// their digits index the word tables.
class FrenchAmount {
public:
    FrenchAmount(CurrencyWords words, long long integer, int cents, std::size_t decimalDigits)
        : words_(words), integer_(integer), cents_(cents), decimalDigits_(decimalDigits)
    {
    }

    std::string words()
    {
        // Each group is what remains after the larger ones are taken off: 1234567890 gives 1, 234,
        // 567 and 890.
        const long long milliards = integer_ / 1000000000;
        const long long millions = integer_ / 1000000 - milliards * 1000;
        const long long thousands = integer_ / 1000 - milliards * 1000000 - millions * 1000;
        const long long units = integer_ - milliards * 1000000000 - millions * 1000000 - thousands * 1000;
        addGroup(Group::Milliards, static_cast<int>(milliards));
        addGroup(Group::Millions, static_cast<int>(millions));
        addGroup(Group::Thousands, static_cast<int>(thousands));
        addGroup(Group::Units, static_cast<int>(units));
        // "et" joins two written parts, so it is left out when either the whole number or the
        // cents are 0.
        if (integer_ > 0 && cents_ > 0)
            append(result_, "et");
        addGroup(Group::Cents, cents_);
        return result_;
    }

private:
    // `value` must lie between 0 and 999, as its hundreds digit indexes UnitsWords. A value of 0
    // writes no number but still reaches addGroupWord, which may have to write the currency.
    void addGroup(Group group, int value)
    {
        const int hundreds = value / 100;
        const int rest = value - 100 * hundreds;
        const int units = rest % 10;
        // One hundred is plain "cent", with no "un" before it; 300 is "trois cent".
        if (hundreds >= 2)
            append(result_, UnitsWords[static_cast<std::size_t>(hundreds)]);
        if (hundreds >= 1)
            append(result_, "cent");
        if (rest >= 10) {
            append(result_, tensAndUnits(rest));
        } else {
            // One to nine cents are written "zéro cinq", the blank before zéro even at the start.
            if (group == Group::Cents && decimalDigits_ > 1 && units != 0 && hundreds == 0)
                result_ = clip(result_) + " " + std::string(UnitsWords[0]);
            // One thousand is plain "mille", while one million keeps its number: "un million".
            if (units > 0 && !(group == Group::Thousands && units == 1))
                append(result_, UnitsWords[static_cast<std::size_t>(units)]);
        }
        addGroupWord(group, value);
    }

    void addGroupWord(Group group, int value)
    {
        const std::string word = groupWord(group);
        if (value > 0) {
            // "mille" takes no s. The currency follows the whole amount, not just its last group:
            // 1001 ends in "un Dollars", while 1 gives "un Dollar".
            const bool plural =
                (value > 1 && group != Group::Thousands) || (group == Group::Units && value == 1 && integer_ > 1);
            // A round amount has an empty last group but still needs its currency: 2000 gives
            // "deux mille Dollars". With a whole number of 0 the currency is left out and the
            // cents stand alone.
            append(result_, plural ? word + "s" : word);
        } else if (group == Group::Units && integer_ > 0) {
            append(result_, word + "s");
        }
    }

    std::string groupWord(Group group) const
    {
        switch (group) {
        case Group::Milliards: return "milliard";
        case Group::Millions: return "million";
        case Group::Thousands: return "mille";
        case Group::Units: return std::string(words_.unit);
        case Group::Cents: return std::string(words_.subunit);
        }
        return {};
    }

    CurrencyWords words_;
    long long integer_;
    int cents_;
    std::size_t decimalDigits_;
    std::string result_;
};

// The amount as the suite writes it: digits, a point and two decimals; whole units without a
// point for the currencies kept in whole units.
std::string amountText(const Decimal& amount, std::uint8_t currency)
{
    // The text has no separator then, so the caller finds no decimals and writes no cents.
    if (currency == WholePesos || currency == WholeRand)
        return amount.roundedTo(0).toString(0);
    return amount.toString(2);
}

// Grouping marks have to go, because std::stoll stops at the first character that is not a digit
// and would read "1,234" as 1.
std::string digitsOnly(std::string_view text)
{
    std::string digits;
    for (const char c : text)
        if (c != ' ' && c != '.' && c != ',')
            digits += c;
    return digits;
}

} // namespace

void NUM2WORDSFRENCH(data::Session& session)
{
    data::Globals& globals = session.globals();
    // Two settings are at work: the SYSTEMS row chooses the words, while GLO_CURRENCY decides
    // whether the amount is rounded to whole units.
    const CurrencyWords words = currencyWords(session.rec<data::SYSTEMS>().Currency);
    const Decimal amount = globals.DECIMALVARIABLE;
    const std::string text = amountText(amount.abs(), globals.GLO_CURRENCY);

    // The last separator is the decimal one: "1234.56" splits into "1234" and "56". Without a
    // separator the position is npos, and the substr below takes the whole text.
    const std::size_t separator = text.find_last_of(".,");
    const std::string decimals = separator == std::string::npos ? std::string() : text.substr(separator + 1);
    const std::string integerText = digitsOnly(std::string_view(text).substr(0, separator));
    // std::stoll throws on an empty text, so a missing whole part is set to 0 here.
    const long long integer = integerText.empty() ? 0 : std::stoll(integerText);
    const int cents = decimals.empty() ? 0 : std::stoi(decimals);

    // The count of decimals goes along because the number has lost it: "05" is 5 by now, and the
    // two digits are what bring in "zéro".
    std::string result = FrenchAmount(words, integer, cents, decimals.size()).words();
    // A text that begins with "zéro" cents brings its own blank: -0.05 gives "moins zéro cinq
    // Cents" with one blank between the words.
    if (amount.isNegative() && !result.empty())
        result = (result.front() == ' ' ? "moins" : "moins ") + result;
    // The cast matters, since std::toupper is undefined for a negative char. A leading blank stays
    // as it is.
    if (!result.empty())
        result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
    globals.REPORTFILTER = result;
}

} // namespace corlane::cormisc
