#pragma once
// A table of the session made ready for use before the overview reads or writes it.

#include "cordata/Session.h"

namespace corlane::cormisc {

template <class T>
data::Table<T>& readyTable(data::Session& session)
{
    data::Table<T>& table = session.access<T>();
    if (!table.manager().isOpen())
        table.tryOpen(); // a table that cannot be opened answers its error at the first read
    return table;
}

} // namespace corlane::cormisc
