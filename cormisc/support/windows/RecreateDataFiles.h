#pragma once
// RecreateDataFiles, "Recreate Data Files": "&Proceed" recreates the six payables tables from their
// declarations, one transaction each, the table in progress named ("Recreating APInv") beside the
// progress bar, and ends with "Process Complete"; the window stays open. It runs only while no
// other station has the company open, and needs the restore right.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

inline constexpr const char* RecreateDataFilesName = "RecreateDataFiles";

int RecreateDataFiles(data::Session& session, fw::WindowEnvironment& environment);

void registerRecreateDataFiles(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
