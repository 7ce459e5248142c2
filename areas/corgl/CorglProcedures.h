#pragma once
// The exported procedures of the general ledger library (corgl) that cormisc calls: its record
// pickers, update forms, limit browsers, reports and calculations, each added here when the
// first procedure of cormisc that calls it is built.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::areas {

// The name it is registered and called by.
inline constexpr const char* BrowseGLMasterName = "BROWSEGLMASTER";
inline constexpr const char* BrowseGLFiscalName = "BROWSEGLFISCAL";
inline constexpr const char* SelectGLBatchName = "SELECTGLBATCHYE";

void registerCorglProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::areas
