#pragma once
// The ledger line a cash window's transaction list highlights: fetched into the session's
// GLTRANS record, and the journal summary of the line fetched there.

#include "cormisc/overview/statements/CashAccountTransactions.h"

#include <cstdint>

class QTableWidget;

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

// Whether the row `list` highlights is one of `lines` and its ledger line could be read.
bool fetchHighlightedCashLine(data::Session& session, const QTableWidget& list, const CashTransactionList& lines);
// Whether the ledger line `recordId` could be read.
bool fetchCashLine(data::Session& session, std::int32_t recordId);

// The journal of the GLTRANS line the session holds, with that line highlighted.
void openCashLineJournal(data::Session& session, fw::WindowEnvironment& environment,
                         const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
