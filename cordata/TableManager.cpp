#include "cordata/TableManager.h"


#include "cordata/CellChange.h"
#include "cordata/Company.h"
#include "cordata/ErrorCodes.h"
#include "cordata/FaultInjector.h"
#include "cordata/KeyMaintenance.h"
#include "cordata/RowBinding.h"
#include "cordata/Session.h"
#include "cordata/StoreConnection.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace corlane::data {

namespace manager_detail {
namespace {

// A walk's first page is small, for the many walks that read one row or a few; the pages after
// it are larger, for the walks that read on.
constexpr int FirstPageRows = 4;
constexpr int PageRows = 64;
// How often an insert primes again when another station took the auto-increment value.
constexpr int AutoIncRetries = 3;
// The most UPDATE statements of changed columns a manager keeps prepared at once.
constexpr std::size_t ChangedColumnStatements = 16;
// The rows one statement of tryUpdateFieldsOfRows writes.
constexpr std::size_t RowsPerUpdate = 100;
// The most statements of narrowed walks a manager keeps prepared at once.
constexpr std::size_t NarrowWalkStatements = 16;

// The statement of a write of many rows for the columns `changed` marks, among a bounded few.
SqlStatement& manyRowsUpdate(std::map<std::vector<char>, SqlStatement>& statements, const std::vector<char>& changed)
{
    auto found = std::find_if(statements.begin(), statements.end(),
                              [&](const auto& update) { return update.first == changed; });
    if (found == statements.end()) {
        if (statements.size() >= ChangedColumnStatements)
            statements.clear();
        found = statements.emplace(changed, SqlStatement()).first;
    }
    return found->second;
}

// Runs `statement` once for each chunk of RowsPerUpdate of `rows` rows, `bind(start, count)`
// binding the chunk first and `fault()` answering the fault injector's code, each run counted in
// `writes`. Answers the first error (`failed(rc)` for the store's), RecordNotFound when some rows
// were no longer there (the others then written), or Ok.
template <class Bind, class Fault, class Failed>
int stepManyRows(Session& session, SqlStatement& statement, std::size_t rows, Bind bind, Fault fault, Failed failed,
                 std::uint64_t& writes)
{
    bool missing = false;
    for (std::size_t start = 0; start < rows; start += RowsPerUpdate) {
        const std::size_t count = std::min(RowsPerUpdate, rows - start);
        if (const int code = bind(start, count)) {
            statement.reset();
            return code;
        }
        if (const int code = fault()) {
            statement.reset();
            return code;
        }
        const int rc = statement.step();
        const std::int64_t changed = rc == SQLITE_DONE ? statement.changes() : 0;
        statement.reset();
        if (rc != SQLITE_DONE)
            return failed(rc);
        ++writes;
        missing = missing || changed < static_cast<std::int64_t>(count);
    }
    if (missing)
        return session.fail(ErrorCode::RecordNotFound); // removed by another station meanwhile
    session.clearError();
    return ErrorCode::Ok;
}

bool sameCell(const Cell& a, const Cell& b, Storage storage)
{
    switch (storage) {
    case Storage::Integer:
    case Storage::ScaledDecimal: return a.integer == b.integer;
    case Storage::Real: return a.real == b.real;
    default: return a.text == b.text;
    }
}

} // namespace
} // namespace manager_detail

TableManager::TableManager(Session& session, const TableDef& table)
    : session_(session), table_(table), record_(table.newRecord ? table.newRecord() : nullptr)
{
}

TableManager::~TableManager()
{
    if (store_ != nullptr) {
        std::lock_guard lock(store_->mutex());
        dropStatements();
    }
    if (record_ != nullptr && table_.deleteRecord != nullptr)
        table_.deleteRecord(record_);
}

// ---- errors -------------------------------------------------------------------------------

int TableManager::report(int code, std::string_view operation)
{
    if (code != ErrorCode::Ok)
        session_.errorHandler().tableError(table_, code, operation, session_.errorText());
    return code;
}

int TableManager::ready()
{
    if (!open_)
        return session_.fail(ErrorCode::FileNotOpen);
    return ErrorCode::Ok;
}

int TableManager::prepareText(SqlStatement& statement, const std::string& sql)
{
    const int rc = statement.prepare(*store_, sql, true);
    return rc == SQLITE_OK ? ErrorCode::Ok : session_.failFromStore(*store_, rc);
}

// ---- showing forms ------------------------------------------------------------------------

int TableManager::open() { return report(tryOpen(), "Opening"); }
int TableManager::fetch(int key) { return report(tryFetch(key), "Fetching"); }
int TableManager::primeAutoInc() { return report(tryPrimeAutoInc(), "Autoincrementing"); }
int TableManager::insert() { return report(tryInsert(), "Inserting"); }
int TableManager::update() { return report(tryUpdate(), "Saving"); }
int TableManager::remove() { return report(tryRemove(), "Deleting"); }

int TableManager::next()
{
    const int code = tryNext();
    return code == ErrorCode::RecordNotAvailable ? code : report(code, "Reading");
}

int TableManager::previous()
{
    const int code = tryPrevious();
    return code == ErrorCode::RecordNotAvailable ? code : report(code, "Reading");
}

// ---- opening ------------------------------------------------------------------------------

int TableManager::tryOpen()
{
    if (open_) {
        session_.clearError();
        return ErrorCode::Ok;
    }
    if (record_ == nullptr || table_.store == data::Store::Text)
        return session_.fail(ErrorCode::InvalidRecordDeclaration);
    Company& company = session_.company();
    if (!company.holds(table_))
        return session_.fail(ErrorCode::FileNotFound);
    store_ = &company.store(company.table(table_.storedName())->store);
    layout_ = layoutOf(table_);
    keyTerms_.assign(table_.keys.size(), {});
    for (std::size_t key = 0; key < table_.keys.size(); ++key) {
        std::string why;
        if (!keyTermsOf(table_, layout_, static_cast<int>(key), keyTerms_[key], why))
            return session_.fail(ErrorCode::InvalidRecordDeclaration, why);
    }
    fetch_ = std::vector<SqlStatement>(table_.keys.size());
    highest_ = std::vector<SqlStatement>(table_.keys.size());
    rowCells_.resize(layout_.columns.size());
    foldedTexts_.resize(layout_.columns.size() + layout_.folded.size());
    for (const std::vector<KeyTerm>& terms : keyTerms_)
        foldedTexts_.resize(std::max(foldedTexts_.size(), terms.size()));
    {
        std::lock_guard lock(store_->mutex());
        writes_ = &store_->writeCount(table_.storedName());
    }
    open_ = true;
    session_.clearError();
    return ErrorCode::Ok;
}

