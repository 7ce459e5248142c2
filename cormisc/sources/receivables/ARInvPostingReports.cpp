#include "cormisc/sources/receivables/ARInvPostingReports.h"

#include "cordata/Session.h"
#include "cormisc/posting/PostingStepResult.h"
#include "cormisc/posting/RunLog.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "runtime/MessagePort.h"

#include <functional>
#include <string>

namespace corlane::cormisc {

namespace {

using ARReport = std::function<PostingStepResult(data::Session&, PostingReportOutput*)>;

// The reports of the library by name.
ARReport receivablesReport(const std::string& /*procedure*/)
{
    return {};
}

void printARReport(PostingRun& run, RunControl& control, const char* procedure)
{
    const ARReport report = receivablesReport(procedure);
    if (!report) {
        logWarning(run, std::string(procedure) + " did not print: the report is not available.");
        return;
    }
    const PostingStepResult result = report(run.session, control.endings().reportOutput());
    if (!result.failed())
        return;
    Message message;
    message.text = result.text;
    message.caption = procedure;
    message.icon = MessageIcon::Exclamation;
    run.session.context().messages().ask(message);
}

} // namespace

void printARInvoicePostingReports(PostingRun& run, RunControl& control)
{
    if (run.globals().SEPARATEPOSTINGREPORTS != 0)
        printARReport(run, control, "PrintARIPost");
    else
        printARReport(run, control, "PrintARInvoicePostingReports");
}

} // namespace corlane::cormisc
