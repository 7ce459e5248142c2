#pragma once
// UpdateEAEQueue: the window "Changing an Auto-Fill Value", which edits the current entry of the
// auto-fill value list (the entry in the queue's buffer, made current by the caller). OK writes
// the edited value back into the entry; Cancel leaves it as it was. The history table is the
// caller's to change.

#include "cormisc/frame/droplists/AutoFillValueList.h"
#include "runtime/Queue.h"

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

// How much of a value the window shows and lets the user type.
inline constexpr int AutoFillEditWidth = 255;

void UpdateEAEQueue(data::Session& session, fw::WindowEnvironment& environment, Queue<AutoFillEntry>& list);

} // namespace corlane::cormisc