void TableManager::close()
{
    if (!open_)
        return;
    open_ = false;
    current_ = 0;
    currentInPart_ = false;
    storedRow_ = 0;
    autoIncKnown_ = AutoIncKnown{};
    walk_ = Walk{};
    // The prepared statements go with it: the next open prepares them again.
    std::lock_guard lock(store_->mutex());
    dropStatements();
}

// Finalizes every prepared statement. The caller holds the store's mutex: the connection has
// no other lock.
void TableManager::dropStatements()
{
    insert_ = SqlStatement();
    update_ = SqlStatement();
    remove_ = SqlStatement();
    removeRows_ = SqlStatement();
    count_ = SqlStatement();
    prefixCounts_.clear();
    fetch_.clear();
    highest_.clear();
    walks_.clear();
    narrowWalks_.clear();
    changedColumnUpdates_.clear();
    rowsUpdates_.clear();
    eachRowUpdates_.clear();
}

// ---- reading ------------------------------------------------------------------------------

int TableManager::bindKey(SqlStatement& statement, int key, std::size_t terms)
{
    const std::vector<KeyTerm>& keyTerms = keyTerms_[static_cast<std::size_t>(key)];
    keyCells_.resize(keyTerms.size());
    for (std::size_t i = 0; i < terms; ++i) {
        const Column& column = layout_.columns[static_cast<std::size_t>(keyTerms[i].column)];
        if (const int code = cellOf(column, record_, keyCells_[i]))
            return code;
        bindTerm(statement, static_cast<int>(i) + 1, keyTerms[i], column, keyCells_[i], foldedTexts_[i]);
    }
    return ErrorCode::Ok;
}

int TableManager::deliver(const Cell* cells, std::int64_t rowid)
{
    const int unread = storeRow(cells, layout_, record_);
    return unread < 0 ? ErrorCode::Ok : unreadable(unread, rowid, cells);
}

// A row of a narrowed walk: the columns it read over a cleared buffer. Clearing sets each field
// in place and leaves a blank text alone, which costs less than looking whether the caller left
// the other columns as the row before had them.
int TableManager::deliverColumns(const Cell* cells, std::int64_t rowid)
{
    clear();
    const int unread = walk_.chosen.store(cells, layout_.columns, record_);
    if (unread < 0)
        return ErrorCode::Ok;
    // The columns after the unreadable one are left as clear() leaves them, not as the row
    // before held them.
    clear();
    storeColumns(cells, layout_.columns, walk_.columns, record_);
    return unreadable(unread, rowid, cells);
}

// A stored value that the field cannot hold is named by table, field and row, and kept by the
// session for the run that reads it, which must not go on without the value.
int TableManager::unreadable(int column, std::int64_t rowid, const Cell* cells)
{
    const Column& field = layout_.columns[static_cast<std::size_t>(column)];
    std::string text = std::string(table_.name) + "." + field.name + " in row " + std::to_string(rowid) +
                       " cannot be read";
    if (field.codec == Codec::TextDecimal)
        text += ": \"" + cells[column].text + "\" does not fit DECIMAL(" + std::to_string(field.digits) + "," +
                std::to_string(field.places) + ")";
    session_.noteUnreadableValue(text);
    return session_.fail(ErrorCode::DatabaseError, "the stored value of " + text);
}

int TableManager::tryFetch(int key)
{
    if (const int code = ready())
        return code;
    if (key < 0 || key >= static_cast<int>(table_.keys.size()))
        return session_.fail(ErrorCode::InvalidRecordDeclaration);
    std::lock_guard lock(store_->mutex());
    if (storedRowHasKey(key)) {
        // The row in hand is the only one with these key values, as the store holds it now.
        if (const int code = deliver(storedCells_.data(), storedRow_))
            return code;
        session_.clearError();
        return ErrorCode::Ok;
    }
    SqlStatement& statement = fetch_[static_cast<std::size_t>(key)];
    const std::vector<KeyTerm>& terms = keyTerms_[static_cast<std::size_t>(key)];
    if (const int code = prepare(statement, [&] { return TableSql::fetch(table_, layout_, terms); }))
        return code;
    // A value that cannot be stored cannot be found either.
    if (bindKey(statement, key, terms.size()) != ErrorCode::Ok)
        return session_.fail(ErrorCode::RecordNotFound);
    const int rc = statement.step();
    if (rc != SQLITE_ROW) {
        statement.reset();
        return rc == SQLITE_DONE ? session_.fail(ErrorCode::RecordNotFound) : session_.failFromStore(*store_, rc);
    }
    rowCells_.resize(layout_.columns.size());
    const std::int64_t rowid = readRow(statement, layout_, rowCells_.data());
    statement.reset();
    if (const int code = deliver(rowCells_.data(), rowid))
        return code;
    current_ = rowid;
    currentInPart_ = false;
    // The row read becomes the stored row without copying its values.
    storedCells_.swap(rowCells_);
    keepStored(ownTransaction(), store_->undoneCount());
    session_.clearError();
    return ErrorCode::Ok;
}

int TableManager::startWalk(int key, Walk::From from, int prefix)
{
    if (const int code = ready())
        return code;
    if (key < -1 || key >= static_cast<int>(table_.keys.size()))
        return session_.fail(ErrorCode::InvalidRecordDeclaration);
    const std::vector<KeyTerm>& terms = key < 0 ? storedOrder_ : keyTerms_[static_cast<std::size_t>(key)];
    if (prefix < 0 || prefix > static_cast<int>(terms.size()))
        return session_.fail(ErrorCode::InvalidRecordDeclaration);
    walk_.from = Walk::From::Nothing;
    walk_.key = key;
    walk_.prefix = prefix;
    walk_.values.resize(terms.size());
    walk_.positionInPage = false;
    walk_.pageValid = false;
    walk_.pagesRead = 0;
    walk_.wholePages = false;
    // A set emptied by clear() keeps its buckets, and every later clear() sweeps them all: after
    // one walk that moved many rows, each walk of the table would pay for that walk's rows.
    if (!walk_.movedOn.empty())
        walk_.movedOn = {};
    walk_.columns.clear();
    walk_.selected.clear();
    walk_.held.clear();
    const std::size_t captured = from == Walk::From::Values ? terms.size() : static_cast<std::size_t>(prefix);
    for (std::size_t i = 0; i < captured; ++i) {
        const Column& column = layout_.columns[static_cast<std::size_t>(terms[i].column)];
        if (cellOf(column, record_, walk_.values[i]) != ErrorCode::Ok)
            return session_.fail(ErrorCode::ValueDoesNotFit, std::string(table_.name) + "." + column.name);
    }
    walk_.from = from;
    session_.clearError();
    return ErrorCode::Ok;
}

