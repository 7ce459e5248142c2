#include "cormisc/utilities/recalculation/windows/RebuildWindows.h"

#include "cormisc/utilities/recalculation/PayrollAccruals.h"
#include "cormisc/utilities/recalculation/RecalcGLBal.h"
#include "cormisc/utilities/windows/UtilityWindow.h"

namespace corlane::cormisc {

int RecalcGLBal(data::Session& session, fw::WindowEnvironment& environment)
{
    UtilitySetup setup;
    setup.procedure = "RecalcGLBal";
    setup.title = "Recalculate Balances";
    setup.prompt = "This utility will recalculate the balances of all fiscal periods for all general ledger accounts.";
    setup.question = RecalcGLBalQuestion;
    setup.silentCall = SilentCall::PressesProceed;
    setup.silentWord = std::string(SilentRebuildWord);
    UtilityWindow window(session, environment, setup, [&session](const UtilityProgress::Listener& listener) {
        RecalcGLBalRun run(session);
        run.progress().setListener(listener);
        run.run();
        return !run.refused(); // held tables leave the window open as it was
    });
    return window.run();
}

int PayrollAccruals(data::Session& session, fw::WindowEnvironment& environment)
{
    UtilitySetup setup;
    setup.procedure = "PayrollAccruals";
    setup.hasButtons = false;
    UtilityWindow window(session, environment, setup, [&session](const UtilityProgress::Listener& listener) {
        PayrollAccrualsRun run(session);
        run.progress().setListener(listener);
        run.run();
        return true;
    });
    return window.run();
}

} // namespace corlane::cormisc
