/*
 * Delivers a report's finished pages, through the previewer first or straight to the printer. Both
 * routes meet at one print call and differ in the settings they bring to it: the defaults, or
 * those taken from the previewer's outcome.
 */
#include "cormisc/postingreports/PreviewedPostingReports.h"

#include "cordata/Session.h"
#include "framework/ReportPreviewer.h"
#include "framework/ReportPrintPort.h"
#include "framework/report/PreviewZoom.h"

#include <string>
#include <utility>

namespace corlane::cormisc {

void PreviewedPostingReports::deliver(const report::PageModel& pages, const PostingReportDelivery& delivery)
{
    fw::ReportPrintSettings settings;
    if (delivery.preview) {
        fw::PreviewOptions options;
        options.zoom = report::takePreviewZoom(session_.globals().GLO_PREVIEWZOOM);
        options.jobName = delivery.jobName;
        fw::ReportPreviewer previewer(session_, environment_, printer_, pages, std::move(options));
        previewer.run();
        // Leaving the previewer without asking to print ends the delivery here, so nothing reaches
        // the print call below.
        if (!previewer.outcome().print)
            return;
        settings = previewer.outcome().printSettings;
    }
    const std::string failure = printer_.print(pages, delivery.jobName, settings);
    if (!failure.empty()) {
        Message message;
        message.text = failure;
        message.caption = delivery.jobName;
        message.icon = MessageIcon::Exclamation;
        session_.context().messages().ask(message);
    }
}

} // namespace corlane::cormisc
