#pragma once
// The kinds of saved text with the title and icon their list shows; any other kind lists the
// same way under the list's own title "Saved Text".

#include <string>
#include <string_view>

namespace corlane::cormisc {

struct SavedTextKind {
    std::string title; // "Saved Text" for a kind of no one's
    std::string icon;  // blank: the list's own
};

SavedTextKind SavedTextKindOf(std::string_view kind);

} // namespace corlane::cormisc
