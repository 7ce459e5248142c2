#pragma once
// The work values of an AP invoice run that the routines of the run share: the id counters and
// id maps of the move out of the batch tables, the totals and payables that the invoice posting
// gathers and the closing lines write, the figures of the line being posted, and the queues of
// the purchase-order reconciliation. The run (or a void) clears it at its start; the invoice
// posting fills it one invoice at a time.
//
// Amounts are exact decimals throughout: the payables and control totals of a large run, the
// job cost amount and the commitment relief of a large line all fit.

#include "cormisc/posting/sources/payables/HeldInvoiceStamps.h"
#include "cormisc/posting/sources/payables/HeldLineMarks.h"
#include "cormisc/posting/sources/payables/HeldVendors.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace corlane::cormisc {

// One invoice moved into the posted tables: its posted id (the key) and the id it had in its
// batch.
struct APInvoiceIdPair {
    std::int32_t postedInvoiceId = 0;
    std::int32_t batchInvoiceId = 0;
};

// One payment moved into the posted tables: its batch id (the key) and its posted id.
struct APPaymentIdPair {
    std::int32_t batchPaymentId = 0;
    std::int32_t postedPaymentId = 0;
};

// One PO line the invoice reconciled, for the invoice's inventory lines.
struct HelperQueEntry {
    String<25> HelperQueItemID;      // POD:ItemID, the key
    std::int32_t poDetailId = 0;     // POD:DetailID
    std::int32_t poId = 0;           // POD:POID
    std::int32_t receiptDetailId = 0; // POR:DetailID
};

// One invoice of an invoice void: the voided invoice and its reversing copy.
struct APInvAPIPEntry {
    std::int32_t voidedInvoiceId = 0;
    std::int32_t reversingInvoiceId = 0;
};

// What the run owes on one payable account other than the company's default one.
struct APPayableEntry {
    String<12> account;
    Decimal amount;
};

// The three company payables of the run, in the order of the AP control totals and accounts.
namespace APControl {
inline constexpr std::size_t Subcontracts = 0; // SYS:SubcontractsPayable
inline constexpr std::size_t Retention = 1;    // SYS:RetentionPayable
inline constexpr std::size_t Accounts = 2;     // SYS:AccountsPayable
} // namespace APControl

struct PayablesWork {
    // ---- The move out of the batch tables
    std::int32_t nextAPInvoiceId = 0;  // the highest posted invoice id given
    std::int32_t lastAPDetailId = 0;   // the highest posted line id given
    std::int32_t lastAPPaymentId = 0;  // the highest posted payment id given
    std::vector<APInvoiceIdPair> invoiceIdMap;
    std::vector<APPaymentIdPair> paymentIdMap;
    std::vector<std::int32_t> noteIdQueue; // NOTES rows of the invoice being moved
    // The batch invoices that have batch payments and the batch lines that have payment shares,
    // read once at the run's first move. While the run holds its tables nothing adds batch rows,
    // so an invoice or line not named here has none to move and its walk is left out. When
    // either table could not be read through, every invoice and line is walked as before.
    bool batchOwnersRead = false;
    bool batchOwnersKnown = false;
    std::unordered_set<std::uint32_t> batchInvoicesWithPayments; // APIPB:InvoiceID
    std::unordered_set<std::int32_t> batchLinesWithShares;       // APDPB:DetailID
    // The batch invoices with attachments (IMG:NumericID of type "APInvB") and with notes (NOTE:
    // EntityID of kind "APInvB" read as a whole number), read at the same first move; an invoice
    // named in neither has none to move. When a table could not be read through, every invoice
    // is looked at in it as before.
    bool batchAttachmentsKnown = false;
    bool batchNotesKnown = false;
    std::unordered_set<std::int32_t> batchInvoicesWithAttachments;
    std::unordered_set<long long> batchInvoicesWithNotes;
    std::int16_t lastBatchId = 0;         // the batch handled last, for the progress text
    // The walk over the batch lines by APDB:InvoiceID that the moves share. A batch's invoices
    // are moved in rising id order, so the lines of an invoice follow those of the one before:
    // the walk goes on from there while the row it read last belongs to that invoice or a later
    // one, and starts afresh at the invoice otherwise.
    struct BatchLineWalk {
        std::uint32_t lastInvoice = 0; // the batch invoice whose lines it gave last; 0: none open
        bool rowInHand = false;        // the APDETB buffer holds its next row, not moved yet
    } batchLineWalk;

    // ---- Totals of the run, written by the closing lines
    std::int32_t lineCount = 0;       // the invoice being posted, counted from 1
    std::uint16_t invoicesPosted = 0;
    Decimal approvedTotal;
    std::uint8_t checkRegisterFlag = 0; // 1: the run paid an invoice (by check)
    Decimal discountsTotal;
    Decimal useTaxTotal;
    Decimal vatPaidTotal;
    Decimal pstTotal;
    Decimal insuranceSurchargeTotal;
    std::array<Decimal, 3> apControlTotals{};     // indexed by APControl
    std::array<String<12>, 3> apControlAccounts{}; // indexed by APControl
    std::vector<APPayableEntry> subcontractsPayableQue;
    std::vector<APPayableEntry> accountsPayableQue;

