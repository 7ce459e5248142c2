/*
 * Loads text files of rows into their tables and reads stored rows back as text. readRowFolder()
 * fetches the files, and loadRowFiles() parses them all before it writes any row, so a malformed
 * file is found while the tables are untouched. Writing goes through the session's table managers
 * inside one transaction, where each row changes the stored row its key finds or is added as a new
 * one.
 */
#include "cordata/RowFiles.h"

#include "cordata/ErrorCodes.h"
#include "cordata/RowText.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/AllTables.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace corlane::data {

// Helpers in a namespace of their own: the data library is compiled in unity batches, where
// unnamed namespaces of neighbouring files meet.
namespace rowfiles {

constexpr int LoadWaitSeconds = 5;

// Compares field numbers alone, so for an array field a column for any one element is enough.
bool namesEveryField(const KeyDef& key, const std::vector<RowColumn>& columns)
{
    return std::all_of(key.components.begin(), key.components.end(), [&](const KeyComponent& component) {
        return std::any_of(columns.begin(), columns.end(),
                           [&](const RowColumn& column) { return column.field == component.field; });
    });
}

// The key by which the file's rows find the stored rows they change; -1 when they only add.
int matchingKey(const TableDef& table, const std::vector<RowColumn>& columns)
{
    // Where the table has a unique key, the others are passed over: with key 0 not unique and key
    // 1 unique and fully named, the answer is 1. Where it has none, key 0 alone is considered.
    const bool anyUnique =
        std::any_of(table.keys.begin(), table.keys.end(), [](const KeyDef& key) { return key.unique; });
    for (std::size_t key = 0; key < table.keys.size(); ++key) {
        const KeyDef& def = table.keys[key];
        if ((def.unique || !anyUnique) && namesEveryField(def, columns))
            return static_cast<int>(key);
        if (!anyUnique)
            return -1;
    }
    return -1;
}

// The counter is the last component of its key; components before it, if there are any, are
// ordinary fields.
int autoIncField(const TableDef& table)
{
    if (table.autoIncKey < 0)
        return -1;
    return table.keys[static_cast<std::size_t>(table.autoIncKey)].components.back().field;
}

// Fields without a column keep what the record holds, which lets writeRow() lay a file's values
// over a stored row.
void writeColumns(const TableText& rows, const TextRow& row, void* record)
{
    for (std::size_t i = 0; i < rows.columns.size(); ++i) {
        const RowColumn& column = rows.columns[i];
        writeField(rows.table->fields[static_cast<std::size_t>(column.field)], record, column.element, row.values[i]);
    }
}

// A field the file has no column for counts as blank, and so does a value of 0.
bool leavesBlank(const TableText& rows, const TextRow& row, int field)
{
    for (std::size_t i = 0; i < rows.columns.size(); ++i)
        if (rows.columns[i].field == field)
            return toWhole(row.values[i]) == 0;
    return true;
}

int writeRow(TableManager& table, const TableText& rows, const TextRow& row, int key, std::string& errorText)
{
    const auto fail = [&](int code, const char* what) {
        errorText = rows.source + ", line " + std::to_string(row.line) + ": " + what + ": " +
                    table.session().errorText();
        return code;
    };
    if (key >= 0) {
        table.clear();
        writeColumns(rows, row, table.record());
        const int found = table.tryFetch(key);
        if (found == 0) {
            // The fetch has filled the buffer with the stored row, so the file's values go in a
            // second time. Columns the file does not name thereby keep their stored values.
            writeColumns(rows, row, table.record());
            const int code = table.tryUpdate();
            return code == 0 ? 0 : fail(code, "the row cannot be changed");
        }
        // Only a missing row leads on to an insert; after another failure it is not known whether
        // the row exists.
        if (found != ErrorCode::RecordNotFound)
            return fail(found, "the row cannot be read");
    }
    table.clear();
    writeColumns(rows, row, table.record());
    const int counter = autoIncField(*rows.table);
    // The number is drawn after the other values are in place, and a number other than 0 given by
    // the file is kept.
    if (counter >= 0 && leavesBlank(rows, row, counter))
        if (const int code = table.tryPrimeAutoInc())
            return fail(code, "the row's number cannot be drawn");
    const int code = table.tryInsert();
    return code == 0 ? 0 : fail(code, "the row cannot be added");
}

int writeTables(Session& session, const std::vector<TableText>& texts, std::string& errorText)
{
    for (const TableText& rows : texts) {
        TableManager& table = session.manager(*rows.table);
        if (const int code = table.tryOpen()) {
            errorText = rows.source + ": " + std::string(rows.table->name) + " cannot be opened: " + session.errorText();
            return code;
        }
        // One choice serves the whole file, as its rows share the same columns.
        const int key = matchingKey(*rows.table, rows.columns);
        for (const TextRow& row : rows.rows)
            if (const int code = writeRow(table, rows, row, key, errorText))
                return code;
    }
    return 0;
}

// Binary mode keeps the line ends as they are in the file. An empty file reads as empty text and
// is no failure.
bool readFile(const std::filesystem::path& file, std::string& text)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    text = bytes.str();
    return !in.bad();
}

