#pragma once
// The posting reports of a payroll timesheet posting, once its confirmation number is drawn: with
// the company's SEPARATEPOSTINGREPORTS each report as a PDF of its own (the payroll summary, which
// goes on to the accruals, the detail listing, the general-ledger summary and the job cost
// summary), otherwise the combined timesheet report as one PDF. Both list the run's own journal
// (LATESTJOURNALNO, set just before), taking the detail and ledger lines the run kept as it
// wrote them (`written`, when given). A report that cannot write its PDF is shown to the user,
// and the run goes on to its end.

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/postingreports/PayrollWrittenRows.h"
#include "cormisc/posting/sources/course/SourceCourse.h"

#include <cstdint>

namespace corlane::cormisc {

void PRpostReports(PostingRun& run, RunControl& control, std::int64_t journalNo, PayrollWrittenRows* written = nullptr);

} // namespace corlane::cormisc
