/*
 * Picks the statement the overview opens on, with its slot lines, and lists the statements on
 * offer. The company's row in SYSTEMS is read first, as it decides between one statement and
 * several; a row of GLSTMT is then taken, filled in or added. A failed read comes back as an error
 * code, while a failed write becomes a text in the choice's problems and the code stays 0. The
 * helpers hand rows on in the tables' shared record buffers, so a row has to be used before the
 * next read of its table.
 */
#include "cormisc/overview/statements/FinancialOverviewStatement.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/GLSTMT.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace financial_overview_statement_detail {

template <class T>
data::Table<T>& readyStatementChoiceTable(data::Session& session)
{
    data::Table<T>& table = session.access<T>();
    if (!table.manager().isOpen())
        table.tryOpen(); // a table that cannot be opened answers its error at the first read
    return table;
}

// Running out of rows is the normal end of a walk, so it counts as success; other codes pass
// through.
int endOfChoiceRead(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

OverviewSlots slotsOf(const data::GLSTMT::Record& row)
{
    OverviewSlots slotLines{};
    for (std::size_t slot = 0; slot < OverviewCategorySlots; ++slot)
        slotLines[slot] = row.OverviewCategoryLines[slot];
    return slotLines;
}

void putSlots(data::GLSTMT::Record& row, const OverviewSlots& slotLines)
{
    for (std::size_t slot = 0; slot < OverviewCategorySlots; ++slot)
        row.OverviewCategoryLines[slot] = slotLines[slot];
}

std::string failureText(data::Session& session, const char* what)
{
    return clip(session.errorText()) + what;
}

// The first statement of this company alone, left in the buffer; false when there is none.
int findFirstOwnStatement(data::Table<data::GLSTMT>& statements, bool& found)
{
    // Set apart from the code, because an empty table also returns 0 and the caller must tell that
    // from a row found.
    found = false;
    int code = statements.setStored();
    while (code == 0 && (code = statements.tryNext()) == 0)
        if (statements.rec().MultiCompany == 0) {
            found = true;
            return 0;
        }
    return endOfChoiceRead(code);
}

// Adds the company's first statement. If priming or inserting fails, the choice keeps its
// defaults, statement 1 with empty slots, and only the problem text tells of it.
void addStandardStatement(data::Session& session, const OverviewSlots& companySlots, OverviewStatementChoice& choice)
{
    data::Table<data::GLSTMT>& statements = readyStatementChoiceTable<data::GLSTMT>(session);
    statements.clear();
    if (statements.tryPrimeAutoInc() != 0) {
        choice.problems.push_back(failureText(session, " Autoincrementing GLStmt"));
        return;
    }
    data::GLSTMT::Record& row = statements.rec();
    row.Description = "Standard Financial Statement";
    row.MultiCompany = 0;
    row.UserID = session.globals().USERID.str();
    putSlots(row, companySlots);
    if (statements.tryInsert() != 0) {
        choice.problems.push_back(failureText(session, " Inserting GLStmt"));
        return;
    }
    // Taken only after the insert has succeeded, so the choice does not name a statement that was
    // not stored.
    choice.statementId = row.StatementID;
    choice.slotLines = companySlots;
}

} // namespace financial_overview_statement_detail

// A SYSTEMS table without rows is no error: the slots stay zero and 0 is returned.
int readCompanySlots(data::Session& session, OverviewSlots& slotLines)
{
    slotLines = {};
    data::Table<data::SYSTEMS>& systems =
        financial_overview_statement_detail::readyStatementChoiceTable<data::SYSTEMS>(session);
    int code = systems.setStored();
    if (code == 0)
        code = systems.tryNext();
    if (code != 0)
        return financial_overview_statement_detail::endOfChoiceRead(code);
    for (std::size_t slot = 0; slot < OverviewCategorySlots; ++slot)
        slotLines[slot] = systems.rec().OverviewCategoryLines[slot];
    return 0;
}

int chooseOverviewStatement(data::Session& session, OverviewStatementChoice& choice)
{
    using namespace financial_overview_statement_detail;
    choice = {};
    OverviewSlots companySlots{};
    int code = readCompanySlots(session, companySlots);
    if (code != 0)
        return code;
    // No read is made here: the buffer still holds the row that readCompanySlots fetched, so that
    // call has to come first.
    data::Table<data::SYSTEMS>& systems = readyStatementChoiceTable<data::SYSTEMS>(session);
    choice.multipleStatements = systems.rec().MultipleStatements == 1;
    if (!choice.multipleStatements) {
        choice.statementId = 1;
        choice.slotLines = companySlots;
        return 0;
    }
    data::Table<data::GLSTMT>& statements = readyStatementChoiceTable<data::GLSTMT>(session);
    bool found = false;
    if ((code = findFirstOwnStatement(statements, found)) != 0)
        return code;
    if (!found) {
        addStandardStatement(session, companySlots, choice);
        return 0;
    }
    data::GLSTMT::Record& row = statements.rec();
    choice.statementId = row.StatementID;
    choice.slotLines = slotsOf(row);
    // The three slots are tested by zero-based index, and one of them filled is enough to leave
    // the statement as it is.
    if (choice.slotLines[3] == 0 && choice.slotLines[7] == 0 && choice.slotLines[18] == 0) {
        // Nothing assigned yet: the company's earlier assignment carries over.
        putSlots(row, companySlots);
        // The company's slots enter the choice only once they are saved; after a failed save it
        // keeps the statement's own.
        if (statements.tryUpdate() != 0)
            choice.problems.push_back(failureText(session, " Saving GLStmt"));
        else
            choice.slotLines = companySlots;
    }
    return 0;
}

int listOverviewStatements(data::Session& session, std::vector<OverviewStatementEntry>& listed)
{
    using namespace financial_overview_statement_detail;
    listed.clear();
    data::Table<data::GLSTMT>& statements = readyStatementChoiceTable<data::GLSTMT>(session);
    int code = statements.setStored();
    while (code == 0 && (code = statements.tryNext()) == 0)
        if (statements.rec().MultiCompany == 0)
            listed.push_back({statements.rec().StatementID, clip(statements.rec().Description.str())});
    return endOfChoiceRead(code);
}

} // namespace corlane::cormisc
