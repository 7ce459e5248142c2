#include "cormisc/postingreports/PrintINAdjustPost.h"

namespace corlane::cormisc {

PostingStepResult PrintINAdjustPost(data::Session& session, PostingReportOutput* output, const RunJournals& journals)
{
    (void)session;
    (void)output;
    (void)journals;
    return {};
}

} // namespace corlane::cormisc
