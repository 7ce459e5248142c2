#pragma once
// The reminders dashboard: the due work of the user's shown kinds as a tree of bold group titles
// with their items, which opens each item's record or a group's area list as the user's rights
// allow.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

void BrowseReminders(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
