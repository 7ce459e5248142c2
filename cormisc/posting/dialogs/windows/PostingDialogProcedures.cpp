#include "cormisc/postingdialogs/PostingDialogProcedures.h"

#include "cormisc/CormiscInit.h"
#include "cormisc/postingdialogs/ConfirmPosting.h"
#include "cormisc/postingdialogs/PostingDialog.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerPostingDialogProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library)
{
    // The posting period dialog calls the general ledger's period list back through the registry.
    registry.add(PostingDialogName, "Posting",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     PostingDialog(session, environment, registry);
                 });
    registry.add(ConfirmPostingName, "P/R Posting Achieved",
                 [&module = library.postingModule()](data::Session& session, fw::WindowEnvironment& environment) {
                     ConfirmPosting(session, environment, module);
                 });
}

} // namespace corlane::cormisc
