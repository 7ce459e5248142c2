#pragma once
// Registers the posting log's tools: compression, conversion, recovery and temporary files,
// the program information and the reports of the posting log, whose pages go through the
// previewer and the printer of `printer` (none: to their PDF alone).

namespace corlane::fw {
class ProcedureRegistry;
class ReportPrintPort;
} // namespace corlane::fw

namespace corlane::cormisc {

void registerLogToolProcedures(fw::ProcedureRegistry& registry, fw::ReportPrintPort* printer = nullptr);

} // namespace corlane::cormisc
