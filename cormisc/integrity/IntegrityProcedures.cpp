/*
 * Registers nothing and answers a default DataIntegrityTest; both functions leave the registry and
 * the library untouched.
 */
#include "cormisc/integrity/IntegrityProcedures.h"

#include "cormisc/frame/CormiscInit.h"
#include "framework/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerIntegrityProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library)
{
    (void)registry;
    (void)library;
}

DataIntegrityTest dataIntegrityTestOf(CormiscLibrary& library)
{
    (void)library;
    return {};
}

} // namespace corlane::cormisc
