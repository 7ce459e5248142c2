/*
 * Runs the shared payables ledger summary report, in its Checks kind, through the posting report
 * frame and returns the frame's result unchanged.
 */
#include "cormisc/postingreports/PrintAPCkGLPosting.h"

#include "cormisc/postingreports/PayablesGLSummaryReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"

namespace corlane::cormisc {

PostingStepResult PrintAPCkGLPosting(data::Session& session, PostingReportOutput* output)
{
    PayablesGLSummaryReport report(PayablesGLSummaryKind::Checks);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
