#include "cormisc/postingreports/PrintPRCheckPostingReports.h"

#include "framework/report/ReportBuilder.h"

namespace corlane::cormisc {

report::Report prCheckPostingReportsLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintPRCheckPostingReports");
    return builder.build();
}

PostingStepResult PrintPRCheckPostingReports(data::Session& session, PostingReportOutput* output,
                                             std::int64_t journal, ReconciliationRun* files)
{
    (void)session;
    (void)output;
    (void)journal;
    (void)files;
    return {};
}

} // namespace corlane::cormisc
