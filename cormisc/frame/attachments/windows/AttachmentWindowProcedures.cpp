/*
 * Registers both windows under their exported names. UpdateImages is called directly, while
 * UpdateImageDefaults answers a bool, so a lambda turns its false into fw::ProcedureFailed and a
 * caller by name can tell a refused window from one that ran.
 */
#include "cormisc/frame/attachments/windows/AttachmentWindowProcedures.h"

#include "cormisc/frame/attachments/windows/UpdateImageDefaults.h"
#include "cormisc/frame/attachments/windows/UpdateImages.h"
#include "framework/core/ProcedureFailed.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerAttachmentWindowProcedures(fw::ProcedureRegistry& registry)
{
    registry.add(UpdateImagesName, "Attachment", UpdateImages);
    registry.add(UpdateImageDefaultsName, "Attachment Defaults",
                 [](data::Session& session, fw::WindowEnvironment& environment) {
                     if (!UpdateImageDefaults(session, environment))
                         throw fw::ProcedureFailed("the defaults were not changed");
                 });
}

} // namespace corlane::cormisc
