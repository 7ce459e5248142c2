#pragma once
// Registers the attachments form and the attachment defaults window by their exported names.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

inline constexpr const char* UpdateImagesName = "UpdateImages";
inline constexpr const char* UpdateImageDefaultsName = "UpdateImageDefaults";

void registerAttachmentWindowProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
