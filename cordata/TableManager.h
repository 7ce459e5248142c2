#pragma once
// The table manager (Access:T) of one table in one session: the table's record buffer and every
// operation on its rows, generic over the declaration. Table<T> wraps it with the record type.
//
// Each operation answers the runtime's error code (0 = done) and leaves it, with its text, in
// the session (ERRORCODE(), ERROR()). The showing forms (open, fetch, next, previous,
// primeAutoInc, insert, update, remove) also report a failure through the session's error
// handler; their try... forms only answer it. The plain statements (set..., last, records) only
// answer it.
//
// A walk (set... then next/previous) reads pages of rows in key order and goes on from the last
// row it gave: a row it updated so that its key moved on is not given again, a deleted row is
// not given, and a write to the table by anyone else in the process makes it read on afresh
// from where it stands.

#include "cordata/ColumnCodec.h"
#include "cordata/ColumnLayout.h"
#include "cordata/Dictionary.h"
#include "cordata/ErrorCodes.h"
#include "cordata/KeyTerms.h"
#include "cordata/SqlStatement.h"
#include "cordata/TableSql.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

namespace corlane::data {

class Session;
class StoreConnection;
enum class FaultOperation; // FaultInjector.h

class TableManager {
public:
    TableManager(Session& session, const TableDef& table);
    ~TableManager();
    TableManager(const TableManager&) = delete;
    TableManager& operator=(const TableManager&) = delete;

    const TableDef& def() const { return table_; }
    Session& session() { return session_; }
    // The record buffer: an instance of the generated Record struct.
    void* record() { return record_; }
    bool isOpen() const { return open_; }

    // Showing forms.
    int open();             // make ready for use (Usefile)
    int fetch(int key);     // the row whose key equals the buffer's values
    int next();             // 33 at the end is not reported
    int previous();         // 33 at the start is not reported
    int primeAutoInc();
    int insert();           // ADD
    int update();           // PUT the current row
    int remove();           // DELETE the current row

    // CLOSE: the table is no longer ready in this session until it is opened again; the record
    // buffer keeps its values.
    void close();

    // Returning forms.
    int tryOpen();
    int tryFetch(int key);
    int tryNext();
    int tryPrevious();
    // The auto-increment key's last component becomes the highest value among the rows with the
    // buffer's leading components, plus one. An insert that then finds the value taken by
    // another station primes again and retries.
    int tryPrimeAutoInc();
    int tryInsert();
    int tryUpdate();
    // PUT of some fields: the buffer's values of `fields` (indexes into the declaration's fields;
    // an array field with all its elements) written into the current row, every other column
    // left as the store holds it. Unlike tryUpdate() it also writes a row read in part by a
    // narrowed walk, since the fields the walk left out are not written. One statement per set
    // of fields is prepared once and reused, so that a run writing the same few fields of many
    // rows costs one step per row. A walk standing on the row reads on from it as after
    // tryUpdate(). RecordNotFound when another station removed the row meanwhile;
    // InvalidRecordDeclaration for no field or an index that is no field.
    int tryUpdateFields(std::span<const int> fields);
    // The same write into many rows at once: the buffer's values of `fields` into every row whose
    // row id is in `rowIds` (each once), in statements of up to a hundred rows, prepared once per
    // set of fields: far less work for the store than a statement per row. The current row and
    // any walk are left as they are. Each statement counts as one update for the fault injector
    // (FaultInjector.h). RecordNotFound when some of the rows are no longer there (removed by
    // another station), the others then written; the errors of tryUpdateFields otherwise.
    int tryUpdateFieldsOfRows(std::span<const int> fields, std::span<const std::int64_t> rowIds);
    // The same write with values of its own for each row: `fill(i)` puts into the buffer the
    // values of `fields` for the row whose row id is `rowIds[i]` (each row once), and they are
    // written in statements of up to a hundred rows, prepared once per set of fields. A field
    // of a case-insensitive key is refused (InvalidRecordDeclaration). The buffer is left as the
    // last fill left it, the current row and any walk as they are; errors, and the fault
    // injector's count, as tryUpdateFieldsOfRows.
    int tryUpdateFieldsOfEachRow(std::span<const int> fields, std::span<const std::int64_t> rowIds,
                                 const std::function<void(std::size_t)>& fill);
    int tryRemove();
    // DELETE of many rows: the rows whose row ids are `rowIds` (each once), in that order, in
    // statements of up to a hundred rows: far less work for the store than a statement per row.
    // `removed` answers how many of them, from the first, are removed: every one with Ok. A
    // statement the store refuses is taken back by it and its rows are removed one at a time,
    // so that the refused row answers what tryRemove() answers for it, the rows before it
    // removed and none after it; while a test's fault is armed every row is removed alone and
    // counts as one delete (FaultInjector.h). A failure after which the store has ended the
    // transaction itself (SQLite's, on an I/O failure) is answered at once, for the statement's
    // first row, and nothing more is written. RecordNotFound when rows of a statement were no
    // longer there (removed by another station meanwhile): the statement's other rows are then
    // removed and `removed` counts the statements before. A current row among them is no longer
    // current; a walk reads on afresh from where it stands.
    int tryRemoveRows(std::span<const std::int64_t> rowIds, std::size_t& removed);

