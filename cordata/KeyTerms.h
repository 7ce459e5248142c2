#pragma once
// The SQL expressions a key orders by: one per component, the column itself, or for a text
// component of a case-insensitive key the column that keeps its folded text (ColumnLayout.h).
// Indexes are built on them, and walks and views order and compare by them.

#include "cordata/ColumnCodec.h"
#include "cordata/ColumnLayout.h"
#include "cordata/Dictionary.h"

#include <string>
#include <vector>

namespace corlane::data {

struct KeyTerm {
    int column = -1;          // into ColumnLayout::columns: where the record's value comes from
    bool descending = false;
    bool upper = false;       // compared upper-cased, by the column's folded text
    std::string expression;   // "\"Account\"" or "\"Account$upper\""
};

// The terms of key `key` of the table. Answers false, with a text naming the table, key and
// field, when a component cannot be ordered by (a gap, an array, a BLOB, a decimal too wide for
// an integer column).
bool keyTermsOf(const TableDef& table, const ColumnLayout& layout, int key,
                std::vector<KeyTerm>& terms, std::string& errorText);

// Binds a value of the term's column as the term compares it: folded for an upper term.
void bindTerm(SqlStatement& statement, int parameter, const KeyTerm& term, const Column& column,
              const Cell& cell);
// The same, keeping the folded text in `held`, which must stay unchanged until the statement has
// been stepped: for statements bound again and again, so that the store need not copy the text.
void bindTerm(SqlStatement& statement, int parameter, const KeyTerm& term, const Column& column,
              const Cell& cell, std::string& held);

} // namespace corlane::data
