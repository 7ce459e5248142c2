#include "cormisc/CormiscProcedures.h"

#include "cormisc/attachments/AttachmentProcedures.h"
#include "cormisc/calculations/CalculationProcedures.h"
#include "cormisc/attachmentwindows/AttachmentWindowProcedures.h"
#include "cormisc/clearance/ClearanceProcedures.h"
#include "cormisc/editors/EditorProcedures.h"
#include "cormisc/CormiscInit.h"
#include "cormisc/droplistwindows/DropListProcedures.h"
#include "cormisc/integritywindows/IntegrityProcedures.h"
#include "cormisc/limitwindows/LimitWindowProcedures.h"
#include "cormisc/limitwindows/LimitListProcedures.h"
#include "cormisc/limits/LimitTestProcedures.h"
#include "cormisc/limitwindows/UserDefLimitProcedures.h"
#include "cormisc/postingwindows/PostingProcedures.h"
#include "cormisc/postingwindows/PostingReportProcedures.h"
#include "cormisc/postingcontrol/PostingControlProcedures.h"
#include "cormisc/postingdialogs/PostingDialogProcedures.h"
#include "cormisc/sharedwindows/SharedWindowProcedures.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerCormiscProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library,
                               fw::ReportPrintPort* printer)
{
    registerPostingProcedures(registry, library.postingModule(), library.sourceRoutines(), printer,
                              dataIntegrityTestOf(library));
    registerPostingReportProcedures(registry, printer);
    registerPostingControlProcedures(registry, library);
    registerClearanceProcedures(registry, library);
    registerIntegrityProcedures(registry, library);
    registerPostingDialogProcedures(registry, library);
    registerEditorProcedures(registry);
    registerLimitWindowProcedures(registry);
    registerLimitListProcedures(registry);
    registerLimitTestProcedures(registry);
    registerUserDefLimitProcedures(registry);
    registerCalculationProcedures(registry);
    registerDropListProcedures(registry);
    registerAttachmentProcedures(registry);
    registerSharedWindowProcedures(registry, library);
    registerAttachmentWindowProcedures(registry);
}

} // namespace corlane::cormisc
