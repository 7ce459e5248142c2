#pragma once
// GetPostingClearance: the window "Posting Notification In Progress...", in which the user who
// announced a posting (or a data restore) to the company's other stations watches their answers
// come in, then goes on or gives up. On entry PERMISSIONGRANTED is 0 for a posting and 2 for a
// restore; on return it is 1 when the user may go on.
//
//   Proceed      granted at once when every listed station has answered (answers of "not
//                cleared" included); otherwise the user is asked whether to wait longer,
//                proceed without the missing answers or cancel
//   Cancel       closes; PERMISSIONGRANTED keeps its entry value
//   Delete       removes the log-on row of a station that went away (see ClearanceDelete.h)
//
// The window reads the station rows afresh each second; the entries of stations that log off
// drop out of the list.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowBase;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

class PostingClearanceList;

void GetPostingClearance(data::Session& session, fw::WindowEnvironment& environment);

// For window scripts: the list of an open clearance window, and one poll at once, as the
// window's timer makes one each second. Throw std::logic_error for any other window.
PostingClearanceList& postingClearanceList(fw::WindowBase& window);
void pollPostingClearance(fw::WindowBase& window);

// For a scripted call that nobody attends: from now on the window presses Proceed by itself at
// the first poll that finds every listed station answered (at once when none is listed), or
// after ten polls without all the answers, when the question about the missing answers takes
// the call's scripted answer (a call without one ends unfinished).
void proceedWhenAllAnswered(fw::WindowBase& window);

} // namespace corlane::cormisc
