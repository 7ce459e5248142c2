/*
 * Runs SQL with SQLite's ? parameters on a PostgreSQL server through libpq, answering SQLite's
 * result codes and column types. prepare() only rewrites the text and sizes the parameter arrays;
 * the bind methods store values with their types; the first step() after a reset sends the
 * statement, and later ones walk the rows of result_. The column methods read the current row, so
 * they need a step() that answered SQLITE_ROW.
 */
#include "cordata/PgStatement.h"

#include "cordata/PgStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace corlane::data {

namespace pg_statement_detail {
namespace {

// Type oids of the server's catalogue.
constexpr Oid ByteaOid = 17;
constexpr Oid Int8Oid = 20;
constexpr Oid Int2Oid = 21;
constexpr Oid Int4Oid = 23;
constexpr Oid Float4Oid = 700;
constexpr Oid Float8Oid = 701;
constexpr Oid NumericOid = 1700;
constexpr Oid BoolOid = 16;
constexpr Oid TextOid = 25;

// Ignores the case of the text's ASCII letters, but `word` must be given in capitals, as it is not
// folded. Leading spaces, tabs and newlines are skipped.
bool startsWithWord(std::string_view sql, std::string_view word)
{
    std::size_t at = 0;
    while (at < sql.size() && (sql[at] == ' ' || sql[at] == '\n' || sql[at] == '\t'))
        ++at;
    if (sql.size() - at < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = sql[at + i];
        if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != word[i])
            return false;
    }
    return true;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

} // namespace
} // namespace pg_statement_detail

// Turns ? and ?N into $N outside quotes. A bare ? takes the number after the highest so far: "a =
// ? AND b = ?3 AND c = ?" gives $1, $3 and $4, so `parameters` ends at 4 and `used` holds true,
// false, true, true.
std::string postgresParameters(std::string_view sql, int& parameters, std::vector<bool>* used)
{
    std::string text;
    text.reserve(sql.size() + 8);
    parameters = 0;
    char quote = 0;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        // A doubled quote inside a literal closes it and opens it again at once, so the state
        // stays right without looking ahead.
        if (quote != 0) {
            text += c;
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            text += c;
            continue;
        }
        if (c != '?') {
            text += c;
            continue;
        }
        std::size_t end = i + 1;
        while (end < sql.size() && sql[end] >= '0' && sql[end] <= '9')
            ++end;
        int number = parameters + 1;
        if (end > i + 1)
            std::from_chars(sql.data() + i + 1, sql.data() + end, number);
        parameters = std::max(parameters, number);
        if (used != nullptr) {
            used->resize(static_cast<std::size_t>(parameters), false);
            (*used)[static_cast<std::size_t>(number - 1)] = true;
        }
        text += "$" + std::to_string(number);
        i = end - 1;
    }
    return text;
}

PgStatement::~PgStatement()
{
    PQclear(result_);
    // Another thread may be using the connection now: the store forgets the statement when it
    // next prepares one.
    if (prepared_)
        store_.forget(name_);
}

int PgStatement::prepare(std::string_view sql)
{
    using namespace pg_statement_detail;
    int parameters = 0;
    std::vector<bool> used;
    text_ = postgresParameters(sql, parameters, &used);
    insert_ = startsWithWord(sql, "INSERT");
    write_ = startsWithWord(sql, "UPDATE") || startsWithWord(sql, "DELETE");
    // A duplicate then gives no row instead of an error, which would fail the whole transaction;
    // run() takes the missing row for a conflict.
    if (insert_)
        text_ += " ON CONFLICT DO NOTHING RETURNING rowid";
    values_.assign(static_cast<std::size_t>(parameters), std::string());
    // libpq sends a null pointer as NULL, so a parameter left unbound goes out as empty text
    // instead.
    pointers_.assign(static_cast<std::size_t>(parameters), "");
    lengths_.assign(static_cast<std::size_t>(parameters), 0);
    formats_.assign(static_cast<std::size_t>(parameters), 0);
    // A parameter the text does not use (the row id of a walk that starts at its values) has
    // no type the server could infer: it is sent as text.
    used_ = std::move(used);
    types_.assign(static_cast<std::size_t>(parameters), 0);
    for (std::size_t i = 0; i < used_.size(); ++i)
        types_[i] = typeOf(i, 0);
    preparedTypes_.clear();
    prepared_ = false;
    return SQLITE_OK;
}