    // Plain statements.
    void clear(); // CLEAR: every field zero or blank
    // next() reads the first row at or after the buffer's key values, previous() the last row at
    // or before them, in key order (directions and the case rule of the key included).
    int set(int key);
    // next() reads from the first row of the key order, previous() from the last.
    int setFirst(int key);
    // previous() reads from the last row; next() finds nothing.
    int setLast(int key);
    // A partial-key walk: only rows whose first `components` key components equal the buffer's
    // values now; next() starts at the first of them, previous() at the last; past the last
    // one the walk answers 33 and leaves the buffer alone.
    int setPrefix(int key, int components);
    // Stored order: the order rows were added in.
    int setStored();
    // The row with the highest key (the last in key order); a later previous() goes on backwards.
    int last(int key);
    // Narrows the walk set last (set, setFirst, setLast, setPrefix, setStored) to the columns of
    // `fields` (indexes into the declaration's fields; an array field with all its elements) and
    // of the walked key: each row it gives from then on holds those fields as stored and every
    // other field as clear() leaves it. Such a row is for reading only: update() and remove()
    // refuse it with RecordNotAvailable until a row is read whole (a fetch, a walk not
    // narrowed) or added. The next set... walks whole rows again. RecordNotAvailable without a
    // walk set; InvalidRecordDeclaration for an index that is no field.
    int narrowWalk(std::span<const int> fields);
    // The walk set last reads whole pages from its first page on, for a pass that reads every
    // row of its range: a range that fits a page is read by one statement. Without it a walk's
    // pages grow from a few rows, for walks that stop early. The next set... grows its pages
    // again. RecordNotAvailable without a walk set.
    int readWholePages();
    std::int64_t records();           // RECORDS(table); 0 with the error set on failure
    std::int64_t keyEntries(int key); // entries of a key, counted through its index
    // The rows whose first `components` key components equal the buffer's values: the rows a
    // walk after setPrefix(key, components) would give, counted through the index without
    // reading them. 0 with the error set on failure.
    std::int64_t prefixEntries(int key, int components);
    // The row id of the current row (the row last read or added), 0 when there is none.
    std::int64_t rowId() const { return current_; }
    // The row a view has just read into the buffer becomes the current row, as if this manager
    // had read it: update() and remove() act on it. 0 leaves no current row (an outer-joined
    // table without a match), so that a cleared buffer is never written over another row. A
    // row read `inPart` (some of its columns only) is refused by update() and remove(), as a row
    // of a narrowed walk is.
    void adoptRow(std::int64_t rowId, bool inPart = false)
    {
        current_ = rowId;
        storedRow_ = 0; // the view's values are not known here as stored
        currentInPart_ = inPart;
    }

private:
    struct Walk {
        enum class From { Nothing, Start, End, Values, Row };
        From from = From::Nothing;
        int key = -1;                       // -1: stored order
        int prefix = 0;
        std::vector<Cell> values;           // per key term: prefix, start or position values
        std::int64_t rowid = 0;             // the position's row id
        bool positionInPage = false;        // the position is page row pageIndex
        std::vector<Cell> positionKey;      // per key term: that row's value
        // The page: rows read ahead in one direction, each its columns' cells. A row given to the
        // buffer changes places with the stored row (storedCells_) as a whole and keeps only its
        // key values (positionKey); the row the page gets back is read over when next needed.
        std::vector<std::vector<Cell>> rows;
        std::vector<std::int64_t> rowids;
        int pageRows = 0;
        int pageIndex = -1;
        bool pageValid = false;
        bool pageForward = true;
        bool pageAtEnd = false;             // the page holds the last row of its direction
        std::uint64_t pageWrites = 0;
        std::uint64_t pageTransaction = 0;  // ownTransaction() when the page was read
        std::uint64_t pageUndone = 0;       // the store's undone transactions then
        int pagesRead = 0;
        std::unordered_set<std::int64_t> movedOn; // rows this walk updated out of their place
        // A narrowed walk (narrowWalk): the columns it reads, ascending; empty: every column.
        std::vector<int> columns;
        // Of those, the ones its statements select, and the others with the key term each one
        // is: a column of a term of the prefix that every row holds equal to the walk's value
        // of it, which each row takes from `values` instead of the store.
        std::vector<int> selected;
        std::vector<std::pair<int, std::size_t>> held;
        ChosenColumns chosen;               // `selected` read and `columns` stored, by codec
        bool wholePages = false;            // readWholePages: no growing from a few rows
        // The fields and key that `chosen` and `narrowedColumns` were made for by the last
        // narrowWalk: a pass that narrows each of many short walks alike makes them once.
        std::vector<int> narrowedFields;
        int narrowedKey = -2;
        int narrowedPrefix = -1;
        std::vector<int> narrowedColumns;
        std::vector<int> narrowedSelected;
        std::vector<std::pair<int, std::size_t>> narrowedHeld;
    };
    // A walk's statement: by key, prefix, direction, bound and, past a row, the terms held equal
    // (-1 otherwise).
    using WalkStatementKey = std::tuple<int, int, bool, WalkBound, int>;

