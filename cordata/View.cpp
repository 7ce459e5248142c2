#include "cordata/View.h"

#include "cordata/ClearedColumns.h"
#include "cordata/ErrorCodes.h"
#include "cordata/KeyTerms.h"
#include "cordata/Schema.h"
#include "cordata/Session.h"
#include "cordata/StoreConnection.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <string_view>
#include <variant>

namespace corlane::data {

namespace {

constexpr int ViewFirstPageRows = 20;
constexpr int ViewPageRows = 100;

void ownsNothing(void*) {}

// A sort value as the store gave it, kept to go on after its row. A text goes into the text the
// value already holds, so that the pages of a view reuse what they hold.
void keepSortValue(const SqlStatement& statement, int column, FieldValue& value)
{
    const auto keepText = [&value](std::string_view text) {
        if (auto* held = std::get_if<std::string>(&value))
            held->assign(text);
        else
            value = std::string(text);
    };
    switch (statement.columnType(column)) {
    case SQLITE_FLOAT: value = statement.columnDouble(column); break;
    case SQLITE_TEXT: keepText(statement.columnText(column)); break;
    case SQLITE_BLOB: keepText(statement.columnBlob(column)); break;
    default: value = std::int64_t{statement.columnInt64(column)}; break;
    }
}

// The rows past a position in an order whose first `level` terms equal the position's and whose
// term `level` comes later: "a = ? AND b = ? AND c > ?". The rows past a position are these, from
// the last term down to the first, each one range of an index on the order, where a single
// condition over every term would have the store read each row of the same leading values again
// for each page.
std::string pastCondition(const std::vector<std::string>& terms, const std::vector<bool>& descending,
                          std::size_t level)
{
    std::string text;
    for (std::size_t j = 0; j < level; ++j)
        text += terms[j] + " = ? AND ";
    return text + terms[level] + (descending[level] ? " < ?" : " > ?");
}

} // namespace

struct View::ViewTable {
    const TableDef* def = nullptr;
    int key = -1;
    std::vector<JoinLink> links;
    JoinKind kind = JoinKind::Inner;
    ColumnLayout layout;
    SqlTable sql;
    TableManager* manager = nullptr; // the session's manager of the table
    void* buffer = nullptr;          // its record buffer
    std::unique_ptr<void, void (*)(void*)> scratch{nullptr, ownsNothing};
    std::size_t firstCell = 0; // where its columns start in a row of the page
    std::int64_t rowId = 0;
    std::uint64_t* writes = nullptr;
    // narrow(): per declared field, 1 when it is read; empty when the table is read whole.
    std::vector<char> narrowedFields;
    // This open reads the table in part: only `columns` (indexes into the layout, ascending),
    // the others checked cleared in the buffer (`leftOut`).
    bool inPart = false;
    std::vector<int> columns;
    LeftOutColumns leftOut;

