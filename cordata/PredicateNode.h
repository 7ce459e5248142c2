#pragma once
// The tree behind a predicate and its operands. Only the predicate builder, its evaluation and
// its translation into SQL look inside; everyone else composes predicates through the builder.

#include "cordata/Dictionary.h"
#include "cordata/FieldValue.h"

#include <functional>
#include <memory>
#include <vector>

namespace corlane::data::detail {

enum class NodeKind {
    // Values
    Field,    // a field of a table of the view
    Constant, // a value known when the predicate was built (text without trailing blanks)
    Bound,    // a value read when the predicate is used
    Upper,
    Clip,
    Year,
    Month,
    Abs,
    Negate,
    Add,
    Subtract,
    // Conditions
    Compare,
    And,
    Or,
    Not,
    Contains, // the first text holds the second (INSTRING(second, first) > 0), byte for byte
    Truth,  // a value taken as a condition: not zero, not blank
    Always, // true, or false when `truth` is false
};

enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

struct Node;
using NodePtr = std::shared_ptr<const Node>;

struct Node {
    NodeKind kind = NodeKind::Always;
    Comparison comparison = Comparison::Equal; // Compare
    const TableDef* table = nullptr;           // Field
    int field = -1;                            // Field: index into table->fields
    int element = 0;                           // Field: element of an array field
    FieldValue constant;                       // Constant
    std::function<FieldValue()> bound;         // Bound
    bool truth = true;                         // Always
    std::vector<NodePtr> operands;
};

inline bool isCondition(NodeKind kind)
{
    return kind >= NodeKind::Compare;
}

} // namespace corlane::data::detail
