#pragma once
// The exported procedures of the payroll library (corpr) that cormisc calls: its record
// pickers, update forms, limit browsers, reports and calculations, each added here when the
// first procedure of cormisc that calls it is built.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::areas {

// The name it is registered and called by.
inline constexpr const char* BrowsePREmpName = "BROWSEPREMP";

void registerCorprProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::areas