// The statement goes to the server with its first run, when the values bound to it tell the
// types of its parameters ("-?" has none the server could infer from the text alone), and again
// when a run binds values of other types.
int PgStatement::prepareOnServer()
{
    store_.deallocateForgotten();
    if (prepared_) {
        PQclear(PQexec(store_.handle(), ("DEALLOCATE " + name_).c_str()));
        prepared_ = false;
    }
    PGresult* result = PQprepare(store_.handle(), name_.c_str(), text_.c_str(), static_cast<int>(types_.size()),
                                 types_.data());
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    const int rc = ok ? SQLITE_OK : store_.failed(result);
    PQclear(result);
    if (!ok)
        return rc;
    prepared_ = true;
    // Only a successful prepare records its types; after a failure prepared_ stays false and the
    // next run() tries again.
    preparedTypes_ = types_;
    return SQLITE_OK;
}

int PgStatement::bindInt64(int parameter, std::int64_t value)
{
    if (parameter < 1 || parameter > static_cast<int>(values_.size()))
        return SQLITE_RANGE;
    const auto at = static_cast<std::size_t>(parameter - 1);
    std::string& buffer = values_[at];
    buffer.resize(24);
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    buffer.resize(static_cast<std::size_t>(end - buffer.data()));
    // Taken after the last resize, which may move the characters. The string also supplies the
    // closing zero that libpq needs for text and to_chars does not write.
    pointers_[at] = buffer.c_str();
    lengths_[at] = static_cast<int>(buffer.size());
    formats_[at] = 0;
    types_[at] = typeOf(at, pg_statement_detail::Int8Oid);
    return SQLITE_OK;
}

int PgStatement::bindDouble(int parameter, double value)
{
    if (parameter < 1 || parameter > static_cast<int>(values_.size()))
        return SQLITE_RANGE;
    const auto at = static_cast<std::size_t>(parameter - 1);
    std::string& buffer = values_[at];
    buffer.resize(32);
    // The shortest text that reads back as the same double.
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    buffer.resize(static_cast<std::size_t>(end - buffer.data()));
    pointers_[at] = buffer.c_str();
    lengths_[at] = static_cast<int>(buffer.size());
    formats_[at] = 0;
    types_[at] = typeOf(at, pg_statement_detail::Float8Oid);
    return SQLITE_OK;
}

int PgStatement::bindText(int parameter, std::string_view text)
{
    if (parameter < 1 || parameter > static_cast<int>(values_.size()))
        return SQLITE_RANGE;
    const auto at = static_cast<std::size_t>(parameter - 1);
    values_[at].assign(text);
    pointers_[at] = values_[at].c_str();
    lengths_[at] = static_cast<int>(text.size());
    formats_[at] = 0;
    types_[at] = typeOf(at, pg_statement_detail::TextOid);
    return SQLITE_OK;
}

int PgStatement::bindBlob(int parameter, std::string_view bytes)
{
    const int rc = bindText(parameter, bytes);
    if (rc == SQLITE_OK) {
        // libpq ignores the length given for a text value and stops at its first zero byte, but
        // goes by the length of a binary one.
        formats_[static_cast<std::size_t>(parameter - 1)] = 1; // the bytes as they are
        types_[static_cast<std::size_t>(parameter - 1)] =
            typeOf(static_cast<std::size_t>(parameter - 1), pg_statement_detail::ByteaOid);
    }
    return rc;
}

