#include "areas/corar/CorarProcedures.h"

#include "framework/core/ProcedureRegistry.h"

namespace corlane::areas {

void registerCorarProcedures(fw::ProcedureRegistry& /*registry*/)
{
    // No procedure of cormisc calls into corar yet.
}

} // namespace corlane::areas
