/*
 * Makes the two posting dialogs callable by name; the registry and the posting module are captured
 * by reference and must outlive the handlers.
 */
#include "cormisc/posting/dialogs/windows/PostingDialogProcedures.h"

#include "cormisc/posting/dialogs/windows/ConfirmPosting.h"
#include "cormisc/posting/dialogs/windows/PostingDialog.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerPostingDialogProcedures(fw::ProcedureRegistry& registry, PostingModule& postingModule)
{
    // The posting period dialog calls the general ledger's period list back through the registry.
    registry.add(PostingDialogName, "Posting",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     PostingDialog(session, environment, registry);
                 });
    // This handler captures the module alone, since ConfirmPosting calls no procedure by name and
    // leaves its answer in the module's end state byte.
    registry.add(ConfirmPostingName, "P/R Posting Achieved",
                 [&module = postingModule](data::Session& session, fw::WindowEnvironment& environment) {
                     ConfirmPosting(session, environment, module);
                 });
}

} // namespace corlane::cormisc
