#pragma once
// What the tests of a record's columns share: a cleared record of a table of the dictionary,
// freed with it, and every table's column layout as measured and with every column found only
// through its member function.

#include "cordata/ColumnLayout.h"
#include "cordata/Dictionary.h"
#include "cordata/tables/AllTables.h"

#include <memory>

namespace corlane::data::testing {

using TestRecord = std::unique_ptr<void, void (*)(void*)>;

inline TestRecord clearedRecordOf(const TableDef& table)
{
    TestRecord record(table.newRecord(), table.deleteRecord);
    table.clearRecord(record.get());
    return record;
}

// `each(table, layout, throughMembers)` for every table of the dictionary that has a record,
// with its measured layout and then with that layout's columns found through their members.
template <class Each>
void forEachDictionaryLayout(Each&& each)
{
    for (const TableDef* table : allTables()) {
        if (table->newRecord == nullptr)
            continue;
        const ColumnLayout measured = layoutOf(*table);
        ColumnLayout unplaced = measured;
        for (Column& column : unplaced.columns)
            column.offset = -1;
        each(*table, measured, false);
        each(*table, unplaced, true);
    }
}

} // namespace corlane::data::testing
