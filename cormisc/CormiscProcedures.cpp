#include "cormisc/CormiscProcedures.h"

#include "cormisc/frame/CormiscInit.h"
#include "cormisc/posting/PostingProcedures.h"
#include "framework/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerCormiscProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library,
                               fw::ReportPrintPort* printer)
{
    registerPostingProcedures(registry, library.postingModule(), library.sourceRoutines(), printer);
}

} // namespace corlane::cormisc
