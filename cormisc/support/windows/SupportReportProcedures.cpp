// The support toolbox's reports in the registry: the two job-cost repair lists, through the
// report previewer of the program's printer.

#include "cormisc/posting/windows/PostingReportProcedures.h"
#include "cormisc/support/JobCostRepairLists.h"
#include "cormisc/support/windows/SupportWindows.h"

#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerSupportReportProcedures(fw::ProcedureRegistry& registry, fw::ReportPrintPort* printer)
{
    registry.add(PrintJCCostProblemsName, "Job Cost Repair List", postingReportProcedure(PrintJCCostProblems, printer));
    registry.add(PrintGLTransProblemsName, "General Ledger Job Cost Repair List",
                 postingReportProcedure(PrintGLTransProblems, printer));
}

} // namespace corlane::cormisc
