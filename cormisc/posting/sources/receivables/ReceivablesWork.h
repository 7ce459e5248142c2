#pragma once
// The work values of an AR invoice run (posting, receipt-generated invoice or void) that its
// routines share: the id counters and id maps of the move out of the batch tables, the totals and
// per-account queues that the invoice posting gathers and the closing lines write, the profit of
// the invoice being posted, the inventory relief's queues and the receipts of prepaid invoices.
// The source routine clears it at its start; the invoice posting fills it one invoice at a time.
//
// Amounts are exact decimals throughout, whatever width the figures were once held in: the
// receivable queues and inventory accounts of a large run keep every cent. Item ids and accounts
// are kept whole (an item id of 25 characters, an account of 12).

#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cormisc/posting/engine/FollowingRowRead.h"
#include "cormisc/posting/inventory/HeldLayers.h"
#include "cormisc/postingreports/ReceiptInvoiceFigures.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace corlane::cormisc {

// One invoice (or receipt) moved into the posted tables: its batch id and its posted id.
struct ARInvoiceIdPair {
    std::int32_t batchInvoiceId = 0;
    std::int32_t postedInvoiceId = 0;
};

// One line moved into (or back out of) the posted tables: its posted id and its batch id.
struct ARDetailIdPair {
    std::int32_t postedDetailId = 0;
    std::int32_t batchDetailId = 0;
};

// An amount gathered per account: the receivable queues, the prepaid receipts per cash account,
// the inventory relieved per inventory account and the cost of goods sold per department account.
struct ARAccountAmount {
    String<12> account;
    Decimal amount;
};

// A receipt written by the run (a prepaid invoice's receipt) and the cash account it went to.
struct ARReceiptEntry {
    std::int32_t receiptNumber = 0;
    String<12> cashAccount;
};

// An item location already reported as missing in the run.
struct ARLocationEntry {
    String<25> itemId;
    String<10> locationId;
    String<10> binId;
};

// The sale line the inventory relief works on: filled from the ARDETAIL line (or the cash-sale
// line) before the relief; Cost and SerialID are written back by it.
struct ItemQEntry {
    String<25> ItemID;
    Decimal Quantity;
    Decimal UnitPrice;
    Decimal Cost;
    std::int32_t SerialID = 0;
    String<10> BinID;
    String<10> LocationID;
    std::int32_t ReconcileID = 0;
    std::int32_t BatchReconcileID = 0;
};

// Adds `amount` to the entry of `account` in `queue`, adding the entry when it is missing.
inline void addToAccountQueue(std::vector<ARAccountAmount>& queue, std::string_view account, const Decimal& amount)
{
    for (ARAccountAmount& entry : queue) {
        if (entry.account == account) {
            entry.amount += amount;
            return;
        }
    }
    ARAccountAmount entry;
    entry.account = account;
    entry.amount = amount;
    queue.push_back(entry);
}

// One row of the receipt in hand per job, A/R account and receipt (ProgBillJob): what its
// applications paid, gathered before the receipt's A/R and retention lines are written.
struct ProgBillJobEntry {
    String<10> job;
    String<12> account;
    std::int32_t receiptNumber = 0;
    Decimal Applied;
    Decimal RetentionApplied;
    Decimal DiscountApplied;
    Decimal TaxApplied;
    Decimal ChargesApplied;
    std::uint8_t Unapplied = 0; // 1: the row of a receipt without applications
};

// One A/R account of a receipt run: the taxes and charges its job invoices received, and the
// part of the receipts applied to no invoice. Rows stay in the order they were made.
struct ARAccountQueueEntry {
    String<12> account;
    Decimal Charges;
    Decimal Unreconciled;
};