    // ---- The invoice and line being posted
    std::int32_t batchInvoiceId = 0;
    String<32> amountText;
    Decimal lineTax;
    String<10> lineJob;
    String<14> lineCostCode;
    Decimal lineQuantity;
    Decimal burdenAmount;  // the line's signed amount before burden
    Decimal signedAmount;  // what the line's ledger line posts, debit above 0
    Decimal burdenUnits;
    Decimal subcontractTotal; // retention released over a retention invoice's lines
    bool insertFlag = false;  // the line in the GLTRANS buffer still has to be added

    // ---- Inventory lines
    std::int32_t apTicketId = 0;      // the run's inventory ticket; 0 until its first line
    Decimal inventoryQuantity;        // what the line still has to place in layers
    Decimal inventoryAmount;
    std::int32_t purchaseLayerId = 0; // the layer the run wrote last

    // ---- The vendors' balances. In a run that holds them (the invoice courses), an invoice adds
    // to the row held for its vendor, read at the vendor's first invoice, and the course writes
    // each vendor once after its last invoice (APdetailWriteVendors); the write tag of every
    // invoice that added to it stays with the row, to name a failed write for each. Otherwise
    // (a check void) every invoice writes its vendor at once.
    bool holdVendors = false;
    HeldVendors heldVendors;
    // In a run that holds its vendors, the vendor the APVENDOR buffer holds as the store gave it
    // at an invoice's start: no vendor row is written and the buffer is not changed until the
    // held vendors are written, so the next invoice of that vendor finds it there.
    std::optional<std::uint32_t> vendorInBuffer;

    // ---- The invoices' posted stamps and the lines' ledger-line ids. In a run that holds them
    // (the invoice posting), the stamp of an invoice whose posting writes the invoice no more,
    // and the mark of each line, are held and written with others (HeldInvoiceStamps,
    // HeldLineMarks); the course writes those still held after its last invoice
    // (APdetailWriteHeld). Otherwise each invoice and line is written at once.
    bool holdWrites = false;
    HeldInvoiceStamps heldStamps;
    HeldLineMarks heldLineMarks;

    // ---- Payables and the payment line
    Decimal expectedPayment;
    String<32> paymentDescription;
    std::int32_t voidGLLineId = 0; // check void: the id of the payment line written
    std::int32_t voidLink = 0;     // check void: its GLT:Voided

    // ---- Payments of invoices paid in full
    Decimal remainingDiscount;
    std::int32_t openLineCount = 0;
    Decimal openLineTotal;
    std::uint8_t paymentRowFound = 0;

    // ---- Purchase-order reconciliation
    std::vector<HelperQueEntry> helperQue;     // emptied at the start of every invoice
    std::vector<APInvAPIPEntry> apInvAPIPque;  // filled by an invoice void
    std::uint8_t poReceiptState = 0; // 0 nothing seen, 1 open, 2 partly, 3 fully reconciled
    Decimal commitmentRelief;
    double conversionFactor = 0;
    Decimal reliefQuantity;

    // The batch invoice id of a posted invoice, or nullptr. The map is filled in the order the
    // posted ids are given, each one higher than the last, so the id is looked up by halves; a
    // map filled otherwise is searched through.
    const APInvoiceIdPair* batchInvoiceOf(std::int32_t postedInvoiceId) const
    {
        const auto byPostedId = [](const APInvoiceIdPair& pair, std::int32_t id) { return pair.postedInvoiceId < id; };
        const auto found = std::lower_bound(invoiceIdMap.begin(), invoiceIdMap.end(), postedInvoiceId, byPostedId);
        if (found != invoiceIdMap.end() && found->postedInvoiceId == postedInvoiceId)
            return &*found;
        for (const APInvoiceIdPair& pair : invoiceIdMap)
            if (pair.postedInvoiceId == postedInvoiceId)
                return &pair;
        return nullptr;
    }

    // The posted id of a batch payment, or nullptr.
    const APPaymentIdPair* postedPaymentOf(std::int32_t batchPaymentId) const
    {
        for (const APPaymentIdPair& pair : paymentIdMap)
            if (pair.batchPaymentId == batchPaymentId)
                return &pair;
        return nullptr;
    }

    // The reconciled PO line of an item, or nullptr.
    const HelperQueEntry* helperEntryOf(std::string_view itemId) const
    {
        for (const HelperQueEntry& entry : helperQue)
            if (entry.HelperQueItemID == itemId)
                return &entry;
        return nullptr;
    }

    // Adds an amount to an account's entry of a payables queue, making the entry at the
    // account's first amount.
    static void addPayable(std::vector<APPayableEntry>& queue, std::string_view account, const Decimal& amount)
    {
        for (APPayableEntry& entry : queue)
            if (entry.account == account) {
                entry.amount += amount;
                return;
            }
        APPayableEntry entry;
        entry.account = account;
        entry.amount = amount;
        queue.push_back(entry);
    }

    // The line's own figures, cleared before each line.
    void clearLine()
    {
        lineTax = Decimal(0);
        lineJob = "";
        lineCostCode = "";
        lineQuantity = Decimal(0);
        burdenAmount = Decimal(0);
        signedAmount = Decimal(0);
        burdenUnits = Decimal(0);
        inventoryQuantity = Decimal(0);
        inventoryAmount = Decimal(0);
        insertFlag = false;
    }
};

} // namespace corlane::cormisc
