/*
 * Registers the two export windows under the names by which other code can call them.
 */
#include "cormisc/transfer/reportexport/windows/ExportProcedures.h"

#include "cormisc/transfer/reportexport/ReportExportFile.h"
#include "cormisc/transfer/reportexport/windows/ReportExport.h"
#include "cormisc/transfer/reportexport/windows/ReportExportSpreadsheetSettings.h"
#include "cordata/Session.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerExportProcedures(fw::ProcedureRegistry& registry)
{
    // The registry passes itself on, which lets the window call the formatted spreadsheet
    // procedures by name. It is captured by reference and must outlive this entry.
    registry.add("ReportExport", "Report Export Options",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     ReportExport(session, environment, &registry);
                 });
    // The settings live just for this call, so a layout chosen here is dropped when the window
    // closes.
    registry.add("ReportExportSpreadsheetSettings", "Spreadsheet Export Settings",
                 [](data::Session& session, fw::WindowEnvironment& environment) {
                     ReportExportSheetSettings settings = reportExportSheetDefaults(session.globals());
                     ReportExportSpreadsheetSettings(session, environment, settings);
                 });
}

} // namespace corlane::cormisc
