#pragma once
// The SQL expressions a key orders by: one per component, upper-cased by the runtime's rule
// (corlane_upper, SqlFunctions.h) for a text component of a case-insensitive key. Indexes are
// built on them, and walks and views order and compare by them.

#include "cordata/ColumnLayout.h"
#include "cordata/Dictionary.h"

#include <string>
#include <vector>

namespace corlane::data {

struct KeyTerm {
    int column = -1;          // into ColumnLayout::columns
    bool descending = false;
    bool upper = false;       // compared upper-cased
    std::string expression;   // "\"Account\"" or "corlane_upper(\"Account\")"
};

// The terms of key `key` of the table. Answers false, with a text naming the table, key and
// field, when a component cannot be ordered by (a gap, an array, a BLOB, a decimal too wide for
// an integer column).
bool keyTermsOf(const TableDef& table, const ColumnLayout& layout, int key,
                std::vector<KeyTerm>& terms, std::string& errorText);

// The expression compared against a bound parameter: "?3" or "corlane_upper(?3)".
std::string parameterFor(const KeyTerm& term, int parameter);

} // namespace corlane::data
