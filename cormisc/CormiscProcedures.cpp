#include "cormisc/CormiscProcedures.h"

#include "cormisc/frame/CormiscInit.h"
#include "cormisc/posting/PostingProcedures.h"
#include "framework/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerCormiscProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library)
{
    // Posting reports go to their PDF files until the report frame offers preview and printing.
    registerPostingProcedures(registry, library.postingModule(), library.sourceRoutines(), nullptr);
}

} // namespace corlane::cormisc
