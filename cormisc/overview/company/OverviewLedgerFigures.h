#pragma once
// The overview's figures from the general ledger: cash and credit-card balances of the latest
// fiscal period, the liquidity ratio, and the year-to-date profit of a financial statement.

#include "cormisc/overview/company/OverviewFigures.h"

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

int computeCashAndCards(data::Session& session, OverviewFigures& figures);

// Cash and receivables against payables and cards: "1:1" when equal, "N/A" when there are no
// payables or cards to set them against, else the quotient and " : 1" ("2.5 : 1").
std::string ratioText(const Decimal& cashAndReceivables, const Decimal& payablesAndCards);

// The statement a stored run computes with: the one given, else the INI's OverviewStatementID,
// else that of the first statement line, else 1.
std::uint32_t storedRunStatement(data::Session& session, std::uint32_t given);
// The statement the live overview shows: 1 for a company with one statement, else the INI's
// OverviewStatementID, else the first statement layout, else 1.
std::uint32_t liveStatement(data::Session& session);

// The year-to-date profit of the statement in the period: the balances at the period's end of
// the members of its single and master account lines from the first line of the income
// statement on, negated (the profit of the year so far, as the financial overview shows it).
int computeProfit(data::Session& session, std::uint32_t statement, int fiscalPeriod, Decimal& profit);

} // namespace corlane::cormisc
