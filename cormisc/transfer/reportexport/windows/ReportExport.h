#pragma once
// ReportExport, the window "Report Export Options" a report opens as it closes when its user
// asked for an export (EXPORTME 1): the report's lines in RXQUEUE become a spreadsheet, a
// document or a text file in the temporary folder, which then opens. Cancel writes nothing.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
}

namespace corlane::cormisc {

// With `registry`, the reports REPORTFILTER names ("ARInvPrt", "ARStatement",
// "PrintPurchaseOrder", "ExportCO") are first offered their formatted spreadsheet, which the
// area libraries make.
void ReportExport(data::Session& session, fw::WindowEnvironment& environment,
                  const fw::ProcedureRegistry* registry = nullptr);

} // namespace corlane::cormisc
