#include "cormisc/integritywindows/IntegrityProcedures.h"

#include "cormisc/CormiscInit.h"
#include "cormisc/integritywindows/DataIntegrityProgress.h"
#include "cormisc/integrity/DataIntegrityTestRun.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerIntegrityProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library)
{
    registry.add(DataIntegrityProgressName, "Data Integrity Test",
                 [&library](data::Session& session, fw::WindowEnvironment& environment) {
                     DataIntegrityProgress(session, environment, library.postingModule(), library.trace());
                 });
}

DataIntegrityTest dataIntegrityTestOf(CormiscLibrary& library)
{
    return [&library](PostingRun& run) { DataIntegrityTestRun(run.session, run.module, library.trace()).run(); };
}

} // namespace corlane::cormisc
