#pragma once
// The rows of the employees' prior-year state figures (PRPRIORS) as the support tool's two
// editors list them — employee, name, state, year and the amounts of the editor's fields — and
// the write of one corrected amount, which changes that field of that row and nothing else.

#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct PriorStateRow {
    std::int32_t recordId = 0;
    std::int32_t employeeId = 0;
    std::string employeeName; // blank when the employee is gone
    std::string state;
    int year = 0;
    std::vector<Decimal> amounts; // of the fields asked for, in their order
};

// Every row in the order of employee, state and year, with the amounts of `fields` (PRPRIORS
// field names).
std::vector<PriorStateRow> readPriorStateRows(data::Session& session, const std::vector<std::string>& fields);

// Writes `amount` into `field` of the row `recordId`, in a transaction of its own; false with the
// reason in `problem` (the runtime's error text and " Saving PRPriorS").
bool writePriorStateAmount(data::Session& session, std::int32_t recordId, const std::string& field,
                           const Decimal& amount, std::string& problem);

} // namespace corlane::cormisc
