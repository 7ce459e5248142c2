/*
 * Builds the SQL texts that read, write, count and page through the rows of a table; it runs none
 * of them and keeps no state between calls. Values appear as numbered parameters, so builder and
 * binder must agree on the numbering: a change in column or term order here changes what a caller
 * has to bind. The write statements take their order from the layout, columns before folded
 * columns. The walk statements combine equality on leading key terms, a bound on the next ones and
 * an order that ends in the row id, which gives rows with equal keys a fixed place.
 */
#include "cordata/TableSql.h"

namespace corlane::data::TableSql {

namespace tablesql_detail {
namespace {

// The row id takes result column 0, so the layout's column i is read from result column i + 1.
std::string selectList(const ColumnLayout& layout)
{
    std::string list = "rowid";
    for (const Column& column : layout.columns)
        list += ", " + quoted(column.name);
    return list;
}

// The row id and the columns `only` names; every column when it names none.
std::string selectList(const ColumnLayout& layout, const std::vector<int>& only)
{
    // An empty choice means every column, so a caller cannot ask for the row id alone this way.
    if (only.empty())
        return selectList(layout);
    std::string list = "rowid";
    for (const int column : only)
        list += ", " + quoted(layout.columns[static_cast<std::size_t>(column)].name);
    return list;
}

// Numbers start at 1. Numbered rather than plain question marks let one bound value stand in
// several places of a statement, which bound() relies on.
std::string parameter(int number)
{
    return "?" + std::to_string(number);
}

// The comparison that puts a row later in the walk than a value of the term.
const char* laterThan(const KeyTerm& term, bool forward)
{
    // Walking backward over a descending term meets rising values, so the two reversals cancel:
    // forward false and descending true give ">".
    return forward != term.descending ? ">" : "<";
}

// Holds the first `count` terms equal to ?1 on; `count` must not exceed the number of terms. A
// count of 0 gives an empty text, and callers then have to leave out the WHERE or AND around it.
std::string whereEqual(const std::vector<KeyTerm>& terms, std::size_t count)
{
    std::string sql;
    for (std::size_t i = 0; i < count; ++i) {
        if (!sql.empty())
            sql += " AND ";
        sql += terms[i].expression + " = " + parameter(static_cast<int>(i) + 1);
    }
    return sql;
}

// The order of a walk: the key's terms, then the row id.
std::string walkOrder(const std::vector<KeyTerm>& terms, bool forward)
{
    std::string order;
    for (const KeyTerm& term : terms)
        order += term.expression + (forward == term.descending ? " DESC, " : ", ");
    // The row id follows the walk's direction and not that of the terms, so rows with equal keys
    // come in ascending row id on a forward walk even under a descending term.
    return order + (forward ? "rowid" : "rowid DESC");
}

// A constraint on the leading terms that an index can seek by; the exact bound follows it.
std::string seek(const std::vector<KeyTerm>& terms, std::size_t from, bool forward)
{
    // A row value comparison applies one operator to all its terms, so the run stops at the first
    // term that needs the other one. Forward with a and b ascending gives "(a, b) >= (?1, ?2)";
    // with b descending it gives "a >= ?1". The operator includes equality because later terms or
    // the row id may still decide. `from` must be a valid term index.
    std::size_t end = from + 1;
    const std::string op = laterThan(terms[from], forward);
    while (end < terms.size() && laterThan(terms[end], forward) == op)
        ++end;
    if (end == from + 1)
        return terms[from].expression + " " + op + "= " + parameter(static_cast<int>(from) + 1);
    std::string left = "(";
    std::string right = "(";
    for (std::size_t i = from; i < end; ++i) {
        left += (i > from ? ", " : "") + terms[i].expression;
        right += (i > from ? ", " : "") + parameter(static_cast<int>(i) + 1);
    }
    return left + ") " + op + "= " + right + ")";
}

// The exact condition for rows from the bound on, built from the innermost comparison outward. Two
// ascending terms, no prefix, forward and After give "(a > ?1 OR (a = ?1 AND (b > ?2 OR (b = ?2
// AND rowid > ?3))))", with the seek constraint in front.
std::string bound(const std::vector<KeyTerm>& terms, std::size_t from, bool forward, WalkBound kind)
{
    const std::size_t count = terms.size();
    std::string inner;
    std::size_t i = count;
    if (kind == WalkBound::After) {
        inner = std::string("rowid ") + (forward ? ">" : "<") + " " + parameter(static_cast<int>(count) + 1);
    } else {
        // With the whole key held equal, the prefix already selects the rows at the key values, so
        // there is nothing to add.
        if (count == from)
            return {};
        --i;
        inner = terms[i].expression + " " + laterThan(terms[i], forward) + "= "
                + parameter(static_cast<int>(i) + 1);
    }
    // Wraps one more term around the condition per round, from the last open term back to the
    // first one after the prefix. A row passes if this term is later, or if it is equal and the
    // inner condition holds.
    while (i > from) {
        --i;
        const std::string value = parameter(static_cast<int>(i) + 1);
        inner = "(" + terms[i].expression + " " + laterThan(terms[i], forward) + " " + value + " OR ("
                + terms[i].expression + " = " + value + " AND " + inner + "))";
    }
    if (count == from)
        return inner;
    // The seek part admits every row the exact part does, so it changes no result; it gives the
    // index a starting point that the nested OR does not offer plainly.
    return seek(terms, from, forward) + " AND " + inner;
}

// The columns a write sets, in the order of its parameters: the layout's, then the folded ones.
std::vector<std::string> writtenColumns(const ColumnLayout& layout)
{
    std::vector<std::string> names;
    for (const Column& column : layout.columns)
        names.push_back(quoted(column.name));
    for (const int column : layout.folded)
        names.push_back(quoted(foldedColumnName(layout.columns[static_cast<std::size_t>(column)].name)));
    return names;
}

} // namespace
} // namespace tablesql_detail

// Names and values run over the same list, so they pair by position: two columns and one folded
// column give VALUES (?1, ?2, ?3).
std::string insert(const TableDef& table, const ColumnLayout& layout)
{
    const std::vector<std::string> written = tablesql_detail::writtenColumns(layout);
    std::string names;
    std::string values;
    for (std::size_t i = 0; i < written.size(); ++i) {
        names += (i > 0 ? ", " : "") + written[i];
        values += (i > 0 ? ", " : "") + tablesql_detail::parameter(static_cast<int>(i) + 1);
    }
    return "INSERT INTO " + quoted(table.storedName()) + " (" + names + ") VALUES (" + values + ")";
}

std::string update(const TableDef& table, const ColumnLayout& layout)
{
    const std::vector<std::string> written = tablesql_detail::writtenColumns(layout);
    std::string sql = "UPDATE " + quoted(table.storedName()) + " SET ";
    for (std::size_t i = 0; i < written.size(); ++i)
        sql += (i > 0 ? ", " : "") + written[i] + " = " + tablesql_detail::parameter(static_cast<int>(i) + 1);
    return sql + " WHERE rowid = " + tablesql_detail::parameter(rowIdParameter(layout));
}

namespace tablesql_detail {

// "UPDATE table SET" the columns marked in `changed` and their folded columns, bound to ?1 on;
// `parameters` ends at the last one.
std::string setChangedColumns(const TableDef& table, const ColumnLayout& layout, const std::vector<char>& changed,
                              int& parameters)
{
    // Needs an entry in `changed` for each layout column, and at least one marked, since SET
    // cannot be empty.
    std::string sql = "UPDATE " + quoted(table.storedName()) + " SET ";
    parameters = 0;
    const auto set = [&](const std::string& name) {
        ++parameters;
        sql += (parameters > 1 ? ", " : "") + quoted(name) + " = " + parameter(parameters);
    };
    for (std::size_t i = 0; i < layout.columns.size(); ++i)
        if (changed[i] != 0)
            set(layout.columns[i].name);
    // Entries of `folded` are column indexes, so the mark of the source column also decides for
    // its folded one. With columns a, b, c, only b marked and b folded, b takes ?1, its folded
    // column ?2, and `parameters` ends at 2.
    for (const int column : layout.folded)
        if (changed[static_cast<std::size_t>(column)] != 0)
            set(foldedColumnName(layout.columns[static_cast<std::size_t>(column)].name));
    return sql;
}

} // namespace tablesql_detail

std::string updateColumns(const TableDef& table, const ColumnLayout& layout, const std::vector<char>& changed)
{
    int parameters = 0;
    const std::string sql = tablesql_detail::setChangedColumns(table, layout, changed, parameters);
    // The row id follows the parameters in use; rowIdParameter would be wrong here because it
    // counts unmarked columns too.
    return sql + " WHERE rowid = " + tablesql_detail::parameter(parameters + 1);
}

std::string updateColumnsOfRows(const TableDef& table, const ColumnLayout& layout, const std::vector<char>& changed,
                                int rows)
{
    int parameters = 0;
    std::string sql = tablesql_detail::setChangedColumns(table, layout, changed, parameters) + " WHERE rowid IN (";
    for (int row = 1; row <= rows; ++row)
        sql += (row > 1 ? ", " : "") + tablesql_detail::parameter(parameters + row);
    return sql + ")";
}

std::string updateColumnsOfEachRow(const TableDef& table, const ColumnLayout& layout, const std::vector<char>& changed,
                                   int rows)
{
    int marked = 0;
    for (const char column : changed)
        marked += column != 0 ? 1 : 0;
    std::string sql = "UPDATE " + quoted(table.storedName()) + " SET ";
    // The position among the marked columns, not the layout index: with columns 0 and 2 marked,
    // column 2 has place 1.
    int place = 0;
    for (std::size_t i = 0; i < layout.columns.size(); ++i) {
        if (changed[i] == 0)
            continue;
        sql += (place > 0 ? ", " : "") + quoted(layout.columns[i].name) + " = CASE rowid";
        // Row values start after the row ids and lie row by row. With two rows and two marked
        // columns, the second row's first value is ?(2 + 1 * 2 + 0 + 1) = ?5.
        for (int row = 0; row < rows; ++row)
            sql += " WHEN " + tablesql_detail::parameter(row + 1) + " THEN " +
                   tablesql_detail::parameter(rows + row * marked + place + 1);
        sql += " END";
        ++place;
    }
    // The CASE has no ELSE and would yield NULL for a row id it does not list, so this condition
    // must name the same row ids.
    sql += " WHERE rowid IN (";
    for (int row = 1; row <= rows; ++row)
        sql += (row > 1 ? ", " : "") + tablesql_detail::parameter(row);
    return sql + ")";
}

int rowIdParameter(const ColumnLayout& layout)
{
    return static_cast<int>(layout.columns.size() + layout.folded.size()) + 1;
}

std::string remove(const TableDef& table)
{
    return "DELETE FROM " + quoted(table.storedName()) + " WHERE rowid = ?1";
}

std::string count(const TableDef& table)
{
    return "SELECT count(*) FROM " + quoted(table.storedName());
}

// A prefix of 0 leaves no condition and counts the whole table.
std::string countPrefix(const TableDef& table, const std::vector<KeyTerm>& terms, int prefix)
{
    const std::string where = tablesql_detail::whereEqual(terms, static_cast<std::size_t>(prefix));
    return count(table) + (where.empty() ? "" : " WHERE " + where);
}

// Needs at least one term. Since all terms are held equal, the row id at the end of the order
// decides which of several duplicates is returned.
std::string fetch(const TableDef& table, const ColumnLayout& layout, const std::vector<KeyTerm>& terms)
{
    std::string order;
    for (const KeyTerm& term : terms)
        order += term.expression + (term.descending ? " DESC, " : ", ");
    return "SELECT " + tablesql_detail::selectList(layout) + " FROM " + quoted(table.storedName())
           + " WHERE " + tablesql_detail::whereEqual(terms, terms.size()) + " ORDER BY " + order
           + "rowid LIMIT 1";
}

// Sorts descending whatever the term's own direction, because the highest value is wanted and not
// the last in key order. A group without rows answers no row, where max() would answer NULL.
// `terms` must not be empty.
std::string highest(const TableDef& table, const std::vector<KeyTerm>& terms)
{
    const KeyTerm& last = terms.back();
    std::string sql = "SELECT " + last.expression + " FROM " + quoted(table.storedName());
    if (terms.size() > 1)
        sql += " WHERE " + tablesql_detail::whereEqual(terms, terms.size() - 1);
    return sql + " ORDER BY " + last.expression + " DESC LIMIT 1";
}

std::string walk(const TableDef& table, const ColumnLayout& layout, const std::vector<KeyTerm>& terms,
                 int prefix, bool forward, WalkBound bound, const std::vector<int>& only)
{
    using namespace tablesql_detail;
    const auto from = static_cast<std::size_t>(prefix);
    std::string where = whereEqual(terms, from);
    if (bound != WalkBound::None) {
        // Qualified because the parameter `bound` hides the function of that name.
        const std::string limit = tablesql_detail::bound(terms, from, forward, bound);
        if (!limit.empty())
            where += (where.empty() ? "" : " AND ") + limit;
    }
    const std::string order = walkOrder(terms, forward);
    // The limit keeps its number even if the row id parameter does not occur: with two terms it is
    // ?4, whether or not ?3 is used.
    return "SELECT " + selectList(layout, only) + " FROM " + quoted(table.storedName())
           + (where.empty() ? "" : " WHERE " + where) + " ORDER BY " + order + " LIMIT "
           + parameter(static_cast<int>(terms.size()) + 2);
}

std::string walkPastRow(const TableDef& table, const ColumnLayout& layout, const std::vector<KeyTerm>& terms,
                        bool forward, int equal, const std::vector<int>& only)
{
    using namespace tablesql_detail;
    // For two ascending terms walking forward, `equal` 2 gives "a = ?1 AND b = ?2 AND rowid > ?3",
    // 1 gives "a = ?1 AND b > ?2", and 0 gives "a > ?1". These ranges do not overlap, and taken in
    // that order they continue the walk.
    const auto held = static_cast<std::size_t>(equal);
    const int count = static_cast<int>(terms.size());
    std::string where = whereEqual(terms, held);
    where += where.empty() ? "" : " AND ";
    if (held == terms.size())
        where += std::string("rowid ") + (forward ? ">" : "<") + " " + parameter(count + 1);
    else
        where += terms[held].expression + " " + laterThan(terms[held], forward) + " " + parameter(equal + 1);
    const std::string order = walkOrder(terms, forward);
    return "SELECT " + selectList(layout, only) + " FROM " + quoted(table.storedName()) + " WHERE " + where
           + " ORDER BY " + order + " LIMIT " + parameter(count + 2);
}

} // namespace corlane::data::TableSql