    int ready();
    int readyToWrite();
    void dropStatements();
    int report(int code, std::string_view operation);
    // Prepares the statement from the text `makeSql()` answers, once: a statement already
    // prepared is reused, and its text is not built again.
    template <class MakeSql>
    int prepare(SqlStatement& statement, MakeSql&& makeSql)
    {
        return statement.prepared() ? ErrorCode::Ok : prepareText(statement, makeSql());
    }
    int prepareText(SqlStatement& statement, const std::string& sql);
    int bindKey(SqlStatement& statement, int key, std::size_t terms);
    int bindRecord(SqlStatement& statement);
    int deliver(const Cell* cells, std::int64_t rowid);
    int deliverColumns(const Cell* cells, std::int64_t rowid);
    int unreadable(int column, std::int64_t rowid, const Cell* cells);
    SqlStatement& walkStatement(const WalkStatementKey& key);
    int startWalk(int key, Walk::From from, int prefix);
    int step(bool forward);
    int readPage(bool forward);
    int readWalkRows(SqlStatement& statement, const std::vector<KeyTerm>& terms, WalkBound bound, int limit, int& rows);
    void keepPosition();
    bool walkStandsOnCurrent() const;
    void keepPositionKey(const Cell* cells);
    void holdPrefixColumns();
    bool keyMoved();
    int primeAutoIncValue(std::int64_t& value);
    bool nextAutoIncKnown(std::int64_t& value);
    bool autoIncKnownNow() const;
    void learnInsertedAutoInc();
    void storeAutoIncValue(std::int64_t value);
    int writable();
    int writeCurrentRow(SqlStatement& statement, FaultOperation operation, bool& written);
    int injectedFault(FaultOperation operation);
    std::uint64_t ownTransaction() const;
    void keepStored(std::uint64_t transaction, std::uint64_t undone);
    bool storedIsExact() const;
    bool storedRowHasKey(int key);
    bool markChangedColumns(bool& any);
    SqlStatement* changedColumnsUpdate();
    int bindChangedColumns(SqlStatement& statement);
    int writeFailed(int result);
    int markFieldColumns(std::span<const int> fields);
    int bindMarkedColumns(SqlStatement& statement, int& parameter);

