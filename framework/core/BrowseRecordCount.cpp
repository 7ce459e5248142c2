/*
 * Turns a row count into its caption: format, strip the padding, then choose singular or plural.
 */
#include "framework/core/BrowseRecordCount.h"

#include "runtime/Picture.h"

namespace corlane::fw {

std::string recordCountText(std::int64_t count)
{
    std::string text = format(Decimal(static_cast<long long>(count)), "n20");
    text.erase(0, text.find_first_not_of(' '));
    return text + (count == 1 ? " Record" : " Records");
}

} // namespace corlane::fw
