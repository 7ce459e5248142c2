/*
 * Turns the highlighted row of a cash list into a ledger record id and has fetchLedgerLine read
 * that line, refusing before the read a row that matches no entry.
 */
#include "cormisc/overview/statements/windows/CashTransactionLine.h"

#include "cordata/Session.h"
#include "cormisc/overview/accounting/windows/GLDrillDownWindows.h"
#include "cormisc/overview/statements/windows/CashListTable.h"

#include <QTableWidget>

#include <cstddef>

namespace corlane::cormisc {

bool fetchHighlightedCashLine(data::Session& session, const QTableWidget& list, const CashTransactionList& lines)
{
    const int row = cashListHighlighted(list);
    // With three lines, rows 0 to 2 pass; -1 and 3 are refused.
    if (row < 0 || row >= static_cast<int>(lines.rows.size()))
        return false;
    return fetchCashLine(session, lines.rows[static_cast<std::size_t>(row)].recordId);
}

bool fetchCashLine(data::Session& session, std::int32_t recordId)
{
    return fetchLedgerLine(session, recordId);
}

} // namespace corlane::cormisc
