#pragma once
// The exported procedures of the exports and uploads.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

void registerExportsProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
