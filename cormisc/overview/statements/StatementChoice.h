#pragma once
// Which statement layout the statement window opens on, and where the fiscal year of a period
// starts (the first period of the transactions the window lists "YTD as of" a period).

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct StatementChoice {
    std::uint32_t statementId = 1;
    bool showStatementList = false; // the company keeps several statements
    std::string message;            // an error to show; the window goes on
};

// The statement of a company: with several statements kept and none declared while lines
// exist, a first statement "Standard Financial Statement" is added; then the first statement of
// this company (MultiCompany 0), and with several statements kept the one saved under
// "OverviewStatementFormat" in CNSetup.ini. A company that keeps one statement always has 1.
StatementChoice chooseStatement(data::Session& session);

// Writes the window's statement as "OverviewStatementFormat" when it closes.
void saveStatementChoice(data::Session& session, std::uint32_t statementId);

// The first period of the fiscal year of `fiscalPeriod`: the period after the last one before it
// whose label begins with "END"; the period itself when it closes a year (flag or label), or when
// no earlier period closes one.
int findYearStart(data::Session& session, int fiscalPeriod);

} // namespace corlane::cormisc
