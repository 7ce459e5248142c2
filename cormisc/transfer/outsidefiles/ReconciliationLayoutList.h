#pragma once
// The checking accounts that have a reconciliation layout, as the list of layouts shows them:
// one line per "AP Check Export" row with the account's description and bank data.

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct ReconciliationLayoutLine {
    std::uint32_t limitId = 0;
    std::string account;
    std::string description; // blank when the account is not in GLMASTER
    std::string bankName;    // blank without GLBANK row, or when the account is not in GLMASTER
    std::string bankAccount;
};

// In the order of the layouts' report key, then by account.
std::vector<ReconciliationLayoutLine> reconciliationLayoutLines(data::Session& session);

} // namespace corlane::cormisc
