#pragma once
// Names of the declarations become C++ names in the generated headers: they must be plain
// identifiers and not words the language keeps for itself.

#include <string>
#include <string_view>

namespace corlane::tablegen {

// Empty when `name` can stand as a C++ name; else what is wrong with it, as the end of a sentence
// ("is a C++ keyword").
std::string identifierProblem(std::string_view name);

// ASCII comparison ignoring case, as the dictionary compares table, field and key names.
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

} // namespace corlane::tablegen
