#pragma once
// The driver row that a posting report gives its limits table while the table holds none, so
// that a report printing one body of content on its first driver row prints in a company that
// has saved no limits yet. Every limits table (GLLIMITS, JCLIMITS, EQLIMITS, APLIMITS ...)
// begins with the limit id, the user id (10 characters) and the report name (30 characters);
// the row is written through those positions, so one routine serves them all.

#include <cstdint>

namespace corlane::data {
class TableManager;
}

namespace corlane::cormisc {

// When `limits` holds no row: primes its auto-increment key, sets the limit id to 1, the user id
// to "ADD" and the report name to "No Limit Add", and inserts the row. A failure shows the
// runtime's error text with " Autoincrementing " or " Inserting " and the table's name, and the
// report goes on without the row. Answers the id of the row added, 0 when none was
// (DriverRowAdded).
std::int64_t addLimitsDriverRow(data::TableManager& limits);

// Deletes the row that addLimitsDriverRow added, found again by its id.
void deleteLimitsDriverRow(data::TableManager& limits, std::int64_t limitId);

} // namespace corlane::cormisc