int TableManager::set(int key) { return startWalk(key, Walk::From::Values, 0); }
int TableManager::setFirst(int key) { return startWalk(key, Walk::From::Start, 0); }
int TableManager::setLast(int key) { return startWalk(key, Walk::From::End, 0); }
int TableManager::setStored() { return startWalk(-1, Walk::From::Start, 0); }

int TableManager::setPrefix(int key, int components)
{
    if (components < 1)
        return session_.fail(ErrorCode::InvalidRecordDeclaration);
    return startWalk(key, Walk::From::Start, components);
}

int TableManager::narrowWalk(std::span<const int> fields)
{
    if (const int code = ready())
        return code;
    if (walk_.from == Walk::From::Nothing)
        return session_.fail(ErrorCode::RecordNotAvailable);
    if (walk_.narrowedKey == walk_.key && walk_.narrowedPrefix == walk_.prefix &&
        std::ranges::equal(fields, walk_.narrowedFields)) {
        walk_.columns = walk_.narrowedColumns;
        walk_.selected = walk_.narrowedSelected;
        walk_.held = walk_.narrowedHeld;
        walk_.pageValid = false;
        session_.clearError();
        return ErrorCode::Ok;
    }
    std::vector<char> chosenField(table_.fields.size(), 0);
    for (const int field : fields) {
        if (field < 0 || static_cast<std::size_t>(field) >= chosenField.size())
            return session_.fail(ErrorCode::InvalidRecordDeclaration);
        chosenField[static_cast<std::size_t>(field)] = 1;
    }
    std::vector<char> chosen(layout_.columns.size(), 0);
    for (std::size_t column = 0; column < chosen.size(); ++column)
        chosen[column] = chosenField[static_cast<std::size_t>(layout_.columns[column].field)];
    // The walk reads on from its position's key values.
    if (walk_.key >= 0)
        for (const KeyTerm& term : keyTerms_[static_cast<std::size_t>(walk_.key)])
            chosen[static_cast<std::size_t>(term.column)] = 1;
    walk_.columns.clear();
    for (std::size_t column = 0; column < chosen.size(); ++column)
        if (chosen[column] != 0)
            walk_.columns.push_back(static_cast<int>(column));
    holdPrefixColumns();
    walk_.chosen.choose(layout_.columns, walk_.selected, walk_.columns);
    walk_.narrowedFields.assign(fields.begin(), fields.end());
    walk_.narrowedKey = walk_.key;
    walk_.narrowedPrefix = walk_.prefix;
    walk_.narrowedColumns = walk_.columns;
    walk_.narrowedSelected = walk_.selected;
    walk_.narrowedHeld = walk_.held;
    // An empty choice still reads the key's columns; a table without a column reads row ids.
    // Rows already read whole are read again narrowed.
    walk_.pageValid = false;
    session_.clearError();
    return ErrorCode::Ok;
}

// The columns of the narrowed walk's prefix terms that its statements need not select: a term
// of the column itself (not its folded text), of integers or of text, compared by `=`, holds in
// every row the value the walk binds, as the store gives it back. The others are selected.
void TableManager::holdPrefixColumns()
{
    walk_.held.clear();
    walk_.selected.clear();
    if (walk_.key >= 0) {
        const std::vector<KeyTerm>& terms = keyTerms_[static_cast<std::size_t>(walk_.key)];
        for (std::size_t i = 0; i < static_cast<std::size_t>(walk_.prefix); ++i) {
            const KeyTerm& term = terms[i];
            const Codec codec = layout_.columns[static_cast<std::size_t>(term.column)].codec;
            const bool exact = codec == Codec::Byte || codec == Codec::Short || codec == Codec::UShort ||
                               codec == Codec::Long || codec == Codec::ULong || codec == Codec::ScaledDecimal ||
                               codec == Codec::Text;
            const bool known = std::ranges::any_of(
                walk_.held, [&term](const std::pair<int, std::size_t>& held) { return held.first == term.column; });
            if (!term.upper && exact && !known)
                walk_.held.emplace_back(term.column, i);
        }
    }
    for (const int column : walk_.columns)
        if (std::ranges::none_of(walk_.held,
                                 [column](const std::pair<int, std::size_t>& held) { return held.first == column; }))
            walk_.selected.push_back(column);
    // A statement selects at least one column of the choice.
    if (walk_.selected.empty()) {
        walk_.held.clear();
        walk_.selected = walk_.columns;
    }
}

int TableManager::readWholePages()
{
    if (const int code = ready())
        return code;
    if (walk_.from == Walk::From::Nothing)
        return session_.fail(ErrorCode::RecordNotAvailable);
    walk_.wholePages = true;
    session_.clearError();
    return ErrorCode::Ok;
}

int TableManager::last(int key)
{
    if (const int code = setLast(key))
        return code;
    return tryPrevious();
}

int TableManager::tryNext() { return step(true); }
int TableManager::tryPrevious() { return step(false); }

void TableManager::keepPosition()
{
    if (!walk_.positionInPage)
        return;
    const std::vector<KeyTerm>& terms = walk_.key < 0 ? storedOrder_ : keyTerms_[static_cast<std::size_t>(walk_.key)];
    for (std::size_t i = static_cast<std::size_t>(walk_.prefix); i < terms.size(); ++i)
        walk_.values[i] = walk_.positionKey[i];
    walk_.rowid = walk_.rowids[static_cast<std::size_t>(walk_.pageIndex)];
    walk_.positionInPage = false;
}

