#pragma once
// The stored snapshot: the period's OVDATA row and the period and statement's OVPROFIT row.

#include "cormisc/overview/company/OverviewFigures.h"

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Inserts or updates the period's row. A run in scope "R" or "P" writes only its scope's
// columns of a row already stored; the rest keep what an earlier run stored. The profit and
// statement are always this run's. Answers 0 or the error code of the failed write.
int storeOverviewRow(data::Session& session, int fiscalPeriod, const OverviewFigures& figures, OverviewScope scope);

// Inserts or updates the profit of the period and statement.
int storeProfitRow(data::Session& session, int fiscalPeriod, std::uint32_t statement, const Decimal& profit);

} // namespace corlane::cormisc
