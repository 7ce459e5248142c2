#pragma once
// The ledger line a cash window's transaction list highlights, fetched into the session's
// GLTRANS record (its journal summary: openLedgerLineJournal).

#include "cormisc/overview/statements/CashAccountTransactions.h"

#include <cstdint>

class QTableWidget;

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Whether the row `list` highlights is one of `lines` and its ledger line could be read.
bool fetchHighlightedCashLine(data::Session& session, const QTableWidget& list, const CashTransactionList& lines);
// Whether the ledger line `recordId` could be read.
bool fetchCashLine(data::Session& session, std::int32_t recordId);

} // namespace corlane::cormisc
