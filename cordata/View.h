#pragma once
// A view: ordered, filtered, joined reads over a session's tables. A primary table and up to
// five joined tables, each joined on a key of its own from fields of tables before it (inner:
// a row without a match is left out; outer: it comes with the joined table's buffer cleared);
// an order (a key of the primary table, or order terms; stored order when none is set); a
// range on the leading components of that key; and a filter predicate. next() fills the
// session's record buffers of every table of the view and makes each row the current row of its
// table manager, so that it can be updated or deleted there.
//
// Rows are read in pages. A write to a table of the view anywhere in the process makes the
// next read go on afresh from the last row read, so the rows given are the rows as they stand.
// The filter's bound values are read when the view opens.

#include "cordata/ColumnCodec.h"
#include "cordata/ColumnLayout.h"
#include "cordata/Dictionary.h"
#include "cordata/FieldValue.h"
#include "cordata/FilterNames.h"
#include "cordata/KeyTerms.h"
#include "cordata/OrderTerm.h"
#include "cordata/Predicate.h"
#include "cordata/PredicateSql.h"
#include "cordata/SqlStatement.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corlane::data {

class Session;
class StoreConnection;

enum class JoinKind { Inner, Outer };

// A field of one of a view's tables, for the view's sums.
struct ViewField {
    const TableDef* table = nullptr;
    int field = -1;
    int element = 0;
};

// One group of the rows a view gives: the values its rows share in the grouping fields (as the
// fields hold them), the sum of each summed field at that field's places, and how many rows.
struct ViewSums {
    std::vector<FieldValue> values;
    std::vector<Decimal> sums;
    std::int64_t count = 0;
};

// A field whose value a joined table's key component must equal.
struct JoinLink {
    const TableDef* table = nullptr; // the primary table or a table joined before
    int field = -1;
    int element = 0;
};

class View {
public:
    static constexpr int MaxJoinedTables = 5;

    View(Session& session, const TableDef& primary);
    ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // Joins `table` on the first links.size() components of its key `key`. Throws
    // std::logic_error past five joined tables, for a key or field that does not exist, or for
    // a link from a table that is not yet in the view.
    void join(const TableDef& table, int key, std::vector<JoinLink> links,
              JoinKind kind = JoinKind::Inner);
    // The order of a key of the primary table (its directions and case rule).
    void setOrder(int key);
    // Order terms over fields of the view's tables (parseOrder turns "+PRE:LastName" into them).
    void setOrder(std::vector<OrderTerm> terms);
    // Only rows whose first fixed.size() components of the order key equal these values, as
    // the key compares them; setRange({}) takes the range away.
    void setRange(std::vector<FieldValue> fixed);
    // As above, and the next component between `low` and `high`, both included.
    void setRange(std::vector<FieldValue> fixed, FieldValue low, FieldValue high);
    void setFilter(Predicate filter);
    const Predicate& filter() const { return filter_; }
    // Reads only the fields `fields` of a table of the view (indexes into its declared fields;
    // an array field with all its elements), for a pass that reads a few fields of wide rows:
    // each row then holds those fields as stored and every other field as clear() leaves it,
    // and the table's manager refuses to update or remove it. A view whose filter is left in
    // part to memory reads whole rows. Takes effect when the view opens. Throws
    // std::logic_error for a table not in the view or an index that is no field.
    void narrow(const TableDef& table, std::vector<int> fields);

    // The view's tables and TODAY() of the session's clock, for parseFilter and parseOrder;
    // callers add their bound names.
    FilterNames filterNames() const;

    // Each answers 0 or the runtime's error code, also kept as the session's error.
    int open();
    // The next row into the buffers; 33 after the last, with the buffers as they were.
    int next();
    void close();
    bool isOpen() const { return open_; }
    // The number of rows the view gives.
    std::int64_t records();
    // The sums and the count of the rows the view gives, by the store where it can (else row by
    // row, as next() would give them), grouped by equal values of `groupedBy`: one group for
    // each set of values met, in ascending order of those values; without grouping fields,
    // exactly one group, of no rows when the view gives none. Every summed field must be a whole
    // number or a decimal the store keeps as a scaled integer: each is summed exactly, and a sum
    // that leaves 64 bits at its places is an error (DatabaseError), never a wrong sum. Answers 0
    // or the runtime's error code, with `groups` empty on an error. Throws std::logic_error for a
    // field the view's tables do not have or a field that cannot be summed so.
    int sums(const std::vector<ViewField>& summed, const std::vector<ViewField>& groupedBy,
             std::vector<ViewSums>& groups);
    // Whether the records now in the buffers meet the filter (bound values read now).
    bool matches() const;
    // The row id of a table's row in the buffers after next(); 0 for an outer-joined table
    // without a match.
    std::int64_t rowId(const TableDef& table) const;

private:
    struct ViewTable;
    struct Plan;
    struct Page;

    int makePlan(std::unique_ptr<Plan>& plan);
    int checkTables();
    void planTables(Plan& plan, std::vector<SqlTable>& sqlTables);
    int planJoins(Plan& plan, const std::vector<SqlTable>& sqlTables);
    int planOrder(Plan& plan, std::vector<KeyTerm>& orderKeyTerms);
    int planRange(Plan& plan, const std::vector<KeyTerm>& orderKeyTerms, std::vector<std::string>& conditions);
    StoreConnection& store();
    int readPage();
    int pastStatement(std::size_t level, SqlStatement*& statement);
    int readRows(SqlStatement& statement, std::optional<std::size_t> level, int limit, int& rows);
    int readPastRows(std::size_t level, int limit, int& rows);
    bool forgetOrderIndex();
    bool pageIsStale() const;
    int bindPlan(const Plan& plan, SqlStatement& statement, int& parameter, std::size_t firstRangeCell = 0);
    bool pastBoundsTerm(std::size_t level) const;
    void load(const std::int64_t* rowIds, const Cell* cells, bool scratch);
    bool residualHolds(const Plan& plan, const std::int64_t* rowIds, const Cell* cells);
    const ViewTable& tableOf(const TableDef& table) const;
    const Column& columnOf(const ViewField& field) const;
    int sumsInStore(const Plan& plan, const std::vector<ViewField>& summed, const std::vector<ViewField>& groupedBy,
                    std::vector<ViewSums>& groups);
    int sumsRowByRow(const Plan& plan, const std::vector<ViewField>& summed, const std::vector<ViewField>& groupedBy,
                     std::vector<ViewSums>& groups);
    FieldValue groupValueOf(const ViewField& field, const Cell& cell) const;

    Session& session_;
    std::vector<std::unique_ptr<ViewTable>> tables_;
    int orderKey_ = -1;
    std::vector<OrderTerm> orderTerms_;
    std::vector<FieldValue> rangeFixed_;
    bool rangeBetween_ = false;
    FieldValue rangeLow_;
    FieldValue rangeHigh_;
    Predicate filter_;

    bool open_ = false;
    std::unique_ptr<Plan> plan_;
    std::unique_ptr<Page> page_;
};

// The session's record buffers, for Predicate::matches.
BufferLookup sessionBuffers(Session& session);

} // namespace corlane::data
