#include "cormisc/attachmentwindows/AttachmentWindowProcedures.h"

#include "cormisc/attachmentwindows/UpdateImageDefaults.h"
#include "cormisc/attachmentwindows/UpdateImages.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerAttachmentWindowProcedures(fw::ProcedureRegistry& registry)
{
    registry.add(UpdateImagesName, "Attachment", UpdateImages);
    registry.add(UpdateImageDefaultsName, "Attachment Defaults", UpdateImageDefaults);
}

} // namespace corlane::cormisc
