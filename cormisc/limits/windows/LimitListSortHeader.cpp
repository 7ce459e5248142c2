#include "cormisc/limits/windows/LimitListSortHeader.h"

#include "framework/QueueSortOrder.h"
#include "runtime/Strings.h"

#include <vector>

namespace corlane::cormisc {

namespace {

constexpr std::string_view IdField = "ID";
constexpr std::string_view DescriptionField = "DESCRIPTION";

} // namespace

// Ids and sort texts compare as they are stored, as the editor's own sorts compare them.
std::string LimitListSortHeader::formatOrderTerm(std::string_view sign, std::string_view fieldName,
                                                 std::string_view /*picture*/) const
{
    if (upper(fieldName) == DescriptionField)
        return std::string(sign) + "SortText";
    return std::string(sign) + (idSortsByNumber_ ? "Number" : "ID");
}

// Only the ID and Description columns sort; the hidden marker column does not.
bool LimitListSortHeader::isSortableColumn(std::string_view fieldName) const
{
    const std::string name = upper(fieldName);
    return name == IdField || name == DescriptionField;
}

bool LimitListSortHeader::startsDescending(std::string_view /*fieldName*/) const
{
    return startsDescending_;
}

LimitListOrder limitListOrder(std::string_view order)
{
    const std::vector<fw::QueueSortTerm> terms = fw::queueSortTerms(order);
    if (terms.empty())
        return {};
    const bool description = upper(terms.front().field) == "SORTTEXT";
    return {true, description ? LimitListColumn::Description : LimitListColumn::Id, terms.front().descending};
}

std::string limitListOrderText(LimitListColumn column, bool descending)
{
    return std::string(descending ? "-" : "+") + (column == LimitListColumn::Description ? "Description" : "ID");
}

} // namespace corlane::cormisc
