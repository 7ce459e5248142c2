/*
 * Deletes or changes a table's current row and carries the effect through the declared relations,
 * level by level. run() sees that a transaction covers the work, then write() reads the row as
 * stored and calls follow() twice, first to look for refusals and then to write. follow() calls
 * itself for the related rows that go or change, and relationsOf() turns the declarations into key
 * numbers at each level. Opening and closing stand apart from this and share just the list of
 * tables that open() opened itself.
 */
#include "cordata/RelationManager.h"

#include "cordata/ColumnCodec.h"
#include "cordata/ColumnLayout.h"
#include "cordata/ErrorCodes.h"
#include "cordata/FieldValue.h"
#include "cordata/RecordCopy.h"
#include "cordata/Session.h"
#include "cordata/SqlStatement.h"
#include "cordata/StoreConnection.h"
#include "cordata/Transaction.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace corlane::data {

namespace {

using RecordPtr = std::unique_ptr<void, void (*)(void*)>;

// The table's own deleteRecord goes along as the deleter, because a void pointer does not know how
// to destroy what it points to.
RecordPtr newRecord(const TableDef& table)
{
    return RecordPtr(table.newRecord(), table.deleteRecord);
}

// `component` counts from 0 within the key. Neither index is checked, so callers pass a key that
// relationsOf() has resolved and a component below `links`.
const FieldDef& keyField(const TableDef& table, int key, int component)
{
    const KeyComponent& part = table.keys[static_cast<std::size_t>(key)].components[static_cast<std::size_t>(component)];
    return table.fields[static_cast<std::size_t>(part.field)];
}

} // namespace

struct RelationManager::Relation {
    const RelationDef* def = nullptr;
    const TableDef* child = nullptr;
    int parentKey = -1;
    int childKey = -1;
    int links = 0; // the parent key's components, matched by the child key's first ones

    // Compares just the fields the relation links by, so a change elsewhere in the row leaves this
    // relation's children alone.
    bool sameLinks(const TableDef& parent, const void* before, const void* after) const
    {
        for (int i = 0; i < links; ++i) {
            const FieldDef& field = keyField(parent, parentKey, i);
            if (readField(field, before) != readField(field, after))
                return false;
        }
        return true;
    }

    // The child's linking fields take the parent's values (or become zero or blank).
    void setLinks(const TableDef& parent, const void* parentRecord, void* childRecord) const
    {
        for (int i = 0; i < links; ++i) {
            const FieldDef& field = keyField(*child, childKey, i);
            if (parentRecord == nullptr)
                clearField(field, childRecord, 0);
            else
                writeField(field, childRecord, 0, readField(keyField(parent, parentKey, i), parentRecord));
        }
    }
};

// Both references are kept, so the session and the table definition must outlive the manager.
RelationManager::RelationManager(Session& session, const TableDef& table)
    : session_(session), table_(table)
{
}

TableManager& RelationManager::access()
{
    return session_.manager(table_);
}

// Resolves the declarations of one table, in declared order. A failure returns at once and leaves
// in `relations` the ones resolved before it.
int RelationManager::relationsOf(const TableDef& table, std::vector<Relation>& relations)
{
    relations.clear();
    for (const RelationDef& declared : table.relations) {
        Relation relation;
        relation.def = &declared;
        relation.child = session_.company().table(declared.childTable);
        if (relation.child == nullptr)
            return session_.fail(ErrorCode::FileNotFound, "the related table " + std::string(declared.childTable));
        relation.parentKey = table.keyIndex(declared.parentKey);
        relation.childKey = relation.child->keyIndex(declared.childKey);
        if (relation.parentKey < 0 || relation.childKey < 0)
            return session_.fail(ErrorCode::InvalidRecordDeclaration,
                                 "the relation of " + std::string(table.name) + " to "
                                     + std::string(declared.childTable) + " names a missing key");
        relation.links = static_cast<int>(table.keys[static_cast<std::size_t>(relation.parentKey)].components.size());
        // The child key may be longer than the parent key but not shorter: a parent key of 2
        // components and a child key of 3 give 2 links, and the third component is free to vary
        // among the related rows.
        if (relation.links > static_cast<int>(
                relation.child->keys[static_cast<std::size_t>(relation.childKey)].components.size()))
            return session_.fail(ErrorCode::InvalidRecordDeclaration,
                                 "key " + std::string(declared.childKey) + " of "
                                     + std::string(declared.childTable) + " is shorter than key "
                                     + std::string(declared.parentKey) + " of " + std::string(table.name));
        relations.push_back(relation);
    }
    return ErrorCode::Ok;
}