int TableManager::readPage(bool forward)
{
    keepPosition();
    walk_.pageValid = true;
    walk_.pageForward = forward;
    walk_.pageIndex = -1;
    walk_.pageRows = 0;
    walk_.pageWrites = *writes_;
    walk_.pageTransaction = ownTransaction();
    walk_.pageUndone = store_->undoneCount();
    if (walk_.from == Walk::From::End && forward) {
        walk_.pageAtEnd = true;
        return ErrorCode::Ok;
    }
    WalkBound bound = WalkBound::None;
    if (walk_.from == Walk::From::Values)
        bound = WalkBound::AtOrAfter;
    else if (walk_.from == Walk::From::Row)
        bound = WalkBound::After;

    const std::vector<KeyTerm>& terms = walk_.key < 0 ? storedOrder_ : keyTerms_[static_cast<std::size_t>(walk_.key)];
    // Pages grow from a few rows to the full page: a walk over a handful of rows under one key
    // value (a sale's lines, a check's deductions) reads little past its end, a long walk soon
    // reads whole pages.
    const int limit = walk_.wholePages || walk_.pagesRead >= 5 ? manager_detail::PageRows : std::min(manager_detail::PageRows, manager_detail::FirstPageRows << walk_.pagesRead);
    if (walk_.rows.size() < static_cast<std::size_t>(limit)) {
        walk_.rows.resize(static_cast<std::size_t>(limit));
        walk_.rowids.resize(static_cast<std::size_t>(limit));
    }
    int rows = 0;
    if (bound == WalkBound::After) {
        // The rows of the same key value past this one first, then one term fewer held equal at a
        // time, down to the prefix.
        const int count = static_cast<int>(terms.size());
        for (int equal = count; equal >= walk_.prefix && rows < limit; --equal) {
            SqlStatement& statement = walkStatement({walk_.key, walk_.prefix, forward, bound, equal});
            const auto pastRowSql = [&] {
                return TableSql::walkPastRow(table_, layout_, terms, forward, equal, walk_.selected);
            };
            if (int code = prepare(statement, pastRowSql); code != ErrorCode::Ok || (code = readWalkRows(statement, terms, bound, limit, rows)) != ErrorCode::Ok) {
                walk_.pageValid = false;
                return code;
            }
        }
    } else {
        SqlStatement& statement = walkStatement({walk_.key, walk_.prefix, forward, bound, -1});
        const auto walkSql = [&] {
            return TableSql::walk(table_, layout_, terms, walk_.prefix, forward, bound, walk_.selected);
        };
        if (int code = prepare(statement, walkSql); code != ErrorCode::Ok || (code = readWalkRows(statement, terms, bound, limit, rows)) != ErrorCode::Ok) {
            walk_.pageValid = false;
            return code;
        }
    }
    walk_.pageRows = rows;
    walk_.pageAtEnd = rows < limit;
    ++walk_.pagesRead;
    return ErrorCode::Ok;
}

// The statement of a page of the walk: of a whole walk, or of a narrowed one by its columns.
SqlStatement& TableManager::walkStatement(const WalkStatementKey& key)
{
    if (walk_.columns.empty())
        return walks_[key];
    auto found = narrowWalks_.find({walk_.columns, key});
    if (found != narrowWalks_.end())
        return found->second;
    // A manager that meets many narrowed walks starts its collection afresh.
    if (narrowWalks_.size() >= manager_detail::NarrowWalkStatements)
        narrowWalks_.clear();
    return narrowWalks_[{walk_.columns, key}];
}

// Runs one prepared statement of a walk's page, bound to the walk's values, and adds the rows it
// answers to the page, up to `limit` rows in all.
int TableManager::readWalkRows(SqlStatement& statement, const std::vector<KeyTerm>& terms, WalkBound bound, int limit,
                               int& rows)
{
    const std::size_t boundTerms = bound == WalkBound::None ? static_cast<std::size_t>(walk_.prefix) : terms.size();
    for (std::size_t i = 0; i < boundTerms; ++i)
        bindTerm(statement, static_cast<int>(i) + 1, terms[i],
                 layout_.columns[static_cast<std::size_t>(terms[i].column)], walk_.values[i], foldedTexts_[i]);
    const int count = static_cast<int>(terms.size());
    if (bound == WalkBound::After)
        statement.bindInt64(count + 1, walk_.rowid);
    statement.bindInt64(count + 2, limit - rows);

    const std::size_t columns = layout_.columns.size();
    int rc = SQLITE_DONE;
    while (rows < limit && (rc = statement.step()) == SQLITE_ROW) {
        // A row that went to the buffer came back as the stored row before it, of any size.
        std::vector<Cell>& row = walk_.rows[static_cast<std::size_t>(rows)];
        if (row.size() != columns)
            row.resize(columns);
        if (walk_.columns.empty()) {
            walk_.rowids[static_cast<std::size_t>(rows)] = readRow(statement, layout_, row.data());
        } else {
            walk_.rowids[static_cast<std::size_t>(rows)] =
                walk_.chosen.read(statement, row.data());
            for (const auto& [column, term] : walk_.held)
                row[static_cast<std::size_t>(column)] = walk_.values[term];
        }
        ++rows;
    }
    statement.reset();
    if (rows < limit && rc != SQLITE_DONE)
        return session_.failFromStore(*store_, rc);
    return ErrorCode::Ok;
}

int TableManager::step(bool forward)
{
    if (const int code = ready())
        return code;
    if (walk_.from == Walk::From::Nothing)
        return session_.fail(ErrorCode::RecordNotAvailable);
    std::lock_guard lock(store_->mutex());
    for (;;) {
        const bool usable = walk_.pageValid && walk_.pageForward == forward && walk_.pageWrites == *writes_;
        if (usable && walk_.pageIndex + 1 < walk_.pageRows) {
            const auto index = static_cast<std::size_t>(++walk_.pageIndex);
            std::vector<Cell>& row = walk_.rows[index];
            walk_.positionInPage = true;
            walk_.from = Walk::From::Row;
            keepPositionKey(row.data());
            const std::int64_t rowid = walk_.rowids[index];
            if (!walk_.movedOn.empty() && walk_.movedOn.count(rowid) != 0)
                continue; // updated by this walk into a later place: given once already
            const bool whole = walk_.columns.empty();
            if (const int code = whole ? deliver(row.data(), rowid) : deliverColumns(row.data(), rowid))
                return code;
            current_ = rowid;
            currentInPart_ = !whole;
            // The page's row becomes the stored row without copying its values: the walk reads
            // on from its position's key values, which it keeps apart. A row read in part is not
            // known as stored.
            storedCells_.swap(row);
            if (whole)
                keepStored(walk_.pageTransaction, walk_.pageUndone);
            else
                storedRow_ = 0;
            session_.clearError();
            return ErrorCode::Ok;
        }
        if (usable && walk_.pageAtEnd)
            return session_.fail(ErrorCode::RecordNotAvailable);
        if (const int code = readPage(forward))
            return code;
    }
}

// The walk stands on the current row, and its page is still what the table holds: a write of
// that row by this manager keeps the page.
bool TableManager::walkStandsOnCurrent() const
{
    if (walk_.from != Walk::From::Row || current_ == 0 || walk_.pageWrites != *writes_)
        return false;
    const std::int64_t position = walk_.positionInPage
                                      ? walk_.rowids[static_cast<std::size_t>(walk_.pageIndex)]
                                      : walk_.rowid;
    return position == current_;
}

// The walked key's values of the page row the walk now stands on (`cells`).
void TableManager::keepPositionKey(const Cell* cells)
{
    const std::vector<KeyTerm>& terms = walk_.key < 0 ? storedOrder_ : keyTerms_[static_cast<std::size_t>(walk_.key)];
    walk_.positionKey.resize(terms.size());
    for (std::size_t i = 0; i < terms.size(); ++i)
        walk_.positionKey[i] = cells[terms[i].column];
}

