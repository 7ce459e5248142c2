#include "cormisc/sources/payroll/checks/PRCheckPostingReports.h"

namespace corlane::cormisc {

// The payroll check register and the combined report are wired here once they are in the
// library; until then the posting logs that the report is not available.
PRCheckReport prCheckReport(std::string_view procedure)
{
    (void)procedure;
    return {};
}

} // namespace corlane::cormisc
