#pragma once
// The data layer on a PostgreSQL server against raw libpq statements over the same rows.

#include "bench/common/DataLayerBench.h"

#include <string>

namespace corlane::data::bench {

// Inserts, walks by key and updates `rows` rows through the data layer and through libpq's own
// API, in a company made for the run in schemas of `database` (a libpq connection string) that
// are dropped after it.
DataLayerTimes measureServerDataLayer(int rows, const std::string& database);

// Drops the schemas a company makes in `database`, so that the next run starts from nothing.
void dropServerSchemas(const std::string& database);

} // namespace corlane::data::bench
