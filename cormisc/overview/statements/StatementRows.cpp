#include "cormisc/overview/statements/StatementRows.h"

namespace corlane::cormisc {

bool StatementRow::isLineWithMembers() const
{
    return type == "SA" || type == "MA" || type == "TO" || type == "CA" || type == "CT";
}

const StatementRow* FinancialStatement::rowById(std::uint32_t id) const
{
    // Ids are given in order of building from 1, so the id is the position plus one.
    if (id == 0 || id > rows.size())
        return nullptr;
    return &rows[id - 1];
}

StatementRow* FinancialStatement::rowById(std::uint32_t id)
{
    if (id == 0 || id > rows.size())
        return nullptr;
    return &rows[id - 1];
}

Decimal shownFigure(const StatementRow& row, const Decimal& ledger)
{
    return row.isDebit() ? ledger : -ledger;
}

} // namespace corlane::cormisc
