/*
 * Cuts a receipt's combined code down to its cost code, or answers blank for job income.
 */
#include "cormisc/posting/sources/receivables/MiscReceiptCostCode.h"

#include "runtime/Strings.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace corlane::cormisc {

std::string miscReceiptCostCode(std::string_view codeTypeGroup, std::size_t costCodeDigits)
{
    constexpr std::string_view JobIncomeCode = "0000000000";
    const std::string code = clip(codeTypeGroup);
    if (code.empty() || code == JobIncomeCode)
        return {};
    // With 5 digits, "12345678" gives "12345"; a shorter code comes back whole.
    return code.substr(0, std::min(costCodeDigits, code.size()));
}

} // namespace corlane::cormisc
