#pragma once
// The posting reports' pages in the windows: through the report previewer, which may print them,
// or straight to the printer, on the calling session's windows.

#include "cormisc/postingreports/PostingReportOutput.h"

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ReportPrintPort;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

class PreviewedPostingReports : public PostingReportOutput {
public:
    PreviewedPostingReports(data::Session& session, fw::WindowEnvironment& environment,
                            fw::ReportPrintPort& printer)
        : session_(session), environment_(environment), printer_(printer)
    {
    }

    void deliver(const report::PageModel& pages, const PostingReportDelivery& delivery) override;

private:
    data::Session& session_;
    fw::WindowEnvironment& environment_;
    fw::ReportPrintPort& printer_;
};

} // namespace corlane::cormisc
