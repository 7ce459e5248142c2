#include "cormisc/utilities/moves/windows/MovesProcedures.h"

#include "cormisc/utilities/moves/windows/EditTransactionDist.h"
#include "cormisc/utilities/moves/windows/InsertFiscalPeriodWindow.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerMovesProcedures(fw::ProcedureRegistry& registry)
{
    registry.add("InsertFiscalPeriod", "Insert a Fiscal Period",
                 [](data::Session& session, fw::WindowEnvironment& environment) {
                     InsertFiscalPeriod(session, environment);
                 });
    registry.add("EditTransactionDist", "Modifying a Transaction",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     EditTransactionDist(session, environment, &registry);
                 });
}

} // namespace corlane::cormisc
