#pragma once
// The reports that close a payroll check run, as the posting calls them: by name
// ("PrintPRCkRegisterPost" when SEPARATEPOSTINGREPORTS is set, else
// "PrintPRCheckPostingReports"), with where their pages go and the run's account reconciliation
// files, which the register starts, fills and stages like the AP check register.

#include "cormisc/sources/payables/APCheckReports.h"

namespace corlane::cormisc {

using PRCheckReport = APCheckReport;
using PRCheckReportFinder = APCheckReportFinder;

// The library's payroll check reports; an empty function for a report it does not hold.
PRCheckReport prCheckReport(std::string_view procedure);

} // namespace corlane::cormisc
