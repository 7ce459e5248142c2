#pragma once
// The page layout of the "Payroll Posting Summary": its bands from the payroll categories down
// to the federal tax liability, each label a named control so that a Canadian company's labels
// can replace it.

#include "framework/report/Report.h"
#include "framework/report/ReportBuilder.h"

namespace corlane::cormisc {

inline constexpr const char* PayrollSummaryTitle = "Payroll Posting Summary";

report::Report payrollSummaryLayout();

// The summary's bands, for a report that prints the summary among other content.
void addPayrollSummaryBands(report::ReportBuilder& builder);

} // namespace corlane::cormisc
