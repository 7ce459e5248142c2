#pragma once
// A row the pay computation reads again and again within a check (the tax state of each line,
// the employee's row of that state and year) kept as it was last read. Reading the same row
// again gives the kept values back while the table has had no write since, by any session, and
// still stands on that row: the stored row then holds exactly those values, so the buffer ends
// as a read would leave it. Any write to the table, a read of another row or a failed read lets
// the row be read from the table again.

#include "cordata/Company.h"
#include "cordata/Session.h"
#include "cordata/StoreConnection.h"

#include <cstdint>
#include <mutex>

namespace corlane::cormisc::payroll {

// The writes to table T (and its aliases) through this process's connection to its store so
// far: a figure that moves whenever the table's rows may have changed.
template <class T>
std::uint64_t tableWrites(data::Session& session)
{
    data::Company& company = session.company();
    const data::TableDef* table = company.table(T::def().storedName());
    if (table == nullptr)
        return 0;
    data::StoreConnection& store = company.store(table->store);
    const std::lock_guard lock(store.mutex());
    return store.writeCount(T::def().storedName());
}

template <class T>
struct KeptRow {
    bool held = false;
    std::int64_t row = 0;     // the table's current row when read
    std::uint64_t writes = 0; // tableWrites<T> when read
    typename T::Record record;
};

// As session.access<T>().tryFetch(key) with the key's values in the buffer; `sameKey(buffer,
// kept)` answers whether the buffer asks for the kept row (exact values: anything else is read).
template <class T, class SameKey>
int fetchKept(data::Session& session, KeptRow<T>& kept, int key, SameKey sameKey)
{
    data::Table<T>& table = session.access<T>();
    const std::uint64_t writes = tableWrites<T>(session);
    if (kept.held && kept.writes == writes && kept.row != 0 && kept.row == table.rowId() &&
        sameKey(table.rec(), kept.record)) {
        table.rec() = kept.record;
        return 0;
    }
    const int code = table.tryFetch(key);
    kept.held = code == 0;
    if (kept.held) {
        kept.record = table.rec();
        kept.row = table.rowId();
        kept.writes = writes;
    }
    return code;
}

} // namespace corlane::cormisc::payroll
