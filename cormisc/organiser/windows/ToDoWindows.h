#pragma once
// The to-do windows: the reminder pop-up of one due item, the form of one item and the list.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

// The item in the TODOLIST buffer; OK with "Mark as Completed" leaves it "Done" in the buffer.
void DisplayToDoListReminder(data::Session& session, fw::WindowEnvironment& environment);
// Adds (1), changes (2) or shows (6) the item, by GLOBALREQUEST.
void UpdateToDoList(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);
void BrowseToDoList(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
