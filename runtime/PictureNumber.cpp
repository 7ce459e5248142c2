/*
 * Reads a number picture into a NumberForm, prints values through it and reads printed or typed
 * text back. Parsing consumes the picture strictly from left to right, so the order of its steps
 * is the picture's grammar, and whatever remains at the end refuses it. Formatting first adds up
 * the characters needed and builds the field only when they fit the width. Reading is looser than
 * printing: it collects digits and a point into a plain text, notes the sign separately and leaves
 * the conversion to decimalFromPlainText.
 */
#include "runtime/PictureNumber.h"

#include "runtime/PictureChars.h"
#include "runtime/PictureDigits.h"
#include "runtime/Utf8.h"

namespace corlane::picture {

namespace {

// Moves the "~text~" at the front of `body` into `text`; false when the closing mark is missing.
bool takeLiteral(std::string_view& body, std::string& text)
{
    // The caller has seen the opening mark at index 0, so the search starts behind it. In "~USD ~"
    // the closing mark is at 5 and the text is the 4 characters between. On failure both arguments
    // stay unchanged.
    const std::size_t close = body.find('~', 1);
    if (close == std::string_view::npos) {
        return false;
    }
    text.append(body.substr(1, close - 1));
    body.remove_prefix(close + 1);
    return true;
}

void appendGrouped(std::string& field, std::string_view whole, char grouping)
{
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A separator goes where the digits still to come are a multiple of three: "1234567" gets
        // one before index 1 (6 left) and index 4 (3 left). Without the test on i, "123" would
        // start with a separator.
        if (grouping != '\0' && i > 0 && (whole.size() - i) % 3 == 0) {
            field += grouping;
        }
        field += whole[i];
    }
}

} // namespace

std::optional<NumberForm> NumberForm::parse(std::string_view body)
{
    NumberForm form;
    bool signSeen = false;
    // Texts and the sign in front of the width stand in the order they are written.
    while (!body.empty()) {
        // The minus decides which text is being filled: "$-~x~" puts "$" before the sign and "x"
        // after it.
        std::string& text = signSeen ? form.textAfterSign_ : form.textBeforeSign_;
        if (body.front() == '$') {
            text += '$';
            body.remove_prefix(1);
        } else if (body.front() == '~') {
            if (!takeLiteral(body, text)) {
                return std::nullopt;
            }
        } else if (body.front() == '-') {
            if (signSeen) {
                return std::nullopt;
            }
            signSeen = true;
            body.remove_prefix(1);
        } else {
            break;
        }
    }

    // A zero counts as fill only with a digit behind it, so "04" is width 4 with fill, while a
    // lone "0" is a width of zero and is refused below.
    if (body.size() >= 2 && body[0] == '0' && isDigit(body[1])) {
        form.zeroFilled_ = true;
        form.grouping_ = '\0';
        body.remove_prefix(1);
    } else if (!body.empty() && body.front() == '_') {
        form.grouping_ = '\0';
        body.remove_prefix(1);
    }
    form.width_ = takeNumber(body);
    if (form.width_ < 1) {
        return std::nullopt;
    }
    // "n6_" is read as a whole number without separators, the form the screens describe.
    if (!body.empty() && body.front() == '_') {
        form.grouping_ = '\0';
        body.remove_prefix(1);
    }
    if (!body.empty() && (body.front() == '.' || body.front() == '`')) {
        if (body.front() == '`') {
            form.decimalMark_ = ',';
            // A comma cannot separate thousands when it marks the decimals.
            if (form.grouping_ != '\0') {
                form.grouping_ = '.';
            }
        }
        body.remove_prefix(1);
        form.places_ = takeNumber(body);
        if (form.places_ < 0) {
            return std::nullopt;
        }
    }
    while (!body.empty() && body.front() == '~') {
        if (!takeLiteral(body, form.textAfter_)) {
            return std::nullopt;
        }
    }
    if (!body.empty() && sameLetter(body.front(), 'b')) {
        form.blankWhenZero_ = true;
        body.remove_prefix(1);
    }
    // Leftover characters refuse the whole picture. The limit on places also keeps the fraction
    // within the ValueDigits buffer.
    if (!body.empty() || form.places_ >= form.width_ || form.places_ > ValueDigits::MaxPlaces) {
        return std::nullopt;
    }
    // Counted in characters because format compares the sum with the width; the reserve in format
    // needs bytes and uses size() instead.
    form.textChars_ = characterCount(form.textBeforeSign_) + characterCount(form.textAfterSign_) + characterCount(form.textAfter_);
    return form;
}

