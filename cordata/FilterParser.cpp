#include "cordata/FilterParser.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>
#include <variant>

namespace corlane::data {

namespace {

enum class TokenKind { Number, Text, Name, Symbol, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;
    std::size_t position = 0; // character of the text, from 1
};

// What the text asks for that cannot be applied.
class Unusable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string upperAscii(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

bool isNameStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool isNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':';
}

std::string atCharacter(std::size_t position)
{
    return " at character " + std::to_string(position);
}

std::vector<Token> tokenize(std::string_view text)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        const std::size_t position = i + 1;
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '\'') {
            std::string value;
            for (++i;; ++i) {
                if (i >= text.size())
                    throw Unusable("a quoted text is not closed" + atCharacter(position));
                if (text[i] == '\'') {
                    if (i + 1 < text.size() && text[i + 1] == '\'') {
                        value += '\'';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += text[i];
            }
            tokens.push_back({TokenKind::Text, value, position});
        } else if (std::isdigit(static_cast<unsigned char>(c))
                   || (c == '.' && i + 1 < text.size()
                       && std::isdigit(static_cast<unsigned char>(text[i + 1])))) {
            const std::size_t start = i;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
                ++i;
            if (i < text.size() && text[i] == '.')
                for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));)
                    ++i;
            tokens.push_back({TokenKind::Number, std::string(text.substr(start, i - start)), position});
        } else if (isNameStart(c)) {
            const std::size_t start = i;
            while (i < text.size() && isNameChar(text[i]))
                ++i;
            tokens.push_back({TokenKind::Name, std::string(text.substr(start, i - start)), position});
        } else {
            static constexpr std::pair<const char*, const char*> pairs[] = {
                {"<>", "<>"}, {"<=", "<="}, {">=", ">="}, {"=<", "<="}, {"=>", ">="},
                {"==", "="},  {"~=", "<>"}, {"~<", ">="}, {"~>", "<="},
            };
            std::string symbol;
            for (const auto& [written, meaning] : pairs)
                if (text.substr(i, 2) == written)
                    symbol = meaning;
            if (!symbol.empty()) {
                i += 2;
            } else if (std::string_view("=<>+-(),~[]&*/^%").find(c) != std::string_view::npos) {
                symbol = std::string(1, c);
                ++i;
            } else {
                throw Unusable("the character '" + std::string(1, c) + "' cannot be applied"
                               + atCharacter(position));
            }
            tokens.push_back({TokenKind::Symbol, symbol, position});
        }
    }
    tokens.push_back({TokenKind::End, "", text.size() + 1});
    return tokens;
}

FieldValue numberValue(const Token& token)
{
    if (token.text.find('.') == std::string::npos && token.text.size() <= 18)
        return std::int64_t{std::stoll(token.text)};
    const auto number = Decimal::parse(token.text);
    if (!number)
        throw Unusable("the number " + token.text + " is too long" + atCharacter(token.position));
    return *number;
}

using Term = std::variant<Operand, Predicate>;

class Parser {
public:
    Parser(std::string_view text, const FilterNames& names) : tokens_(tokenize(text)), names_(names)
    {
    }

    Predicate filter()
    {
        Predicate result = condition(orTerm());
        expectEnd();
        return result;
    }

    std::vector<OrderTerm> order()
    {
        std::vector<OrderTerm> terms;
        do {
            terms.push_back(orderTerm());
        } while (acceptSymbol(","));
        expectEnd();
        return terms;
    }

private:
    const Token& peek(std::size_t ahead = 0) const
    {
        return tokens_[std::min(position_ + ahead, tokens_.size() - 1)];
    }

    const Token& take() { return tokens_[std::min(position_++, tokens_.size() - 1)]; }

    bool isSymbol(const Token& token, std::string_view symbol) const
    {
        return token.kind == TokenKind::Symbol && token.text == symbol;
    }

    bool isKeyword(const Token& token, std::string_view keyword) const
    {
        return token.kind == TokenKind::Name && upperAscii(token.text) == keyword;
    }

    bool acceptSymbol(std::string_view symbol)
    {
        if (!isSymbol(peek(), symbol))
            return false;
        ++position_;
        return true;
    }

    void expectSymbol(std::string_view symbol)
    {
        if (!acceptSymbol(symbol))
            throw Unusable("'" + std::string(symbol) + "' expected" + atCharacter(peek().position));
    }