// The write and the savepoint around it go to the server in one pipeline, so the savepoint costs
// no wait of its own. A write that fails leaves the transaction as it was before it, as on
// SQLite, instead of failing every later statement of the transaction.
int PgStatement::runUnderSavepoint()
{
    PGconn* connection = store_.handle();
    if (PQenterPipelineMode(connection) != 1)
        return store_.failedConnection();
    // Pipeline mode takes the extended protocol only, hence the calls with parameters even where
    // there are none.
    PQsendQueryParams(connection, "SAVEPOINT corlane_statement", 0, nullptr, nullptr, nullptr, nullptr, 0);
    PQsendQueryPrepared(connection, name_.c_str(), static_cast<int>(values_.size()), pointers_.data(),
                        lengths_.data(), formats_.data(), 0);
    // When the write fails, the server skips this statement, so the savepoint is still there to
    // roll back to.
    PQsendQueryParams(connection, "RELEASE SAVEPOINT corlane_statement", 0, nullptr, nullptr, nullptr, nullptr, 0);
    PQpipelineSync(connection);
    PGresult* results[3] = {};
    for (PGresult*& result : results) {
        result = PQgetResult(connection);
        // Each statement's results end with a null result.
        while (PGresult* extra = PQgetResult(connection))
            PQclear(extra);
    }
    PGresult* sync = PQgetResult(connection);
    const bool synced = PQresultStatus(sync) == PGRES_PIPELINE_SYNC;
    PQclear(sync);
    // PQexec is refused in pipeline mode, so the mode ends before the rollback below.
    PQexitPipelineMode(connection);
    const auto ok = [](const PGresult* result) {
        const ExecStatusType status = PQresultStatus(result);
        return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    };
    // A statement skipped after an earlier failure has the status PGRES_PIPELINE_ABORTED and
    // counts as failed too. Checking in the order sent reports the failure itself, not its
    // aftermath.
    int rc = SQLITE_OK;
    if (!synced || !ok(results[0]))
        rc = store_.failed(ok(results[0]) ? nullptr : results[0]);
    else if (!ok(results[1]))
        rc = store_.failed(results[1]);
    else if (!ok(results[2]))
        rc = store_.failed(results[2]);
    PQclear(results[0]);
    PQclear(results[2]);
    if (rc == SQLITE_OK) {
        result_ = results[1];
        return SQLITE_OK;
    }
    PQclear(results[1]);
    // Rolling back to a savepoint leaves it in place, so it is released as well. If it was never
    // set, there is nothing to return to.
    if (synced && ok(results[0]))
        PQclear(PQexec(connection, "ROLLBACK TO SAVEPOINT corlane_statement; RELEASE SAVEPOINT corlane_statement"));
    return rc;
}

// An unused parameter stays text whatever is bound to it, so a change of its value's type causes
// no second prepare.
Oid PgStatement::typeOf(std::size_t parameter, Oid bound) const
{
    return used_[parameter] ? bound : pg_statement_detail::TextOid;
}

int PgStatement::run()
{
    if (!prepared_ || types_ != preparedTypes_) {
        if (const int rc = prepareOnServer(); rc != SQLITE_OK)
            return rc;
    }
    // An INSERT takes the direct path, since ON CONFLICT DO NOTHING keeps its duplicates from
    // raising an error. Outside a transaction a failed write has no earlier work to spoil.
    if (store_.inTransaction() && write_) {
        if (const int rc = runUnderSavepoint(); rc != SQLITE_OK)
            return rc;
    } else {
        result_ = PQexecPrepared(store_.handle(), name_.c_str(), static_cast<int>(values_.size()), pointers_.data(),
                                 lengths_.data(), formats_.data(), 0);
        const ExecStatusType status = PQresultStatus(result_);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            const int rc = store_.failed(result_);
            PQclear(result_);
            result_ = nullptr;
            return rc;
        }
    }
    const ExecStatusType status = PQresultStatus(result_);
    rows_ = status == PGRES_TUPLES_OK ? PQntuples(result_) : 0;
    const char* changed = PQcmdTuples(result_);
    changes_ = changed != nullptr && *changed != '\0' ? std::strtoll(changed, nullptr, 10) : 0;
    if (insert_) {
        if (rows_ == 0)
            return SQLITE_CONSTRAINT_UNIQUE;
        lastInsertRowId_ = std::strtoll(PQgetvalue(result_, 0, 0), nullptr, 10);
        // The returned row id is kept apart, so step() answers SQLITE_DONE for an insert and not a
        // row.
        rows_ = 0;
    }
    row_ = -1;
    return SQLITE_OK;
}

