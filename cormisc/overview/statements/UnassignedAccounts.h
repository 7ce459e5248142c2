#pragma once
// The general-ledger accounts that no single or master account line of a statement holds, so
// that the user sees what the statement leaves out. Worked out afresh for the statement shown
// each time it is asked for.

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct UnassignedAccount {
    std::string account;
    std::string description; // cut to 50
    std::string status;      // "Active" or "Inactive"
};

// The accounts in account order. 0, or the data layer's error code of a read that failed.
int listUnassignedAccounts(data::Session& session, std::uint32_t statementId, std::vector<UnassignedAccount>& accounts);

} // namespace corlane::cormisc