    void expectEnd()
    {
        if (peek().kind != TokenKind::End)
            throw Unusable("'" + peek().text + "' cannot be applied" + atCharacter(peek().position));
    }

    static Operand operand(const Term& term, std::size_t position)
    {
        if (const auto* value = std::get_if<Operand>(&term))
            return *value;
        throw Unusable("a condition stands where a value belongs" + atCharacter(position));
    }

    static Predicate condition(const Term& term)
    {
        if (const auto* value = std::get_if<Operand>(&term))
            return filter::truth(*value);
        return std::get<Predicate>(term);
    }

    Term orTerm()
    {
        Term left = andTerm();
        for (;;) {
            if (isKeyword(peek(), "XOR"))
                throw Unusable("XOR cannot be applied" + atCharacter(peek().position));
            if (!isKeyword(peek(), "OR"))
                return left;
            take();
            left = condition(left) || condition(andTerm());
        }
    }

    Term andTerm()
    {
        Term left = notTerm();
        while (isKeyword(peek(), "AND")) {
            take();
            left = condition(left) && condition(notTerm());
        }
        return left;
    }

    Term notTerm()
    {
        if (isKeyword(peek(), "NOT") || isSymbol(peek(), "~")) {
            take();
            return !condition(notTerm());
        }
        return comparison();
    }

    // The comparison operator at the current token, consumed; empty when none stands there.
    std::string comparisonOperator()
    {
        const Token& token = peek();
        for (const char* symbol : {"=", "<>", "<", "<=", ">", ">="}) {
            if (isSymbol(token, symbol)) {
                take();
                return symbol;
            }
        }
        if (isKeyword(token, "NOT") || isSymbol(token, "~")) {
            const Token& next = peek(1);
            const char* negated = isSymbol(next, "=") ? "<>"
                                  : isSymbol(next, "<") ? ">="
                                  : isSymbol(next, ">") ? "<="
                                                        : nullptr;
            if (negated != nullptr) {
                position_ += 2;
                return negated;
            }
        }
        return {};
    }

    Term comparison()
    {
        const std::size_t leftPosition = peek().position;
        Term left = additive();
        const std::size_t operatorPosition = peek().position;
        const std::string symbol = comparisonOperator();
        if (symbol.empty())
            return left;
        const std::size_t rightPosition = peek().position;
        const Operand a = operand(left, leftPosition);
        const Operand b = operand(additive(), rightPosition);
        if (!comparisonOperator().empty())
            throw Unusable("comparisons cannot follow each other" + atCharacter(operatorPosition));
        if (symbol == "=")
            return a == b;
        if (symbol == "<>")
            return a != b;
        if (symbol == "<")
            return a < b;
        if (symbol == "<=")
            return a <= b;
        if (symbol == ">")
            return a > b;
        return a >= b;
    }

    Term additive()
    {
        const std::size_t leftPosition = peek().position;
        Term left = unary();
        for (;;) {
            const Token& token = peek();
            if (isSymbol(token, "&"))
                throw Unusable("joining texts with & cannot be applied" + atCharacter(token.position));
            for (const char* symbol : {"*", "/", "^", "%"})
                if (isSymbol(token, symbol))
                    throw Unusable("the operator " + std::string(symbol) + " cannot be applied"
                                   + atCharacter(token.position));
            if (!isSymbol(token, "+") && !isSymbol(token, "-"))
                return left;
            const bool add = token.text == "+";
            take();
            const std::size_t rightPosition = peek().position;
            const Operand a = operand(left, leftPosition);
            const Operand b = operand(unary(), rightPosition);
            left = add ? a + b : a - b;
        }
    }

    Term unary()
    {
        const std::size_t position = peek().position;
        if (acceptSymbol("-"))
            return -operand(unary(), position);
        if (acceptSymbol("+"))
            return operand(unary(), position);
        return primary();
    }

