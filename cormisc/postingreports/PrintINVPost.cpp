#include "cormisc/postingreports/PrintINVPost.h"

namespace corlane::cormisc {

PostingStepResult PrintINVPost(data::Session& session, PostingReportOutput* output, const RunJournals& journals)
{
    (void)session;
    (void)output;
    (void)journals;
    return {};
}

} // namespace corlane::cormisc
