#pragma once
// PrintPRTimesheetPostingReports: every posting report of a payroll timesheet posting as one
// document with one PDF (digit 1), each group from a new page under its own title and headings:
// the payroll posting summary, the summary of accruals, the payroll posting detail, the
// general-ledger summary and, when the company prints the job cost summary of its payroll
// postings, the job cost summary. A posting that only voided checks
// wrote no paycheck under its journal and prints the general-ledger group alone. The journal is
// the one the posting hands over. The report needs no driver row of its own: it prints once for
// the company. It starts no other report.
//
// The job cost group fills the cost code group of the journal's lines where it was stored blank
// and writes the line back; a line that cannot be written back is named on the report.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReportOutput.h"
#include "framework/report/Report.h"

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PayrollWrittenRows;

inline constexpr const char* PayrollGLHeadingGroup = "GLGROUP";
inline constexpr const char* PayrollJCHeadingGroup = "JCGROUP";

report::Report timesheetPostingReportsLayout();

// Sets PDFFILENAME, EMAILME and GLOBALRESPONSE. Without an output only the PDF is written.
// Answers 0, or the failure to write the PDF. The posting run that wrote the journal hands over
// the lines it kept (`written`); the report reads what it lacks.
PostingStepResult PrintPRTimesheetPostingReports(data::Session& session, PostingReportOutput* output,
                                                 std::int64_t journal, PayrollWrittenRows* written = nullptr);

} // namespace corlane::cormisc
