#pragma once
// Where a posting report's pages go besides its PDF file: through the previewer (which may
// print them) or straight to the printer. The windows layer implements it on the report
// previewer and the print port; the batch code that produces a report hands its pages over,
// and a test records them. A report given no output only writes its PDF.

#include "framework/report/PageModel.h"

#include <string>

namespace corlane::cormisc {

struct PostingReportDelivery {
    std::string jobName;  // the print job's name: the report's procedure name
    bool preview = false; // the previewer first; else straight to the printer
};

class PostingReportOutput {
public:
    virtual ~PostingReportOutput() = default;
    virtual void deliver(const report::PageModel& pages, const PostingReportDelivery& delivery) = 0;
};

} // namespace corlane::cormisc
