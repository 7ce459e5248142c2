#pragma once
// The saved limit lists: CRHEADER rows of the type "Memorized Report List", each with its values
// as LIMLIST rows under "CRHeader" and the row's CRH:REPORTID. What the naming window and the
// saved-list browser read and delete; the limit list editor writes the lists.

#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr std::string_view SavedListType = "Memorized Report List";
// LL:LimitFile of a saved list's values.
inline constexpr std::string_view SavedListOwner = "CRHeader";

// Whether `userId` already has a CRHEADER row (of any report type) titled `name`, compared
// upper-cased without trailing blanks.
bool savedListNameTaken(data::Session& session, std::string_view userId, std::string_view name);

// The number of LIMLIST rows of the saved list, of any kind.
std::int64_t savedListItemCount(data::Session& session, std::int32_t reportId);

// Deletes the saved list's LIMLIST rows and then its CRHEADER row in one transaction: all of it
// or, when a delete fails or the tables cannot be taken, none of it. A failure is shown to the
// user (which table another station holds, or the failed delete); answers 0 or its error code.
int deleteSavedList(data::Session& session, std::int32_t reportId);

} // namespace corlane::cormisc
