#pragma once
// The page of the receipts journal, as PrintARRPost prints it and PrintARReceiptPostingReports
// prints it before its general-ledger pages:
//   - the heading group RECEIPTGROUP: "Customer Information", "Receipt Information" and
//     "Reconciliation Information", each a title over a rule and its column captions;
//   - INVOICE1 to INVOICE5: one invoice the receipt paid per band, each carrying at its left
//     one row of the receipt (name, number, deposit reference, date and amount received; phone,
//     receipt number and discount or retention; payment; unreconciled rest; nothing);
//   - TOTALON1 to TOTALON4 and TOTALAFTER4: the closing band of a receipt after none, one, two,
//     three, four or more invoice lines, with the receipt rows that its invoice lines did not
//     carry and the receipt's totals;
//   - MISCRECEIPT, SPACE, GRANDTOTALS and PAGEBREAK.
// Controls repeated in several bands share their names; a ReportFieldBoard fills them.

#include "framework/report/Report.h"
#include "framework/report/ReportBuilder.h"

namespace corlane::cormisc {

enum class ReceiptsJournalKind {
    Separate, // PrintARRPost
    Combined, // PrintARReceiptPostingReports: "Credit Card Fees:" in the grand totals
};

inline constexpr const char* ReceiptsJournalTitle = "Receipts Posting Detail";
inline constexpr const char* ReceiptHeadingGroup = "RECEIPTGROUP";
inline constexpr int ReceiptsJournalWidth = 7750;

// The heading group, into the band last started (the page header).
void addReceiptsJournalCaptions(report::ReportBuilder& builder);
void addReceiptsJournalBands(report::ReportBuilder& builder, ReceiptsJournalKind kind);

// The page header's height under the title block and the heading group.
inline constexpr int ReceiptsJournalHeaderHeight = 1300;

// PrintARRPost's page: the title block, the headings, the bands and the page footer.
report::Report receiptsJournalLayout();

} // namespace corlane::cormisc
