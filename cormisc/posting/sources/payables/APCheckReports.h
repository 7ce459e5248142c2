#pragma once
// The reports that close an AP check run, as the posting calls them: by name, with where their
// pages go and the run's account reconciliation files. The check register starts those files
// (startPayables with the run's journal), adds each check it prints and stages them
// (writeFiles); the posting keeps them in its run frame and puts them in place after the commit.

#include "cormisc/posting/engine/PostingStepResult.h"

#include <functional>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PostingReportOutput;
class ReconciliationRun;

using APCheckReport =
    std::function<PostingStepResult(data::Session&, PostingReportOutput*, ReconciliationRun& reconciliationFiles)>;

// Finds a report by its procedure name ("PrintAPCkRegisterPost", "PrintAPCheckPostingReports");
// an empty function when the library does not hold it.
using APCheckReportFinder = std::function<APCheckReport(std::string_view procedure)>;

// The library's check reports.
APCheckReport apCheckReport(std::string_view procedure);

} // namespace corlane::cormisc
