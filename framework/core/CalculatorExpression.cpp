/*
 * Evaluates a typed sum in a single pass from left to right, then turns results back into entry
 * text. Each precedence level is a method that calls the next tighter one, and parentheses lead
 * back to the loosest. All of them advance one shared position, and an empty optional travels up
 * through every level as soon as one part fails.
 */
#include "framework/core/CalculatorExpression.h"

#include <cctype>

namespace corlane::fw {

namespace {

// A recursive descent over the text: sum = term {(+|-) term}; term = factor {(*|/) factor};
// factor = [-|+] (number | "(" sum ")").
class Calculation {
public:
    explicit Calculation(std::string_view text) : text_(text) {}

    // Works once per object, since the position is never set back. Text left over after a complete
    // sum makes the whole invalid: "2 3" reads 2, stops at the 3 and answers nullopt.
    std::optional<Decimal> value()
    {
        std::optional<Decimal> result = sum();
        skipBlanks();
        if (!result || at_ != text_.size())
            return std::nullopt;
        return result;
    }

private:
    // Folding each term into the result at once groups from the left: 10 - 4 - 3 becomes 6 - 3 =
    // 3.
    std::optional<Decimal> sum()
    {
        std::optional<Decimal> result = term();
        while (result) {
            const char sign = peek();
            if (sign != '+' && sign != '-')
                break;
            ++at_;
            const std::optional<Decimal> next = term();
            if (!next)
                return std::nullopt;
            result = sign == '+' ? *result + *next : *result - *next;
        }
        return result;
    }

    // Binds tighter than sum(), which asks for whole terms: in 2 + 3 * 4 the second term is
    // already 12, giving 14.
    std::optional<Decimal> term()
    {
        std::optional<Decimal> result = factor();
        while (result) {
            const char sign = peek();
            if (sign != '*' && sign != '/')
                break;
            ++at_;
            const std::optional<Decimal> next = factor();
            // The zero test stands before the division, so a zero divisor ends as nullopt and
            // never reaches the operator.
            if (!next || (sign == '/' && next->isZero()))
                return std::nullopt;
            result = sign == '*' ? *result * *next : *result / *next;
        }
        return result;
    }

    // A sign calls factor() again, so signs may repeat or follow an operator: "2*-3" gives -6 and
    // "--5" gives 5.
    std::optional<Decimal> factor()
    {
        const char first = peek();
        if (first == '-' || first == '+') {
            ++at_;
            const std::optional<Decimal> inner = factor();
            if (!inner)
                return std::nullopt;
            return first == '-' ? -*inner : *inner;
        }
        if (first == '(') {
            ++at_;
            const std::optional<Decimal> inner = sum();
            if (!inner || peek() != ')')
                return std::nullopt;
            ++at_;
            return inner;
        }
        return number();
    }

    // Commas are dropped wherever they stand among the digits, so "1,234.5" is parsed as "1234.5";
    // a blank ends the number. No digits or point at all means a missing operand.
    std::optional<Decimal> number()
    {
        skipBlanks();
        std::string digits;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.')
                digits += c;
            else if (c != ',')
                break;
            ++at_;
        }
        if (digits.empty())
            return std::nullopt;
        return Decimal::parse(digits);
    }

    // Skips blanks but leaves the character unread; the zero character at the end matches no
    // operator or parenthesis, so the loops stop there.
    char peek()
    {
        skipBlanks();
        return at_ < text_.size() ? text_[at_] : '\0';
    }

    void skipBlanks()
    {
        while (at_ < text_.size() && text_[at_] == ' ')
            ++at_;
    }

    // Only a view: the caller's text must outlive this object.
    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

std::optional<Decimal> evaluateCalculation(std::string_view expression)
{
    try {
        return Calculation(expression).value();
    } catch (const DecimalOverflow&) {
        return std::nullopt;
    }
}

std::string calculationText(const Decimal& value)
{
    std::string text = value.toString();
    // Without this early return the loop below would strip the zeros of a whole number, making 100
    // into 1.
    if (text.find('.') == std::string::npos)
        return text;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    // A negative value with nothing but zeros, "-0.00", has been cut to "-0" by now.
    return text == "-0" ? "0" : text;
}

} // namespace corlane::fw
