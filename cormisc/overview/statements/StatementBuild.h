#pragma once
// The financial statement of one layout for one fiscal period: its rows with a month-to-date
// and a year-to-date figure, built once per department and once for the consolidated
// department when the company uses departments (the balance-sheet part once), or once. Nothing
// is written.

#include "cormisc/overview/statements/StatementRows.h"
#include "cormisc/overview/statements/StatementSources.h"

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Builds `statement` from already read sources (the statement number and period they were read
// for). The sums follow the lines' dependencies, so a totaling line counts a member placed
// below it; a cycle of totaling lines is reported in `problems` and its lines count 0.
void buildStatementRows(const StatementSources& sources, Date today, FinancialStatement& statement);

// Reads the sources and builds: the statement number is forced to 1 for a company that keeps
// one statement. 0, or the data layer's error code of a read that failed.
int BuildStatement(data::Session& session, std::uint32_t statementId, int fiscalPeriod, FinancialStatement& statement);

} // namespace corlane::cormisc
