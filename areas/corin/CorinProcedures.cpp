#include "areas/corin/CorinProcedures.h"

#include "framework/core/ProcedureRegistry.h"

namespace corlane::areas {

void registerCorinProcedures(fw::ProcedureRegistry& /*registry*/)
{
    // No procedure of cormisc calls into corin yet.
}

} // namespace corlane::areas
