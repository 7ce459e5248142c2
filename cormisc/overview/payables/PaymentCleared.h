#pragma once
// Whether the check of an AP payment has cleared the bank, as the invoice viewer's payment list
// shows it: "No" while its ledger entry is missing or not cleared, "Yes" once cleared, or the
// day the bank reconciliation that cleared it gives ("1/28/27") when that reconciliation is
// known.

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

std::string paymentClearedText(data::Session& session, std::int32_t ledgerEntryId);

} // namespace corlane::cormisc
