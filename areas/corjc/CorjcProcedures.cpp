#include "areas/corjc/CorjcProcedures.h"

#include "framework/core/ProcedureRegistry.h"

namespace corlane::areas {

void registerCorjcProcedures(fw::ProcedureRegistry& /*registry*/)
{
    // No procedure of cormisc calls into corjc yet.
}

} // namespace corlane::areas
