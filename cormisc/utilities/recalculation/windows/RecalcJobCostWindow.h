#pragma once
// RecalcJobCost "Recalculate Job Cost Totals" on the utility frame: the totals to rebuild, the
// field-report figures to zero and the optional repairs as check boxes, the question, then
// "&Finish|&Undo" at the end. REPORTFILTER beginning with "Automatic" presses "&Proceed" itself
// and commits without asking, for every open job or for the two jobs of characters 10 to 29.
// Answers the window's response, also left in GLOBALRESPONSE.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

int RecalcJobCost(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
