#pragma once
// The bracket rows of the tax tables as the bracket reading met them, by where each reading
// starts, kept while the bracket table has had no write and no transaction has been rolled back:
// every check reads the federal table of its frequency and form kind and the table of each of
// its states, and nothing in a run changes them. A reading that needs rows past the kept ones
// reads on from the table and keeps those too.

#include "cordata/tables/PRTAXITM.h"
#include "cordata/tables/PRTAXTBL.h"
#include "cormisc/posting/payroll/KeptRow.h"
#include "cormisc/posting/payroll/TableWrites.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::payroll {

struct TaxTableRowsKept {
    // The rows a walk by `key` from the key values of `start` gave, in the order it gave them.
    struct Walk {
        int key = 0;
        data::PRTAXITM::Record start;
        std::vector<data::PRTAXITM::Record> rows;
        bool toTheEnd = false; // the walk met the end of the table after the last of them
    };

    bool known = false;
    TableWriteMark stand; // the bracket table's when the kept rows were read
    std::vector<Walk> walks;
};

// The tax tables (PRTAXTBL rows) the withholding looked up, as the lookups gave them, kept while
// the tax table has had no write and no transaction has been rolled back: each check looks up
// the federal table of its employee and the table of each of its states, the same few tables.
struct TaxTablesKept {
    TableWriteCounter writes{data::PRTAXTBL::def()};
    TableWriteMark stand; // the tax table's when the kept rows were read
    std::map<std::pair<std::int32_t, std::string>, KeptRow<data::PRTAXTBL>> federal; // by year and name
    std::map<std::uint16_t, KeptRow<data::PRTAXTBL>> byId;                            // by table id

    // Lets the kept rows go when the tax table has had a write since they were read.
    void holdFor(data::Session& session)
    {
        const TableWriteMark now = writes.mark(session);
        if (now == stand)
            return;
        federal.clear();
        byId.clear();
        stand = now;
    }
};

} // namespace corlane::cormisc::payroll
