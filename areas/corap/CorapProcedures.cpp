#include "areas/corap/CorapProcedures.h"

#include "framework/core/ProcedureRegistry.h"

namespace corlane::areas {

void registerCorapProcedures(fw::ProcedureRegistry& /*registry*/)
{
    // No procedure of cormisc calls into corap yet.
}

} // namespace corlane::areas
