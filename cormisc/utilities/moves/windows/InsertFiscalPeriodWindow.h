#pragma once
// InsertFiscalPeriod (exported INSERTFISCALPERIOD), the window "Insert a Fiscal Period": warns
// first that periods run out are added elsewhere, offers every period in a drop list (choosing
// one proposes a one-day year-end period on its end date), lets the user change the new
// period's settings, checks them, confirms and runs the insertion with its progress; Cancel, Esc
// or a close request while it runs asks "Cancel the process?" and undoes the run. A committed
// run closes the window. Answers the window's response, also left in GLOBALRESPONSE.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

int InsertFiscalPeriod(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
