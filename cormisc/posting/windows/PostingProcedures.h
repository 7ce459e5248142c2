#pragma once
// The posting engine's exported procedures, for the program's registry: POSTINGSOURCE over the
// program's posting module and table of source routines, ending its runs through the real
// end-of-run steps. The program owns the module, the table and the print port, which must
// outlive the registry.

#include "cormisc/posting/engine/PostingEngine.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"

namespace corlane::fw {
class ProcedureRegistry;
class ReportPrintPort;
} // namespace corlane::fw

namespace corlane::cormisc {

// The name it is registered and called by.
inline constexpr const char* PostingSourceName = "POSTINGSOURCE";

// `printer`: the final page and the error report are previewed or printed through it besides
// their PDF files; null writes only the files. `dataIntegrityTest`: empty until the test is
// installed.
void registerPostingProcedures(fw::ProcedureRegistry& registry, PostingModule& module,
                               const SourceRoutineTable& routines, fw::ReportPrintPort* printer,
                               DataIntegrityTest dataIntegrityTest = {});

} // namespace corlane::cormisc
