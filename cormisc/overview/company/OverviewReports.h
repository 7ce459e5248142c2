#pragma once
// The printed company overview and the printed detail of one general-ledger transaction, both
// on the posting report frame with the company's setup row as driver, and both written to
// "Overview Report.pdf" in PDFPATH.
//
// PrintOverview reads REPORTFILTER: "Company Overview" prints the dashboard's figures as they
// stand, for the whole company (ACCOUNTFIELD other than "R" and "P": the top line, receivables,
// payables and company bands), the receivables only ("R", titled "Accounts Receivable
// Overview", which REPORTFILTER keeps) or the payables only ("P", "Accounts Payable Overview");
// with IncludeGraphs 1 the graphs of that form follow, the whole company's in the order
// receivables, payables, cash, credit cards, profit, payroll, jobs, purchase orders, equipment.
// "Overview Transaction Detail" prints the transaction whose record id is JCLIMITID. Any other
// value prints nothing. PrintOverviewTransaction prints that transaction whatever REPORTFILTER
// holds, which its page header shows unchanged.
//
// In the previewer, "Generate PDF File" asks for the file and whether to view it, and "Email
// Report (pdf)" e-mails the PDF; printing without the previewer writes no PDF. A run without an
// output (a call from the command line) writes the PDF only.

#include "cormisc/posting/engine/PostingStepResult.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct OverviewModule;
class PostingReportOutput;

inline constexpr const char* PrintOverviewName = "PrintOverview";
inline constexpr const char* PrintOverviewTransactionName = "PrintOverviewTransaction";
inline constexpr const char* OverviewReportPdf = "Overview Report.pdf";

PostingStepResult PrintOverview(data::Session& session, const OverviewModule& module, PostingReportOutput* output);
PostingStepResult PrintOverviewTransaction(data::Session& session, PostingReportOutput* output);

} // namespace corlane::cormisc