// Gathers the table and its descendants, parents ahead of the tables first reached through them. A
// table already in the list ends that branch, so tables that relate to themselves or in a ring do
// not recurse for ever. The depth test thus concerns just long chains of different tables: depths
// 0 to 16 pass and 17 fails.
int RelationManager::collectTables(const TableDef& table, std::vector<const TableDef*>& tables, int depth)
{
    if (std::find(tables.begin(), tables.end(), &table) != tables.end())
        return ErrorCode::Ok;
    if (depth > MaxDepth)
        return session_.fail(ErrorCode::InvalidRecordDeclaration,
                             "the relations of " + std::string(table_.name) + " nest too deep");
    tables.push_back(&table);
    std::vector<Relation> relations;
    if (const int code = relationsOf(table, relations))
        return code;
    for (const Relation& relation : relations)
        if (const int code = collectTables(*relation.child, tables, depth + 1))
            return code;
    return ErrorCode::Ok;
}

int RelationManager::open()
{
    std::vector<const TableDef*> tables;
    if (const int code = collectTables(table_, tables, 0))
        return code;
    for (const TableDef* table : tables) {
        TableManager& manager = session_.manager(*table);
        const bool alreadyOpen = manager.isOpen();
        if (const int code = manager.tryOpen())
            return code;
        // Noted table by table, so that when a later table fails to open, close() can still close
        // the ones opened before it.
        if (!alreadyOpen)
            opened_.push_back(table);
    }
    return ErrorCode::Ok;
}

void RelationManager::close()
{
    for (auto table = opened_.rbegin(); table != opened_.rend(); ++table)
        session_.manager(**table).close();
    opened_.clear();
}

// Applies the relations of a row of `table` that is deleted (`after` null) or changed from
// `before` to `after`. With `write` false it only looks for a Restrict that refuses.
int RelationManager::follow(const TableDef& table, const void* before, const void* after, bool write, int depth)
{
    if (depth > MaxDepth)
        return session_.fail(ErrorCode::InvalidRecordDeclaration,
                             "the relations of " + std::string(table_.name) + " nest too deep");
    std::vector<Relation> relations;
    if (const int code = relationsOf(table, relations))
        return code;
    for (const Relation& relation : relations) {
        const RelationRule rule = after == nullptr ? relation.def->onDelete : relation.def->onUpdate;
        // For a deletion the linking values do not matter, since the row goes. For a change, equal
        // linking values mean the related rows still match, and even a Restrict has nothing to
        // refuse.
        if (rule == RelationRule::None || (after != nullptr && relation.sameLinks(table, before, after)))
            continue;
        // A manager of its own: its buffer and its walk stay apart from the session's and from
        // the walks of the levels above, even when a table relates to itself.
        TableManager children(session_, *relation.child);
        if (const int code = children.tryOpen())
            return code;
        children.clear();
        // The search uses the values from before the change, because the related rows still hold
        // those, even when the parent row has already been written with new ones.
        relation.setLinks(table, before, children.record());
        // Limits the walk to child rows whose first `links` key components equal the values just
        // set; later components of a longer child key are not compared.
        if (const int code = children.setPrefix(relation.childKey, relation.links))
            return code;
        for (;;) {
            const int read = children.tryNext();
            // The end of the walk, not a failure; a parent without related rows comes here on the
            // first read.
            if (read == ErrorCode::RecordNotAvailable)
                break;
            if (read != ErrorCode::Ok)
                return read;
            if (rule == RelationRule::Restrict) {
                session_.setError(ErrorCode::RelatedRowsExist, std::string(errorText(ErrorCode::RelatedRowsExist))
                                                                   + " in " + std::string(relation.child->messageName));
                return ErrorCode::RelatedRowsExist;
            }
            if (rule == RelationRule::Cascade && after == nullptr) {
                // The rows below go before this one, so the deletion works from the deepest level
                // upward. With `write` false the same descent still finds a Restrict several
                // levels down.
                if (const int code = follow(*relation.child, children.record(), nullptr, write, depth + 1))
                    return code;
                if (write)
                    if (const int code = children.tryRemove())
                        return code;
                continue;
            }
            // The related row changes: it takes the new linking values, or loses them.
            RecordPtr changed = newRecord(*relation.child);
            // A full copy of the child row, so that the row before and the row after exist side by
            // side for the next level to compare.
            copyByName(*relation.child, children.record(), *relation.child, changed.get());
            // When the parent is deleted under Clear, the child is changed rather than deleted.
            // The next call therefore gets a row for `after`, and the child's own relations apply
            // their onUpdate rule, not onDelete.
            relation.setLinks(table, rule == RelationRule::Cascade ? after : nullptr, changed.get());
            if (const int code = follow(*relation.child, children.record(), changed.get(), write, depth + 1))
                return code;
            if (write) {
                // The buffer takes the new links only now, because the call above needed it as the
                // `before` row. Setting them earlier would make both rows equal, and the levels
                // below would be skipped as unchanged.
                relation.setLinks(table, rule == RelationRule::Cascade ? after : nullptr, children.record());
                if (const int code = children.tryUpdate())
                    return code;
            }
        }
    }
    return ErrorCode::Ok;
}

