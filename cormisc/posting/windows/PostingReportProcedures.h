#pragma once
// The posting reports that are called by name, for the program's registry: the payables
// journals (PrintAPPost, PrintAPPostSaved), the payables general-ledger summaries
// (PrintAPGLPosting, PrintAPCkGLPosting), the cost distribution of a payables posting
// (PrintJCPost) and the receivables invoice reports (PrintARIPost, PrintARIGLPost,
// PrintARInvoicePostingReports). Each takes no arguments, reads what it needs from the globals
// and the caller's session, and shows its pages through the report previewer or the printer of
// `printer`; null writes only the PDF files.

namespace corlane::fw {
class ProcedureRegistry;
class ReportPrintPort;
} // namespace corlane::fw

namespace corlane::cormisc {

void registerPostingReportProcedures(fw::ProcedureRegistry& registry, fw::ReportPrintPort* printer);

} // namespace corlane::cormisc
