#include "cormisc/postingreports/PrintPRCkRegisterPost.h"

#include "framework/report/ReportBuilder.h"

namespace corlane::cormisc {

report::Report prCheckRegisterLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintPRCkRegisterPost");
    return builder.build();
}

PostingStepResult PrintPRCkRegisterPost(data::Session& session, PostingReportOutput* output, std::int64_t journal,
                                        ReconciliationRun* files)
{
    (void)session;
    (void)output;
    (void)journal;
    (void)files;
    return {};
}

} // namespace corlane::cormisc
