#pragma once
// The fields a start-up job's budget line takes from its cost code, cost type and group.

#include <string>

namespace corlane::cormisc {

// The line's 24-character key: job id (10), cost code (10), cost type (1), group code (3), each
// at full width.
std::string budgetLineKey(const std::string& jobId, const std::string& costCode, const std::string& costType,
                          const std::string& groupCode);

// The cost code as the lists show it: "1000L01" for code 1000, type L, group 01.
std::string budgetEntryMask(const std::string& costCode, const std::string& costType, const std::string& groupCode);

// The unit of a cost type chosen by name: "Hours" for "Labor", none for the others.
std::string budgetUnitName(const std::string& costTypeName);

} // namespace corlane::cormisc
