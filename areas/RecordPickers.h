#pragma once
// The area libraries' record pickers that the to-do form and the overviews call (the payroll
// library's employee picker is its own): generic lists that, called with GLOBALREQUEST 4, leave
// the chosen record in its table's buffer and answer 1.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::areas {

void registerRecordPickers(fw::ProcedureRegistry& registry);

} // namespace corlane::areas
