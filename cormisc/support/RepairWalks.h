#pragma once
// Walks for repair descriptors over a generated table: every row in stored order, or the rows of
// a key from a primed prefix while the prefix holds. Each writes a changed row with a plain update.

#include "cordata/Dictionary.h"
#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cormisc/support/RepairDescriptor.h"

#include <functional>
#include <string>
#include <utility>

namespace corlane::cormisc {

template <class T>
using RepairRowRule = std::function<RowVerdict(data::Session&, typename T::Record&)>;

template <class T>
RepairWalk repairWalkInFileOrder(std::string writeTag, RepairRowRule<T> rule)
{
    RepairWalk walk;
    walk.table = &T::def();
    walk.writeTag = std::move(writeTag);
    walk.rows = [](data::Session& session) { return session.access<T>().records(); };
    walk.start = [](data::Session& session) {
        data::Table<T>& table = session.access<T>();
        table.clear();
        return table.setStored();
    };
    walk.next = [](data::Session& session) { return session.access<T>().next(); };
    walk.rule = [rule = std::move(rule)](data::Session& session) { return rule(session, session.access<T>().rec()); };
    walk.write = [](data::Session& session) { return session.access<T>().tryUpdate(); };
    walk.removeTag = " Deleting " + std::string(T::def().messageName);
    walk.remove = [](data::Session& session) { return session.access<T>().tryRemove(); };
    return walk;
}

// The rows of `key` whose first `components` key fields equal those that `prime` sets.
// `rows` counts what the progress goes over (often the whole table).
template <class T>
RepairWalk repairWalkByKeyPrefix(std::string writeTag, int key, int components,
                                 std::function<void(typename T::Record&)> prime, RepairRowRule<T> rule)
{
    RepairWalk walk = repairWalkInFileOrder<T>(std::move(writeTag), std::move(rule));
    walk.start = [key, components, prime = std::move(prime)](data::Session& session) {
        data::Table<T>& table = session.access<T>();
        table.clear();
        prime(table.rec());
        return table.setPrefix(key, components);
    };
    return walk;
}

// Every row in the order of `key`.
template <class T>
RepairWalk repairWalkByKey(std::string writeTag, int key, RepairRowRule<T> rule)
{
    RepairWalk walk = repairWalkInFileOrder<T>(std::move(writeTag), std::move(rule));
    walk.start = [key](data::Session& session) {
        data::Table<T>& table = session.access<T>();
        table.clear();
        return table.setFirst(key);
    };
    return walk;
}

} // namespace corlane::cormisc