    // The columns this open reads: those of the fields narrow() named, unless `whole`.
    void chooseColumns(bool whole)
    {
        inPart = !narrowedFields.empty() && !whole;
        columns.clear();
        if (!inPart)
            return;
        for (std::size_t column = 0; column < layout.columns.size(); ++column)
            if (narrowedFields[static_cast<std::size_t>(layout.columns[column].field)] != 0)
                columns.push_back(static_cast<int>(column));
        leftOut.choose(layout, columns);
    }
    std::size_t columnsRead() const { return inPart ? columns.size() : layout.columns.size(); }
};

struct View::Plan {
    std::string columns;               // SELECT ... (the result columns)
    std::string select;                // columns, then from
    std::string from;                  // FROM ... JOIN ...
    // The FROM of the pages past a row: on SQLite, a view in the order of a key of its primary
    // table reads that table first and through the key's index, so that each page goes on in the
    // index where the last one stopped. Left to itself SQLite may take another index the filter
    // names and sort every remaining row for each page.
    std::string pastFrom;
    std::string where;                 // range and filter; empty for none
    std::vector<std::string> sortTerms;
    std::vector<bool> sortDescending;
    std::string orderBy;
    // Terms below this are held equal by the range: no row is past a position on them.
    std::size_t firstLevel = 0;
    std::string pastBetween; // the range's condition on the term it bounds; empty for none
    std::string pastFilter;  // the filter's condition; empty for none
    std::vector<KeyTerm> rangeTerms;
    std::vector<const Column*> rangeColumns;
    std::vector<Cell> rangeCells;
    SqlCondition filterSql;
    Predicate residual;
    std::size_t cellsPerRow = 0;
    SqlStatement first;
    std::vector<SqlStatement> past; // per level (pastCondition), prepared when first needed
};

struct View::Page {
    std::vector<FieldValue> positions; // per row: its sort values
    std::vector<std::int64_t> rowIds;  // per row and table; 0 without a match
    std::vector<Cell> cells;           // per row: every table's columns
    int rows = 0;
    int index = -1;
    bool valid = false;
    bool atEnd = false;
    std::vector<std::uint64_t> writesSeen;
    // The last row looked at: a row of the page (lastRow), whose sort values are copied into
    // lastPosition only when the page is read over.
    int lastRow = -1;
    std::optional<std::vector<FieldValue>> lastPosition;
};

View::View(Session& session, const TableDef& primary) : session_(session)
{
    auto table = std::make_unique<ViewTable>();
    table->def = &primary;
    tables_.push_back(std::move(table));
}

View::~View()
{
    close();
}

const View::ViewTable& View::tableOf(const TableDef& table) const
{
    for (const auto& candidate : tables_)
        if (candidate->def == &table)
            return *candidate;
    throw std::logic_error("table " + std::string(table.name) + " is not in the view");
}

void View::join(const TableDef& table, int key, std::vector<JoinLink> links, JoinKind kind)
{
    if (static_cast<int>(tables_.size()) > MaxJoinedTables)
        throw std::logic_error("a view joins at most five tables");
    if (key < 0 || key >= static_cast<int>(table.keys.size()))
        throw std::logic_error("table " + std::string(table.name) + " has no key "
                               + std::to_string(key));
    if (links.empty() || links.size() > table.keys[static_cast<std::size_t>(key)].components.size())
        throw std::logic_error("a join needs one link for each key component it matches");
    for (const JoinLink& link : links) {
        const ViewTable& from = tableOf(*link.table);
        if (link.field < 0 || static_cast<std::size_t>(link.field) >= from.def->fields.size()
            || from.def->fields[static_cast<std::size_t>(link.field)].gap)
            throw std::logic_error("a join links from a field table " + std::string(from.def->name)
                                   + " does not have");
    }
    for (const auto& existing : tables_)
        if (existing->def == &table)
            throw std::logic_error("table " + std::string(table.name) + " is in the view already");
    auto joined = std::make_unique<ViewTable>();
    joined->def = &table;
    joined->key = key;
    joined->links = std::move(links);
    joined->kind = kind;
    tables_.push_back(std::move(joined));
}

void View::setOrder(int key)
{
    orderKey_ = key;
    orderTerms_.clear();
}

void View::setOrder(std::vector<OrderTerm> terms)
{
    orderKey_ = -1;
    orderTerms_ = std::move(terms);
}

void View::setRange(std::vector<FieldValue> fixed)
{
    rangeFixed_ = std::move(fixed);
    rangeBetween_ = false;
}

void View::setRange(std::vector<FieldValue> fixed, FieldValue low, FieldValue high)
{
    rangeFixed_ = std::move(fixed);
    rangeBetween_ = true;
    rangeLow_ = std::move(low);
    rangeHigh_ = std::move(high);
}

void View::setFilter(Predicate filter)
{
    filter_ = std::move(filter);
}

void View::narrow(const TableDef& table, std::vector<int> fields)
{
    const auto found = std::find_if(tables_.begin(), tables_.end(),
                                    [&table](const auto& candidate) { return candidate->def == &table; });
    if (found == tables_.end())
        throw std::logic_error("table " + std::string(table.name) + " is not in the view");
    std::vector<char> chosen(table.fields.size(), 0);
    for (const int field : fields) {
        if (field < 0 || static_cast<std::size_t>(field) >= chosen.size())
            throw std::logic_error("table " + std::string(table.name) + " has no field " + std::to_string(field));
        chosen[static_cast<std::size_t>(field)] = 1;
    }
    (*found)->narrowedFields = std::move(chosen);
}

FilterNames View::filterNames() const
{
    FilterNames names;
    for (const auto& table : tables_)
        names.addTable(*table->def);
    RuntimeContext* context = &session_.context();
    names.bindToday([context] { return context->today(); });
    return names;
}

StoreConnection& View::store()
{
    const TableDef* stored = session_.company().table(tables_.front()->def->storedName());
    return session_.company().store(stored->store);
}

int View::makePlan(std::unique_ptr<Plan>& made)
{
    auto plan = std::make_unique<Plan>();
    std::vector<SqlTable> sqlTables;
    std::vector<KeyTerm> orderKeyTerms;
    std::vector<std::string> conditions;
    if (const int code = checkTables())
        return code;
    planTables(*plan, sqlTables);
    if (const int code = planJoins(*plan, sqlTables))
        return code;
    if (const int code = planOrder(*plan, orderKeyTerms))
        return code;
    if (const int code = planRange(*plan, orderKeyTerms, conditions))
        return code;

    // The filter, with its bound values read now.
    SplitPredicate split = splitForSql(filter_.withBoundValuesRead(), sqlTables);
    plan->filterSql = std::move(split.sql);
    plan->residual = std::move(split.residual);
    if (!plan->filterSql.text.empty())
        conditions.push_back(plan->filterSql.text);
    for (const std::string& condition : conditions)
        plan->where += (plan->where.empty() ? "" : " AND ") + condition;
    // Past a row, the range's fixed terms are held equal to the row's values and its low bound
    // is behind: only the high bound of a range that bounds a term is left to test, and only
    // where that term is not held equal too. Conditions on terms held equal would let SQLite
    // take them for the range of its search and sort the whole range for each page.
    if (rangeBetween_)
        plan->pastBetween = conditions[rangeFixed_.size()];
    plan->pastFilter = plan->filterSql.text;

    // A filter left in part to memory is tested on whole rows.
    for (const auto& table : tables_)
        table->chooseColumns(!plan->residual.isAlways());
    plan->columns = "SELECT ";
    for (const std::string& term : plan->sortTerms)
        plan->columns += term + ", ";
    for (const auto& table : tables_)
        plan->columns += table->sql.alias + ".rowid, ";
    for (const auto& table : tables_) {
        if (!table->inPart) {
            for (const Column& column : table->layout.columns)
                plan->columns += table->sql.alias + "." + quoted(column.name) + ", ";
            continue;
        }
        for (const int column : table->columns) {
            const Column& read = table->layout.columns[static_cast<std::size_t>(column)];
            plan->columns += table->sql.alias + "." + quoted(read.name) + ", ";
        }
    }
    plan->columns.resize(plan->columns.size() - 2);
    plan->select = plan->columns + plan->from;
    plan->firstLevel = rangeFixed_.size();
    plan->past.resize(plan->sortTerms.size());
    made = std::move(plan);
    return ErrorCode::Ok;
}

// Every table must be one of the company's, in the store of the primary table: one statement
// reads them all through one connection.
int View::checkTables()
{
    Company& company = session_.company();
    const TableDef* primary = company.table(tables_.front()->def->storedName());
    for (const auto& table : tables_) {
        const TableDef* stored = company.table(table->def->storedName());
        if (stored == nullptr)
            return session_.fail(ErrorCode::FileNotFound, "the company has no table " + std::string(table->def->name));
        if (stored->store == data::Store::Text || stored->store != primary->store)
            return session_.fail(ErrorCode::InvalidRecordDeclaration,
                                 "table " + std::string(table->def->name) + " cannot be read in one view with "
                                     + std::string(primary->name));
    }
    return ErrorCode::Ok;
}

void View::planTables(Plan& plan, std::vector<SqlTable>& sqlTables)
{
    for (std::size_t i = 0; i < tables_.size(); ++i) {
        ViewTable& table = *tables_[i];
        table.layout = layoutOf(*table.def);
        table.sql = SqlTable{table.def, "t" + std::to_string(i), &table.layout,
                             table.kind == JoinKind::Outer};
        table.manager = &session_.manager(*table.def);
        table.buffer = table.manager->record();
        if (!table.scratch)
            table.scratch = std::unique_ptr<void, void (*)(void*)>(table.def->newRecord(),
                                                                   table.def->deleteRecord);
        table.firstCell = plan.cellsPerRow;
        plan.cellsPerRow += table.layout.columns.size();
        sqlTables.push_back(table.sql);
    }
}

// FROM and the joins: each joined table's key components equal to the values it links from.
int View::planJoins(Plan& plan, const std::vector<SqlTable>& sqlTables)
{
    const TableDef& primary = *tables_.front()->def;
    plan.from = " FROM " + quoted(primary.storedName()) + " AS t0";
    const TableDef* stored = session_.company().table(primary.storedName());
    const bool throughOrderIndex = orderKey_ >= 0 && store().backend() == StoreBackend::Sqlite && stored != nullptr
                                   && orderKey_ < static_cast<int>(stored->keys.size());
    plan.pastFrom = throughOrderIndex ? plan.from + " INDEXED BY " + quoted(indexNameOf(*stored, orderKey_)) : plan.from;
    for (std::size_t i = 1; i < tables_.size(); ++i) {
        const ViewTable& table = *tables_[i];
        std::vector<KeyTerm> terms;
        std::string why;
        if (!keyTermsOf(*table.def, table.layout, table.key, terms, why))
            return session_.fail(ErrorCode::InvalidRecordDeclaration, why);
        std::string on;
        for (std::size_t link = 0; link < table.links.size(); ++link) {
            const Column& keyColumn = table.layout.columns[static_cast<std::size_t>(terms[link].column)];
            const JoinLink& from = table.links[link];
            const ViewTable& fromTable = tableOf(*from.table);
            const int fromFirst = fromTable.layout.firstColumn[static_cast<std::size_t>(from.field)];
            const Column& fromColumn =
                fromTable.layout.columns[static_cast<std::size_t>(fromFirst + from.element)];
            std::string condition;
            if (terms[link].upper && fromColumn.storage == Storage::Text) {
                // The key's folded text, so that SQLite finds the joined row through its index.
                condition = table.sql.alias + "." + terms[link].expression + " = "
                            + upperExpression(fromTable.sql, fromColumn);
            } else {
                const Predicate equal = filter::field(*table.def, keyColumn.field, keyColumn.element)
                                        == filter::field(*from.table, from.field, from.element);
                // Inside its own ON clause the joined row is there: its columns need no stand-in
                // value, and plain columns let SQLite find the row through an index.
                std::vector<SqlTable> scope = sqlTables;
                scope[i].nullable = false;
                SplitPredicate split = splitForSql(equal, scope);
                if (!split.residual.isAlways())
                    return session_.fail(ErrorCode::InvalidRecordDeclaration,
                                         std::string(table.def->name) + " cannot be joined on "
                                             + std::string(keyColumn.name));
                condition = split.sql.text;
            }
            on += (on.empty() ? "" : " AND ") + condition;
        }
        const std::string joined = quoted(table.def->storedName()) + " AS " + table.sql.alias + " ON " + on;
        plan.from += (table.kind == JoinKind::Outer ? " LEFT JOIN " : " JOIN ") + joined;
        // CROSS JOIN keeps SQLite from reading a joined table first.
        plan.pastFrom += (table.kind == JoinKind::Outer ? " LEFT JOIN " : throughOrderIndex ? " CROSS JOIN " : " JOIN ")
                         + joined;
    }
    return ErrorCode::Ok;
}

// The order: a key of the primary table, or order terms, then the row ids so that rows of
// equal values keep one order and a page can go on after its last row.
int View::planOrder(Plan& plan, std::vector<KeyTerm>& orderKeyTerms)
{
    const ViewTable& primary = *tables_.front();
    if (orderKey_ >= 0) {
        std::string why = "the view's order is not a key of " + std::string(primary.def->name);
        if (orderKey_ >= static_cast<int>(primary.def->keys.size())
            || !keyTermsOf(*primary.def, primary.layout, orderKey_, orderKeyTerms, why))
            return session_.fail(ErrorCode::InvalidRecordDeclaration, why);
        for (const KeyTerm& term : orderKeyTerms) {
            plan.sortTerms.push_back("t0." + term.expression);
            plan.sortDescending.push_back(term.descending);
        }
    }
    for (const OrderTerm& term : orderTerms_) {
        const ViewTable& table = tableOf(*term.table);
        const int first = table.layout.firstColumn[static_cast<std::size_t>(term.field)];
        const Column& column = table.layout.columns[static_cast<std::size_t>(first + term.element)];
        if (column.storage == Storage::TextDecimal || column.storage == Storage::Bytes)
            return session_.fail(ErrorCode::InvalidRecordDeclaration, "the view cannot be ordered by "
                                                                          + std::string(term.table->name)
                                                                          + "." + column.name);
        plan.sortTerms.push_back(term.upper && column.storage == Storage::Text ? upperExpression(table.sql, column)
                                                                                : columnExpression(table.sql, column));
        plan.sortDescending.push_back(term.descending);
    }
    for (const auto& table : tables_) {
        plan.sortTerms.push_back(table->sql.nullable ? "coalesce(" + table->sql.alias + ".rowid, 0)"
                                                     : table->sql.alias + ".rowid");
        plan.sortDescending.push_back(false);
    }
    for (std::size_t i = 0; i < plan.sortTerms.size(); ++i)
        plan.orderBy += (i == 0 ? " ORDER BY " : ", ") + plan.sortTerms[i]
                        + (plan.sortDescending[i] ? " DESC" : "");
    return ErrorCode::Ok;
}

// The range, on the leading components of the order key, compared as the key compares them:
// each value is stored as the field stores it (cut, rounded) and bound as such.
int View::planRange(Plan& plan, const std::vector<KeyTerm>& orderKeyTerms,
                    std::vector<std::string>& conditions)
{
    const ViewTable& primary = *tables_.front();
    const std::size_t rangeTerms = rangeFixed_.size() + (rangeBetween_ ? 1 : 0);
    if (rangeTerms > orderKeyTerms.size())
        return session_.fail(ErrorCode::InvalidRecordDeclaration,
                             "a range needs an order key with as many components");
    for (std::size_t i = 0; i < rangeTerms; ++i) {
        const KeyTerm& term = orderKeyTerms[i];
        const Column& column = primary.layout.columns[static_cast<std::size_t>(term.column)];
        const FieldDef& field = primary.def->fields[static_cast<std::size_t>(column.field)];
        const bool between = i == rangeFixed_.size();
        const std::vector<const FieldValue*> values =
            between ? std::vector<const FieldValue*>{&rangeLow_, &rangeHigh_}
                    : std::vector<const FieldValue*>{&rangeFixed_[i]};
        for (const FieldValue* value : values) {
            writeField(field, primary.scratch.get(), column.element, *value);
            Cell cell;
            if (const int code = cellOf(column, primary.scratch.get(), cell))
                return session_.fail(code, "a range value of " + std::string(primary.def->name) + "."
                                               + column.name);
            plan.rangeTerms.push_back(term);
            plan.rangeColumns.push_back(&column);
            plan.rangeCells.push_back(std::move(cell));
        }
        const std::string& expression = plan.sortTerms[i];
        conditions.push_back(between ? "(" + expression + " >= ? AND " + expression + " <= ?)"
                                     : "(" + expression + " = ?)");
    }
    return ErrorCode::Ok;
}

int View::bindPlan(const Plan& plan, SqlStatement& statement, int& parameter, std::size_t firstRangeCell)
{
    for (std::size_t i = firstRangeCell; i < plan.rangeCells.size(); ++i)
        bindTerm(statement, parameter++, plan.rangeTerms[i], *plan.rangeColumns[i], plan.rangeCells[i]);
    if (const int rc = bindParameters(statement, parameter, plan.filterSql.parameters); rc != SQLITE_OK)
        return rc;
    parameter += static_cast<int>(plan.filterSql.parameters.size());
    return SQLITE_OK;
}

int View::open()
{
    close();
    std::unique_ptr<Plan> plan;
    if (const int code = makePlan(plan))
        return code;
    plan_ = std::move(plan);
    page_ = std::make_unique<Page>();
    StoreConnection& connection = store();
    std::lock_guard lock(connection.mutex());
    const std::string where = plan_->where.empty() ? "" : " WHERE " + plan_->where;
    if (const int rc = plan_->first.prepare(connection, plan_->select + where + plan_->orderBy + " LIMIT ?", true);
        rc != SQLITE_OK)
        return session_.failFromStore(connection, rc);
    for (const auto& table : tables_)
        table->writes = &connection.writeCount(table->def->storedName());
    open_ = true;
    session_.clearError();
    return ErrorCode::Ok;
}

// Whether the statement past a row at `level` tests the bounds of the range: when the range
// bounds a term and that term is not held equal at that level.
bool View::pastBoundsTerm(std::size_t level) const
{
    return !plan_->pastBetween.empty() && level == plan_->firstLevel;
}

// The statement of the rows past a position at `level`, prepared the first time it is needed.
int View::pastStatement(std::size_t level, SqlStatement*& statement)
{
    Plan& plan = *plan_;
    statement = &plan.past[level];
    if (statement->prepared())
        return SQLITE_OK;
    std::string where = " WHERE ";
    if (pastBoundsTerm(level))
        where += plan.pastBetween + " AND ";
    if (!plan.pastFilter.empty())
        where += "(" + plan.pastFilter + ") AND ";
    where += pastCondition(plan.sortTerms, plan.sortDescending, level);
    const std::string tail = where + plan.orderBy + " LIMIT ?";
    int rc = statement->prepare(store(), plan.columns + plan.pastFrom + tail, true);
    // An index that cannot be named (its key is being built again): the store chooses its way.
    if (rc != SQLITE_OK && forgetOrderIndex())
        rc = statement->prepare(store(), plan.columns + plan.pastFrom + tail, true);
    return rc;
}

void View::close()
{
    open_ = false;
    page_.reset();
    if (plan_) {
        // Its statements are finalized on the connection, whose one lock is the store's mutex.
        std::lock_guard lock(store().mutex());
        plan_.reset();
    }
}

bool View::pageIsStale() const
{
    for (std::size_t i = 0; i < tables_.size(); ++i)
        if (*tables_[i]->writes != page_->writesSeen[i])
            return true;
    return false;
}

int View::readPage()
{
    Page& page = *page_;
    const std::size_t sortTerms = plan_->sortTerms.size();
    if (page.lastRow >= 0) {
        const auto first = page.positions.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(page.lastRow) * sortTerms);
        page.lastPosition.emplace(first, first + static_cast<std::ptrdiff_t>(sortTerms));
        page.lastRow = -1;
    }
    const int limit = page.valid || page.lastPosition ? ViewPageRows : ViewFirstPageRows;
    page.positions.resize(static_cast<std::size_t>(limit) * sortTerms);
    page.rowIds.assign(static_cast<std::size_t>(limit) * tables_.size(), 0);
    page.cells.resize(static_cast<std::size_t>(limit) * plan_->cellsPerRow);
    page.writesSeen.clear();
    for (const auto& table : tables_)
        page.writesSeen.push_back(*table->writes);
    page.valid = false;
    int rows = 0;
    int rc = SQLITE_OK;
    if (!page.lastPosition) {
        rc = readRows(plan_->first, std::nullopt, limit, rows);
    } else {
        // From the rows of the position's own leading values outwards: each level's rows come
        // after every row of the level below it.
        for (std::size_t level = sortTerms - 1;; --level) {
            const int rowsBefore = rows;
            rc = readPastRows(level, limit, rows);
            if (rc != SQLITE_OK && forgetOrderIndex()) {
                // The key's index went away since the statement was made (its key is being
                // built again): the same rows without naming it.
                rows = rowsBefore;
                rc = readPastRows(level, limit, rows);
            }
            if (rc != SQLITE_OK || rows == limit || level == plan_->firstLevel)
                break;
        }
    }
    if (rc != SQLITE_OK)
        return session_.failFromStore(store(), rc);
    page.valid = true;
    page.rows = rows;
    page.index = -1;
    page.atEnd = rows < limit;
    return ErrorCode::Ok;
}

