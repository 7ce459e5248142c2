#pragma once
// What a posting did to the tables it writes, found by reading each table before and after it:
// the rows it added, the rows it changed and the rows it removed, each known by its row id. The
// baseline of a posting benchmark writes the same changes again through the data layer alone.
// Any other table whose row count the posting changed ends the benchmark, so that a baseline
// never leaves out what a posting came to write.

#include "bench/common/BenchSupport.h"

#include "cordata/RowText.h"
#include "cordata/Session.h"
#include "cordata/tables/AllTables.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace corlane::cormisc::bench {

template <class T>
using RowsById = std::map<std::int64_t, typename T::Record>;

template <class T>
RowsById<T> rowsById(data::Session& session)
{
    data::Table<T>& table = session.access<T>();
    corlane::bench::check(table.tryOpen() == 0 && table.setStored() == 0, "reading " + std::string(T::def().name));
    RowsById<T> rows;
    while (table.tryNext() == 0)
        rows.emplace(table.manager().rowId(), table.rec());
    return rows;
}

template <class T>
struct TableChanges {
    std::vector<typename T::Record> added;
    std::map<std::int64_t, typename T::Record> changed;
    std::vector<std::int64_t> removed;

    std::size_t rows() const { return added.size() + changed.size() + removed.size(); }
};

template <class T>
TableChanges<T> tableChanges(const RowsById<T>& before, const RowsById<T>& after)
{
    TableChanges<T> changes;
    for (const auto& [id, row] : after) {
        const auto earlier = before.find(id);
        if (earlier == before.end())
            changes.added.push_back(row);
        else if (data::rowTexts(T::def(), &earlier->second) != data::rowTexts(T::def(), &row))
            changes.changed.emplace(id, row);
    }
    for (const auto& [id, row] : before)
        if (after.find(id) == after.end())
            changes.removed.push_back(id);
    return changes;
}

// The changes written through the data layer: the table walked once in stored order, each
// changed row written over and each removed row deleted as the walk meets it, then the added
// rows inserted.
template <class T>
void writeChanges(data::Session& session, const TableChanges<T>& changes)
{
    data::Table<T>& table = session.access<T>();
    const std::string name(T::def().name);
    corlane::bench::check(table.tryOpen() == 0, "opening " + name);
    if (!changes.changed.empty() || !changes.removed.empty()) {
        corlane::bench::check(table.setStored() == 0, "reading " + name);
        std::size_t left = changes.changed.size() + changes.removed.size();
        while (left > 0 && table.tryNext() == 0) {
            const std::int64_t id = table.manager().rowId();
            if (const auto changed = changes.changed.find(id); changed != changes.changed.end()) {
                table.rec() = changed->second;
                corlane::bench::check(table.tryUpdate() == 0, "updating " + name);
                --left;
            } else if (std::binary_search(changes.removed.begin(), changes.removed.end(), id)) {
                corlane::bench::check(table.tryRemove() == 0, "deleting from " + name);
                --left;
            }
        }
    }
    for (const typename T::Record& row : changes.added) {
        table.rec() = row;
        corlane::bench::check(table.tryInsert() == 0, "inserting into " + name);
    }
}

// The rows of the tables T... as a posting found and left them.
template <class... T>
class TableSetChanges {
public:
    explicit TableSetChanges(data::Session& session) : before_(rowsById<T>(session)...), counts_(rowCounts(session)) {}

    // Reads the tables again and keeps what changed.
    void takeAfter(data::Session& session)
    {
        changes_ = std::make_tuple(tableChanges<T>(std::get<RowsById<T>>(before_), rowsById<T>(session))...);
        checkOtherTables(session);
    }

    std::size_t rows() const { return (std::get<TableChanges<T>>(changes_).rows() + ...); }

    // The tables to take into the baseline's transaction.
    static std::vector<const data::TableDef*> tables() { return {&T::def()...}; }

    void write(data::Session& session) const { (writeChanges<T>(session, std::get<TableChanges<T>>(changes_)), ...); }

private:
    // A table is listed when it, or the table whose rows it reads, is one of T...
    static bool listed(const data::TableDef* table)
    {
        return ((table->storedName() == T::def().storedName()) || ...);
    }

    static std::map<const data::TableDef*, std::int64_t> rowCounts(data::Session& session)
    {
        std::map<const data::TableDef*, std::int64_t> counts;
        for (const data::TableDef* table : data::allTables()) {
            data::TableManager& manager = session.manager(*table);
            if (!listed(table) && table->aliasOf.empty() && manager.tryOpen() == 0)
                counts[table] = manager.records();
        }
        return counts;
    }

    void checkOtherTables(data::Session& session) const
    {
        for (const auto& [table, count] : rowCounts(session)) {
            const std::string name(table->name);
            const auto before = counts_.find(table);
            corlane::bench::check(name == "CONVERTLOG" || (before != counts_.end() && before->second == count),
                                  "the posting changed the rows of " + name + ", which the baseline does not write");
        }
    }

    std::tuple<RowsById<T>...> before_;
    std::tuple<TableChanges<T>...> changes_;
    std::map<const data::TableDef*, std::int64_t> counts_;
};

} // namespace corlane::cormisc::bench