// Whether the buffer's values of the walked key differ from those of the walk's position.
bool TableManager::keyMoved()
{
    if (walk_.key < 0)
        return false;
    const std::vector<KeyTerm>& terms = keyTerms_[static_cast<std::size_t>(walk_.key)];
    Cell& now = keyCell_;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const Column& column = layout_.columns[static_cast<std::size_t>(terms[i].column)];
        // A kept position holds the prefix values and the row's own values after them.
        const Cell& old = walk_.positionInPage ? walk_.positionKey[i] : walk_.values[i];
        if (cellOf(column, record_, now) != ErrorCode::Ok || !manager_detail::sameCell(old, now, column.storage))
            return true;
    }
    return false;
}

std::int64_t TableManager::records()
{
    if (ready() != ErrorCode::Ok)
        return 0;
    std::lock_guard lock(store_->mutex());
    if (prepare(count_, [&] { return TableSql::count(table_); }) != ErrorCode::Ok)
        return 0;
    const int rc = count_.step();
    const std::int64_t rows = rc == SQLITE_ROW ? count_.columnInt64(0) : 0;
    count_.reset();
    if (rc != SQLITE_ROW) {
        session_.failFromStore(*store_, rc);
        return 0;
    }
    session_.clearError();
    return rows;
}

std::int64_t TableManager::keyEntries(int key)
{
    if (ready() != ErrorCode::Ok)
        return 0;
    std::int64_t entries = 0;
    countKeyEntries(session_, table_, key, entries);
    return entries;
}

std::int64_t TableManager::prefixEntries(int key, int components)
{
    if (ready() != ErrorCode::Ok)
        return 0;
    // The keys and lengths that setPrefix takes.
    if (key < 0 || static_cast<std::size_t>(key) >= keyTerms_.size() || components < 1
        || static_cast<std::size_t>(components) > keyTerms_[static_cast<std::size_t>(key)].size()) {
        session_.fail(ErrorCode::InvalidRecordDeclaration);
        return 0;
    }
    const std::vector<KeyTerm>& terms = keyTerms_[static_cast<std::size_t>(key)];
    std::lock_guard lock(store_->mutex());
    SqlStatement& statement = prefixCounts_[{key, components}];
    if (prepare(statement, [&] { return TableSql::countPrefix(table_, terms, components); }) != ErrorCode::Ok)
        return 0;
    if (const int code = bindKey(statement, key, static_cast<std::size_t>(components))) {
        statement.reset();
        session_.fail(code);
        return 0;
    }
    const int rc = statement.step();
    const std::int64_t rows = rc == SQLITE_ROW ? statement.columnInt64(0) : 0;
    statement.reset();
    if (rc != SQLITE_ROW) {
        session_.failFromStore(*store_, rc);
        return 0;
    }
    session_.clearError();
    return rows;
}

void TableManager::clear()
{
    if (record_ != nullptr && table_.clearRecord != nullptr)
        table_.clearRecord(record_);
}

// ---- writing ------------------------------------------------------------------------------

int TableManager::bindRecord(SqlStatement& statement)
{
    if (const int unfit = bindRow(statement, layout_.columns, record_); unfit >= 0) {
        statement.reset();
        return session_.fail(ErrorCode::ValueDoesNotFit,
                             std::string(table_.name) + "." + layout_.columns[static_cast<std::size_t>(unfit)].name);
    }
    auto parameter = layout_.columns.size();
    for (const int column : layout_.folded) {
        bindFolded(statement, static_cast<int>(parameter) + 1, layout_.columns[static_cast<std::size_t>(column)],
                   record_, foldedTexts_[parameter]);
        ++parameter;
    }
    return ErrorCode::Ok;
}

int TableManager::primeAutoIncValue(std::int64_t& value)
{
    const auto key = static_cast<std::size_t>(table_.autoIncKey);
    const std::vector<KeyTerm>& terms = keyTerms_[key];
    if (terms.empty() || layout_.columns[static_cast<std::size_t>(terms.back().column)].storage != Storage::Integer)
        return session_.fail(ErrorCode::InvalidRecordDeclaration);
    if (const int code = prepare(highest_[key], [&] { return TableSql::highest(table_, terms); }))
        return code;
    if (bindKey(highest_[key], table_.autoIncKey, terms.size() - 1) != ErrorCode::Ok)
        return session_.fail(ErrorCode::ValueDoesNotFit);
    const int rc = highest_[key].step();
    const bool anyRow = rc == SQLITE_ROW;
    const std::int64_t highest = anyRow ? highest_[key].columnInt64(0) : 0;
    value = anyRow ? highest + 1 : 1;
    highest_[key].reset();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return session_.failFromStore(*store_, rc);
    // bindKey left the leading components' values in keyCells_.
    autoIncKnown_.leading.assign(keyCells_.begin(), keyCells_.begin() + static_cast<std::ptrdiff_t>(terms.size() - 1));
    autoIncKnown_.anyRow = anyRow;
    autoIncKnown_.highest = highest;
    autoIncKnown_.transaction = ownTransaction();
    autoIncKnown_.writes = *writes_;
    storeAutoIncValue(value);
    return ErrorCode::Ok;
}

void TableManager::storeAutoIncValue(std::int64_t value)
{
    const KeyTerm& last = keyTerms_[static_cast<std::size_t>(table_.autoIncKey)].back();
    Cell cell;
    cell.integer = value;
    storeCell(cell, layout_.columns[static_cast<std::size_t>(last.column)], record_);
}

// Whether autoIncKnown_ still holds for the table as the store has it now. The caller holds the
// store's mutex.
bool TableManager::autoIncKnownNow() const
{
    return autoIncKnown_.transaction != 0 && autoIncKnown_.transaction == ownTransaction()
           && autoIncKnown_.writes == *writes_;
}

// The value a query would prime, when autoIncKnown_ holds and the buffer's leading components
// are the ones it knows.
bool TableManager::nextAutoIncKnown(std::int64_t& value)
{
    if (!autoIncKnownNow())
        return false;
    const std::vector<KeyTerm>& terms = keyTerms_[static_cast<std::size_t>(table_.autoIncKey)];
    if (terms.empty() || autoIncKnown_.leading.size() != terms.size() - 1)
        return false;
    for (std::size_t i = 0; i + 1 < terms.size(); ++i) {
        const Column& column = layout_.columns[static_cast<std::size_t>(terms[i].column)];
        if (cellOf(column, record_, keyCell_) != ErrorCode::Ok
            || !manager_detail::sameCell(autoIncKnown_.leading[i], keyCell_, column.storage))
            return false;
    }
    value = autoIncKnown_.anyRow ? autoIncKnown_.highest + 1 : 1;
    return true;
}

