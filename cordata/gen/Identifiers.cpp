/*
 * Judges whether a declared name can stand as a C++ identifier and compares names without regard
 * to case. Both work on ASCII letters by their ranges, so the locale has no influence and accented
 * letters are refused.
 */
#include "cordata/gen/Identifiers.h"

#include <algorithm>
#include <array>

namespace corlane::tablegen {
namespace {

constexpr std::array<std::string_view, 92> CppReservedWords = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break",
    "case", "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept",
    "const", "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await",
    "co_return", "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast",
    "else", "enum", "explicit", "export", "extern", "false", "float", "for", "friend", "goto",
    "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
    "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register",
    "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static",
    "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local",
    "throw", "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using",
    "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
};

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

std::string identifierProblem(std::string_view name)
{
    if (name.empty())
        return "is empty";
    // Stricter than C++, which also allows a leading '_'; many such names are reserved for the
    // implementation.
    if (!isLetter(name.front()))
        return "must start with a letter";
    for (const char c : name)
        if (!isLetter(c) && !isDigit(c) && c != '_')
            return "may hold only letters, digits and '_'";
    // C++ reserves every name with two underscores in a row, wherever they stand.
    if (name.find("__") != std::string_view::npos)
        return "may not hold two '_' in a row";
    // Compared with case, as C++ does: 'class' is refused, 'Class' passes.
    if (std::find(CppReservedWords.begin(), CppReservedWords.end(), name) != CppReservedWords.end())
        return "is a word of C++";
    return {};
}

bool sameNameIgnoringCase(std::string_view a, std::string_view b)
{
    // The sizes must be compared first: std::equal takes only the start of b and would read past
    // its end if b were shorter.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return upperAscii(x) == upperAscii(y); });
}

} // namespace corlane::tablegen
