#pragma once
// The export procedures of the library, registered by name.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

void registerExportProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
