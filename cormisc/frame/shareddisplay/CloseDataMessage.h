#pragma once
// The flag by which the work that a please-wait window announces closes the window: the work
// sets CLOSEDATAMESSAGE to 1 when it is done, and the window takes the flag back to 0 as it
// closes. Two please-wait windows open at once wait for the same flag; the first to see it
// takes it.

namespace corlane::data {
struct Globals;
}

namespace corlane::cormisc {

// True, with the flag cleared, when CLOSEDATAMESSAGE was 1; any other value stays as it was.
bool takeCloseDataMessage(data::Globals& globals);

} // namespace corlane::cormisc
