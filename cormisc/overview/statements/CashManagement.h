#pragma once
// The cash management overview's figures: each open invoice's open amount placed in one of five
// columns by how soon it is due, counted in days from today, its open retention apart; the
// totals of each side, and the summary of incoming and outgoing cash per time frame. An invoice
// due today, or without a due date, is due now. The job selection (all jobs, a range of job
// ids, or a saved list) narrows both sides through bound values; it is kept for the company in
// one settings row of JCLIMITS.

#include "cordata/Predicate.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* CashManagementReport = "CashManagementOverview";
inline constexpr const char* CashManagementTitle = "Settings for Cash Management Overview";

enum CashDueColumn { DueNow = 0, Due1To7 = 1, Due8To14 = 2, Due15To21 = 3, Due22Plus = 4 };

struct CashDueFigures {
    std::array<Decimal, 5> due{}; // by CashDueColumn
    Decimal openRetention;
};

// The column of an invoice due on `dueDate` seen on `today`.
CashDueColumn cashDueColumn(Date dueDate, Date today);

struct PayableAmounts {
    Decimal approved, retention, discountTaken, payments, retentionBillingsApplied;
};
struct ReceivableAmounts {
    Decimal amount, retention, amountReconciled, retentionBillingsApplied, retentionReconciled;
};

CashDueFigures payableDueFigures(const PayableAmounts& invoice, Date dueDate, Date today);
CashDueFigures receivableDueFigures(const ReceivableAmounts& invoice, Date dueDate, Date today);

struct CashSelection {
    std::uint32_t limitId = 0;     // the settings row, which keys the saved job list
    std::uint8_t selectedJobs = 0; // 0 all, 1 range, 2 list
    std::string jobFrom;
    std::string jobTo;
};

// The settings row, added when the company has none. 0, or the data layer's error code.
int readCashSelection(data::Session& session, CashSelection& selection);
int saveCashSelection(data::Session& session, const CashSelection& selection);
// The job ids of the saved list.
int readCashJobList(data::Session& session, std::uint32_t limitId, std::vector<std::string>& jobs);

// The filters of the two sides for a selection and its saved job list.
data::Predicate receivablesFilter(const CashSelection& selection, const std::vector<std::string>& jobs);
data::Predicate payablesFilter(const CashSelection& selection, const std::vector<std::string>& jobs);

struct CashInvoiceRow {
    std::uint32_t invoiceId = 0;
    std::uint32_t partyId = 0;
    std::string partyName;
    std::string jobId;
    std::string invoiceNo;
    Date invoiceDate = 0;
    Date dueDate = 0;
    std::uint8_t attachments = 0;
    CashDueFigures figures;
};

struct CashSide {
    std::vector<CashInvoiceRow> rows;
    CashDueFigures totals;
};

int loadCashReceivables(data::Session& session, const data::Predicate& filter, CashSide& side);
int loadCashPayables(data::Session& session, const data::Predicate& filter, CashSide& side);

struct CashSummaryRow {
    std::string timeFrame;
    Decimal incoming;
    Decimal outgoing;
    Decimal difference;
};

// Six rows: the five time frames and their total, retention left out.
std::vector<CashSummaryRow> cashSummary(const CashDueFigures& receivables, const CashDueFigures& payables, Date today);

// "12 Records", "1 Record", "0 Records".
std::string cashRecordCountText(std::size_t count);

} // namespace corlane::cormisc
