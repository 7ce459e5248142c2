#include "cormisc/transfer/import/windows/ImportProcedures.h"

#include "cormisc/transfer/import/windows/ImportData.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerImportProcedures(fw::ProcedureRegistry& registry)
{
    // The source form's cost-code picker is called through the registry.
    registry.add("ImportData", "Import Data", [&registry](data::Session& session, fw::WindowEnvironment& environment) {
        ImportData(session, environment, registry);
    });
}

} // namespace corlane::cormisc
