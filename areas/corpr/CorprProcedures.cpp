#include "areas/corpr/CorprProcedures.h"

#include "framework/core/ProcedureRegistry.h"

namespace corlane::areas {

void registerCorprProcedures(fw::ProcedureRegistry& /*registry*/)
{
    // No procedure of cormisc calls into corpr yet.
}

} // namespace corlane::areas
