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

} // namespace corlane::cormisc::payroll
