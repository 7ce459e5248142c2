#include "cormisc/sources/payables/APCheckReports.h"

namespace corlane::cormisc {

// The check register and the combined check posting report are not in the library yet: the
// posting names them in its run log as reports that did not print.
APCheckReport apCheckReport(std::string_view procedure)
{
    (void)procedure;
    return {};
}

} // namespace corlane::cormisc
