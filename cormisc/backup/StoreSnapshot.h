#pragma once
// A store of the company as one SQLite file, whatever holds the store: a SQLite store is copied
// page by page through SQLite's online backup, while other stations go on working; a store on a
// PostgreSQL server is read table by table inside one read-only repeatable-read transaction, so
// the file holds the tables as they stood at one moment. Either way the file has the tables of
// the declarations (Schema.h), so a generation reads the same whichever backend wrote it.
//
// The same row copy reloads a store from such a file (StoreReload.h).

#include "cordata/Dictionary.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;

namespace corlane::data {
class Company;
class StoreConnection;
} // namespace corlane::data

namespace corlane::cormisc::backup {

// The tables whose rows live in `kind` (declared tables, no aliases, no text tables).
std::vector<const data::TableDef*> storeTables(data::Company& company, data::Store kind);

// Writes the store into `target` (which must not exist); the file is whole and in rollback-journal
// mode when this answers 0. Answers 0 or a data-layer error code with `errorText`.
int snapshotStore(data::Company& company, data::Store kind, const std::filesystem::path& target,
                  std::string& errorText);

// What SQLite's integrity check finds wrong with the file; empty when it is sound.
std::string integrityProblems(const std::filesystem::path& file);

// Opens an SQLite file only to read it, as a file that does not change while it is read: no
// "-wal" or "-shm" file is made beside it, also when it was written in WAL mode. SQLite's result
// code; the handle is to be closed with sqlite3_close whatever the result.
int openSnapshotReadOnly(const std::filesystem::path& file, sqlite3** db);

// Called after each row copied, with the table's name; answers false to stop the copy.
using RowCopied = std::function<bool(const data::TableDef& table)>;

// Copies every row of `table` from `from` into `to`, row ids and folded key texts included. The
// caller holds both stores' mutexes and, for `to`, its transaction. Each row counts as an insert
// into the table for the fault injector. Answers SQLite's result code (SQLITE_OK) with `errorText`.
int copyTableRows(data::StoreConnection& from, data::StoreConnection& to, const data::TableDef& table,
                  const RowCopied& copied, std::string& errorText);

} // namespace corlane::cormisc::backup
