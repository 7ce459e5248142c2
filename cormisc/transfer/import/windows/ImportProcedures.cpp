#include "cormisc/transfer/import/windows/ImportProcedures.h"

#include "cormisc/transfer/import/windows/ImportData.h"
#include "cormisc/transfer/import/windows/ImportIIF.h"
#include "cormisc/transfer/import/windows/PasteFromSpreadsheet.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerImportProcedures(fw::ProcedureRegistry& registry)
{
    // The source form's cost-code picker is called through the registry.
    registry.add("ImportData", "Import Data", [&registry](data::Session& session, fw::WindowEnvironment& environment) {
        ImportData(session, environment, registry);
    });
    // The QuickBooks import, and the preview of rows copied from a spreadsheet.
    registry.add("ImportIIF", "IIF Import", [](data::Session& session, fw::WindowEnvironment& environment) {
        ImportIIF(session, environment);
    });
    registry.add("PasteFromSpreadsheet", "Paste from Spreadsheet",
                 [](data::Session& session, fw::WindowEnvironment& environment) {
                     PasteFromSpreadsheet(session, environment, desktopClipboard());
                 });
}

} // namespace corlane::cormisc