    Session& session_;
    const TableDef& table_;
    void* record_;
    bool open_ = false;
    StoreConnection* store_ = nullptr;
    std::uint64_t* writes_ = nullptr;
    ColumnLayout layout_;
    std::vector<std::vector<KeyTerm>> keyTerms_;
    std::vector<KeyTerm> storedOrder_; // no terms: row id order

    SqlStatement insert_;
    SqlStatement update_;
    SqlStatement remove_;
    SqlStatement removeRows_; // tryRemoveRows
    SqlStatement count_;
    std::map<std::pair<int, int>, SqlStatement> prefixCounts_; // by key and components
    std::vector<SqlStatement> fetch_;
    std::vector<SqlStatement> highest_;
    std::map<WalkStatementKey, SqlStatement> walks_;
    // The statements of narrowed walks by the columns they read, a bounded few (walkStatement).
    std::map<std::pair<std::vector<int>, WalkStatementKey>, SqlStatement> narrowWalks_;

    std::vector<Cell> keyCells_;  // values bound to a keyed statement
    // The folded texts bound to a statement, per parameter from 1: they stay with the manager
    // until the statement has been stepped, so that the store need not copy them.
    std::vector<std::string> foldedTexts_;
    Cell keyCell_;                // a key value of the buffer compared with the walk's position
    std::vector<Cell> rowCells_;  // one row read by a fetch
    std::int64_t current_ = 0;
    // The current row came from a narrowed walk: it is not written (readyToWrite).
    bool currentInPart_ = false;
    // The current row as this manager last read or wrote it (storedRow_ 0: not known), so that an
    // update writes only the columns the buffer changed: the store then touches only the keys of
    // those columns, and a column that another station changed meanwhile keeps its value.
    std::vector<Cell> storedCells_;
    std::int64_t storedRow_ = 0;
    // While this session's own transaction on the store is the one numbered storedTransaction_
    // and the table's write count is still storedWrites_, storedCells_ are the row exactly as
    // the store holds it: nobody else can have written it since. A fetch of that row by a unique
    // key then needs no statement, and an update that changes nothing writes nothing.
    std::uint64_t storedTransaction_ = 0; // 0: not known to be exact
    std::uint64_t storedWrites_ = 0;
    std::uint64_t storedUndone_ = 0;      // the store's undone transactions when it was kept
    std::vector<char> changedColumns_;    // per column: 1 when the buffer changed it
    // UPDATE statements by the set of columns they write, a bounded few (changedColumnsUpdate).
    std::map<std::vector<char>, SqlStatement> changedColumnUpdates_;
    // UPDATE statements of many rows (tryUpdateFieldsOfRows) by the set of columns they write.
    std::map<std::vector<char>, SqlStatement> rowsUpdates_;
    // UPDATE statements of many rows, each its own values (tryUpdateFieldsOfEachRow).
    std::map<std::vector<char>, SqlStatement> eachRowUpdates_;
    bool autoIncPrimed_ = false;
    // The highest value of the auto-increment key's last component among the rows whose leading
    // components are `leading`, as this manager last found it by a query and then raised by its
    // own inserts. It is exact while this session's own transaction numbered `transaction` lasts
    // and the table's write count is still `writes`: no one else can have added a row meanwhile,
    // and every write through the data layer moves the count. A prime then needs no query.
    struct AutoIncKnown {
        std::vector<Cell> leading;
        bool anyRow = false;              // some row has the leading values
        std::int64_t highest = 0;         // their highest last component
        std::uint64_t transaction = 0;    // 0: nothing known
        std::uint64_t writes = 0;
    };
    AutoIncKnown autoIncKnown_;
    Walk walk_;
};

} // namespace corlane::data