// The work values of an AR receipt run beside those of the invoices it generates: the queues of
// the receipt in hand and of the run, the run's discount, refund and card-fee totals, the deposit
// lines and the split of the application in hand. Every amount is an exact decimal, so that no
// total of a large run is cut to a narrower figure.
struct ReceiptWork {
    std::vector<ProgBillJobEntry> ProgBillJob;
    std::vector<ARAccountQueueEntry> arAccountQueue;
    Decimal DiscountTotal;
    Decimal RefundTotal;
    Decimal CardFeeTotal;
    std::uint8_t InvoicesPosted = 0; // an invoice was generated and posted in this run
    std::int16_t DepositLineCount = 0;
    std::int32_t NextDepositLineNo = 0;
    Decimal ReceiptAmount;
    Decimal DepositAmount;

    // The receipt in hand: its posted number and its number in the batch (both end its
    // messages), the customer its lines carry (0 for none) and whether that customer's row is
    // in the ARCUST buffer; the receipt date of the last receipt posted.
    std::int32_t PostedReceiptNumber = 0;
    std::int32_t BatchReceiptNumber = 0;
    std::int32_t LineCustomer = 0;
    bool customerRead = false;
    Date lastReceiptDate = 0;
    // The customer row of the receipts in hand as they changed it, not yet written: receipts of
    // one customer that follow one another change it in turn and write it once, when a receipt
    // of another customer comes, before any other step reads or writes a customer, and after
    // the posting walk. The suffix is that of the last receipt that changed it.
    std::optional<data::ARCUST::Record> heldCustomer;
    std::string heldCustomerSuffix;

    // The application step of the receipt in hand.
    std::uint8_t FirstApplication = 0;
    Decimal GeneratedAmount;
    Decimal GeneratedOpenPart;
    std::int32_t GeneratedDetailID = 0;
    Decimal TaxPart;
    Decimal ChargePart;
    Decimal AmountPart;
    Decimal SavedDiscountTotal;
    // The invoices that carried a prepaid amount when the posting walk began, found by one
    // filtered read (findPrepaidInvoices); none found, every invoice a receipt pays is read for
    // its prepaid amount. No receipt run gives an invoice a prepaid amount, so an invoice outside
    // them that exists has none.
    std::optional<std::unordered_set<std::uint32_t>> prepaidInvoices;
    // The applications of the receipts the move numbered above every receipt number an
    // application carried before it, as the move wrote them: all that such a receipt has until
    // its own prepaid amounts add to them (ReceivablesWork::movedApplications).
    std::unordered_map<std::int32_t, std::vector<std::pair<std::uint32_t, std::uint32_t>>> movedApplications;
    // The invoices the run has paid, with their figures as it last wrote them, for its receipts
    // journal; an invoice whose last write failed is not among them.
    ReceiptInvoicesPaid invoicesPaid;
    // The invoices the applications pay, as their walk reads them: a receipt's invoices, and
    // those of the receipts that follow it, often have ids one after the other.
    FollowingRowRead<data::ARINV, std::uint32_t> invoiceReads{data::ARINV::KeyInvoiceID,
                                                              &data::ARINV::Record::InvoiceID};

    // The row of `account` in the A/R account queue, made (both amounts 0) when missing.
    ARAccountQueueEntry& accountRow(std::string_view account)
    {
        for (ARAccountQueueEntry& entry : arAccountQueue)
            if (entry.account == account)
                return entry;
        ARAccountQueueEntry entry;
        entry.account = account;
        arAccountQueue.push_back(entry);
        return arAccountQueue.back();
    }
};

// An item or stock row that an invoice posting's lines changed and have not yet written: the row
// as a fetch would give it now, its row, and what a refused write of it logs (the text before
// and after the error code, and the tag), as the last line that changed it would have logged it.
template <class Record>
struct HeldReliefRow {
    Record row;
    std::int64_t rowId = 0;
    std::string failure;
    std::string failureAfterCode;
    std::string tag;
};

