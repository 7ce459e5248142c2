#include "areas/coreq/CoreqProcedures.h"

#include "framework/core/ProcedureRegistry.h"

namespace corlane::areas {

void registerCoreqProcedures(fw::ProcedureRegistry& /*registry*/)
{
    // No procedure of cormisc calls into coreq yet.
}

} // namespace corlane::areas