int View::readPastRows(std::size_t level, int limit, int& rows)
{
    SqlStatement* statement = nullptr;
    const int rc = pastStatement(level, statement);
    return rc == SQLITE_OK ? readRows(*statement, level, limit, rows) : rc;
}

// Makes the pages past a row go without naming the order key's index: false when they did.
bool View::forgetOrderIndex()
{
    Plan& plan = *plan_;
    if (plan.pastFrom == plan.from)
        return false;
    plan.pastFrom = plan.from;
    for (SqlStatement& statement : plan.past)
        statement = SqlStatement();
    return true;
}

// Reads rows of `statement` into the page from row `rows` on, up to `limit` rows in all; `level`
// says which of the last position's sort values it is past (none: the first page).
int View::readRows(SqlStatement& statement, std::optional<std::size_t> level, int limit, int& rows)
{
    Page& page = *page_;
    int parameter = 1;
    // The first page binds the whole range, a page past a row at most its bounds (pastStatement).
    const std::size_t rangeCells = plan_->rangeCells.size();
    const std::size_t firstRangeCell = !level ? 0 : pastBoundsTerm(*level) ? rangeCells - 2 : rangeCells;
    if (const int rc = bindPlan(*plan_, statement, parameter, firstRangeCell); rc != SQLITE_OK)
        return rc;
    if (level) {
        const auto first = page.lastPosition->begin();
        const std::vector<FieldValue> values(first, first + static_cast<std::ptrdiff_t>(*level + 1));
        if (const int rc = bindParameters(statement, parameter, values); rc != SQLITE_OK)
            return rc;
        parameter += static_cast<int>(values.size());
    }
    statement.bindInt64(parameter, limit - rows);

    const std::size_t sortTerms = plan_->sortTerms.size();
    const std::size_t tableCount = tables_.size();
    int rc = SQLITE_DONE;
    while (rows < limit && (rc = statement.step()) == SQLITE_ROW) {
        const auto row = static_cast<std::size_t>(rows);
        FieldValue* position = &page.positions[row * sortTerms];
        for (std::size_t i = 0; i < sortTerms; ++i)
            keepSortValue(statement, static_cast<int>(i), position[i]);
        int column = static_cast<int>(sortTerms);
        for (std::size_t t = 0; t < tableCount; ++t)
            page.rowIds[row * tableCount + t] = statement.columnInt64(column++);
        for (const auto& table : tables_) {
            Cell* cells = &page.cells[row * plan_->cellsPerRow + table->firstCell];
            if (!table->inPart)
                readLayoutColumns(statement, table->layout, column, cells);
            for (std::size_t i = 0; table->inPart && i < table->columns.size(); ++i) {
                const auto at = static_cast<std::size_t>(table->columns[i]);
                readCell(statement, column + static_cast<int>(i), table->layout.columns[at], cells[at]);
            }
            column += static_cast<int>(table->columnsRead());
        }
        ++rows;
    }
    statement.reset();
    return rows < limit && rc != SQLITE_DONE ? rc : SQLITE_OK;
}

