#pragma once
// PrintOverview3, the printed payroll and employee overview: with "Payroll Overview" the
// company's figures by quarter in their four groups; with "Employee Overview" one employee's name,
// photo, address, wages by month, quarter and year, state, local and deduction rows and cost. It
// writes "Overview Report.pdf" in the PDF folder, previews, prints and e-mails through the posting
// report frame. The figures and the employee are handed over with the call, so that what prints is
// what the calling window shows, whatever another window computed since.

#include "cormisc/overview/payroll/EmployeePeriodFigures.h"
#include "cormisc/overview/payroll/PayrollOverviewFigures.h"
#include "cormisc/posting/engine/PostingStepResult.h"

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PostingReportOutput;

inline constexpr const char* PrintOverview3Name = "PrintOverview3";
inline constexpr const char* PayrollOverviewLayout = "Payroll Overview";
inline constexpr const char* EmployeeOverviewLayout = "Employee Overview";

struct PrintOverview3Request {
    PayrollOverviewFigures figures;   // the "Payroll Overview" layout's
    std::uint32_t employee = 0;       // the "Employee Overview" layout's, with its cost figures
    EmployeeCostFigures employeeCost;
};

// Prints the layout REPORTFILTER names. Answers 0, or the failure to write the PDF.
PostingStepResult PrintOverview3(data::Session& session, const PrintOverview3Request& request,
                                 PostingReportOutput* output);

} // namespace corlane::cormisc
