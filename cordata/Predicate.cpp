/*
 * Builds filter conditions as trees of shared nodes and tests them against records in memory. The
 * operators and the functions in `filter` only assemble nodes; no record is read until matches()
 * walks the tree, with test() answering conditions and evaluate() computing the values below them.
 * Fields get their record through the caller's buffer lookup and bound values call their function
 * at each evaluation, so one tree can be tested again as records and variables change.
 * withBoundValuesRead() gives a tree in which the bound values are fixed as constants. Trees share
 * subtrees, so a node must not change once it is part of one.
 */
#include "cordata/Predicate.h"

#include "runtime/Dates.h"
#include "runtime/Strings.h"

#include <cmath>
#include <compare>
#include <stdexcept>

namespace corlane::data {

using detail::Comparison;
using detail::Node;
using detail::NodeKind;
using detail::NodePtr;

namespace {

// For "AB  " the last non-blank is at 1, so everything from 2 on is erased. Text that is empty or
// all blanks gives npos, and npos + 1 wraps to 0, which erases the whole text. Only spaces count,
// not tabs.
std::string withoutTrailingBlanks(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Text values carry no trailing blanks anywhere in a predicate, as stored text carries none, so
// that text compares the same in memory and in SQL.
FieldValue normalised(FieldValue value)
{
    if (auto* text = std::get_if<std::string>(&value))
        *text = withoutTrailingBlanks(std::move(*text));
    return value;
}

// test() and evaluate() take operands by position without checking how many there are, so the
// caller must pass as many as the kind reads: two for And or Add, one for Not or Upper, none for
// Always.
NodePtr makeNode(NodeKind kind, std::vector<NodePtr> operands = {})
{
    auto node = std::make_shared<Node>();
    node->kind = kind;
    node->operands = std::move(operands);
    return node;
}

// The blanks are cut here once, which is why evaluate() can return a constant as it stands.
NodePtr constantNode(FieldValue value)
{
    auto node = std::make_shared<Node>();
    node->kind = NodeKind::Constant;
    node->constant = normalised(std::move(value));
    return node;
}

Predicate compare(Comparison comparison, const Operand& a, const Operand& b)
{
    auto node = std::make_shared<Node>();
    node->kind = NodeKind::Compare;
    node->comparison = comparison;
    node->operands = {a.node(), b.node()};
    return Predicate(node);
}

// Two texts compare character by character, case included. Otherwise a double on either side makes
// the comparison one of doubles, and all other pairs, a text against a whole number among them,
// are compared as decimals. The result is partial because a NaN is unordered against everything.
std::partial_ordering order(const FieldValue& a, const FieldValue& b)
{
    const auto* textA = std::get_if<std::string>(&a);
    const auto* textB = std::get_if<std::string>(&b);
    if (textA != nullptr && textB != nullptr)
        return textA->compare(*textB) <=> 0;
    if (std::holds_alternative<double>(a) || std::holds_alternative<double>(b))
        return toReal(a) <=> toReal(b);
    return toDecimal(a) <=> toDecimal(b);
}

// With an unordered result (a NaN on either side) only NotEqual holds; the five others are false.
bool holds(Comparison comparison, std::partial_ordering ordering)
{
    switch (comparison) {
    case Comparison::Equal: return ordering == 0;
    case Comparison::NotEqual: return ordering != 0;
    case Comparison::Less: return ordering < 0;
    case Comparison::LessOrEqual: return ordering <= 0;
    case Comparison::Greater: return ordering > 0;
    case Comparison::GreaterOrEqual: return ordering >= 0;
    }
    return false;
}

// One double makes the result a double. Without one the result is a decimal, even for two whole
// numbers: 2 + 3 gives the decimal 5, not an int64.
FieldValue sum(const FieldValue& a, const FieldValue& b, bool subtract)
{
    if (std::holds_alternative<double>(a) || std::holds_alternative<double>(b))
        return subtract ? toReal(a) - toReal(b) : toReal(a) + toReal(b);
    return subtract ? toDecimal(a) - toDecimal(b) : toDecimal(a) + toDecimal(b);
}

FieldValue evaluate(const Node& node, const BufferLookup& buffers);

bool test(const Node& node, const BufferLookup& buffers)
{
    switch (node.kind) {
    case NodeKind::Compare:
        return holds(node.comparison, order(evaluate(*node.operands[0], buffers),
                                            evaluate(*node.operands[1], buffers)));
    case NodeKind::And:
        // The right side is not evaluated when the left one decides, so its record buffers are not
        // asked for and its bound functions are not called.
        return test(*node.operands[0], buffers) && test(*node.operands[1], buffers);
    case NodeKind::Or:
        return test(*node.operands[0], buffers) || test(*node.operands[1], buffers);
    case NodeKind::Not: return !test(*node.operands[0], buffers);
    case NodeKind::Contains:
        // The search minds case, and an empty part is found in every text. A constant part of
        // blanks only has become empty by then, so it matches every record too.
        return toText(evaluate(*node.operands[0], buffers)).find(toText(evaluate(*node.operands[1], buffers)))
               != std::string::npos;
    case NodeKind::Truth: {
        const FieldValue value = evaluate(*node.operands[0], buffers);
        if (const auto* text = std::get_if<std::string>(&value))
            return text->find_first_not_of(' ') != std::string::npos;
        // Any number but zero counts as true; a NaN does as well, being unordered and so not equal
        // to 0.
        return order(value, std::int64_t{0}) != 0;
    }
    case NodeKind::Always: return node.truth;
    default: throw std::logic_error("a value used as a condition");
    }
}

FieldValue evaluate(const Node& node, const BufferLookup& buffers)
{
    switch (node.kind) {
    case NodeKind::Field: {
        // Looked up at each evaluation, so the lookup may hand out another record of the table
        // from one test to the next. A null answer is an error, not a condition that fails.
        const void* record = buffers(*node.table);
        if (record == nullptr)
            throw std::logic_error("no record buffer for table " + std::string(node.table->name));
        const FieldDef& field = node.table->fields[static_cast<std::size_t>(node.field)];
        return normalised(readField(field, record, node.element));
    }
    case NodeKind::Constant: return node.constant;
    // Called once for each place the node is reached, so a function used twice in a condition may
    // run twice in one test.
    case NodeKind::Bound: return normalised(node.bound());
    case NodeKind::Upper: return corlane::upper(toText(evaluate(*node.operands[0], buffers)));
    case NodeKind::Clip:
        return withoutTrailingBlanks(toText(evaluate(*node.operands[0], buffers)));
    case NodeKind::Year:
        return std::int64_t{yearOf(static_cast<Date>(toWhole(evaluate(*node.operands[0], buffers))))};
    case NodeKind::Month:
        return std::int64_t{monthOf(static_cast<Date>(toWhole(evaluate(*node.operands[0], buffers))))};
    // A double stays a double; whole numbers come back as decimals. Negate below does the same.
    case NodeKind::Abs: {
        const FieldValue value = evaluate(*node.operands[0], buffers);
        if (const auto* real = std::get_if<double>(&value))
            return std::fabs(*real);
        return toDecimal(value).abs();
    }
    case NodeKind::Negate: {
        const FieldValue value = evaluate(*node.operands[0], buffers);
        if (const auto* real = std::get_if<double>(&value))
            return -*real;
        return -toDecimal(value);
    }
    case NodeKind::Add:
    case NodeKind::Subtract:
        return sum(evaluate(*node.operands[0], buffers), evaluate(*node.operands[1], buffers),
                   node.kind == NodeKind::Subtract);
    default: throw std::logic_error("a condition used as a value");
    }
}

// Copies only the path from a bound value up to the root. In (a == bound) && (b == 1) the And, the
// first comparison and its new constant are new nodes, while b == 1 is shared with the old tree. A
// tree without bound values comes back as the same pointer.
NodePtr withBoundRead(const NodePtr& node)
{
    if (node->kind == NodeKind::Bound)
        return constantNode(node->bound());
    bool changed = false;
    std::vector<NodePtr> operands;
    operands.reserve(node->operands.size());
    for (const NodePtr& operand : node->operands) {
        operands.push_back(withBoundRead(operand));
        // Compares pointers, not contents: an operand that came back as another node means this
        // one must be copied.
        changed = changed || operands.back() != operand;
    }
    if (!changed)
        return node;
    // The copy keeps kind, comparison, field and the rest; the original stays untouched, as other
    // predicates may hold it.
    auto copy = std::make_shared<Node>(*node);
    copy->operands = std::move(operands);
    return copy;
}

Operand unary(NodeKind kind, const Operand& operand)
{
    return Operand(makeNode(kind, {operand.node()}));
}

} // namespace

Operand::Operand(int value) : node_(constantNode(std::int64_t{value})) {}
Operand::Operand(long value) : node_(constantNode(std::int64_t{value})) {}
Operand::Operand(long long value) : node_(constantNode(static_cast<std::int64_t>(value))) {}
Operand::Operand(unsigned value) : node_(constantNode(std::int64_t{value})) {}
Operand::Operand(double value) : node_(constantNode(value)) {}
Operand::Operand(const Decimal& value) : node_(constantNode(value)) {}
// String literals need this overload: without it they would convert equally well to string_view
// and std::string, and the call would be ambiguous. The pointer must not be null.
Operand::Operand(const char* value) : node_(constantNode(std::string(value))) {}
Operand::Operand(std::string_view value) : node_(constantNode(std::string(value))) {}
Operand::Operand(const std::string& value) : node_(constantNode(value)) {}

Predicate::Predicate() : node_(makeNode(NodeKind::Always)) {}

Predicate::Predicate(NodePtr node) : node_(std::move(node))
{
    // Tests the member, since the parameter was emptied by the move. A value used as a condition
    // thus fails when the filter is built, not at the first record.
    if (!detail::isCondition(node_->kind))
        throw std::logic_error("a predicate needs a condition, not a value");
}

bool Predicate::matches(const BufferLookup& buffers) const
{
    return test(*node_, buffers);
}

// Recognises only the plain constant; a condition that merely works out as true, such as
// !always(false), is not counted.
bool Predicate::isAlways() const
{
    return node_->kind == NodeKind::Always && node_->truth;
}

// Later changes to the bound variables no longer reach the predicate returned, while this one goes
// on reading them.
Predicate Predicate::withBoundValuesRead() const
{
    return Predicate(withBoundRead(node_));
}

Operand operator+(const Operand& a, const Operand& b)
{
    return Operand(makeNode(NodeKind::Add, {a.node(), b.node()}));
}

Operand operator-(const Operand& a, const Operand& b)
{
    return Operand(makeNode(NodeKind::Subtract, {a.node(), b.node()}));
}

Operand operator-(const Operand& a)
{
    return unary(NodeKind::Negate, a);
}

// These comparisons answer a Predicate, not a bool: they record both operands and compare nothing
// yet.
Predicate operator==(const Operand& a, const Operand& b) { return compare(Comparison::Equal, a, b); }
Predicate operator!=(const Operand& a, const Operand& b) { return compare(Comparison::NotEqual, a, b); }
Predicate operator<(const Operand& a, const Operand& b) { return compare(Comparison::Less, a, b); }
Predicate operator<=(const Operand& a, const Operand& b) { return compare(Comparison::LessOrEqual, a, b); }
Predicate operator>(const Operand& a, const Operand& b) { return compare(Comparison::Greater, a, b); }
Predicate operator>=(const Operand& a, const Operand& b) { return compare(Comparison::GreaterOrEqual, a, b); }

// An overloaded && evaluates both its arguments, so both sides are always built; the short cut
// happens in test(). always(false) is not folded and stays as an And node.
Predicate operator&&(const Predicate& a, const Predicate& b)
{
    // "No filter" joined to a condition is that condition, so views keep plain SQL.
    if (a.isAlways())
        return b;
    if (b.isAlways())
        return a;
    return Predicate(makeNode(NodeKind::And, {a.node(), b.node()}));
}

Predicate operator||(const Predicate& a, const Predicate& b)
{
    return Predicate(makeNode(NodeKind::Or, {a.node(), b.node()}));
}

// Wraps the condition instead of turning the comparison round, which differs for a NaN: !(a < b)
// then holds, while a >= b does not.
Predicate operator!(const Predicate& a)
{
    return Predicate(makeNode(NodeKind::Not, {a.node()}));
}

namespace filter {

Operand field(const TableDef& table, std::string_view name, int element)
{
    const int index = table.fieldIndex(name);
    if (index < 0)
        throw std::invalid_argument("table " + std::string(table.name) + " has no field "
                                    + std::string(name));
    return field(table, index, element);
}

// The checks here let evaluate() index the table's fields without checking again. The node keeps
// the table's address, so the definition must outlive every predicate built from it.
Operand field(const TableDef& table, int fieldIndex, int element)
{
    if (fieldIndex < 0 || static_cast<std::size_t>(fieldIndex) >= table.fields.size())
        throw std::invalid_argument("field number " + std::to_string(fieldIndex)
                                    + " is not a field of table " + std::string(table.name));
    const FieldDef& def = table.fields[static_cast<std::size_t>(fieldIndex)];
    if (def.gap)
        throw std::invalid_argument("field " + std::string(def.name) + " of table "
                                    + std::string(table.name) + " is a gap");
    // Elements count from 0 but are reported from 1: with a dim of 12, 0 to 11 are accepted and 12
    // is refused as "element 13".
    if (element < 0 || element >= def.dim)
        throw std::invalid_argument("field " + std::string(def.name) + " has no element "
                                    + std::to_string(element + 1));
    auto node = std::make_shared<Node>();
    node->kind = NodeKind::Field;
    node->table = &table;
    node->field = fieldIndex;
    node->element = element;
    return Operand(node);
}

Operand value(const FieldValue& value)
{
    return Operand(constantNode(value));
}

// The function is kept and called later, so whatever it refers to must live as long as any
// predicate that holds the node.
Operand bound(std::function<FieldValue()> read)
{
    auto node = std::make_shared<Node>();
    node->kind = NodeKind::Bound;
    node->bound = std::move(read);
    return Operand(node);
}

Operand upper(const Operand& text) { return unary(NodeKind::Upper, text); }
Operand clip(const Operand& text) { return unary(NodeKind::Clip, text); }
Operand year(const Operand& date) { return unary(NodeKind::Year, date); }
Operand month(const Operand& date) { return unary(NodeKind::Month, date); }
Operand abs(const Operand& number) { return unary(NodeKind::Abs, number); }

Predicate inList(const Operand& value, const std::vector<Operand>& list)
{
    Predicate any = always(false);
    // The first comparison replaces the starting false, so {1, 2} becomes value == 1 || value == 2
    // with no constant in front. An empty list leaves always(false), which matches nothing.
    for (std::size_t i = 0; i < list.size(); ++i)
        any = i == 0 ? (value == list[i]) : (any || value == list[i]);
    return any;
}

Predicate contains(const Operand& text, const Operand& part)
{
    return Predicate(makeNode(NodeKind::Contains, {text.node(), part.node()}));
}

Predicate truth(const Operand& value)
{
    return Predicate(makeNode(NodeKind::Truth, {value.node()}));
}

Predicate always(bool truth)
{
    auto node = makeNode(NodeKind::Always);
    // The node was made on the line above and no tree holds it yet, so this is the one moment it
    // may be changed through the cast.
    std::const_pointer_cast<Node>(node)->truth = truth;
    return Predicate(node);
}

} // namespace filter

} // namespace corlane::data
