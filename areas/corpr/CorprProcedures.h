#pragma once
// The exported procedures of the payroll library (corpr) that cormisc calls: its record
// pickers, update forms, limit browsers, reports and calculations, each added here when the
// first procedure of cormisc that calls it is built.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::areas {

void registerCorprProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::areas
