#include "cormisc/frame/editors/FieldEditors.h"

#include "runtime/Decimal.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"
#include "runtime/Utf8.h"

#include <array>
#include <string>

namespace corlane::cormisc {

namespace {

constexpr int CurrencyTextWidth = 20;

// The picture of an amount in each currency, by GLO:CURRENCY. Codes 4 and 5 count in whole
// units; code 7 writes a decimal comma.
constexpr std::array<std::string_view, 9> CurrencyAmountPictures{
    "n$-19.2", "n-19.2", "n~€~-19.2", "n~£~-19.2", "n~P ~-21", "n~R~-21", "n~NGN~-19.2", "n~DZ ~-25`2", "n~CFA~-19.2",
};

String<20> currencyAmountText(double amount, std::uint8_t currency)
{
    if (currency >= CurrencyAmountPictures.size()) {
        return {};
    }
    const Picture picture = Picture::parse(CurrencyAmountPictures[currency]);
    std::string text;
    try {
        text = left(picture.format(Decimal::fromDouble(amount)), picture.width());
    } catch (const DecimalOverflow&) {
        // Not a number, or far beyond any amount: the picture's overflow form.
        text = std::string(static_cast<std::size_t>(picture.width()), '#');
    }
    text = clip(text);
    // A wide amount (ten thousand million dinars) must not lose its last digits to the text's
    // twenty characters: it shows as an overflow, as a too narrow picture would.
    if (characterCount(text) > CurrencyTextWidth) {
        text = std::string(CurrencyTextWidth, '#');
    }
    return String<20>(text);
}

// The number part of the caller's picture rewritten for a currency; the prefix in `prefix`.
// False when the caller keeps its own picture.
bool currencyTokenParts(std::uint8_t currency, std::string& number, std::string_view& prefix)
{
    switch (currency) {
    case 1: prefix = "n"; return true;
    case 2: prefix = "n~€~"; return true;
    case 3: prefix = "n~£~"; return true;
    case 4:
    case 5:
        // Whole units: the places go.
        prefix = currency == 4 ? "n~P ~" : "n~R~";
        if (const std::size_t point = number.find('.'); point != std::string::npos) {
            number.erase(point);
        }
        return true;
    case 6: prefix = "n~NGN~"; return true;
    case 7:
        prefix = "n~DZ ~";
        if (const std::size_t point = number.find('.'); point != std::string::npos) {
            number[point] = '`';
        }
        return true;
    case 8: prefix = "n~CFA~"; return true;
    default: return false;
    }
}

String<20> currencyTokenText(std::string_view picture, std::uint8_t currency)
{
    // The number part runs from behind the "$" up to the blank-if-zero "b", or to the end.
    const int dollar = instring("$", picture);
    const int start = dollar == 0 ? 1 : dollar + 1;
    const int small = instring("b", picture);
    const int capital = instring("B", picture);
    const int blankMark = small == 0 || (capital != 0 && capital < small) ? capital : small;
    const int end = blankMark != 0 ? blankMark : characterCount(clip(picture)) + 1;
    std::string number = std::string(firstCharacters(sub(picture, start, end - start), 10));

    std::string_view prefix;
    if (!currencyTokenParts(currency, number, prefix)) {
        return {};
    }
    return String<20>(std::string(prefix) + clip(number) + (blankMark != 0 ? "b" : ""));
}

} // namespace

String<20> EDITCURRENCY(double amount, std::string_view mode, std::string_view picture, std::uint8_t currency)
{
    if (clip(mode) == "Amount") {
        return currencyAmountText(amount, currency);
    }
    if (clip(mode) == "Token") {
        return currencyTokenText(picture, currency);
    }
    return {};
}

} // namespace corlane::cormisc