    Term primary()
    {
        const Token token = take();
        switch (token.kind) {
        case TokenKind::Number: return filter::value(numberValue(token));
        case TokenKind::Text: return filter::value(token.text);
        case TokenKind::Symbol:
            if (token.text == "(") {
                Term inner = orTerm();
                expectSymbol(")");
                return inner;
            }
            throw Unusable("'" + token.text + "' cannot be applied" + atCharacter(token.position));
        case TokenKind::End: throw Unusable("the text ends too soon");
        case TokenKind::Name: break;
        }
        if (isSymbol(peek(), "("))
            return call(token);
        if (isKeyword(token, "TODAY"))
            return today(token);
        for (const char* keyword : {"AND", "OR", "NOT", "XOR"})
            if (isKeyword(token, keyword))
                throw Unusable(token.text + " stands where a value belongs" + atCharacter(token.position));
        return name(token);
    }

    int element()
    {
        if (!acceptSymbol("["))
            return 0;
        const Token index = take();
        if (index.kind != TokenKind::Number || index.text.find('.') != std::string::npos
            || index.text.size() > 6)
            throw Unusable("an element number expected" + atCharacter(index.position));
        expectSymbol("]");
        return std::stoi(index.text) - 1;
    }

    Operand name(const Token& token)
    {
        const int index = element();
        if (auto resolved = names_.resolve(token.text, index))
            return *resolved;
        throw Unusable("the name " + token.text + (index != 0 ? "[" + std::to_string(index + 1) + "]" : "")
                       + " is not known" + atCharacter(token.position));
    }

    Operand today(const Token& token)
    {
        if (auto value = names_.today())
            return *value;
        throw Unusable("TODAY() has no clock" + atCharacter(token.position));
    }

    Term call(const Token& function)
    {
        const std::string name = upperAscii(function.text);
        expectSymbol("(");
        std::vector<Operand> arguments;
        if (!acceptSymbol(")")) {
            do {
                const std::size_t position = peek().position;
                arguments.push_back(operand(orTerm(), position));
            } while (acceptSymbol(","));
            expectSymbol(")");
        }
        const auto needs = [&](std::size_t count) {
            if (arguments.size() != count)
                throw Unusable(name + " takes " + std::to_string(count) + " argument"
                               + (count == 1 ? "" : "s") + atCharacter(function.position));
        };
        if (name == "TODAY") {
            needs(0);
            return today(function);
        }
        if (name == "INLIST") {
            if (arguments.size() < 2)
                throw Unusable("INLIST takes a value and a list" + atCharacter(function.position));
            return filter::inList(arguments[0], {arguments.begin() + 1, arguments.end()});
        }
        needs(1);
        if (name == "UPPER")
            return filter::upper(arguments[0]);
        if (name == "CLIP")
            return filter::clip(arguments[0]);
        if (name == "YEAR")
            return filter::year(arguments[0]);
        if (name == "MONTH")
            return filter::month(arguments[0]);
        if (name == "ABS")
            return filter::abs(arguments[0]);
        throw Unusable("the function " + function.text + " cannot be applied" + atCharacter(function.position));
    }

    OrderTerm orderTerm()
    {
        bool descending = false;
        if (acceptSymbol("-"))
            descending = true;
        else
            acceptSymbol("+");
        Token token = take();
        bool upper = false;
        if (isKeyword(token, "UPPER") && isSymbol(peek(), "(")) {
            take();
            upper = true;
            token = take();
        }
        if (token.kind != TokenKind::Name)
            throw Unusable("a field expected" + atCharacter(token.position));
        const int index = element();
        auto term = names_.viewField(token.text, index);
        if (!term)
            throw Unusable("the name " + token.text + " is not a field of the view" + atCharacter(token.position));
        if (upper)
            expectSymbol(")");
        term->descending = descending;
        term->upper = upper;
        return *term;
    }

    std::vector<Token> tokens_;
    std::size_t position_ = 0;
    const FilterNames& names_;
};

bool blank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

ParsedFilter parseFilter(std::string_view text, const FilterNames& names)
{
    if (blank(text))
        return {Predicate(), {}};
    try {
        return {Parser(text, names).filter(), {}};
    } catch (const Unusable& problem) {
        return {std::nullopt, problem.what()};
    } catch (const std::invalid_argument& problem) {
        return {std::nullopt, problem.what()};
    }
}

ParsedOrder parseOrder(std::string_view text, const FilterNames& names)
{
    if (blank(text))
        return {std::vector<OrderTerm>{}, {}};
    try {
        return {Parser(text, names).order(), {}};
    } catch (const Unusable& problem) {
        return {std::nullopt, problem.what()};
    }
}

} // namespace corlane::data
