#pragma once
// The vendor merge: everything that names the second vendor (invoices and their batches, lien
// waivers, voids, ledger lines, purchase orders, payroll payees, the company's payee settings,
// contacts, phone numbers, expirations, notes and attachments) is moved to the first vendor, the
// second's paid amounts of last year and this year are added into the first's, and the second
// vendor is deleted, all in one transaction: a failed write rolls the whole merge back.
// An item the second vendor supplies that the first already supplies keeps the first's row.

#include <cstdint>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class UtilityProgress;
struct MergeReference;

// The tables that refer to a vendor, in the order the merge walks them.
const std::vector<MergeReference>& vendorMergeReferences();

// Merges vendor `second` into vendor `first`, telling the user what stops it and, at the end,
// "Process Complete". True when the merge was committed.
bool MergeVendors(data::Session& session, std::int64_t first, std::int64_t second, UtilityProgress& progress);

} // namespace corlane::cormisc
