/*
 * Registers nothing: the function accepts the registry and the library and leaves both untouched.
 */
#include "cormisc/postingdialogs/PostingDialogProcedures.h"

#include "cormisc/frame/CormiscInit.h"
#include "framework/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerPostingDialogProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library)
{
    (void)registry;
    (void)library;
}

} // namespace corlane::cormisc
