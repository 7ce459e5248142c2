#pragma once
// The name of the record a to-do item is linked to, by the kind of the link.

#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The contact's, customer's, vendor's or employee's name (50 characters) or the equipment
// unit's description (40), without trailing blanks; blank when the kind is none of these or the
// record cannot be read.
std::string toDoEntityName(data::Session& session, std::string_view entityType, std::int32_t entityId);

} // namespace corlane::cormisc
