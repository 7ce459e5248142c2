#pragma once
// The suspect transactions report: the lines of the last trouble scan with their problem type,
// details and status, and the legend of the problem types, written to "Suspect
// Transactions.pdf" in PDFPATH. It first asks whether cleared lines are to be included.

#include "cormisc/posting/engine/PostingStepResult.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct AccountingOverviewModule;
class PostingReportOutput;

inline constexpr const char* PrintTroubleQueueName = "PrintTroubleQueue";
inline constexpr const char* SuspectTransactionsPdf = "Suspect Transactions.pdf";

PostingStepResult PrintTroubleQueue(data::Session& session, const AccountingOverviewModule& module,
                                    PostingReportOutput* output);

// The heading of a scan kind: 'J', 'P', 'R'; blank for any other.
const char* troubleScanHeading(char scanKind);

} // namespace corlane::cormisc
