#pragma once
// The column layouts users keep for lists (LBFMT): one row per user and list name, holding the
// list's format text as the list showed it when its window last closed. A window reads its
// lists' rows when it opens and writes them when it closes, while PRESERVEWINDOWLOCATIONS is set.

#include <functional>
#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The most a kept layout holds; a longer format is not kept.
inline constexpr std::size_t ListLayoutWidth = 800;

// The user's kept format of the list, in `format`; false when there is none or it cannot be read.
bool readListLayout(data::Session& session, std::string_view listName, std::string& format);

// The format the list shows when its window opens: while the option is set, the kept one when
// there is one that `fits` the list and differs from the designed one; else the designed one. A
// layout kept for another shape of the list (an older program, a damaged row) is ignored.
std::string restoredListLayout(data::Session& session, std::string_view listName, const std::string& designed,
                               const std::function<bool(const std::string& kept)>& fits);

// Keeps `format` for the user and list: a new row the first time, the row updated after. Answers
// 0 or the error code; the table manager has reported a failure.
int storeListLayout(data::Session& session, std::string_view listName, const std::string& format);

} // namespace corlane::cormisc
