#pragma once

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

// The field editors, each with the parameters and result it declares.
void registerEditorProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
