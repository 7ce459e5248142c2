#include "areas/corm2/Corm2Procedures.h"

#include "framework/core/ProcedureRegistry.h"

namespace corlane::areas {

void registerCorm2Procedures(fw::ProcedureRegistry& /*registry*/)
{
    // No procedure of cormisc calls into corm2 yet.
}

} // namespace corlane::areas
