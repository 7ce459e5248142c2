#include "cormisc/frame/attachments/windows/AttachmentWindowProcedures.h"

#include "cormisc/frame/attachments/windows/UpdateImageDefaults.h"
#include "cormisc/frame/attachments/windows/UpdateImages.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerAttachmentWindowProcedures(fw::ProcedureRegistry& registry)
{
    registry.add(UpdateImagesName, "Attachment", UpdateImages);
    registry.add(UpdateImageDefaultsName, "Attachment Defaults", UpdateImageDefaults);
}

} // namespace corlane::cormisc
