#pragma once
// The cost code step's deletes: whether a code is used by a budget line, and the whole list
// removed at once so that the user can enter a list of their own.

#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// True when some budget line of JCCOST uses the cost code.
bool CostCodeInBudget(data::Session& session, const std::string& costCode);

// Removes every cost code in one transaction; false, after telling the user, when JCCODE is in
// use or a delete fails (nothing is then removed).
bool DeleteAllCostCodes(data::Session& session);

} // namespace corlane::cormisc
