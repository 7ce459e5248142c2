#pragma once
// The exported procedures of the data import from text files: ImportData.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

void registerImportProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
