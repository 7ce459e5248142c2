#pragma once
// Order terms ("+UPPER(TQ:Name),-TQ:Amount") read for sorting the rows of a list that has no
// view: each term a field name, its direction, and whether text compares upper-cased.

#include "cordata/FieldValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace corlane::fw {

struct QueueSortTerm {
    std::string field; // as written, without sign and UPPER()
    bool descending = false;
    bool upperCased = false;
};

// A term of an order text without the blanks around it.
std::string withoutBlanks(std::string_view text);

// The terms of an order text; blank terms are skipped.
std::vector<QueueSortTerm> queueSortTerms(std::string_view orderText);

// Below, equal to or above 0 as `a` sorts before, with or after `b`: numbers by value, text by
// its characters without trailing blanks (upper-cased when `upperCased`).
int compareSortValues(const data::FieldValue& a, const data::FieldValue& b, bool upperCased);

} // namespace corlane::fw
