#pragma once
// Tables filled from the row texts of RowText.h and read back into the same form: the rows of the
// demonstration company, and the rows that posting test cases load and compare. One text per
// table, named after it: "GLTRANSB.rows".

#include "cordata/Dictionary.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::data {

class Session;

struct RowFile {
    std::string name; // "GLTRANSB.rows": the table is named by the part before the first "."
    std::string text;
};

// The "*.rows" files of the folder in name order, named as they are there. False with
// `errorText` when the folder or one of its files cannot be read.
bool readRowFolder(const std::filesystem::path& folder, std::vector<RowFile>& files, std::string& errorText);

// Reads and checks every row of every file first, then writes them in file order through
// `session`. A row that names every field of one of the table's unique keys (of its first key,
// for a table without a unique key) and matches a stored row by that key changes the fields the
// file names in that row; any other row is added, its auto-increment field primed when the row
// leaves it blank. A file that names no table, a field the table lacks or a value its field
// cannot hold whole is refused before anything is written. Without a transaction of the caller's
// the rows are written in one of their own, so a write that fails leaves none of them; inside
// the caller's, the caller rolls back. Answers 0, or an error code with `errorText` naming the
// file, the line and the field.
int loadRowFiles(Session& session, const std::vector<RowFile>& files, std::string& errorText);

// A stored row: its row id and the values of every column, as rowTexts() gives them.
struct StoredRow {
    std::int64_t rowId = 0;
    std::vector<std::string> values;
};

// Every row of the table in the order of its primary key (of its first unique key when it has
// no primary one, else in stored order). Answers 0 or the data layer's error code.
int readStoredRows(Session& session, const TableDef& table, std::vector<StoredRow>& rows);

} // namespace corlane::data