// Loads a row into the record buffers (the session's or the scratch ones): a table without a
// match gets a cleared buffer.
void View::load(const std::int64_t* rowIds, const Cell* cells, bool scratch)
{
    for (std::size_t t = 0; t < tables_.size(); ++t) {
        ViewTable& table = *tables_[t];
        void* record = scratch ? table.scratch.get() : table.buffer;
        if (!scratch) {
            // The row becomes the manager's current row, so that it can be updated or deleted
            // through the manager as if read there.
            table.rowId = rowIds[t];
            table.manager->adoptRow(rowIds[t], table.inPart);
        }
        if (rowIds[t] == 0) {
            table.def->clearRecord(record);
            continue;
        }
        // A value that cannot be read back (a wide decimal that is no number) leaves its field as
        // it was and every other column takes its value.
        const Cell* tableCells = cells + table.firstCell;
        if (table.inPart) {
            // A buffer whose other columns are still cleared is not cleared again.
            if (!table.leftOut.cleared(table.layout, record))
                table.def->clearRecord(record);
            if (storeColumns(tableCells, table.layout.columns, table.columns, record) >= 0)
                for (const int column : table.columns)
                    storeCell(tableCells[column], table.layout.columns[static_cast<std::size_t>(column)], record);
            continue;
        }
        if (storeRow(tableCells, table.layout, record) < 0)
            continue;
        for (std::size_t c = 0; c < table.layout.columns.size(); ++c)
            storeCell(tableCells[c], table.layout.columns[c], record);
    }
}

