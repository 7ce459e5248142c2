#pragma once
// The SQL tables of a store, created and upgraded from the declarations of the dictionary.
//
// Each declared table of the store (not an alias, not a text table) is one SQL table with one
// column per field and one per folded key text (ColumnLayout.h), its keys are indexes named
// TABLE_KeyName, and the metadata table corlane_columns records the fields' columns. Opening
// upgrades in place, in one transaction, what can be upgraded without losing a row: a new table,
// a new field, a new or changed key, a wider string, more decimal places (the stored integers are
// rescaled), more decimal digits (past 18 the column becomes text). A folded column a key needs
// is added and filled from the rows; one no key reads is dropped. So a store made when
// case-insensitive keys were indexes on corlane_upper(...) gets its folded columns and its
// indexes on them. A field gone, a type changed, fewer places or digits, a narrower string, or a
// stored value that no longer fits is refused with a text naming the table and field: such a
// change needs a migration.

#include "cordata/Dictionary.h"

#include <string>
#include <vector>

namespace corlane::data {

class StoreConnection;

inline constexpr const char* MetadataTable = "corlane_columns";

// Answers 0, 47 when the stored schema cannot be upgraded to the declarations, or the code of a
// database failure; `errorText` says why. Takes the store's mutex while it works.
int applySchema(StoreConnection& store, const std::vector<const TableDef*>& tables, std::string& errorText);

// "TABLE_KeyName"
std::string indexNameOf(const TableDef& table, int key);

// Inside the caller's transaction, the caller holding the store's mutex: the SQL table of
// `table` with its folded columns and indexes, created as declared where the store holds no such
// table (its metadata rows written anew). 0, or the code with `errorText`.
int createDeclaredTable(StoreConnection& store, const TableDef& table, std::string& errorText);

} // namespace corlane::data
