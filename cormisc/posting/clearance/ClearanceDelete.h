#pragma once
// Delete of the clearance window: removes the log-on row of a station that went away without
// logging off. The list shows only other users' stations, and a user may remove another
// user's row only with the supervisor's right (USR:FinishWithErrors 2, the right that may also
// consent to others finishing a posting with errors); anyone else is refused and nothing is
// deleted. A station still active (signed within the last 90 seconds) is named in the question,
// since its user's session will close down.

#include <cstddef>

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

class PostingClearanceList;

// The entry at `position` (from 1; 0: no entry selected). Answers whether it left the list.
bool deleteClearanceEntry(data::Session& session, fw::WindowEnvironment& environment, PostingClearanceList& list,
                          std::size_t position);

} // namespace corlane::cormisc