bool View::residualHolds(const Plan& plan, const std::int64_t* rowIds, const Cell* cells)
{
    if (plan.residual.isAlways())
        return true;
    load(rowIds, cells, true);
    return plan.residual.matches([this](const TableDef& def) -> const void* {
        return tableOf(def).scratch.get();
    });
}

int View::next()
{
    if (!open_)
        return session_.fail(ErrorCode::FileNotOpen);
    std::lock_guard lock(store().mutex());
    Page& page = *page_;
    for (;;) {
        const bool usable = page.valid && !pageIsStale();
        if (usable && page.index + 1 < page.rows) {
            const auto row = static_cast<std::size_t>(++page.index);
            page.lastRow = static_cast<int>(row);
            const std::int64_t* rowIds = &page.rowIds[row * tables_.size()];
            const Cell* cells = &page.cells[row * plan_->cellsPerRow];
            if (!residualHolds(*plan_, rowIds, cells))
                continue;
            load(rowIds, cells, false);
            session_.clearError();
            return ErrorCode::Ok;
        }
        if (usable && page.atEnd)
            return session_.fail(ErrorCode::RecordNotAvailable);
        if (const int code = readPage())
            return code;
    }
}

std::int64_t View::records()
{
    std::unique_ptr<Plan> own;
    if (!plan_ && makePlan(own) != ErrorCode::Ok)
        return 0;
    const Plan& plan = plan_ ? *plan_ : *own;
    StoreConnection& connection = store();
    std::lock_guard lock(connection.mutex());
    // Without a condition left for memory the store counts; else every row is tested.
    const bool counted = plan.residual.isAlways();
    const std::string where = plan.where.empty() ? "" : " WHERE " + plan.where;
    SqlStatement statement;
    int rc = statement.prepare(connection, counted ? "SELECT count(*)" + plan.from + where
                                                        : plan.select + where);
    int parameter = 1;
    if (rc == SQLITE_OK)
        rc = bindPlan(plan, statement, parameter);
    if (rc != SQLITE_OK) {
        session_.failFromStore(store(), rc);
        return 0;
    }
    std::int64_t rows = 0;
    std::vector<std::int64_t> rowIds(tables_.size());
    std::vector<Cell> cells(plan.cellsPerRow);
    while ((rc = statement.step()) == SQLITE_ROW) {
        if (counted) {
            rows = statement.columnInt64(0);
            continue;
        }
        int column = static_cast<int>(plan.sortTerms.size());
        for (std::int64_t& rowId : rowIds)
            rowId = statement.columnInt64(column++);
        for (const auto& table : tables_) {
            readLayoutColumns(statement, table->layout, column, &cells[table->firstCell]);
            column += static_cast<int>(table->layout.columns.size());
        }
        rows += residualHolds(plan, rowIds.data(), cells.data()) ? 1 : 0;
    }
    if (rc != SQLITE_DONE) {
        session_.failFromStore(store(), rc);
        return 0;
    }
    session_.clearError();
    return rows;
}

