#pragma once
// Every row of a table of the demonstration company, in stored order, for the tests that check
// what `--demo` writes.

#include "cordata/Session.h"

#include <vector>

namespace corlane::host::testing {

template <class T>
std::vector<typename T::Record> demoRowsOf(data::Session& session)
{
    auto& table = session.access<T>();
    std::vector<typename T::Record> rows;
    if (table.open() != 0)
        return rows;
    table.setStored();
    while (table.tryNext() == 0)
        rows.push_back(table.rec());
    return rows;
}

} // namespace corlane::host::testing
