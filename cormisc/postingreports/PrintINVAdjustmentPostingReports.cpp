#include "cormisc/postingreports/PrintINVAdjustmentPostingReports.h"

namespace corlane::cormisc {

PostingStepResult PrintINVAdjustmentPostingReports(data::Session& session, PostingReportOutput* output, const RunJournals& journals)
{
    (void)session;
    (void)output;
    (void)journals;
    return {};
}

} // namespace corlane::cormisc
