/*
 * Registers the report export window by name in the procedure registry, so that callers can open
 * it through that name.
 */
#include "cormisc/transfer/export/windows/ExportProcedures.h"

#include "cormisc/transfer/export/windows/ReportExport.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerExportProcedures(fw::ProcedureRegistry& registry)
{
    registry.add("ReportExport", "Report Export Options", ReportExport);
}

} // namespace corlane::cormisc
