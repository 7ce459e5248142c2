#pragma once
// The customer merge: everything that names the second customer (invoices with their batches,
// print rows and links, receipts, cash sales, ship-to addresses, ledger lines and journal groups,
// loans, jobs, sales orders and quotes, contacts, phone numbers, expirations, notes and
// attachments, and the ship-to customer of purchase orders and unposted invoices) is moved to
// the first customer; the balances and sales totals add, the later last payment wins with its
// amount, and the second customer is deleted, all in one transaction.

#include <cstdint>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class UtilityProgress;
struct MergeReference;

// The tables that refer to a customer, in the order the merge walks them.
const std::vector<MergeReference>& customerMergeReferences();

// Merges customer `second` into customer `first`, telling the user what stops it and, at the
// end, "Process Complete". True when the merge was committed.
bool MergeCustomers(data::Session& session, std::int64_t first, std::int64_t second, UtilityProgress& progress);

} // namespace corlane::cormisc
