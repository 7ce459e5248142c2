#pragma once
// The pause of a combined posting report between its detail part and its general-ledger part:
// the key "PostingReportTimerDelay" of the section "Darnmoor Corlane" in CNSetup.ini (in
// INIPATH), in timer events. A missing key or 0 gives 10, which is then written back; a report
// that asks for at least `fewest` events also takes 10, written back, for a smaller value. The
// report keeps the value but waits no time: its rows are not paced by a timer.

namespace corlane::data {
struct Globals;
}

namespace corlane::cormisc {

int loadPostingReportTimerDelay(const data::Globals& globals, int fewest = 1);

} // namespace corlane::cormisc