std::string NumberForm::format(const Decimal& value) const
{
    const ValueDigits digits(value, places_, ValueDigits::Cut::Round);
    // Zero is judged after rounding, so 0.001 at two places also prints blank.
    if (blankWhenZero_ && digits.isZero()) {
        return filledField(width_, ' ');
    }
    const std::string_view whole = digits.integerDigits();
    // Must agree with appendGrouped: 3 digits give 0 separators, 4 give 1, 7 give 2. The whole
    // part has at least one digit, so the subtraction cannot wrap. For "$-10.2" and -1234.5 the
    // number takes 4 + 1 + 3 = 8 characters, and with "$" and the minus exactly 10: "$-1,234.50".
    const std::size_t separators = grouping_ != '\0' ? (whole.size() - 1) / 3 : 0;
    const std::size_t numberChars = whole.size() + separators + (places_ > 0 ? 1 + static_cast<std::size_t>(places_) : 0);
    const std::size_t signChars = digits.negative() ? 1 : 0;
    const std::size_t used = static_cast<std::size_t>(textChars_) + signChars + numberChars;
    if (used > static_cast<std::size_t>(width_)) {
        return filledField(width_, '#');
    }
    const std::size_t unused = static_cast<std::size_t>(width_) - used;

    std::string field;
    field.reserve(unused + textBeforeSign_.size() + signChars + textAfterSign_.size() + numberChars + textAfter_.size());
    // Blanks go in front of the texts and sign, but fill zeros go directly before the digits:
    // "-06" prints -42 as "-00042".
    if (!zeroFilled_) {
        field.append(unused, ' ');
    }
    field += textBeforeSign_;
    if (digits.negative()) {
        field += '-';
    }
    field += textAfterSign_;
    if (zeroFilled_) {
        field.append(unused, '0');
    }
    appendGrouped(field, whole, grouping_);
    if (places_ > 0) {
        field += decimalMark_;
        field += digits.fractionDigits();
    }
    field += textAfter_;
    return field;
}

bool NumberForm::skipsLiteralAt(std::string_view text, std::size_t& position) const
{
    for (const std::string* literal : {&textBeforeSign_, &textAfterSign_, &textAfter_}) {
        // An empty text must be passed over, since it would match everywhere without moving the
        // position and the loop in read would never end.
        if (!literal->empty() && text.substr(position).starts_with(*literal)) {
            position += literal->size();
            return true;
        }
    }
    return false;
}

std::optional<Decimal> NumberForm::read(std::string_view text) const
{
    // Taken from the decimal mark and not from grouping_, so separators are also skipped under a
    // picture that prints none.
    const char separator = decimalMark_ == '.' ? ',' : '.';
    std::string plain; // digits and '.', the sign put in front at the end
    bool negative = false;
    bool signSeen = false;
    bool openParenthesis = false;
    bool closedParenthesis = false;
    bool pointSeen = false;
    bool digitsSeen = false;
    bool numberEnded = false; // a trailing sign or ')' closes the number
    for (std::size_t i = 0; i < text.size();) {
        // The picture's texts are tried before single characters; otherwise a text such as "USD"
        // would be refused at its first letter.
        if (skipsLiteralAt(text, i)) {
            continue;
        }
        const char c = text[i++];
        if (isDigit(c)) {
            if (numberEnded) {
                return std::nullopt;
            }
            plain += c;
            digitsSeen = true;
        } else if (c == decimalMark_) {
            if (pointSeen || numberEnded) {
                return std::nullopt;
            }
            pointSeen = true;
            plain += '.';
        } else if (c == separator) {
            // Thousands separators stand only before the decimals.
            if (pointSeen) {
                return std::nullopt;
            }
        } else if (c == '-' || c == '+') {
            if (signSeen || (c == '+' && digitsSeen)) {
                return std::nullopt;
            }
            signSeen = true;
            negative = c == '-';
            // A minus behind digits closes the number: "12-" is -12, but "12-3" is refused at the
            // 3. A plus is accepted only in front.
            numberEnded = digitsSeen;
        } else if (c == '(') {
            if (signSeen || digitsSeen) {
                return std::nullopt;
            }
            signSeen = true;
            negative = true;
            openParenthesis = true;
        } else if (c == ')') {
            if (!openParenthesis || closedParenthesis || !digitsSeen) {
                return std::nullopt;
            }
            closedParenthesis = true;
            numberEnded = true;
        } else if (c != ' ' && c != '$') {
            return std::nullopt;
        }
    }
    // Catches blank text and an unclosed "(12".
    if (!digitsSeen || openParenthesis != closedParenthesis) {
        return std::nullopt;
    }
    // A trailing minus is known only after the digits, so the sign is added last: "(1,234.5)" has
    // collected "1234.5" and becomes "-1234.5".
    if (negative) {
        plain.insert(plain.begin(), '-');
    }
    return decimalFromPlainText(plain);
}

} // namespace corlane::picture
