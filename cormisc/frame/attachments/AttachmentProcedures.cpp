#include "cormisc/frame/attachments/AttachmentProcedures.h"

#include "cormisc/frame/attachments/ImageStore.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerAttachmentProcedures(fw::ProcedureRegistry& registry)
{
    registry.add(StoreImageFileName, "Store Attachment", StoreImageFile);
    registry.add(ExtractImageFileName, "Retrieve Attachment", ExtractImageFile);
    registry.add(RemoveImageFileName, "Remove Attachment", RemoveImageFile);
    registry.add(GetDocFileNameName, "Attachment Archive Name", GetDocFileName);
}

} // namespace corlane::cormisc
