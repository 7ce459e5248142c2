#pragma once
// The bands of the payroll posting detail: one paycheck's block (employee, deductions, fringes,
// time off, one line per timesheet detail line, the check's totals, or the compact summary block)
// and the grand section of the posting, as PrintPRDetailListing prints them alone and the
// combined timesheet report prints them as a group. A control of a band is named after the band
// and its field, "PRDETAIL.AMOUNT" (payrollDetailCell); labels that change with the country or the
// railroad setting are named controls too ("EMPLOYEE.SSLABEL").

#include "framework/report/ReportBuilder.h"

#include <string>
#include <string_view>

namespace corlane::cormisc {

inline constexpr const char* PayrollDetailTitle = "Payroll Posting Detail";
// The width of the detail's bands: the page is printed across.
inline constexpr int PayrollDetailWidth = 10500;

// "BAND.FIELD"
std::string payrollDetailCell(std::string_view band, std::string_view field);

// Every band of the check blocks and the grand section.
void addPayrollDetailBands(report::ReportBuilder& builder);

// The page of PrintPRDetailListing: the title block, the pay period under the title, the bands
// and the footer.
report::Report payrollDetailLayout();

} // namespace corlane::cormisc
