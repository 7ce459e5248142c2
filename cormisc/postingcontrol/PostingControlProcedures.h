#pragma once

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

class CormiscLibrary;

void registerPostingControlProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library);

} // namespace corlane::cormisc
