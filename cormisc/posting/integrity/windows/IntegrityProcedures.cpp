/*
 * Makes the data integrity test reachable in two ways: as a window procedure called by name, and
 * as a callable for a posting run.
 */
#include "cormisc/posting/integrity/windows/IntegrityProcedures.h"

#include "cormisc/posting/integrity/windows/DataIntegrityProgress.h"
#include "cormisc/posting/integrity/DataIntegrityTestRun.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerIntegrityProcedures(fw::ProcedureRegistry& registry, PostingModule& module, DebugTrace& trace)
{
    registry.add(DataIntegrityProgressName, "Data Integrity Test",
                 [&module, &trace](data::Session& session, fw::WindowEnvironment& environment) {
                     // Module and trace are captured by reference, so both must outlive the
                     // registry entry.
                     DataIntegrityProgress(session, environment, module, trace);
                 });
}

DataIntegrityTest dataIntegrityTestOf(DebugTrace& trace)
{
    return [&trace](PostingRun& run) { DataIntegrityTestRun(run.session, run.module, trace).run(); };
}

} // namespace corlane::cormisc
