#pragma once
// The page layout of the "Payroll Posting Summary of Accruals": the state summary, the federal
// summary with the breakdown by cost, workers' compensation and general liability by state and
// rate, and the deductions the employer matched.

#include "framework/report/Report.h"
#include "framework/report/ReportBuilder.h"

namespace corlane::cormisc {

inline constexpr const char* PayrollAccrualsTitle = "Payroll Posting Summary of Accruals";

report::Report payrollAccrualsLayout();

// The accruals summary's bands, for a report that prints it among other content.
void addPayrollAccrualsBands(report::ReportBuilder& builder);

} // namespace corlane::cormisc
