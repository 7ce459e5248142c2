#pragma once
// The employee merge's summary tables: the rows kept per employee and state, locality, deduction,
// fringe or earnings year cannot simply be re-keyed, as the first employee may hold a row of the
// same key. Each row of the second employee moves to the first when the first has none of its
// key; otherwise its figures are added into the first's row, field by field (decimals exactly,
// reals as reals), and it is deleted. The employee record itself is the last such table: the
// second employee's totals add into the first's record and the second record goes.

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
struct TableDef;
} // namespace corlane::data

namespace corlane::cormisc {

class UtilityTransaction;

struct EmployeeTotalsTable {
    const data::TableDef* table = nullptr;
    // The key that finds the rows of one employee (its first field is the employee).
    std::string walkKey;
    // The unique key that finds the first employee's row of the same key: the employee, then
    // `keyFields`.
    std::string lookupKey;
    std::vector<std::string> keyFields;
    // The figures a row of the second employee adds into the first's row; every other field
    // keeps the first employee's value.
    std::vector<std::string> added;
    // Told after the runtime's error text when a row cannot be written or deleted.
    std::string savingText;
    std::string deletingText;
};

// The eight summary tables, in the order the merge runs them, and last the employee record.
const std::vector<EmployeeTotalsTable>& employeeTotalsTables();

// Combines the second employee's rows of `totals` with the first's. False after a row that could
// not be read, written or deleted (told): the caller rolls the merge back, so no row is met again.
bool MergeEmployeeTotals(data::Session& session, const EmployeeTotalsTable& totals, std::int64_t first,
                         std::int64_t second, UtilityTransaction& transaction);

} // namespace corlane::cormisc
