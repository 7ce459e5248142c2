#pragma once

// How many writes a table has had through this process's connection to its store, by any
// session: a figure that moves whenever the table's rows may have changed, so that a row held
// since an earlier figure is known to be still the stored one while the figure stands.

#include "cordata/Company.h"
#include "cordata/Session.h"
#include "cordata/StoreConnection.h"
#include "cordata/Dictionary.h"

#include <cstdint>
#include <mutex>
#include <string_view>

namespace corlane::cormisc::payroll {

// The table's writes so far and the store's transactions undone so far: while both stand, a row
// known as stored at an earlier mark is stored still.
struct TableWriteMark {
    std::uint64_t writes = 0;
    std::uint64_t undone = 0;
    bool operator==(const TableWriteMark&) const = default;
};

inline TableWriteMark tableWriteMark(data::Session& session, const data::TableDef& def)
{
    data::Company& company = session.company();
    const std::string_view name = def.storedName();
    const data::TableDef* table = company.table(name);
    if (table == nullptr)
        return {};
    data::StoreConnection& store = company.store(table->store);
    const std::lock_guard lock(store.mutex());
    return {store.writeCount(name), store.undoneCount()};
}

inline std::uint64_t tableWritesSoFar(data::Session& session, const data::TableDef& def)
{
    return tableWriteMark(session, def).writes;
}

// tableWriteMark of one table for a keeper that asks again and again: the table's store and
// its count of writes (which the store keeps at one place) are found by name once per company
// and store, not at every mark.
class TableWriteCounter {
public:
    explicit TableWriteCounter(const data::TableDef& def) : def_(&def) {}

    TableWriteMark mark(data::Session& session) const
    {
        data::Company& company = session.company();
        if (&company != company_) {
            company_ = &company;
            store_ = nullptr;
            stored_ = company.table(def_->storedName());
        }
        if (stored_ == nullptr)
            return {};
        data::StoreConnection& store = company.store(stored_->store);
        const std::lock_guard lock(store.mutex());
        if (&store != store_) {
            store_ = &store;
            writes_ = &store.writeCount(def_->storedName());
        }
        return {*writes_, store.undoneCount()};
    }

private:
    const data::TableDef* def_;
    // Found for the company last asked about.
    mutable const data::Company* company_ = nullptr;
    mutable const data::TableDef* stored_ = nullptr;
    mutable const data::StoreConnection* store_ = nullptr;
    mutable const std::uint64_t* writes_ = nullptr;
};

} // namespace corlane::cormisc::payroll
