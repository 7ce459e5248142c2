#pragma once
// After a payroll posting has ended: when the run was committed and the user asked, in the Social
// Security correction window, not to be warned again, the company's Social Security test is
// switched off (SYS:SSTesting 0), outside the run's transaction. A failure to read or write the
// company row is told in a message box; the test then stays on.

namespace corlane::cormisc {
class PostingRun;
}

namespace corlane::cormisc::payroll {

void TurnOffSSTesting(PostingRun& run);

} // namespace corlane::cormisc::payroll