bool View::matches() const
{
    return filter_.matches(sessionBuffers(session_));
}

std::int64_t View::rowId(const TableDef& table) const
{
    return tableOf(table).rowId;
}

BufferLookup sessionBuffers(Session& session)
{
    return [&session](const TableDef& table) -> const void* {
        return session.manager(table).record();
    };
}

} // namespace corlane::data

// The sums of a view's rows.

namespace corlane::data {

namespace view_sums_detail {

bool summable(const Column& column)
{
    return column.storage == Storage::Integer || column.storage == Storage::ScaledDecimal;
}

Decimal sumOf(const Column& column, std::int64_t scaled)
{
    return column.storage == Storage::ScaledDecimal ? Decimal::fromScaled(scaled, column.places) : Decimal(scaled);
}

// Sorts the groups by their values and makes one of groups whose values read alike.
void sortAndMergeGroups(std::vector<ViewSums>& groups)
{
    std::sort(groups.begin(), groups.end(),
              [](const ViewSums& a, const ViewSums& b) { return a.values < b.values; });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (kept > 0 && groups[kept - 1].values == groups[i].values) {
            ViewSums& into = groups[kept - 1];
            for (std::size_t s = 0; s < into.sums.size(); ++s)
                into.sums[s] += groups[i].sums[s];
            into.count += groups[i].count;
            continue;
        }
        if (kept != i)
            groups[kept] = std::move(groups[i]);
        ++kept;
    }
    groups.resize(kept);
}

// The grouping columns of the row, the first result columns, as one text of what readCell reads
// of each (a number's bytes, a text with its length), so that two rows give the same text exactly
// when their cells would hold the same values.
void rawGroupKey(const SqlStatement& statement, const std::vector<const Column*>& columns, Cell& cell,
                 std::string& key)
{
    key.clear();
    const auto appendText = [&key](std::string_view bytes) {
        const std::size_t size = bytes.size();
        key.append(reinterpret_cast<const char*>(&size), sizeof size);
        key.append(bytes);
    };
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const int column = static_cast<int>(c);
        switch (columns[c]->codec) {
        case Codec::Real: {
            const double value = statement.columnDouble(column);
            key.append(reinterpret_cast<const char*>(&value), sizeof value);
            break;
        }
        case Codec::Text: appendText(statement.columnText(column)); break;
        case Codec::Bytes: appendText(statement.columnBlob(column)); break;
        case Codec::TextDecimal:
            readCell(statement, column, *columns[c], cell);
            appendText(cell.text);
            break;
        default: {
            const std::int64_t value = statement.columnInt64(column);
            key.append(reinterpret_cast<const char*>(&value), sizeof value);
            break;
        }
        }
    }
}

} // namespace view_sums_detail