// A primary key comes first, then the first unique one; -1 tells readStoredRows() to walk in
// stored order.
int storedOrderKey(const TableDef& table)
{
    for (std::size_t key = 0; key < table.keys.size(); ++key)
        if (table.keys[key].primary)
            return static_cast<int>(key);
    for (std::size_t key = 0; key < table.keys.size(); ++key)
        if (table.keys[key].unique)
            return static_cast<int>(key);
    return -1;
}

} // namespace rowfiles

bool readRowFolder(const std::filesystem::path& folder, std::vector<RowFile>& files, std::string& errorText)
{
    std::error_code error;
    std::vector<std::filesystem::path> paths;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
        if (entry->path().extension() == ".rows")
            paths.push_back(entry->path());
    // The error code also ends the loop above, so a folder that cannot be opened and a listing
    // that breaks off both arrive here, with `files` not yet touched.
    if (error) {
        errorText = "Cannot read " + folder.string() + ": " + error.message();
        return false;
    }
    // A directory lists its files in no particular order; sorting makes the load order depend on
    // the names alone.
    std::sort(paths.begin(), paths.end());
    files.clear();
    for (const std::filesystem::path& path : paths) {
        RowFile file{path.filename().string(), {}};
        if (!rowfiles::readFile(path, file.text)) {
            errorText = "Cannot read " + path.string();
            return false;
        }
        files.push_back(std::move(file));
    }
    return true;
}

int loadRowFiles(Session& session, const std::vector<RowFile>& files, std::string& errorText)
{
    std::vector<TableText> texts;
    std::vector<const TableDef*> tables;
    for (const RowFile& file : files) {
        // The table's name ends at the first dot, so "Orders.2.rows" and "Orders.rows" both load
        // into Orders.
        const std::string name = file.name.substr(0, file.name.find('.'));
        const TableDef* table = findTable(name);
        if (table == nullptr) {
            errorText = file.name + ": no table is named " + name;
            return ErrorCode::FileNotFound;
        }
        TableText rows;
        if (!readTableText(*table, file.text, file.name, rows, errorText))
            return ErrorCode::ValueDoesNotFit;
        texts.push_back(std::move(rows));
        tables.push_back(table);
    }
    // The rows join the caller's transaction, and committing it or rolling it back stays with the
    // caller.
    if (session.transactionActive())
        return rowfiles::writeTables(session, texts, errorText);
    Transaction transaction(session);
    if (const int code = transaction.begin(rowfiles::LoadWaitSeconds, tables)) {
        errorText = "The rows cannot be written: " + session.errorText();
        return code;
    }
    if (const int code = rowfiles::writeTables(session, texts, errorText))
        return code;
    if (const int code = transaction.commit()) {
        errorText = "The rows cannot be written: " + session.errorText();
        return code;
    }
    return 0;
}

// Moves the session's own manager for the table, so its buffer and position change. A failure
// midway leaves the rows read so far in `rows`.
int readStoredRows(Session& session, const TableDef& table, std::vector<StoredRow>& rows)
{
    TableManager& manager = session.manager(table);
    rows.clear();
    if (const int code = manager.tryOpen())
        return code;
    const int key = rowfiles::storedOrderKey(table);
    if (const int code = key < 0 ? manager.setStored() : manager.setFirst(key))
        return code;
    for (;;) {
        const int code = manager.tryNext();
        if (code == ErrorCode::RecordNotAvailable)
            return 0;
        if (code != 0)
            return code;
        rows.push_back({manager.rowId(), rowTexts(table, manager.record())});
    }
}

} // namespace corlane::data
