#include "cormisc/postingreports/PrintINVPickTicketPostingReports.h"

namespace corlane::cormisc {

PostingStepResult PrintINVPickTicketPostingReports(data::Session& session, PostingReportOutput* output, const RunJournals& journals)
{
    (void)session;
    (void)output;
    (void)journals;
    return {};
}

} // namespace corlane::cormisc
