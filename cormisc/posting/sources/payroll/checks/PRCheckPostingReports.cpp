/*
 * Turns a procedure name into a callable report, adapting the references of PRCheckReport to the
 * pointers the print routines take.
 */
#include "cormisc/posting/sources/payroll/checks/PRCheckPostingReports.h"

#include "cormisc/postingreports/PrintPRCheckPostingReports.h"
#include "cormisc/postingreports/PrintPRCkRegisterPost.h"

namespace corlane::cormisc {

PRCheckReport prCheckReport(std::string_view procedure)
{
    if (procedure == "PrintPRCkRegisterPost")
        return [](data::Session& session, PostingReportOutput* output, std::int64_t journal, ReconciliationRun& files,
                  const PayrollCheckRunRows& handed) {
            // Both addresses come from references, so they are not null; output is passed on
            // unchecked.
            return PrintPRCkRegisterPost(session, output, journal, &files, &handed);
        };
    if (procedure == "PrintPRCheckPostingReports")
        return [](data::Session& session, PostingReportOutput* output, std::int64_t journal, ReconciliationRun& files,
                  const PayrollCheckRunRows& handed) {
            return PrintPRCheckPostingReports(session, output, journal, &files, &handed);
        };
    // Names match exactly, case included; any other gives an empty function, which printReports
    // tests before calling and logs as a warning.
    return {};
}

} // namespace corlane::cormisc
