#pragma once
// The balance back report: the figures of the accounting overview as its last computation left
// them, under the period texts the window set, on one page written to "Balance Back
// Overview.pdf" in PDFPATH. It computes nothing.

#include "cormisc/posting/engine/PostingStepResult.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct AccountingOverviewModule;
class PostingReportOutput;

inline constexpr const char* PrintBalBackName = "PrintBalBack";
inline constexpr const char* BalanceBackPdf = "Balance Back Overview.pdf";

PostingStepResult PrintBalBack(data::Session& session, const AccountingOverviewModule& module,
                               PostingReportOutput* output);

} // namespace corlane::cormisc
