#pragma once
// Registers the host's own procedures: those of its Help menu.

#include <string_view>

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::host {

// The name under which "About Corlane" is registered.
inline constexpr std::string_view AboutCorlaneName = "AboutCorlane";

void registerHostProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::host
