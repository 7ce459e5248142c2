#pragma once
// The relation manager (Relate:T) of a table in a session: opens the table with the tables
// related to it, and deletes or changes the table's current row together with its related rows
// as the dictionary's relations say (TableDef::relations):
//   Restrict  the row is not deleted, or its linking values not changed, while related rows exist
//             (ErrorCode::RelatedRowsExist, with a text that names the related table);
//   Cascade   related rows are deleted with it, or take its new linking values;
//   Clear     related rows keep their place but their linking fields become zero or blank;
//   None      related rows are left alone.
// Rules apply in depth: a related row that is deleted or changed applies its own relations.
// Every restriction is tested before anything is written, so a refused change writes nothing.
// The work runs in the session's transaction when one is active, else in a transaction of its own.

#include "cordata/Dictionary.h"

#include <string>
#include <vector>

namespace corlane::data {

class Session;
class TableManager;

class RelationManager {
public:
    // Relations nested deeper than this are taken for a loop in the declarations.
    static constexpr int MaxDepth = 16;
    // Seconds to wait for other stations when the manager takes its own transaction.
    static constexpr int TransactionWait = 5;

    RelationManager(Session& session, const TableDef& table);

    const TableDef& def() const { return table_; }
    // Access:T of the table: its record buffer and its current row.
    TableManager& access();

    // Opens the table and every table related to it, in depth; 0 or the first failure's code.
    int open();
    // Closes the tables that open() opened; a table that was open already stays open for
    // whoever opened it.
    void close();

    // DELETE: the current row (the row last read) and its related rows. The showing form also
    // reports a failure through the session's error handler.
    int remove();
    int tryRemove();
    // PUT: the buffer over the current row; related rows follow a change of its linking values.
    int update();
    int tryUpdate();

private:
    struct Relation;

    int relationsOf(const TableDef& table, std::vector<Relation>& relations);
    int collectTables(const TableDef& table, std::vector<const TableDef*>& tables, int depth);
    int follow(const TableDef& table, const void* before, const void* after, bool write, int depth);
    int readStored(const TableDef& table, std::int64_t rowId, void* record);
    int run(bool remove);
    int write(TableManager& parent, bool remove);

    Session& session_;
    const TableDef& table_;
    std::vector<const TableDef*> opened_; // by open(), to close again
};

} // namespace corlane::data
