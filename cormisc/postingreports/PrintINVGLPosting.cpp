#include "cormisc/postingreports/PrintINVGLPosting.h"

namespace corlane::cormisc {

PostingStepResult PrintINVGLPosting(data::Session& session, PostingReportOutput* output, const RunJournals& journals)
{
    (void)session;
    (void)output;
    (void)journals;
    return {};
}

} // namespace corlane::cormisc
