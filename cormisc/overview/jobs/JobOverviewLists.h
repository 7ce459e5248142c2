#pragma once
// The rows and totals of the one-job overview's lists: the job's cost code lines with their
// calculated figures, its subcontract lines, AP invoices, purchase orders, AR invoices and
// receipts, and the notes text that the invoice and order rows carry. Each loader answers 0 or
// the error code of the read that stopped it, leaving `rows` and totals as they were then.

#include "cormisc/overview/jobs/JobFigureRoutines.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// A cost code line of the "Budget & Costs" tab.
struct JobCostLineRow {
    std::string recordId; // JCC:RecordID, the key of its journal lines
    std::string entryMask;
    std::string description;
    Decimal originalBudget;
    Decimal budgetChangeOrders; // current less original budget
    Decimal currentBudget;
    Decimal costToDate;         // as stored on the line
    Decimal costRemaining;
    Decimal projectedCost;
    Decimal percentComplete;    // one place
    Decimal variance;
    bool inactive = false;
    std::string vendorName;     // the line's subcontractor
    char costType = ' ';
};

// Remaining is the budget less the cost; with `remainingFromProjected` it is the projected
// cost less the cost while a projected cost is above 0, else the whole budget.
int loadJobCostLines(data::Session& session, std::string_view jobId, const JobCalculation& calculation,
                     bool remainingFromProjected, std::vector<JobCostLineRow>& rows);

// A subcontract line (cost type "S") and the totals of the list.
struct JobSubcontractRow {
    std::int32_t primaryRecordId = 0;
    std::string entryMask;
    std::string description;
    std::uint32_t vendorId = 0;
    std::string vendorName;
    Decimal originalContract;
    Decimal changes;
    Decimal currentContract;
    Decimal costToDate;
};
struct JobSubcontractTotals {
    Decimal currentContract;
    Decimal costToDate;
};
int loadJobSubcontracts(data::Session& session, std::string_view jobId, std::vector<JobSubcontractRow>& rows,
                        JobSubcontractTotals& totals);

// An AP invoice of the job. Open: approved less payments, discount and retention billings
// applied; open retention: retention less retention billings applied.
struct JobApInvoiceRow {
    std::uint32_t invoiceId = 0;
    std::uint32_t vendorId = 0;
    std::string vendorName;
    std::string invoiceNo;
    Date invoiceDate = 0;
    Date dueDate = 0;
    Decimal amount;
    Decimal open;
    Decimal retention;
    Decimal openRetention;
    std::string notes;
};
struct JobOpenTotals {
    Decimal open;
    Decimal openRetention;
};
// All the job's invoices by vendor name, or with `openOnly` those with an open amount or open
// retention, in invoice order; the totals are those of the rows listed.
int loadJobApInvoices(data::Session& session, std::string_view jobId, bool openOnly,
                      std::vector<JobApInvoiceRow>& rows, JobOpenTotals& totals);

// A purchase order of the job: what its lines reconciled, and what stays open (0 once the
// order is fully reconciled). The icon: 1 "~checkoff.ico", 2 "~full.ico", 3 "~partial.ico".
struct JobPurchaseOrderRow {
    std::uint32_t poId = 0;
    int icon = 1;
    std::int32_t vendorId = 0;
    std::string vendorName;
    std::string poNumber;
    Date issueDate = 0;
    Decimal amount;
    Decimal reconciled;
    Decimal open;
    std::string notes;
};
// All the job's orders by vendor name and number, or with `openOnly` those not fully reconciled.
int loadJobPurchaseOrders(data::Session& session, std::string_view jobId, bool openOnly,
                          std::vector<JobPurchaseOrderRow>& rows, Decimal& openTotal);

// An AR invoice of the job.
struct JobArInvoiceRow {
    std::uint32_t invoiceId = 0;
    std::uint32_t customerId = 0;
    std::string customerName;
    std::string invoiceNo;
    Date invoiceDate = 0;
    Date dueDate = 0;
    Decimal invoiceAmount; // amount less retention billings applied
    Decimal open;
    Decimal retention;     // retention less retention billings applied
    Decimal openRetention;
    Decimal amountDue;     // open less open retention
    std::string notes;
};
// All the job's invoices by number, or with `openOnly` those with an open amount or retention.
int loadJobArInvoices(data::Session& session, std::string_view jobId, bool openOnly,
                      std::vector<JobArInvoiceRow>& rows, JobOpenTotals& totals);

// One receipt applied to the job's invoices, its applications summed; by receipt date.
struct JobReceiptRow {
    std::int32_t receiptNumber = 0;
    std::int32_t customerId = 0;
    std::string customerName;
    Date date = 0;
    std::string checkNumber;
    std::string depositRef;
    Decimal amount;
    Decimal retention;
};
struct JobReceiptTotals {
    Decimal amount;
    Decimal retention;
};
int loadJobReceipts(data::Session& session, std::string_view jobId, std::vector<JobReceiptRow>& rows,
                    JobReceiptTotals& totals);

// The notes of an owner ("APInv", "POMaster", "ARInv" and its id) on one line: each note's
// date, " - " and its text, four blanks between notes, at most 250 characters.
std::string jobOwnerNotesText(data::Session& session, std::string_view kind, std::int64_t ownerId);

// A journal line posted to a cost line, as the list under the cost lines shows it. The
// description names who (the employee only to a user who may see wages, and an executive only to
// a user with the executive right; else "Employee "), the vendor or the customer, prefixed by
// its AP or AR invoice; a credit shows its amount and quantity negated.
struct JobTransactionRow {
    std::int32_t recordId = 0;
    std::string journal; // "A/P 1052-3"
    Date date = 0;
    std::string description;
    Decimal quantity;
    std::string unit;
    Decimal amount;
};
// The lines whose subsidiary code is the cost line's JCC:RecordID, in key order. The user is the
// session's USERFILE buffer (ReadCurrentUser).
int loadCostLineTransactions(data::Session& session, std::string_view costLineId, std::vector<JobTransactionRow>& rows);

// A journal line as the transactions list names it: "A/P 1052-3".
std::string jobJournalString(std::string_view journalId, const Decimal& journalNo, const Decimal& lineNo);

} // namespace corlane::cormisc