// Runs the statement only when no result is held. A query of 2 rows answers SQLITE_ROW with row_
// at 0 and 1, then SQLITE_DONE.
int PgStatement::step()
{
    if (result_ == nullptr) {
        if (const int rc = run(); rc != SQLITE_OK)
            return rc;
    }
    if (row_ + 1 < rows_) {
        ++row_;
        return SQLITE_ROW;
    }
    // Past the end, so further calls keep answering SQLITE_DONE until reset().
    row_ = rows_;
    return SQLITE_DONE;
}

// NULL, whose length is 0, answers 0. "12.50" answers 12, since parsing stops at the point;
// booleans arrive as t or f and answer 1 or 0.
std::int64_t PgStatement::columnInt64(int column) const
{
    const char* text = PQgetvalue(result_, row_, column);
    const int length = PQgetlength(result_, row_, column);
    std::int64_t value = 0;
    if (length > 0 && (text[0] == 't' || text[0] == 'f'))
        return text[0] == 't' ? 1 : 0;
    std::from_chars(text, text + length, value);
    return value;
}

double PgStatement::columnDouble(int column) const
{
    const char* text = PQgetvalue(result_, row_, column);
    double value = 0;
    std::from_chars(text, text + PQgetlength(result_, row_, column), value);
    return value;
}

// The view points into the result and ends with it, at reset() or destruction. NULL gives an empty
// view; columnType() tells it from empty text.
std::string_view PgStatement::columnText(int column) const
{
    return std::string_view(PQgetvalue(result_, row_, column),
                            static_cast<std::size_t>(PQgetlength(result_, row_, column)));
}

std::string_view PgStatement::columnBlob(int column) const
{
    using namespace pg_statement_detail;
    const std::string_view text = columnText(column);
    if (PQftype(result_, column) != ByteaOid || text.size() < 2 || text[0] != '\\' || text[1] != 'x')
        return text;
    // The server's hex form: "\x" and two digits a byte.
    if (blobs_.size() <= static_cast<std::size_t>(column))
        blobs_.resize(static_cast<std::size_t>(column) + 1);
    std::string& bytes = blobs_[static_cast<std::size_t>(column)];
    // \x4a6f has 6 characters, so (6 - 2) / 2 = 2 bytes: 4 * 16 + 10 = 74 and 6 * 16 + 15 = 111.
    bytes.resize((text.size() - 2) / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(hexValue(text[2 + 2 * i]) * 16 + hexValue(text[3 + 2 * i]));
    return bytes;
}

int PgStatement::columnType(int column) const
{
    using namespace pg_statement_detail;
    // Asked first, since PQftype gives the column's type even where this row holds NULL.
    if (PQgetisnull(result_, row_, column))
        return SQLITE_NULL;
    switch (PQftype(result_, column)) {
    case Int2Oid:
    case Int4Oid:
    case Int8Oid:
    case BoolOid: return SQLITE_INTEGER;
    case Float4Oid:
    case Float8Oid:
    case NumericOid: return SQLITE_FLOAT;
    case ByteaOid: return SQLITE_BLOB;
    default: return SQLITE_TEXT;
    }
}

// Bound values and the server's prepared statement stay, so the next step() runs it again,
// preparing anew only if types changed. With no result held it does no harm, as PQclear ignores
// null.
void PgStatement::reset()
{
    PQclear(result_);
    result_ = nullptr;
    row_ = -1;
    rows_ = 0;
}

} // namespace corlane::data
