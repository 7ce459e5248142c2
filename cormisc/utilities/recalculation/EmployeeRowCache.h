#pragma once
// The prior-year rows of one employee that the payroll recalculation adds to while it walks the
// employee's checks: each row is fetched (or added) once, added to in memory, and written back
// once when the employee is done. The rows held are the employee's only, so the memory does not
// grow with the company.

#include "cordata/Session.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/recalculation/PriorRowAccess.h"

#include <functional>
#include <map>

namespace corlane::cormisc {

template <class T, class Key>
class EmployeeRowCache {
public:
    using Record = typename T::Record;

    // The row of `key`, fetched by `index` or added with the key fields `setKey` fills; nullptr,
    // after telling the user with `insertingTag`, when it can be neither.
    Record* row(data::Session& session, UtilityTransaction& transaction, int index, const Key& key,
                const std::function<void(Record&)>& setKey, const char* insertingTag,
                const RemovedRowIds* removed = nullptr)
    {
        const auto held = rows_.find(key);
        if (held != rows_.end())
            return &held->second;
        if (!fetchOrInsertRow<T>(session, transaction, index, setKey, insertingTag, removed))
            return nullptr;
        return &rows_.emplace(key, session.rec<T>()).first->second;
    }

    // Writes every row held back over its stored row; a row that cannot be written is told with
    // `savingTag`.
    void write(data::Session& session, UtilityTransaction& transaction, const char* savingTag)
    {
        data::Table<T>& table = session.access<T>();
        for (const auto& [key, held] : rows_) {
            table.clear();
            table.rec().RecordID = held.RecordID;
            if (table.tryFetch(T::KeyRecordID) != 0) {
                transaction.reportFailure(savingTag);
                continue;
            }
            table.rec() = held;
            if (table.tryUpdate() != 0)
                transaction.reportFailure(savingTag);
        }
        rows_.clear();
    }

private:
    std::map<Key, Record> rows_;
};

} // namespace corlane::cormisc
