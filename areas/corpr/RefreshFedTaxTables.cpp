#include "areas/corpr/RefreshFedTaxTables.h"

namespace corlane::areas {

int REFRESHFEDTAXTABLES(data::Session& /*session*/, std::uint8_t /*mode*/)
{
    return 0;
}

} // namespace corlane::areas
