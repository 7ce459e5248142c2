/*
 * Runs the payables journal report in its compact kind through the same frame; the kind is all
 * that sets this entry point apart.
 */
#include "cormisc/postingreports/PrintAPPostSaved.h"

#include "cormisc/postingreports/PayablesJournalReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"

namespace corlane::cormisc {

PostingStepResult PrintAPPostSaved(data::Session& session, PostingReportOutput* output)
{
    PayablesJournalReport report(PayablesJournalKind::Compact);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
