#pragma once
// The cut-off phrases a purge's audit text ends with: the fiscal period (" through fiscal period
// (2)JAN27,", " all fiscal periods,") or the date (" dates through 01/31/27.").

#include "runtime/Dates.h"

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Removes the text's trailing blanks and appends the phrase of period `fpTo` (nothing for 0).
void appendCutoffPeriodPhrase(data::Session& session, std::string& text, std::uint16_t fpTo);
// Removes the text's trailing blanks and appends the phrase of the date (nothing for 0).
void appendCutoffDatePhrase(std::string& text, Date dateTo);

} // namespace corlane::cormisc
