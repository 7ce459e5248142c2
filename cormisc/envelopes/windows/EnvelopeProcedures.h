#pragma once
// Envelope and label printing for the program's registry: the list of formats (BROWSEENVELOPE)
// and the envelope and label reports (PRINTENVELOPE, PRINTLABEL), each printing the format whose id is in DECIMALVARIABLE for the
// address source in REPORTFILTER.

namespace corlane::fw {
class ProcedureRegistry;
class ReportPrintPort;
} // namespace corlane::fw

namespace corlane::cormisc {

void registerEnvelopeProcedures(fw::ProcedureRegistry& registry, fw::ReportPrintPort* printer);

} // namespace corlane::cormisc
