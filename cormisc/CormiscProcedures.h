#pragma once
// Registers the exported procedures of cormisc, one registration function per source folder,
// as each folder comes to have them.

namespace corlane::fw {
class ProcedureRegistry;
class ReportPrintPort;
} // namespace corlane::fw

namespace corlane::cormisc {

class CormiscLibrary;

// `printer`: where posting reports are previewed and printed; null: PDF files only.
void registerCormiscProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library,
                               fw::ReportPrintPort* printer);

} // namespace corlane::cormisc
