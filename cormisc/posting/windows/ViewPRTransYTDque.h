#pragma once
// ViewPRTransYTDque: the window "Social Security Withholding Correction" over the correction
// list (PRTransYTDque). As it opens, each entry takes its employee's name ("Last, First Middle",
// blank for an employee that cannot be read) and is tagged, and the list is sorted by name. The
// user tags the employees whose current paycheck is to accrue extra Social Security ("&Tag/Untag"
// or a double-click, "Tag &All", "&Untag All"), prints the instructions for finding every such
// employee (Print), may ask not to be warned again (the check box, SSTestOff), and goes on with
// "&Proceed". The tags and names stay in the list for the rest of the posting.

#include <functional>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ReportPrintPort;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

using PrintSSInstructionsAction = std::function<void()>;

void ViewPRTransYTDque(data::Session& session, fw::WindowEnvironment& environment,
                       const PrintSSInstructionsAction& printInstructions);

// The same with Print running PrintSSInstructions in the report previewer.
void ViewPRTransYTDque(data::Session& session, fw::WindowEnvironment& environment, fw::ReportPrintPort& printer);

} // namespace corlane::cormisc
