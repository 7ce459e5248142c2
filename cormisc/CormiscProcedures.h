#pragma once
// Registers the exported procedures of cormisc that take no arguments, one registration
// function per source folder, as each folder comes to have them.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

void registerCormiscProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
