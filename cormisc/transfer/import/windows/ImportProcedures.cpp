#include "cormisc/transfer/import/windows/ImportProcedures.h"

#include "cormisc/transfer/import/windows/ImportData.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerImportProcedures(fw::ProcedureRegistry& registry)
{
    registry.add("ImportData", "Import Data", [](data::Session& session, fw::WindowEnvironment& environment) {
        ImportData(session, environment);
    });
}

} // namespace corlane::cormisc