// After this manager's insert of the buffer, while autoIncKnown_ held just before it: a row with
// the leading values it knows raises the highest value; a row with other leading values (which
// a case-insensitive component may still count among them) leaves nothing known.
void TableManager::learnInsertedAutoInc()
{
    const std::vector<KeyTerm>& terms = keyTerms_[static_cast<std::size_t>(table_.autoIncKey)];
    for (std::size_t i = 0; i + 1 < terms.size(); ++i) {
        const Column& column = layout_.columns[static_cast<std::size_t>(terms[i].column)];
        if (cellOf(column, record_, keyCell_) != ErrorCode::Ok
            || !manager_detail::sameCell(autoIncKnown_.leading[i], keyCell_, column.storage)) {
            autoIncKnown_.transaction = 0;
            return;
        }
    }
    if (cellOf(layout_.columns[static_cast<std::size_t>(terms.back().column)], record_, keyCell_) != ErrorCode::Ok) {
        autoIncKnown_.transaction = 0;
        return;
    }
    autoIncKnown_.highest = autoIncKnown_.anyRow ? std::max(autoIncKnown_.highest, keyCell_.integer) : keyCell_.integer;
    autoIncKnown_.anyRow = true;
    autoIncKnown_.writes = *writes_;
}

int TableManager::tryPrimeAutoInc()
{
    if (const int code = ready())
        return code;
    if (table_.autoIncKey < 0 || table_.autoIncKey >= static_cast<int>(table_.keys.size()))
        return session_.fail(ErrorCode::InvalidRecordDeclaration);
    std::lock_guard lock(store_->mutex());
    if (faultArmed()) [[unlikely]]
        if (const int code = injectedFault(FaultOperation::Prime))
            return code;
    std::int64_t value = 0;
    if (nextAutoIncKnown(value)) {
        storeAutoIncValue(value);
    } else if (const int code = primeAutoIncValue(value)) {
        return code;
    }
    autoIncPrimed_ = true;
    session_.clearError();
    return ErrorCode::Ok;
}

int TableManager::tryInsert()
{
    if (const int code = ready())
        return code;
    std::lock_guard lock(store_->mutex());
    if (const int code = writable())
        return code;
    if (const int code = prepare(insert_, [&] { return TableSql::insert(table_, layout_); }))
        return code;
    const bool primed = autoIncPrimed_;
    autoIncPrimed_ = false;
    for (int attempt = 0;; ++attempt) {
        if (const int code = bindRecord(insert_))
            return code;
        if (faultArmed()) [[unlikely]]
            if (const int code = injectedFault(FaultOperation::Insert))
                return code;
        const int rc = insert_.step();
        if (rc == SQLITE_DONE) {
            current_ = insert_.lastInsertRowId();
            currentInPart_ = false;
            storedRow_ = 0;
        }
        insert_.reset();
        if (rc == SQLITE_DONE) {
            const bool knew = autoIncKnownNow();
            ++*writes_;
            if (knew)
                learnInsertedAutoInc();
            session_.clearError();
            return ErrorCode::Ok;
        }
        const int code = StoreConnection::codeOf(rc);
        if (code == ErrorCode::DuplicateKey && primed && attempt < manager_detail::AutoIncRetries) {
            // Another station may have taken the primed value since: prime again. When the
            // value stays the same, the duplicate is in another key.
            const Column& column = layout_.columns[static_cast<std::size_t>(
                keyTerms_[static_cast<std::size_t>(table_.autoIncKey)].back().column)];
            Cell before;
            cellOf(column, record_, before);
            std::int64_t value = 0;
            if (primeAutoIncValue(value) == ErrorCode::Ok && value != before.integer)
                continue;
        }
        return writeFailed(rc);
    }
}

int TableManager::tryUpdate()
{
    if (const int code = readyToWrite())
        return code;
    std::lock_guard lock(store_->mutex());
    if (const int code = writable())
        return code;
    const bool onWalk = walkStandsOnCurrent();
    const bool moved = onWalk && keyMoved();
    const bool exact = storedIsExact();
    // Only the changed columns when the row is known as stored; every column otherwise.
    bool any = false;
    SqlStatement* statement = markChangedColumns(any) ? changedColumnsUpdate() : nullptr;
    if (statement != nullptr && !any && exact) {
        // The row is in the store exactly as the buffer holds it: there is nothing to write.
        if (moved)
            walk_.movedOn.insert(current_);
        session_.clearError();
        return ErrorCode::Ok;
    }
    if (statement != nullptr) {
        if (const int code = bindChangedColumns(*statement))
            return code;
    } else {
        // Marking may have taken some of the buffer's values into the stored cells already.
        storedRow_ = 0;
        if (const int code = prepare(update_, [&] { return TableSql::update(table_, layout_); }))
            return code;
        statement = &update_;
        if (const int code = bindRecord(update_))
            return code;
        statement->bindInt64(TableSql::rowIdParameter(layout_), current_);
    }
    bool written = false;
    if (const int code = writeCurrentRow(*statement, FaultOperation::Update, written);
        code != ErrorCode::Ok || !written) {
        storedRow_ = 0;
        return code;
    }
    if (statement != &update_) {
        // Marking took the buffer's values into the stored cells. Exact still when it was so
        // before: this write is the only one since.
        keepStored(exact ? ownTransaction() : 0, store_->undoneCount());
    } else {
        storedRow_ = 0;
    }
    if (onWalk) {
        walk_.pageWrites = *writes_;
        if (moved)
            walk_.movedOn.insert(current_);
    }
    session_.clearError();
    return ErrorCode::Ok;
}

// Marks the columns of `fields` as the changed columns of an update; a run writes the same few
// fields of many rows, so nothing is allocated per call.
int TableManager::markFieldColumns(std::span<const int> fields)
{
    for (const int field : fields)
        if (field < 0 || static_cast<std::size_t>(field) >= table_.fields.size())
            return session_.fail(ErrorCode::InvalidRecordDeclaration);
    changedColumns_.assign(layout_.columns.size(), 0);
    bool any = false;
    for (std::size_t column = 0; column < layout_.columns.size(); ++column)
        if (std::find(fields.begin(), fields.end(), layout_.columns[column].field) != fields.end()) {
            changedColumns_[column] = 1;
            any = true;
        }
    return any ? ErrorCode::Ok : session_.fail(ErrorCode::InvalidRecordDeclaration);
}

