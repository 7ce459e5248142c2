#pragma once

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

// The names they are registered and called by.
inline constexpr const char* StoreImageFileName = "STOREIMAGEFILE";
inline constexpr const char* ExtractImageFileName = "EXTRACTIMAGEFILE";
inline constexpr const char* RemoveImageFileName = "REMOVEIMAGEFILE";
inline constexpr const char* GetDocFileNameName = "GETDOCFILENAME";

void registerAttachmentProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