// The field's column in its table's layout, and where its cell lies in a row of the plan's cells.
// The layouts are those the plan was made with.
const Column& View::columnOf(const ViewField& field) const
{
    if (field.table == nullptr)
        throw std::logic_error("a field of the view's sums names no table");
    const ViewTable& table = tableOf(*field.table);
    const TableDef& def = *table.def;
    const auto index = static_cast<std::size_t>(field.field);
    if (field.field < 0 || index >= def.fields.size() || def.fields[index].gap || field.element < 0
        || field.element >= def.fields[index].dim)
        throw std::logic_error("table " + std::string(def.name) + " has no field " + std::to_string(field.field)
                               + " element " + std::to_string(field.element));
    const int first = table.layout.firstColumn[index];
    return table.layout.columns[static_cast<std::size_t>(first + field.element)];
}

FieldValue View::groupValueOf(const ViewField& field, const Cell& cell) const
{
    const ViewTable& table = tableOf(*field.table);
    void* record = table.scratch.get();
    storeCell(cell, columnOf(field), record);
    return readField(table.def->fields[static_cast<std::size_t>(field.field)], record, field.element);
}

int View::sums(const std::vector<ViewField>& summed, const std::vector<ViewField>& groupedBy,
               std::vector<ViewSums>& groups)
{
    groups.clear();
    std::unique_ptr<Plan> own;
    if (!plan_)
        if (const int code = makePlan(own))
            return code;
    const Plan& plan = plan_ ? *plan_ : *own;
    for (const ViewField& field : summed)
        if (!view_sums_detail::summable(columnOf(field)))
            throw std::logic_error("field " + std::string(columnOf(field).name) + " of "
                                   + std::string(field.table->name)
                                   + " is neither a whole number nor a decimal kept as a scaled integer");
    for (const ViewField& field : groupedBy)
        static_cast<void>(columnOf(field));
    std::lock_guard lock(store().mutex());
    // A condition left for memory is tested on every row; else the store sums.
    const int code = plan.residual.isAlways() ? sumsInStore(plan, summed, groupedBy, groups)
                                              : sumsRowByRow(plan, summed, groupedBy, groups);
    if (code != ErrorCode::Ok) {
        groups.clear();
        return code;
    }
    if (groupedBy.empty() && groups.empty()) {
        ViewSums none;
        for (const ViewField& field : summed)
            none.sums.push_back(view_sums_detail::sumOf(columnOf(field), 0));
        groups.push_back(std::move(none));
    }
    session_.clearError();
    return ErrorCode::Ok;
}