struct ReceivablesWork {
    // ---- The move out of the batch tables
    std::int32_t nextARId = 0;          // the last posted invoice (or receipt) id given
    std::int32_t lastARDetailId = 0;    // the last posted line id given
    std::int32_t arLineSequence = 0;    // the last line sequence number given
    std::vector<ARInvoiceIdPair> QuePTR; // the invoice id map
    std::vector<ARDetailIdPair> DetailIDQue;
    std::vector<std::int32_t> noteIdQueue; // NOTES rows of the invoice being moved
    // The applications a receipt move wrote, per posted receipt number: (ARIR:RECORDID,
    // ARIR:InvoiceID) in the order written, ascending record id.
    std::unordered_map<std::int32_t, std::vector<std::pair<std::uint32_t, std::uint32_t>>> movedApplications;
    // The receipts a receipt move added, as it wrote them, per posted receipt number.
    std::unordered_map<std::int32_t, data::ARRCPT::Record> movedReceipts;
    std::int32_t batchInvoiceId = 0;     // the batch id of the invoice being posted
    std::int32_t receiptLinkId = 0;      // the billing header id of a receipt's invoice
    std::int32_t recordCount = 0;        // invoices moved by the run

    // ---- Totals and queues of the run, written by the closing lines
    Decimal salesTaxTotal;
    Decimal vatTotal;
    Decimal freightTotal;
    Decimal otherChargesTotal;
    Decimal discountTotal;   // discounts of prepaid trade invoices
    Decimal retentionTotal;  // retention of progress and T&M invoices
    std::vector<ARAccountAmount> ARcheckQue;     // prepaid receipts per cash account
    std::vector<ARAccountAmount> ARPrePaidQue;   // receivable of prepaid invoices per AR account
    std::vector<ARAccountAmount> ARInvoiceQue;   // receivable of trade and T&M invoices
    std::vector<ARAccountAmount> ARProgressQue;  // receivable of progress billings
    std::vector<ARAccountAmount> ARRetentionQue; // receivable of retention billings
    std::vector<ARReceiptEntry> ARRQue;          // receipts of the run and their cash accounts

    // ---- Profit of the invoice being posted
    Decimal profitAmount;
    String<60> profitDescription;
    String<10> profitJob;
    String<10> profitCostCode;
    std::int32_t profitInvoiceId = 0;
    std::int32_t profitCustomerId = 0;

    // ---- Work fields of the trade and T&M lines
    Decimal detailsTotal;
    Decimal receiptTotal;
    Decimal incomeSummaryAmount;
    std::uint8_t inventoryRelievedFlag = 0;
    Decimal lineAmount;

    // ---- Inventory relief
    std::int32_t arTicketId = 0;                  // the run's inventory ticket, 0 until the first relief
    std::vector<ARAccountAmount> AccountValues;   // T&M stock cost per inventory account
    std::vector<ARAccountAmount> COGSque;         // cost of goods sold per department account
    Decimal cogsTotal;                            // cost of goods sold not split by department
    Decimal lineCost;                             // cost of goods sold of the current line
    std::vector<ARLocationEntry> LocationQ;
    ItemQEntry ItemQ;                             // the sale line being relieved
    std::int32_t cashSaleId = 0;
    String<30> cashSaleReference;
    // The purchase layers an invoice posting's lines have taken stock from, written once when
    // the run's lines end (HeldLayers.h); the other postings write each line's layers at once.
    HeldLayers heldLayers;
    // The same for the items and stock rows (by item, location and bin) of an invoice posting.
    // An issue that empties its stock row removes it at once; it is then no longer held.
    std::map<std::string, HeldReliefRow<data::INMASTER::Record>, std::less<>> heldItems;
    std::map<std::tuple<std::string, std::string, std::string>, HeldReliefRow<data::INITEM::Record>> heldStock;

    // ---- The department segment of the line being posted (GetDepartmentSegment)
    String<5> department;

    // ---- Dates of the run's lines
    Date effectiveDate;  // the posting date

    // Empties the totals and queues the closing lines post (the start of a run).
    void clearTotals()
    {
        salesTaxTotal = vatTotal = freightTotal = otherChargesTotal = Decimal();
        discountTotal = retentionTotal = cogsTotal = Decimal();
        ARcheckQue.clear();
        ARPrePaidQue.clear();
        ARInvoiceQue.clear();
        ARProgressQue.clear();
        ARRetentionQue.clear();
        ARRQue.clear();
        AccountValues.clear();
        COGSque.clear();
    }
};

} // namespace corlane::cormisc
