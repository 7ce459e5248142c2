#pragma once
// The stored check or voucher PDF of a payroll check: the ledger rows of its check number that
// belong to its employee, and the first "GLTrans" attachment among them.

#include "cordata/tables/PRTRANS.h"

#include <cstdint>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The ledger rows (GLT:RecordID) of the check number with the check's employee, in key order.
std::vector<std::int32_t> checkLedgerRows(data::Session& session, const data::PRTRANS::Record& check);

// The IMAGES row id of the "GLTrans" attachment of a ledger row, 0 when it has none.
std::int32_t ledgerRowPdf(data::Session& session, std::int32_t ledgerRow);

} // namespace corlane::cormisc
