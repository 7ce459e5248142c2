#pragma once
// The general-ledger summary of a posting, as PrintAPGLPosting (payables invoice postings and
// voids), PrintAPCkGLPosting (payables check postings) and PrintARIGLPost (receivables invoice
// postings and voids) print it: every line of one journal in key order with its account,
// period, date, journal and line, description (vendor or customer, invoice and the line's own
// text), check number, job or equipment, quantity and amount; the debit and credit totals; and a
// note when they differ or when the posting had to balance itself with an adjustment to the
// Missing Accounts account. They share the page, the bands and the printing; they differ in a
// few columns, the description and the footer.

#include "cordata/tables/GLTRANS.h"
#include "framework/report/Report.h"
#include "framework/report/ReportBuilder.h"
#include "runtime/FixedDecimal.h"

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

enum class PayablesGLSummaryKind {
    Invoices, // "General Ledger Summary of Payables Posting"
    Checks,   // "General Ledger Summary of Payables Check Posting"
    Receivables, // "General Ledger Summary of Receivables Posting": no quantity column
    Receipts,    // "General Ledger Summary of Receipts Posting": the receivables columns
    CashSales,   // "General Ledger Summary of Cash Sales Posting": quantity and unit, no check or job
};

inline constexpr const char* PayablesGLSummaryTitle = "General Ledger Summary of Payables Posting";
inline constexpr const char* PayablesCheckGLSummaryTitle = "General Ledger Summary of Payables Check Posting";
inline constexpr const char* ReceivablesGLSummaryTitle = "General Ledger Summary of Receivables Posting";
inline constexpr const char* ReceiptsGLSummaryTitle = "General Ledger Summary of Receipts Posting";
inline constexpr const char* CashSalesGLSummaryTitle = "General Ledger Summary of Cash Sales Posting";
inline constexpr const char* OutOfBalanceAdjustmentText = "Out of Balance Posting Adjustment";
inline constexpr const char* UnbalancedPostingNote =
    "This posting is out of balance. If you believe you have received this message in error, please "
    "click the 'Undo' button.";
inline constexpr const char* AdjustedPostingNote =
    "This is an Out of Balance Posting. The system has compensated by adding a transaction to the "
    "Missing Accounts account. If you wish to rectify the situation, please click the 'Undo' button.";

// The page: header with the title and column captions, DETAIL, TOTALS, OUTOFBALANCE, footer.
report::Report payablesGLSummaryLayout(PayablesGLSummaryKind kind);
// Its parts, for a combined report that prints the summary after other content: the column
// captions (into the band last started, the page header) and the bands.
void addPayablesGLCaptions(report::ReportBuilder& builder, PayablesGLSummaryKind kind);
void addPayablesGLBands(report::ReportBuilder& builder, PayablesGLSummaryKind kind);

// The description column of a line (cut to 50 characters): the vendor's id and name and the
// invoice number where the line carries them, then the line's own description. A vendor or an
// invoice that is not on file prints blank in its place. The receivables summary writes the
// receivables invoice and the customer instead (receivablesGLDescription).
std::string payablesGLDescription(data::Session& session, const data::GLTRANS::Record& line,
                                  PayablesGLSummaryKind kind);

// The description column of a receivables line (cut to 50 characters): "(#" invoice number ") -"
// and " " the customer's first 10 characters " (" id ") -" where the line carries them, then the
// line's own description without a blank between; leading blanks go. A profit line ("A/R
// Posting: Profit") shows its own description alone, as does a line with no subsidiary and no
// customer. An invoice or customer that is not on file prints blank in its place.
std::string receivablesGLDescription(data::Session& session, const data::GLTRANS::Record& line);

// The description column of a receipts line: as a receivables line, but a profit line takes the
// prefixes too, and a line whose description begins "Ck#" with its first "(" after the third
// character (a refund check) shows its own description alone.
std::string receiptsGLDescription(data::Session& session, const data::GLTRANS::Record& line);

struct PayablesGLSummaryPrinted {
    bool jobLine = false; // a line of the journal carried a job
    int lines = 0;
};

// Prints every line of `journal` with DETAIL, then TOTALS and the note, if any.
PayablesGLSummaryPrinted printPayablesGLSummary(report::Report& page, data::Session& session, std::int64_t journal,
                                                PayablesGLSummaryKind kind);

struct JournalTotalsBands {
    const char* totals;
    const char* outOfBalance;
};

// The totals band, then the out-of-balance band with its note when the debits and credits differ,
// or when they agree only through an out-of-balance adjustment line.
void printJournalTotals(report::Report& page, const JournalTotalsBands& bands, const FixedDecimal<15, 2>& debitTotal,
                        const FixedDecimal<15, 2>& creditTotal, bool adjustmentSeen);

// The company's last journal number, from the first row of SYSTEMS; 0 when it cannot be read.
std::int64_t companyLastJournalNo(data::Session& session);

} // namespace corlane::cormisc
