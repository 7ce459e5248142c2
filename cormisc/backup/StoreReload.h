#pragma once
// A store of the company reloaded from a SQLite file of a generation (StoreSnapshot.h): the rows
// of the chosen tables are replaced by the file's in the store's transaction, so the store holds
// either its former rows or the restored ones, on SQLite and on a server alike.

#include "cordata/Dictionary.h"
#include "cormisc/backup/StoreSnapshot.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace corlane::data {
class Company;
class SqliteStore;
class StoreConnection;
} // namespace corlane::data

namespace corlane::cormisc::backup {

// A generation's file of one store, opened for reading its rows; the tables of the declarations
// are made or upgraded in it first (an older generation is brought up to the program's tables).
// Answers 0 or the data layer's error code (47: it cannot be upgraded, as a newer schema cannot).
int openStagedStore(data::Company& company, data::Store kind, const std::filesystem::path& file,
                    std::unique_ptr<data::SqliteStore>& staged, std::string& errorText);

// Within the transaction `store` holds for `owner`: empties each of `tables` and copies the
// staged file's rows into it; the tables' readers see the change (their write counts rise).
// Answers SQLite's result code with `errorText`.
int replaceTableRows(data::StoreConnection& store, data::SqliteStore& staged,
                     const std::vector<const data::TableDef*>& tables, const RowCopied& copied,
                     std::string& errorText);

} // namespace corlane::cormisc::backup
