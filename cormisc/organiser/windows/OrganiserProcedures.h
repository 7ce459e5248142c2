#pragma once
// Registers the organiser's procedures: the notes, their print, the text message window and the
// auto-fill switch.

namespace corlane::fw {
class ProcedureRegistry;
class ReportPrintPort;
} // namespace corlane::fw

namespace corlane::cormisc {

class EasyAutoEntryClass;

void registerOrganiserProcedures(fw::ProcedureRegistry& registry, EasyAutoEntryClass& autoEntry,
                                 fw::ReportPrintPort* printer);

} // namespace corlane::cormisc
