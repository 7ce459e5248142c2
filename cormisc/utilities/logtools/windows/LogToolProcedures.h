#pragma once
// Registers the posting log's tools: compression, conversion, recovery and temporary files.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

void registerLogToolProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
