#pragma once
// A store of the company reloaded from a SQLite file of a generation (StoreSnapshot.h): the rows
// of the chosen tables are replaced by the file's in the store's transaction, so the store holds
// either its former rows or the restored ones, on SQLite and on a server alike. A SQLite store
// that is replaced whole goes faster: the file's pages are copied over the store's through
// SQLite's online backup, again in one transaction of the store.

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

// Whether `store` can take the whole of `staged` page by page: a SQLite store whose pages are of
// the staged file's size (a store in write-ahead logging keeps its page size).
bool pageCopyable(data::StoreConnection& store, data::SqliteStore& staged);

// Replaces the whole of the SQLite store `store` by `staged`, page by page, in one transaction of
// a connection of its own to the store's file: the store holds either its former pages or the
// staged ones, also when the process is killed on the way. The caller holds the company for
// itself (no other process has it open) and `store` has no transaction open. Every table of
// `tables` counts as written, so its readers see the change. A commit strikes the fault
// injector's commit of the store. Answers SQLite's result code with `errorText`.
int replaceStorePages(data::SqliteStore& store, data::SqliteStore& staged,
                      const std::vector<const data::TableDef*>& tables, std::string& errorText);

} // namespace corlane::cormisc::backup
