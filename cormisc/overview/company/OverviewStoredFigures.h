#pragma once
// The stored snapshot as the company overview reads it back: the figures of a period's OVDATA
// row, the profit of its (period, statement) OVPROFIT row, the aging captions of the company's
// setup row, and the statement whose profit the overview shows.

#include "cormisc/overview/company/OverviewFigures.h"

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Copies every figure of the period's OVDATA row into the figures and sets those the row does
// not hold to 0 (all of them when no row is stored). The profit, statement and captions stay.
// `found` tells whether a row is stored. Answers 0 or the error code of a read that failed.
int readStoredFigures(data::Session& session, int fiscalPeriod, OverviewFigures& figures, bool& found);

// The year-to-date profit of the period and statement as last stored; 0 without a row.
int readStoredProfit(data::Session& session, int fiscalPeriod, std::uint32_t statement, Decimal& profit, bool& found);

// The five aging captions ("1-30 Days" ...) from the first four aging periods of the setup row.
void readAgingCaptions(data::Session& session, OverviewFigures& figures);

// The statement whose profit the overview shows. The whole company's overview of a company that
// keeps several statements takes OverviewStatementID of CNSetup.ini, else the first statement
// layout, else 1; every other takes the statement of the first statement line. 0 becomes 1.
std::uint32_t overviewStatementChoice(data::Session& session, bool wholeCompany);

} // namespace corlane::cormisc
