/*
 * Opens the utility windows for vendor payments, customer balances, Additional Medicare and file
 * repair. Each function fills a UtilitySetup, hands UtilityWindow a piece of work and returns the
 * response of its run(). The work builds a run object, connects the window's listener to its
 * progress and only then starts it, so the progress bar follows from the first report. The setup
 * alone decides whether the work waits for "&Proceed" or starts by itself.
 */
#include "cormisc/utilities/recalculation/windows/RecalculationWindows.h"

#include "areas/corar/CalcArValues.h"
#include "cormisc/utilities/recalculation/RecalcAP.h"
#include "cormisc/utilities/recalculation/RecalcAR.h"
#include "cormisc/utilities/recalculation/RecalcAdditionalMedicare160b.h"
#include "cormisc/utilities/recalculation/UTRepairFiles.h"
#include "cormisc/utilities/windows/UtilityWindow.h"

namespace corlane::cormisc {

int RecalcAP(data::Session& session, fw::WindowEnvironment& environment)
{
    UtilitySetup setup;
    setup.procedure = "RecalcAP";
    setup.title = "Recalculate Vendor Paid Amounts";
    setup.prompt = "This utility will recalculate the Payments value for all years for all vendors.";
    setup.question = RecalcAPQuestion;
    setup.questionCaption = "Confirm Recalculation";
    // A silent call drops only the question; the window still waits for "&Proceed", since only
    // PressesProceed makes ready() start the work.
    setup.silentCall = SilentCall::SkipsQuestion;
    setup.keepsPlacement = true;
    UtilityWindow window(session, environment, setup, [&session](const UtilityProgress::Listener& listener) {
        // Built inside the work, so that each start of the work gets a fresh run object with no
        // state from an earlier one.
        RecalcAPRun run(session);
        run.progress().setListener(listener);
        run.run();
        return true;
    });
    return window.run();
}

int RecalcAR(data::Session& session, fw::WindowEnvironment& environment)
{
    UtilitySetup setup;
    setup.procedure = "RecalcAR";
    setup.title = "Recalculate A/R Balances";
    setup.prompt = "This utility will recalculate the current balance for all customers.";
    setup.question = RecalcARQuestion;
    setup.questionCaption = "Confirm Recalculation";
    setup.silentCall = SilentCall::SkipsQuestion;
    setup.keepsPlacement = true;
    UtilityWindow window(session, environment, setup, [&session](const UtilityProgress::Listener& listener) {
        // The run does not calculate a customer's values itself: it is handed this callback, which
        // binds the session and passes customer and mode on to CALCARVALUES.
        RecalcARRun run(session, [&session](std::uint32_t customer, std::uint16_t mode) {
            return areas::CALCARVALUES(session, customer, mode);
        });
        run.progress().setListener(listener);
        run.run();
        return true;
    });
    return window.run();
}

int RecalcAdditionalMedicare160b(data::Session& session, fw::WindowEnvironment& environment)
{
    UtilitySetup setup;
    setup.procedure = "RecalcAdditionalMedicare160b";
    // Without buttons ready() calls the work directly, so proceed() and its question are never
    // reached and none needs to be set.
    setup.hasButtons = false;
    UtilityWindow window(session, environment, setup, [&session](const UtilityProgress::Listener& listener) {
        RecalcAdditionalMedicareRun run(session);
        run.progress().setListener(listener);
        run.run();
        return true;
    });
    return window.run();
}

int UTRepairFiles(data::Session& session, fw::WindowEnvironment& environment)
{
    UtilitySetup setup;
    setup.procedure = "UTRepairFiles";
    setup.hasButtons = false;
    UtilityWindow window(session, environment, setup, [&session](const UtilityProgress::Listener& listener) {
        UTRepairFilesRun run(session);
        run.progress().setListener(listener);
        run.run();
        return true;
    });
    return window.run();
}

} // namespace corlane::cormisc