// The row as the table holds it, whatever the buffer holds now.
int RelationManager::readStored(const TableDef& table, std::int64_t rowId, void* record)
{
    // The store is looked up through the stored name, the same name the SELECT reads from, and not
    // through the definition's own name.
    Company& company = session_.company();
    StoreConnection& store = company.store(company.table(table.storedName())->store);
    const ColumnLayout layout = layoutOf(table);
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < layout.columns.size(); ++i)
        sql += (i == 0 ? "" : ", ") + quoted(layout.columns[i].name);
    sql += " FROM " + quoted(table.storedName()) + " WHERE rowid = ?";
    // Held until the values are read. The statement is declared after the lock and so is destroyed
    // before the mutex is released.
    std::lock_guard lock(store.mutex());
    SqlStatement statement;
    int rc = statement.prepare(store, sql);
    if (rc == SQLITE_OK) {
        statement.bindInt64(1, rowId);
        rc = statement.step();
    }
    if (rc == SQLITE_DONE)
        return session_.fail(ErrorCode::RecordNotFound);
    if (rc != SQLITE_ROW)
        return session_.fail(StoreConnection::codeOf(rc), store.describe(rc));
    Cell cell;
    // Result column i belongs to layout column i because the SELECT list was built from the same
    // layout in the same order.
    for (std::size_t i = 0; i < layout.columns.size(); ++i) {
        readCell(statement, static_cast<int>(i), layout.columns[i], cell);
        if (!storeCell(cell, layout.columns[i], record))
            return session_.fail(ErrorCode::DatabaseError, "the stored value of " + std::string(table.name) + "."
                                                               + layout.columns[i].name + " cannot be read");
    }
    return ErrorCode::Ok;
}

// Needs a current row in the session's manager, because the row id found there says which row is
// deleted or changed.
int RelationManager::run(bool remove)
{
    TableManager& parent = access();
    if (const int code = parent.tryOpen())
        return code;
    if (parent.rowId() == 0)
        return session_.fail(ErrorCode::RecordNotAvailable);
    std::vector<const TableDef*> tables;
    if (const int code = collectTables(table_, tables, 0))
        return code;

    Transaction own(session_);
    // With a transaction already active `own` is never begun, and the active() tests below leave
    // commit and rollback to whoever began the other one.
    if (!session_.transactionActive())
        if (const int code = own.begin(TransactionWait, tables))
            return code;
    const int code = write(parent, remove);
    if (code != ErrorCode::Ok) {
        if (own.active()) {
            // The rollback must not wipe out ERRORCODE() and ERROR() of the failure.
            const std::string text = session_.errorText();
            own.rollback();
            session_.setError(code, text);
            return code;
        }
        return code;
    }
    if (own.active())
        if (const int committed = own.commit())
            return committed;
    // Reads that run out of rows are a normal part of the walks, so success ends with the
    // session's error cleared.
    session_.clearError();
    return ErrorCode::Ok;
}

int RelationManager::write(TableManager& parent, bool remove)
{
    // The buffer may already hold the user's changes, so the old linking values have to come from
    // the store.
    RecordPtr before = newRecord(table_);
    if (const int code = readStored(table_, parent.rowId(), before.get()))
        return code;
    const void* after = remove ? nullptr : parent.record();
    // Every restriction first, so that a refusal leaves everything as it was.
    if (const int code = follow(table_, before.get(), after, false, 0))
        return code;
    // A changed parent is written before its related rows, while a deleted one is removed after
    // them, so in neither case is a child written to point at a parent row that is not there yet.
    if (!remove)
        if (const int code = parent.tryUpdate())
            return code;
    if (const int code = follow(table_, before.get(), after, true, 0))
        return code;
    if (remove)
        return parent.tryRemove();
    return ErrorCode::Ok;
}

int RelationManager::tryRemove()
{
    return run(true);
}

int RelationManager::tryUpdate()
{
    return run(false);
}

int RelationManager::remove()
{
    const int code = tryRemove();
    // The session's text still describes the original failure here, since run() puts it back after
    // its rollback.
    if (code != ErrorCode::Ok)
        session_.errorHandler().tableError(table_, code, "Deleting", session_.errorText());
    return code;
}

int RelationManager::update()
{
    const int code = tryUpdate();
    if (code != ErrorCode::Ok)
        session_.errorHandler().tableError(table_, code, "Saving", session_.errorText());
    return code;
}

} // namespace corlane::data
