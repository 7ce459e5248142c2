/*
 * Turns a predicate tree into the text and parameters of a SQL condition. splitForSql cuts the
 * tree at its top-level ANDs and hands each part to a Translator, which walks it recursively:
 * value() builds operands and condition() builds tests. An empty optional at any depth rises to
 * the top and sends that whole part to the residual. Parameters are matched to question marks by
 * position alone, so wherever two texts are joined their parameters must be joined in the same
 * order. bindParameters then puts the collected values into a statement.
 */
#include "cordata/PredicateSql.h"

#include "cordata/SqlFunctions.h"

#include <limits>
#include <optional>
#include <stdexcept>

namespace corlane::data {

using detail::Comparison;
using detail::Node;
using detail::NodeKind;
using detail::NodePtr;

namespace {

// __extension__ lets GCC and Clang accept this non-standard type without a pedantic warning.
__extension__ using Int128 = __int128;

// Decides how two operands may meet: Real wins over Exact in unify(), while Text never enters
// arithmetic and is compared with a number only after asNumber() has converted it.
enum class SqlKind { Text, Exact, Real };

// An expression of the statement: its text and parameters, and what it yields. An Exact
// expression yields a whole number that is the value times 10^scale.
struct SqlValue {
    std::string text;
    std::vector<FieldValue> parameters;
    // For a condition, kind and scale are leftovers of its operands; callers of condition() use
    // only the text and the parameters.
    SqlKind kind = SqlKind::Exact;
    int scale = 0;
};

// Written as digits for the statement: 3 gives "1000". The exponent must not be negative, because
// the cast would turn it into a huge length; each caller checks this first.
std::string powerOfTen(int exponent)
{
    return "1" + std::string(static_cast<std::size_t>(exponent), '0');
}

// Only raises a scale, since lowering one would drop digits. A parameter 125 at scale 1 brought to
// scale 2 becomes "(? * 10)", that is 1250.
SqlValue rescaled(SqlValue value, int scale)
{
    if (value.kind == SqlKind::Exact && value.scale < scale) {
        value.text = "(" + value.text + " * " + powerOfTen(scale - value.scale) + ")";
        value.scale = scale;
    }
    return value;
}

// The ".0" forces a real division: 1250 at scale 2 gives 1250 / 100.0 = 12.5, where SQLite's
// integer division would give 12. A whole number at scale 0 keeps its text, as SQLite compares
// integers and reals by value.
SqlValue asReal(SqlValue value)
{
    if (value.kind == SqlKind::Exact && value.scale > 0)
        value.text = "(" + value.text + " / " + powerOfTen(value.scale) + ".0)";
    value.kind = SqlKind::Real;
    value.scale = 0;
    return value;
}

// Both sides brought to one kind (and one scale) for arithmetic or a comparison.
void unify(SqlValue& a, SqlValue& b)
{
    if (a.kind == SqlKind::Real || b.kind == SqlKind::Real) {
        a = asReal(std::move(a));
        b = asReal(std::move(b));
        return;
    }
    // The larger scale is taken so that both sides stay whole numbers and no digit is lost.
    const int scale = a.scale > b.scale ? a.scale : b.scale;
    a = rescaled(std::move(a), scale);
    b = rescaled(std::move(b), scale);
}

// Binds a decimal as a whole number plus a scale, or gives nothing when it does not fit 64 bits.
// Trailing zeros go first, so that a value is not refused just for its padding: 12.50 has mantissa
// 1250 and 2 places and becomes 125 at scale 1. Against a column of scale 2, unify() then
// multiplies it back to 1250.
std::optional<SqlValue> exactConstant(const Decimal& value)
{
    Int128 mantissa = value.mantissa();
    int places = value.places();
    while (places > 0 && mantissa % 10 == 0) {
        mantissa /= 10;
        --places;
    }
    if (mantissa > std::numeric_limits<std::int64_t>::max()
        || mantissa < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return SqlValue{"?", {static_cast<std::int64_t>(mantissa)}, SqlKind::Exact, places};
}

// Only the decimal case can come back empty; the other alternatives are bound as they are.
std::optional<SqlValue> constant(const FieldValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return SqlValue{"?", {*text}, SqlKind::Text, 0};
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return SqlValue{"?", {*whole}, SqlKind::Exact, 0};
    if (const auto* real = std::get_if<double>(&value))
        return SqlValue{"?", {*real}, SqlKind::Real, 0};
    return exactConstant(std::get<Decimal>(value));
}

// Copies parameters only. The caller joins the texts itself, with the text of `into` before that
// of `from`.
void append(SqlValue& into, const SqlValue& from)
{
    into.parameters.insert(into.parameters.end(), from.parameters.begin(), from.parameters.end());
}

// Keeps a reference to the table list, which must outlive the translator.
class Translator {
public:
    explicit Translator(const std::vector<SqlTable>& tables) : tables_(tables) {}

    // Gives the expression of an operand, or nothing when SQL could not compute it as the
    // evaluation in memory does. Operands are translated first, so their parameters are already
    // collected when the text is wrapped.
    std::optional<SqlValue> value(const Node& node) const
    {
        switch (node.kind) {
        case NodeKind::Field: return field(node);
        case NodeKind::Constant: return constant(node.constant);
        case NodeKind::Upper: {
            const Node& operand = *node.operands[0];
            auto text = value(operand);
            if (!text || text->kind != SqlKind::Text)
                return std::nullopt;
            // A key's field compares by the folded text the key keeps, through the key's index.
            text->text = operand.kind == NodeKind::Field ? upperExpression(tableOf(operand.table), columnOf(operand))
                                                         : upperCased(text->text);
            return text;
        }
        case NodeKind::Clip: {
            // Text in the statement never carries trailing blanks: stored text is clipped and so
            // is every text parameter.
            auto text = value(*node.operands[0]);
            if (!text || text->kind != SqlKind::Text)
                return std::nullopt;
            return text;
        }
        case NodeKind::Year:
        case NodeKind::Month: return datePart(node);
        case NodeKind::Abs:
        case NodeKind::Negate: {
            auto number = value(*node.operands[0]);
            if (!number || number->kind == SqlKind::Text)
                return std::nullopt;
            // Both work directly on the scaled whole number, so scale and parameters stay: -1250
            // at scale 2 becomes 1250, still at scale 2.
            number->text = (node.kind == NodeKind::Abs ? "abs(" : "(-") + number->text + ")";
            return number;
        }
        case NodeKind::Add:
        case NodeKind::Subtract: {
            auto a = value(*node.operands[0]);
            auto b = value(*node.operands[1]);
            if (!a || !b || a->kind == SqlKind::Text || b->kind == SqlKind::Text)
                return std::nullopt;
            unify(*a, *b);
            a->text = "(" + a->text + (node.kind == NodeKind::Add ? " + " : " - ") + b->text + ")";
            append(*a, *b);
            return a;
        }
        default: return std::nullopt; // a bound value that was not read, or a condition
        }
    }

    // Gives the test for a condition node, in parentheses unless it is a plain constant, so that
    // it can be placed under NOT, AND or OR without changing precedence.
    std::optional<SqlValue> condition(const Node& node) const
    {
        switch (node.kind) {
        case NodeKind::Compare: return comparison(node);
        case NodeKind::And:
        case NodeKind::Or: {
            auto a = condition(*node.operands[0]);
            auto b = condition(*node.operands[1]);
            // One untranslated side gives up the whole node. For an OR, testing just the other
            // side in SQL would lose rows that only the missing side accepts.
            if (!a || !b)
                return std::nullopt;
            a->text = "(" + a->text + (node.kind == NodeKind::And ? " AND " : " OR ") + b->text + ")";
            append(*a, *b);
            return a;
        }
        case NodeKind::Not: {
            auto a = condition(*node.operands[0]);
            if (a)
                a->text = "(NOT " + a->text + ")";
            return a;
        }
        case NodeKind::Contains: {
            auto text = value(*node.operands[0]);
            auto part = value(*node.operands[1]);
            if (!text || !part || text->kind != SqlKind::Text || part->kind != SqlKind::Text)
                return std::nullopt;
            // The held text comes first in the call, so its parameters must also precede those of
            // the part.
            text->text = "(corlane_instring(" + text->text + ", " + part->text + ") > 0)";
            append(*text, *part);
            return text;
        }
        case NodeKind::Truth: {
            auto a = value(*node.operands[0]);
            // No rescaling is needed here, since zero is zero at any scale.
            if (a)
                a->text = "(" + a->text + (a->kind == SqlKind::Text ? " <> '')" : " <> 0)");
            return a;
        }
        case NodeKind::Always: return SqlValue{node.truth ? "1" : "0", {}, SqlKind::Exact, 0};
        default: return std::nullopt;
        }
    }

private:
    // Tables are matched by the address of their definition, not by name. A missing one throws
    // instead of going to the residual.
    const SqlTable& tableOf(const TableDef* table) const
    {
        for (const SqlTable& candidate : tables_)
            if (candidate.table == table)
                return candidate;
        throw std::logic_error("the view has no table " + std::string(table->name)
                               + " for its filter");
    }

    // The elements of an array field lie in consecutive columns: with a first column of 5, element
    // 2 is column 7.
    const Column& columnOf(const Node& field) const
    {
        const SqlTable& table = tableOf(field.table);
        const int first = table.layout->firstColumn[static_cast<std::size_t>(field.field)];
        return table.layout->columns[static_cast<std::size_t>(first + field.element)];
    }

    std::optional<SqlValue> field(const Node& node) const
    {
        const SqlTable& table = tableOf(node.table);
        const Column& column = columnOf(node);
        const std::string text = columnExpression(table, column);
        switch (column.storage) {
        case Storage::Integer: return SqlValue{text, {}, SqlKind::Exact, 0};
        case Storage::ScaledDecimal: return SqlValue{text, {}, SqlKind::Exact, column.places};
        case Storage::Real: return SqlValue{text, {}, SqlKind::Real, 0};
        case Storage::Text: return SqlValue{text, {}, SqlKind::Text, 0};
        // These storages have no form here that SQL could compare exactly, so any condition naming
        // such a column is tested in memory.
        case Storage::TextDecimal:
        case Storage::Bytes: return std::nullopt;
        }
        return std::nullopt;
    }

    // An Exact date at scale 2 holding 7300050 is divided by 100 and gives day 73000. The result
    // is a plain whole number, so kind and scale are reset.
    std::optional<SqlValue> datePart(const Node& node) const
    {
        auto date = value(*node.operands[0]);
        if (!date || date->kind == SqlKind::Text)
            return std::nullopt;
        // The day number is the value cut toward zero, as SQLite's integer division and CAST cut.
        std::string day = date->text;
        if (date->kind == SqlKind::Real)
            day = "CAST(" + day + " AS INTEGER)";
        else if (date->scale > 0)
            day = "(" + day + " / " + powerOfTen(date->scale) + ")";
        date->text = std::string(node.kind == NodeKind::Year ? "corlane_year(" : "corlane_month(")
                     + day + ")";
        date->kind = SqlKind::Exact;
        date->scale = 0;
        return date;
    }

    // A text side compared with a number is read as a number. SQL reads text as numbers by
    // rules of its own, so only a constant text is converted, here, once.
    std::optional<SqlValue> asNumber(const Node& node, std::optional<SqlValue> plain) const
    {
        if (plain->kind != SqlKind::Text)
            return plain;
        if (node.kind == NodeKind::Constant && std::holds_alternative<std::string>(node.constant))
            return exactConstant(toDecimal(node.constant));
        return std::nullopt;
    }

    // Two texts are compared as they stand and two numbers after unify(). When just one side is
    // text, asNumber() must convert it first, because unify() expects numbers.
    std::optional<SqlValue> comparison(const Node& node) const
    {
        auto a = value(*node.operands[0]);
        auto b = value(*node.operands[1]);
        if (!a || !b)
            return std::nullopt;
        if ((a->kind == SqlKind::Text) != (b->kind == SqlKind::Text)) {
            a = asNumber(*node.operands[0], std::move(a));
            b = asNumber(*node.operands[1], std::move(b));
            if (!a || !b)
                return std::nullopt;
        }
        if (a->kind != SqlKind::Text)
            unify(*a, *b);
        // Indexed by the value of Comparison, so the order must follow that enumeration.
        static constexpr const char* operators[] = {" = ", " <> ", " < ", " <= ", " > ", " >= "};
        a->text = "(" + a->text + operators[static_cast<int>(node.comparison)] + b->text + ")";
        append(*a, *b);
        return a;
    }

    const std::vector<SqlTable>& tables_;
};

// Collects the parts from left to right: (a AND b) AND c gives a, b, c. An AND below an OR or NOT
// is left inside its part, since it cannot be tested on its own.
void conjuncts(const NodePtr& node, std::vector<NodePtr>& parts)
{
    if (node->kind == NodeKind::And) {
        conjuncts(node->operands[0], parts);
        conjuncts(node->operands[1], parts);
    } else {
        parts.push_back(node);
    }
}

} // namespace

// Without coalesce, a comparison with NULL yields NULL, which rejects the row even under NOT.
std::string columnExpression(const SqlTable& table, const Column& column)
{
    const std::string plain = table.alias + "." + quoted(column.name);
    if (!table.nullable)
        return plain;
    return "coalesce(" + plain + ", " + std::string(sqlDefaultOf(column.storage)) + ")";
}

// The folded column needs a coalesce of its own, because it does not pass through
// columnExpression().
std::string upperExpression(const SqlTable& table, const Column& column)
{
    if (!column.folded)
        return upperCased(columnExpression(table, column));
    const std::string folded = table.alias + "." + quoted(foldedColumnName(column.name));
    return table.nullable ? "coalesce(" + folded + ", '')" : folded;
}

SplitPredicate splitForSql(const Predicate& predicate, const std::vector<SqlTable>& tables)
{
    const Translator translator(tables);
    std::vector<NodePtr> parts;
    conjuncts(predicate.node(), parts);
    SplitPredicate split;
    for (const NodePtr& part : parts) {
        // Skipping these keeps the condition text empty when there is no filter. An always-false
        // part is kept and becomes "0", which selects no row.
        if (part->kind == NodeKind::Always && part->truth)
            continue;
        if (auto sql = translator.condition(*part)) {
            split.sql.text += (split.sql.text.empty() ? "" : " AND ") + sql->text;
            split.sql.parameters.insert(split.sql.parameters.end(), sql->parameters.begin(),
                                        sql->parameters.end());
        } else {
            // The residual starts as always true and gathers each refused part whole.
            split.residual = split.residual && Predicate(part);
        }
    }
    return split;
}

// The values take consecutive positions: with `first` 3, two values go to 3 and 4. Binding stops
// at the first failure and returns its code; an empty list gives SQLITE_OK.
int bindParameters(SqlStatement& statement, int first, const std::vector<FieldValue>& parameters)
{
    int parameter = first;
    for (const FieldValue& value : parameters) {
        int result = SQLITE_OK;
        if (const auto* whole = std::get_if<std::int64_t>(&value))
            result = statement.bindInt64(parameter, *whole);
        else if (const auto* real = std::get_if<double>(&value))
            result = statement.bindDouble(parameter, *real);
        else if (const auto* text = std::get_if<std::string>(&value))
            result = statement.bindTextCopy(parameter, *text);
        else
            throw std::logic_error("a decimal parameter must be bound as a scaled whole number");
        if (result != SQLITE_OK)
            return result;
        ++parameter;
    }
    return SQLITE_OK;
}

} // namespace corlane::data
