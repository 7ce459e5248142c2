#pragma once
// Registers the exported procedures of all eight area libraries.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::areas {

void registerAreaProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::areas
