#pragma once
// PurgeHistory (exported PURGEHISTORY, the window "History File Purge"): the user chooses one of
// the eleven modules, the window shows only the settings that module uses, and "Proceed With
// Purge" checks them, asks, runs the module's purge and leaves the window open with the module
// choice blank for the next purge. The record pickers beside the entries, the limit list editor
// of "Edit Job List" and "Edit List" and the manual purges are reached through `registry`.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

int PurgeHistory(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

void registerPurgeProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
