#pragma once
// Registers the reminders, the to-do list and the training videos.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

void registerOrganiserReminderProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
