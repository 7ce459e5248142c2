#pragma once
// The fiscal period dialog (OVGetFiscalPeriod) asks as of which period the accounting overview
// opens; it answers in the module's FPTo and FPSelectionCancelled.

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The period's description, or "Out of Range" for a period GLFISCAL does not hold.
std::string fiscalPeriodPickDescription(data::Session& session, std::uint16_t period);

// The period a confirmation answers: the chosen one when GLFISCAL holds it, else the current one.
std::uint16_t confirmedFiscalPeriod(data::Session& session, std::uint16_t period);

} // namespace corlane::cormisc
