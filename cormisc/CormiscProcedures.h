#pragma once
// Registers the exported procedures of cormisc that take no arguments, one registration
// function per source folder, as each folder comes to have them.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

class CormiscLibrary;

void registerCormiscProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library);

} // namespace corlane::cormisc