// Without grouping fields the store sums: each sum as a 64-bit integer, which the store refuses
// to leave (SQLite's sum of integers fails on an overflow, the server's cast back to bigint
// likewise). With them, the store gives the grouping and summed columns of each row, each read as
// a walk reads it, and the sums are added here, in a hash of the groups met: grouping in the
// store would sort every row first.
int View::sumsInStore(const Plan& plan, const std::vector<ViewField>& summed, const std::vector<ViewField>& groupedBy,
                      std::vector<ViewSums>& groups)
{
    const auto expressionOf = [this](const ViewField& field) {
        return columnExpression(tableOf(*field.table).sql, columnOf(field));
    };
    const bool grouped = !groupedBy.empty();
    std::string sql = "SELECT ";
    for (const ViewField& field : groupedBy)
        sql += expressionOf(field) + ", ";
    for (const ViewField& field : summed)
        sql += grouped ? expressionOf(field) + ", "
                       : "CAST(sum(CAST(" + expressionOf(field) + " AS BIGINT)) AS BIGINT), ";
    sql += grouped ? "1" : "count(*)";
    sql += plan.from + (plan.where.empty() ? "" : " WHERE " + plan.where);
    StoreConnection& connection = store();
    SqlStatement statement;
    int rc = statement.prepare(connection, sql);
    int parameter = 1;
    if (rc == SQLITE_OK)
        rc = bindPlan(plan, statement, parameter);
    if (rc != SQLITE_OK)
        return session_.failFromStore(connection, rc);
    const int firstSum = static_cast<int>(groupedBy.size());
    // Per group: its index in `groups` and its scaled sums, found by the group's values as the
    // store gave them.
    std::unordered_map<std::string, std::size_t> groupIndex;
    std::vector<std::vector<std::int64_t>> scaledSums;
    std::vector<const Column*> groupColumns;
    for (const ViewField& field : groupedBy)
        groupColumns.push_back(&columnOf(field));
    std::string key;
    // The key of the last row's group, in the hash (whose keys stay where they are).
    const std::string* lastKey = nullptr;
    std::size_t last = 0;
    Cell cell;
    while ((rc = statement.step()) == SQLITE_ROW) {
        if (!grouped) {
            ViewSums group;
            for (std::size_t s = 0; s < summed.size(); ++s) {
                const int column = firstSum + static_cast<int>(s);
                const std::int64_t scaled = statement.columnType(column) == SQLITE_NULL ? 0 : statement.columnInt64(column);
                group.sums.push_back(view_sums_detail::sumOf(columnOf(summed[s]), scaled));
            }
            group.count = statement.columnInt64(firstSum + static_cast<int>(summed.size()));
            groups.push_back(std::move(group));
            continue;
        }
        view_sums_detail::rawGroupKey(statement, groupColumns, cell, key);
        if (lastKey == nullptr || key != *lastKey) {
            const auto [found, added] = groupIndex.try_emplace(key, groups.size());
            if (added) {
                ViewSums group;
                for (std::size_t g = 0; g < groupedBy.size(); ++g) {
                    readCell(statement, static_cast<int>(g), columnOf(groupedBy[g]), cell);
                    group.values.push_back(groupValueOf(groupedBy[g], cell));
                }
                groups.push_back(std::move(group));
                scaledSums.emplace_back(summed.size(), 0);
            }
            last = found->second;
            lastKey = &found->first;
        }
        std::vector<std::int64_t>& sums = scaledSums[last];
        for (std::size_t s = 0; s < summed.size(); ++s)
            if (__builtin_add_overflow(sums[s], statement.columnInt64(firstSum + static_cast<int>(s)), &sums[s]))
                return session_.fail(ErrorCode::DatabaseError, "integer overflow");
        ++groups[last].count;
    }
    if (rc != SQLITE_DONE)
        return session_.failFromStore(connection, rc);
    for (std::size_t g = 0; g < scaledSums.size(); ++g)
        for (std::size_t s = 0; s < summed.size(); ++s)
            groups[g].sums.push_back(view_sums_detail::sumOf(columnOf(summed[s]), scaledSums[g][s]));
    view_sums_detail::sortAndMergeGroups(groups);
    return ErrorCode::Ok;
}

// Every row the view's statement gives, tested against the condition left for memory, its values
// added up as the store would add them.
int View::sumsRowByRow(const Plan& plan, const std::vector<ViewField>& summed, const std::vector<ViewField>& groupedBy,
                       std::vector<ViewSums>& groups)
{
    const auto cellIndexOf = [this](const ViewField& field) {
        const ViewTable& table = tableOf(*field.table);
        const int first = table.layout.firstColumn[static_cast<std::size_t>(field.field)];
        return table.firstCell + static_cast<std::size_t>(first + field.element);
    };
    StoreConnection& connection = store();
    SqlStatement statement;
    int rc = statement.prepare(connection, plan.select + (plan.where.empty() ? "" : " WHERE " + plan.where));
    int parameter = 1;
    if (rc == SQLITE_OK)
        rc = bindPlan(plan, statement, parameter);
    if (rc != SQLITE_OK)
        return session_.failFromStore(connection, rc);
    // Per group of values: each field's scaled sum, and the count.
    std::map<std::vector<FieldValue>, std::pair<std::vector<std::int64_t>, std::int64_t>> scaledSums;
    std::vector<std::int64_t> rowIds(tables_.size());
    std::vector<Cell> cells(plan.cellsPerRow);
    std::vector<FieldValue> values;
    while ((rc = statement.step()) == SQLITE_ROW) {
        int column = static_cast<int>(plan.sortTerms.size());
        for (std::int64_t& rowId : rowIds)
            rowId = statement.columnInt64(column++);
        for (const auto& table : tables_) {
            readLayoutColumns(statement, table->layout, column, &cells[table->firstCell]);
            column += static_cast<int>(table->layout.columns.size());
        }
        if (!residualHolds(plan, rowIds.data(), cells.data()))
            continue;
        values.clear();
        for (const ViewField& field : groupedBy)
            values.push_back(groupValueOf(field, cells[cellIndexOf(field)]));
        auto& [sums, count] = scaledSums.try_emplace(values, std::vector<std::int64_t>(summed.size(), 0), 0)
                                  .first->second;
        for (std::size_t s = 0; s < summed.size(); ++s)
            if (__builtin_add_overflow(sums[s], cells[cellIndexOf(summed[s])].integer, &sums[s]))
                return session_.fail(ErrorCode::DatabaseError, "integer overflow");
        ++count;
    }
    if (rc != SQLITE_DONE)
        return session_.failFromStore(connection, rc);
    for (const auto& [groupValues, totals] : scaledSums) {
        ViewSums group;
        group.values = groupValues;
        for (std::size_t s = 0; s < summed.size(); ++s)
            group.sums.push_back(view_sums_detail::sumOf(columnOf(summed[s]), totals.first[s]));
        group.count = totals.second;
        groups.push_back(std::move(group));
    }
    return ErrorCode::Ok;
}

} // namespace corlane::data