// Binds the buffer's values of the marked columns and then their folded texts, from parameter 1;
// `parameter` ends at the last one bound.
int TableManager::bindMarkedColumns(SqlStatement& statement, int& parameter)
{
    parameter = 0;
    for (std::size_t column = 0; column < layout_.columns.size(); ++column)
        if (changedColumns_[column] != 0 &&
            bindColumn(statement, ++parameter, layout_.columns[column], record_) != ErrorCode::Ok) {
            statement.reset();
            return session_.fail(ErrorCode::ValueDoesNotFit,
                                 std::string(table_.name) + "." + layout_.columns[column].name);
        }
    for (const int column : layout_.folded)
        if (changedColumns_[static_cast<std::size_t>(column)] != 0) {
            ++parameter;
            bindFolded(statement, parameter, layout_.columns[static_cast<std::size_t>(column)], record_,
                       foldedTexts_[static_cast<std::size_t>(parameter - 1)]);
        }
    return ErrorCode::Ok;
}

int TableManager::tryUpdateFields(std::span<const int> fields)
{
    if (const int code = ready())
        return code;
    if (current_ == 0)
        return session_.fail(ErrorCode::RecordNotAvailable);
    if (const int code = markFieldColumns(fields))
        return code;
    std::lock_guard lock(store_->mutex());
    if (const int code = writable())
        return code;
    const bool onWalk = walkStandsOnCurrent();
    const bool moved = onWalk && keyMoved();
    SqlStatement* statement = changedColumnsUpdate();
    if (statement == nullptr)
        return session_.errorCode();
    int parameter = 0;
    if (const int code = bindMarkedColumns(*statement, parameter))
        return code;
    statement->bindInt64(parameter + 1, current_);
    // The row as this manager knew it is no longer what the store holds.
    storedRow_ = 0;
    bool written = false;
    if (const int code = writeCurrentRow(*statement, FaultOperation::Update, written);
        code != ErrorCode::Ok || !written)
        return code;
    if (onWalk) {
        walk_.pageWrites = *writes_;
        if (moved)
            walk_.movedOn.insert(current_);
    }
    session_.clearError();
    return ErrorCode::Ok;
}

int TableManager::tryUpdateFieldsOfRows(std::span<const int> fields, std::span<const std::int64_t> rowIds)
{
    if (const int code = ready())
        return code;
    if (const int code = markFieldColumns(fields))
        return code;
    if (rowIds.empty()) {
        session_.clearError();
        return ErrorCode::Ok;
    }
    std::lock_guard lock(store_->mutex());
    if (const int code = writable())
        return code;
    const std::size_t chunk = manager_detail::RowsPerUpdate;
    SqlStatement& statement = manager_detail::manyRowsUpdate(rowsUpdates_, changedColumns_);
    if (const int code = prepare(statement, [&] {
            return TableSql::updateColumnsOfRows(table_, layout_, changedColumns_, static_cast<int>(chunk));
        }))
        return code;
    int parameter = 0;
    if (const int code = bindMarkedColumns(statement, parameter))
        return code;
    // The rows this manager knew as stored may be among them.
    storedRow_ = 0;
    // A short last statement names its last row again in the places left: a row named twice is
    // written once.
    const auto bindRows = [&](std::size_t start, std::size_t count) {
        for (std::size_t i = 0; i < chunk; ++i)
            statement.bindInt64(parameter + 1 + static_cast<int>(i), rowIds[start + std::min(i, count - 1)]);
        return static_cast<int>(ErrorCode::Ok);
    };
    return manager_detail::stepManyRows(
        session_, statement, rowIds.size(), bindRows,
        [this] { return faultArmed() ? injectedFault(FaultOperation::Update) : 0; },
        [this](int rc) { return writeFailed(rc); }, *writes_);
}

int TableManager::tryUpdateFieldsOfEachRow(std::span<const int> fields, std::span<const std::int64_t> rowIds,
                                           const std::function<void(std::size_t)>& fill)
{
    if (const int code = ready())
        return code;
    if (const int code = markFieldColumns(fields))
        return code;
    // A folded column would need its own values too.
    for (const int column : layout_.folded)
        if (changedColumns_[static_cast<std::size_t>(column)] != 0)
            return session_.fail(ErrorCode::InvalidRecordDeclaration);
    std::lock_guard lock(store_->mutex());
    if (rowIds.empty()) {
        session_.clearError();
        return ErrorCode::Ok;
    }
    if (const int code = writable())
        return code;
    const std::size_t chunk = manager_detail::RowsPerUpdate;
    SqlStatement& statement = manager_detail::manyRowsUpdate(eachRowUpdates_, changedColumns_);
    if (const int code = prepare(statement, [&] {
            return TableSql::updateColumnsOfEachRow(table_, layout_, changedColumns_, static_cast<int>(chunk));
        }))
        return code;
    storedRow_ = 0;
    const auto marked = static_cast<std::size_t>(std::count(changedColumns_.begin(), changedColumns_.end(), 1));
    // A short last statement names its last row, with its values, again in the places left.
    const auto bindRows = [&](std::size_t start, std::size_t count) {
        for (std::size_t i = 0; i < chunk; ++i) {
            if (i < count)
                fill(start + i);
            statement.bindInt64(static_cast<int>(i) + 1, rowIds[start + std::min(i, count - 1)]);
            int parameter = static_cast<int>(chunk + i * marked);
            for (std::size_t column = 0; column < layout_.columns.size(); ++column)
                if (changedColumns_[column] != 0 &&
                    bindColumn(statement, ++parameter, layout_.columns[column], record_) != ErrorCode::Ok)
                    return session_.fail(ErrorCode::ValueDoesNotFit,
                                         std::string(table_.name) + "." + layout_.columns[column].name);
        }
        return static_cast<int>(ErrorCode::Ok);
    };
    return manager_detail::stepManyRows(
        session_, statement, rowIds.size(), bindRows,
        [this] { return faultArmed() ? injectedFault(FaultOperation::Update) : 0; },
        [this](int rc) { return writeFailed(rc); }, *writes_);
}

int TableManager::tryRemove()
{
    if (const int code = readyToWrite())
        return code;
    std::lock_guard lock(store_->mutex());
    if (const int code = writable())
        return code;
    if (const int code = prepare(remove_, [&] { return TableSql::remove(table_); }))
        return code;
    const bool onWalk = walkStandsOnCurrent();
    remove_.bindInt64(1, current_);
    bool written = false;
    if (const int code = writeCurrentRow(remove_, FaultOperation::Delete, written); code != ErrorCode::Ok || !written)
        return code;
    if (onWalk)
        walk_.pageWrites = *writes_;
    current_ = 0;
    storedRow_ = 0;
    session_.clearError();
    return ErrorCode::Ok;
}

// A current row to write, read whole: the fields a narrowed walk left out of the buffer would
// otherwise be written cleared.
int TableManager::readyToWrite()
{
    if (const int code = ready())
        return code;
    if (current_ == 0)
        return session_.fail(ErrorCode::RecordNotAvailable);
    if (currentInPart_)
        return session_.fail(ErrorCode::RecordNotAvailable,
                             "the current row of " + std::string(table_.name) + " was read in part, for reading only");
    return ErrorCode::Ok;
}

