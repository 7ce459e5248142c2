#pragma once
// What the payroll posting reports share: the page header (title block without shading box and
// the pay-period line under the title, coloured like the title), the page footer, the journal a
// report describes, and the note of a report that had no paycheck to show.
//
// The journal is the one the running payroll posting wrote (LATESTJOURNALNO, which the posting
// sets before its reports run), never the journal of whatever row happens to be last in a
// table: a payroll posting also writes an equipment journal and may void checks of older ones.

#include "cormisc/postingreports/PostingReport.h"

#include "framework/report/ReportBuilder.h"
#include "runtime/MessagePort.h"

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PostingReportFrame;

inline constexpr const char* PayPeriodControl = "PAYPERIODSTRING";
inline constexpr int PayrollReportWidth = 7500;
inline constexpr report::Rect PayrollReportBody{500, 1400, PayrollReportWidth, 8800};

// The page header at the top of the page: the title block and the pay-period line under it.
void addPayrollReportHeader(report::ReportBuilder& builder, const std::string& title);
// The page footer: user, control number, page number and footer message.
void addPayrollReportFooter(report::ReportBuilder& builder);

// The frame's colours, with the pay-period line in the title's colour.
void setPayrollReportColors(PostingReportFrame& frame);

// The journal of the running payroll posting; outside one, the journal of the newest paycheck.
std::uint32_t payrollReportJournal(data::Session& session);

// The note of a report that printed nothing: in a payroll posting the check-void-only note with
// `voidOnlyText`; elsewhere the frame's own words by the number of paychecks on file.
Message payrollEmptyReportMessage(PostingReportFrame& frame, const std::string& voidOnlyText);

} // namespace corlane::cormisc
