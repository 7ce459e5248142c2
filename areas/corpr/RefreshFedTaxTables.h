#pragma once
// REFRESHFEDTAXTABLES of the payroll library, as far as cormisc calls it: after the payroll
// recalculation, with the argument 0. The library's own refresh of the federal tax tables is
// not this library's business; the stand-in does nothing and answers 0, which nobody reads.

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::areas {

int REFRESHFEDTAXTABLES(data::Session& session, std::uint8_t mode);

} // namespace corlane::areas
