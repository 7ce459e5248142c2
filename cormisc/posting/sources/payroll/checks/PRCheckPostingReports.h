#pragma once
// The reports that close a payroll check run, as the posting calls them: by name
// ("PrintPRCkRegisterPost" when SEPARATEPOSTINGREPORTS is set, else
// "PrintPRCheckPostingReports"), with where their pages go, the run's journal and the run's
// account reconciliation files, which the register starts, fills and stages; the posting puts
// them in place after its commit; and what the run has read of the checks it paid, which the
// register does not read again.

#include "cormisc/posting/engine/PostingStepResult.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PostingReportOutput;
class ReconciliationRun;
struct PayrollCheckRunRows;

using PRCheckReport =
    std::function<PostingStepResult(data::Session&, PostingReportOutput*, std::int64_t journal,
                                    ReconciliationRun& reconciliationFiles, const PayrollCheckRunRows& handed)>;

// Finds a report by its procedure name; an empty function when the library does not hold it.
using PRCheckReportFinder = std::function<PRCheckReport(std::string_view procedure)>;

// The library's payroll check reports.
PRCheckReport prCheckReport(std::string_view procedure);

} // namespace corlane::cormisc
