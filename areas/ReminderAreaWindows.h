#pragma once
// The area libraries' lists and forms that the reminders open: each the generic list of its
// table, or the generic form of the record the caller left in the buffer (GLOBALREQUEST 6 shows
// it). What the real windows of those libraries show and do is theirs.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::areas {

void registerReminderAreaWindows(fw::ProcedureRegistry& registry);

} // namespace corlane::areas
