#pragma once
// The posting reports that are called by name, for the program's registry: the payables
// journals (PrintAPPost, PrintAPPostSaved), the payables general-ledger summaries
// (PrintAPGLPosting, PrintAPCkGLPosting), the cost distribution of a payables posting
// (PrintJCPost) and the receivables invoice reports (PrintARIPost, PrintARIGLPost,
// PrintARInvoicePostingReports). Each takes no arguments, reads what it needs from the globals
// and the caller's session, and shows its pages through the report previewer or the printer of
// `printer`; null writes only the PDF files.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ReportPrintPort;
} // namespace corlane::fw

namespace corlane::cormisc {

class PostingReportOutput;

using PostingReportProcedure = PostingStepResult (*)(data::Session&, PostingReportOutput*);

// A report on the posting report frame as a procedure of the registry: through the previewer
// and the printer of `printer`, or, without one, to its PDF alone. A report that failed to
// write its PDF has already told the user why; the caller reads GLOBALRESPONSE.
fw::Procedure postingReportProcedure(PostingReportProcedure print, fw::ReportPrintPort* printer);

void registerPostingReportProcedures(fw::ProcedureRegistry& registry, fw::ReportPrintPort* printer);

} // namespace corlane::cormisc
