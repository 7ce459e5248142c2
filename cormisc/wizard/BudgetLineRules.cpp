/*
 * Composes a budget line's key, display code and unit from plain strings, without reading any
 * table.
 */
#include "cormisc/wizard/BudgetLineRules.h"

#include "runtime/Strings.h"

namespace corlane::cormisc {

std::string budgetLineKey(const std::string& jobId, const std::string& costCode, const std::string& costType,
                          const std::string& groupCode)
{
    // A short code such as "1000" still fills ten places, so the type stays at character 21.
    return left(jobId, 10) + left(costCode, 10) + left(costType, 1) + left(groupCode, 3);
}

std::string budgetEntryMask(const std::string& costCode, const std::string& costType, const std::string& groupCode)
{
    return clip(costCode) + clip(costType) + clip(groupCode);
}

std::string budgetUnitName(const std::string& costTypeName)
{
    return costTypeName == "Labor" ? "Hours" : "";
}

} // namespace corlane::cormisc
