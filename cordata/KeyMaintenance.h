#pragma once
// Upkeep of a table's keys. Every key is an SQL index of its table (Schema.h). A damaged key is
// an index that no longer lists exactly the table's rows: a read in its order misses rows or
// finds rows that are gone. Rows are counted in the table alone, a key's entries in its index
// alone, and SQLite's integrity check of the table names whatever else is wrong with its
// indexes. A case-insensitive key is also damaged where a row's folded text (ColumnLayout.h) is
// not its text upper-cased, as after a row was written by a tool other than the data layer.
// Rebuilding makes the folded text and every index of the table afresh from its rows; the caller
// holds the session's transaction on the table (Transaction, Session::logout) meanwhile, so that
// no other station writes while the keys are built.
//
// Each function answers the data layer's error code and leaves it, with its text, in the
// session (ERRORCODE(), ERROR()).

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {

class Session;
struct TableDef;

// The table's rows, counted without consulting any of its indexes.
int countRows(Session& session, const TableDef& table, std::int64_t& rows);

// The entries of key `key`, counted through its index.
int countKeyEntries(Session& session, const TableDef& table, int key, std::int64_t& entries);

// What the integrity check of the table finds wrong with its indexes, one text per problem
// ("row 12 missing from index GLTRANS_KeyRecordID", "2 rows with out-of-date folded text of
// Name in PEOPLE_KeyName"); empty when its keys are sound.
int checkKeys(Session& session, const TableDef& table, std::vector<std::string>& problems);

// How closely keysDamaged looks: the two counts only, which stay quick on the largest table, or
// also the integrity check, which reads every index entry and so takes seconds on a large one.
enum class KeyCheck { Counts, Thorough };

// Whether the table's keys need building: the entries of `key` differ from the rows, or (when
// thorough) the integrity check finds a problem with one of its indexes.
int keysDamaged(Session& session, const TableDef& table, int key, bool& damaged,
                KeyCheck check = KeyCheck::Thorough);

// Builds every key of the table again from its rows. The session must hold its transaction
// (91 otherwise), so that the table is its own while the keys are built.
int buildKeys(Session& session, const TableDef& table);

} // namespace corlane::data
