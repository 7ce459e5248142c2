#pragma once
// The page of the cash sales journal, as PrintCSPosting prints it and
// PrintCashSalesPostingReports prints it before its general-ledger pages:
//   - the heading group CASHSALESGROUP: "Date", "Time", "Invoice #", "User", "Customer" over
//     the first line of each sale;
//   - CSBATCH (the register), CSHEADER (the sale's heading and its item captions), CSDETAIL
//     (an item line), SERIALDETAIL (a line's serial text, wrapped), CSHEADERTOTAL (the sale's
//     totals and tenders), CSBATCHTOTAL (the register's totals), GRANDTOTAL and PAGEBREAK.

#include "framework/report/Report.h"
#include "framework/report/ReportBuilder.h"

namespace corlane::cormisc {

inline constexpr const char* CashSalesJournalTitle = "Cash Sales Posting Detail";
inline constexpr const char* CashSalesHeadingGroup = "CASHSALESGROUP";
inline constexpr int CashSalesJournalWidth = 7750;

// The heading group, into the band last started (the page header).
void addCashSalesJournalCaptions(report::ReportBuilder& builder);
void addCashSalesJournalBands(report::ReportBuilder& builder);

// PrintCSPosting's page: the title block, the headings, the bands and the page footer.
report::Report cashSalesJournalLayout();

} // namespace corlane::cormisc
