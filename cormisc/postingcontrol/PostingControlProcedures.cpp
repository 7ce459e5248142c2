#include "cormisc/postingcontrol/PostingControlProcedures.h"

#include "cormisc/CormiscInit.h"
#include "cormisc/postingcontrol/PostingControl.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerPostingControlProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library)
{
    // The window calls the clearance, the fiscal period list and the engine by name, through
    // the registry it was registered in.
    registry.add(PostingControlName, "Posting Control",
                 [&registry, &library](data::Session& session, fw::WindowEnvironment& environment) {
                     PostingControl(session, environment, library.postingModule(), registry);
                 });
}

} // namespace corlane::cormisc
