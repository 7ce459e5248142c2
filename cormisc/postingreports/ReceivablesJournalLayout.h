#pragma once
// The page of the receivables invoice journal, as PrintARIPost prints it and
// PrintARInvoicePostingReports prints it before its general-ledger pages:
//   - the column captions: "Customer", the two invoice-number labels (INVNOLABELNORM over the
//     trade section, INVNOLABELPROG over the progress section), and the groups TRADEHEADER and
//     PROGRESSHEADER, both hidden until a section shows its own;
//   - the trade bands: an invoice prints as a block of lines, each line carrying at its left
//     one row of the invoice's particulars (customer and number; open or prepaid, job and issue
//     date; paid date and due date; check or card and work order; purchase order and void
//     reason). The band is named by the kind of line and the row it carries: TRADELINE1-6 (item
//     lines), TRADETEXT1-6 (text lines), TRADESUB2-6, TRADETAX3-6, TRADESHIP4-6, TRADEOTHER5-6,
//     TRADERETENTION6, TRADETOTAL6, and in the combined report TRADEPROFIT;
//   - PROGRESSLINE, one per progress or retention billing, with its job's contract;
//   - COMMISSIONHEAD, COMMISSIONDETAIL, SPACE, DETAILERROR, TRADEGRANDTOTAL,
//     PROGRESSGRANDTOTAL and PAGEBREAK.
// Controls repeated in several bands share their names; a ReportFieldBoard fills them.

#include "framework/report/Report.h"
#include "framework/report/ReportBuilder.h"

namespace corlane::cormisc {

enum class ReceivablesJournalKind {
    Separate, // PrintARIPost
    Combined, // PrintARInvoicePostingReports: a profit line and "Total Profit" besides
};

inline constexpr const char* TradeJournalTitle = "Receivables Trade Invoice Posted Journal";
inline constexpr const char* VoidedTradeJournalTitle = "Voided A/R Trade Invoice Posted Journal";
inline constexpr const char* ProgressJournalTitle = "Progress Billing Posted Journal";
inline constexpr const char* VoidedProgressJournalTitle = "Voided Progress Billing Posted Journal";
inline constexpr const char* TradeHeaderGroup = "TRADEHEADER";
inline constexpr const char* ProgressHeaderGroup = "PROGRESSHEADER";
inline constexpr const char* InvoiceCaptionsGroup = "InvoiceGroup";

inline constexpr int ReceivablesJournalWidth = 7750;

// The captions, into the band last started (the page header): "Customer" and the invoice-number
// labels in the group InvoiceGroup, and the two section groups.
void addReceivablesJournalCaptions(report::ReportBuilder& builder);
void addReceivablesJournalBands(report::ReportBuilder& builder, ReceivablesJournalKind kind);

// PrintARIPost's page: the title block, the captions, the bands and the page footer.
report::Report receivablesJournalLayout();

} // namespace corlane::cormisc
