#pragma once
// The names under which the limit list windows are registered, for their callers.

#include <string_view>

namespace corlane::cormisc {

inline constexpr std::string_view UpdateLimListName = "UpdateLimList";
inline constexpr std::string_view GetSavedListNameName = "GetSavedListName";
inline constexpr std::string_view BrowseSavedListsName = "BrowseSavedLists";
inline constexpr std::string_view DuplicateLimListName = "DuplicateLimList";

} // namespace corlane::cormisc