// No other session's transaction holds the store. The caller holds the store's mutex.
int TableManager::writable()
{
    return store_->writableBy(&session_) ? ErrorCode::Ok : session_.fail(ErrorCode::FileLocked);
}

// The current row, whose values storedCells_ hold as stored, is exact within `transaction` (0:
// not known to be exact), read or written when the store had undone `undone` transactions.
void TableManager::keepStored(std::uint64_t transaction, std::uint64_t undone)
{
    storedRow_ = current_;
    storedTransaction_ = transaction;
    storedWrites_ = *writes_;
    storedUndone_ = undone;
}

// The transaction this session holds on a SQLite store, 0 otherwise: within it no other
// session or process can write the store. A server store lets other connections write rows
// meanwhile. The caller holds the store's mutex.
std::uint64_t TableManager::ownTransaction() const
{
    return store_->backend() == StoreBackend::Sqlite ? store_->transactionOf(&session_) : 0;
}

// Whether storedCells_ are the current row exactly as the store holds it now. Every write
// through the data layer raises the table's write count, a rollback ends the transaction, and
// no one else can write while this session's transaction lasts.
bool TableManager::storedIsExact() const
{
    return storedRow_ != 0 && storedRow_ == current_ && storedTransaction_ != 0 && storedWrites_ == *writes_
           && storedTransaction_ == ownTransaction();
}

// Whether a fetch by `key` would find the stored row: the key is unique, the stored row is
// exact and its values of the key's terms are the buffer's.
bool TableManager::storedRowHasKey(int key)
{
    if (!table_.keys[static_cast<std::size_t>(key)].unique || !storedIsExact())
        return false;
    for (const KeyTerm& term : keyTerms_[static_cast<std::size_t>(key)]) {
        const Column& column = layout_.columns[static_cast<std::size_t>(term.column)];
        if (cellOf(column, record_, keyCell_) != ErrorCode::Ok
            || !manager_detail::sameCell(storedCells_[static_cast<std::size_t>(term.column)], keyCell_, column.storage))
            return false;
    }
    return true;
}

// Marks the columns whose buffer value differs from the current row as stored (`any`: some
// did), and takes those values into storedCells_, which the update then binds and which hold the
// row as written once it is written; false when the row is not known as stored or a value does
// not fit its column. Decimals of other places than their columns' are rounded in the buffer, as
// a whole update rounds them.
bool TableManager::markChangedColumns(bool& any)
{
    // A rollback since may have taken back values this manager wrote: they are not known as
    // stored any more, and a column set again to one of them must still be written.
    if (storedRow_ == 0 || storedRow_ != current_ || storedUndone_ != store_->undoneCount())
        return false;
    const std::size_t columns = layout_.columns.size();
    changedColumns_.assign(columns, 0);
    any = false;
    if (takeChangedCells(layout_.columns, record_, storedCells_.data(), changedColumns_, any) != ErrorCode::Ok) {
        // The cells taken so far are no longer the row as stored. The whole update refuses the
        // value, naming the column.
        storedRow_ = 0;
        return false;
    }
    // Nothing changed: the first column is written again as it is, so that a row removed by
    // another station meanwhile is still found missing.
    if (!any && columns > 0)
        changedColumns_[0] = 1;
    return columns > 0;
}

SqlStatement* TableManager::changedColumnsUpdate()
{
    // A run changes the same few sets of columns again and again; a manager that has met many
    // sets starts its collection afresh rather than keep a statement for every one.
    // The few sets are looked through for an equal one rather than searched in order: sets of
    // many columns compare equal or unequal far sooner than they compare less.
    auto found = std::find_if(changedColumnUpdates_.begin(), changedColumnUpdates_.end(),
                              [&](const auto& update) { return update.first == changedColumns_; });
    if (found == changedColumnUpdates_.end()) {
        if (changedColumnUpdates_.size() >= manager_detail::ChangedColumnStatements)
            changedColumnUpdates_.clear();
        found = changedColumnUpdates_.emplace(changedColumns_, SqlStatement()).first;
    }
    SqlStatement& statement = found->second;
    if (prepare(statement, [&] { return TableSql::updateColumns(table_, layout_, changedColumns_); }) != 0)
        return nullptr;
    return &statement;
}

int TableManager::bindChangedColumns(SqlStatement& statement)
{
    int parameter = 0;
    for (std::size_t i = 0; i < layout_.columns.size(); ++i)
        if (changedColumns_[i] != 0)
            bindCell(statement, ++parameter, layout_.columns[i], storedCells_[i]);
    for (const int column : layout_.folded)
        if (changedColumns_[static_cast<std::size_t>(column)] != 0) {
            ++parameter;
            bindFolded(statement, parameter, layout_.columns[static_cast<std::size_t>(column)], record_,
                       foldedTexts_[static_cast<std::size_t>(parameter - 1)]);
        }
    statement.bindInt64(parameter + 1, current_);
    return ErrorCode::Ok;
}

// Steps the bound UPDATE or DELETE (`operation`) of the current row; `written` says whether the
// row changed.
int TableManager::writeCurrentRow(SqlStatement& statement, FaultOperation operation, bool& written)
{
    written = false;
    if (faultArmed()) [[unlikely]]
        if (const int code = injectedFault(operation))
            return code;
    const int rc = statement.step();
    const std::int64_t changed = rc == SQLITE_DONE ? statement.changes() : 0;
    statement.reset();
    if (rc != SQLITE_DONE)
        return writeFailed(rc);
    if (changed == 0)
        return session_.fail(ErrorCode::RecordNotFound); // removed by another station meanwhile
    ++*writes_;
    written = true;
    return ErrorCode::Ok;
}

// A test's fault (FaultInjector.h) that strikes this write or prime before it reaches the
// store: the session's error as for a failure of the storage, its code answered; 0 when none
// strikes.
int TableManager::injectedFault(FaultOperation operation)
{
    if (!faultStrikesWrite(operation, table_.storedName()))
        return ErrorCode::Ok;
    return session_.fail(StoreConnection::codeOf(faultResult()), store_->describeMessage(faultMessage()));
}

// The furniture store drops a write that finds it busy rather than keep a window waiting: 0.
// Any other failure becomes the session's error.
int TableManager::writeFailed(int result)
{
    if (StoreConnection::codeOf(result) == ErrorCode::FileLocked && store_->kind() == data::Store::Furniture) {
        session_.clearError();
        return ErrorCode::Ok;
    }
    return session_.failFromStore(*store_, result);
}

} // namespace corlane::data
