#pragma once
// PurgeHistory (exported PURGEHISTORY, the window "History File Purge"): the user chooses one of
// the eleven modules, the window shows only the settings that module uses, and "Proceed With
// Purge" checks them, asks, runs the module's purge and leaves the window open with the module
// choice blank for the next purge.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

int PurgeHistory(data::Session& session, fw::WindowEnvironment& environment);

void registerPurgeProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
