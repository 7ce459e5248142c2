#pragma once
// The viewers' refusal of the two requests they do not serve: inserting and deleting, with the
// framework's standard messages; the window then does not open.

namespace corlane::fw {
class WindowBase;
}

namespace corlane::cormisc {

bool refusesInsertOrDelete(fw::WindowBase& window);

} // namespace corlane::cormisc
