/*
 * Shows one proper-case process in its progress window and turns the way it ended into a tally for
 * the closing message. The window raises the flag guard when it opens and drops it when it is
 * killed, while the run object does the counting.
 */
#include "cormisc/utilities/capitalization/windows/CapitalizationProcessWindow.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "framework/core/WindowEnvironment.h"

#include <QDialog>

namespace corlane::cormisc {

CapitalizationProcessWindow::CapitalizationProcessWindow(data::Session& session, fw::WindowEnvironment& environment,
                                                         const CapitalizationProcess& process, CapitalizationRun& run)
    : ProcessWindow(session, environment, process.procedure, run)
{
    setKeepPlacement(fw::KeepPlacement::Always);
    window().setWindowTitle(QStringLiteral("Processing Records"));
}

CapitalizationProcessWindow::~CapitalizationProcessWindow() = default;

void CapitalizationProcessWindow::open()
{
    ProcessWindow::open();
    // Raised once the framework's own opening is done; the optional holds the guard until kill()
    // resets it.
    cantCloseNow_.emplace(session().globals());
}

void CapitalizationProcessWindow::ready()
{
    ProcessWindow::ready();
    // Checked after the base class has finished its part, so the cancelled response is the later
    // one set.
    if (outcome() == fw::ProcessOutcome::Stopped)
        setResponse(data::RequestCancelled);
}

void CapitalizationProcessWindow::kill()
{
    // Lowered first, so that nothing the framework does on the way out can leave it raised.
    cantCloseNow_.reset();
    ProcessWindow::kill();
}

CapitalizationTally runCapitalizationProcess(data::Session& session, fw::WindowEnvironment& environment,
                                             const CapitalizationProcess& process)
{
    CapitalizationRun run(session, environment.errors(), process);
    // The window works on the run by reference, so the run is declared first and destroyed last.
    CapitalizationProcessWindow window(session, environment, process, run);
    window.run();
    CapitalizationTally tally;
    tally.name = process.procedure;
    tally.done = run.written();
    tally.total = run.total();
    // A stopped run is reported as Failed; Refused does not arise here, only in the capitals mode.
    switch (window.outcome()) {
    case fw::ProcessOutcome::Completed: tally.outcome = CapitalizationTally::Outcome::Completed; break;
    case fw::ProcessOutcome::Cancelled: tally.outcome = CapitalizationTally::Outcome::Cancelled; break;
    case fw::ProcessOutcome::Stopped: tally.outcome = CapitalizationTally::Outcome::Failed; break;
    }
    return tally;
}

} // namespace corlane::cormisc
