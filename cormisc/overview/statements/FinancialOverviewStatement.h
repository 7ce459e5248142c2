#pragma once
// The statement the financial overview opens on. A company that keeps several statements takes
// its first statement of this company alone (MultiCompany 0), in the table's order: one that has
// nothing assigned yet (slots 3, 7 and 18 empty) takes the company's earlier assignment from
// SYSTEMS and is saved; when there is none, "Standard Financial Statement" is added with that
// assignment. A company with one statement uses statement 1.

#include "cormisc/overview/statements/FinancialOverview.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct OverviewStatementChoice {
    bool multipleStatements = false;
    std::uint16_t statementId = 1;
    OverviewSlots slotLines{};             // the chosen statement's, or for one statement the company's copy
    std::vector<std::string> problems; // "... Autoincrementing GLStmt", "... Inserting GLStmt", "... Saving GLStmt"
};

struct OverviewStatementEntry {
    std::uint16_t id = 0;
    std::string description;
};

// 0, or the data layer's error code of a read that failed.
int chooseOverviewStatement(data::Session& session, OverviewStatementChoice& choice);

// The statements the choice offers (MultiCompany 0), in the table's order.
int listOverviewStatements(data::Session& session, std::vector<OverviewStatementEntry>& statements);

// The company's copy of the 25 slots.
int readCompanySlots(data::Session& session, OverviewSlots& slotLines);

} // namespace corlane::cormisc
