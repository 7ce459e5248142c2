#include "cormisc/posting/sources/payables/APCheckReports.h"

#include "cormisc/postingreports/PrintAPCheckPostingReports.h"
#include "cormisc/postingreports/PrintAPCkRegisterPost.h"

namespace corlane::cormisc {

// The check register and the combined check posting report both take the run's reconciliation
// files: they start them on the run's journal, add the checks they print and stage the files.
APCheckReport apCheckReport(std::string_view procedure)
{
    if (procedure == "PrintAPCkRegisterPost")
        return [](data::Session& session, PostingReportOutput* output, ReconciliationRun& files) {
            return PrintAPCkRegisterPost(session, output, &files);
        };
    if (procedure == "PrintAPCheckPostingReports")
        return [](data::Session& session, PostingReportOutput* output, ReconciliationRun& files) {
            return PrintAPCheckPostingReports(session, output, &files);
        };
    return {};
}

} // namespace corlane::cormisc
