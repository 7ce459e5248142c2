#pragma once
// PrintOverview2, the printed financial overview, on the posting report frame with the company's
// setup row as its driver: with REPORTFILTER "Financial Overview" the balance sheet, income
// statement and ratio figures, then the burden and job figures, each followed by its graphs when
// the module's include-graphs flag is 1. It computes nothing: it prints the module's figures and
// graph points as the last computation left them. Any other REPORTFILTER prints nothing. The PDF
// is "Overview Report.pdf" in PDFPATH.

#include "cormisc/posting/engine/PostingStepResult.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct FinancialOverviewModule;
class PostingReportOutput;

inline constexpr const char* PrintOverview2Name = "PrintOverview2";
inline constexpr const char* FinancialOverviewLayout = "Financial Overview";

PostingStepResult PrintOverview2(data::Session& session, const FinancialOverviewModule& module,
                                 PostingReportOutput* output);

} // namespace corlane::cormisc
