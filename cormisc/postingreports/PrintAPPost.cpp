/*
 * Runs the payables journal report in its detailed kind through the posting report frame and hands
 * the frame's result straight back.
 */
#include "cormisc/postingreports/PrintAPPost.h"

#include "cormisc/postingreports/PayablesJournalReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"

namespace corlane::cormisc {

PostingStepResult PrintAPPost(data::Session& session, PostingReportOutput* output)
{
    PayablesJournalReport report(PayablesJournalKind::Detailed);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
