#pragma once
// The history purge of accounts receivable, in three passes. Invoices: a posted invoice up to the
// cut-off, optionally of a customer range, goes when it is settled (with "Purge Open Invoices":
// when nothing it is linked to through its receipts lies after the cut-off), with its lines,
// notes and attachments; its links to receipts stay, marked as belonging to a purged invoice, and
// every journal line naming it loses the link. Receipts: a posted receipt up to the cut-off goes
// when every invoice it was applied to is gone and its amounts balance, taking its links with it.
// Old receipts up to the cut-off go whatever their amounts. Anything of a job still open stays
// unless "Purge Transactions to Open Jobs" is on.

#include "cormisc/utilities/purge/PurgeAttachedRows.h"
#include "cormisc/utilities/purge/PurgeFrame.h"

#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

// The amounts of an invoice the settlement test reads.
struct ReceivableInvoiceAmounts {
    Decimal amount;
    Decimal amountReconciled;
    Decimal discountReconciled;
    Decimal retention;
    Decimal retentionReconciled;
    Decimal retentionBillingsApplied;
};

// Whether nothing is owed on the invoice any more: neither on its amount nor on its retention.
bool receivableInvoiceSettled(const ReceivableInvoiceAmounts& invoice);

class PurgeAccountsReceivable : public PurgeModule {
public:
    std::string_view name() const override { return "Accounts Receivable"; }
    std::vector<const data::TableDef*> tables() const override;
    std::int64_t total(PurgeRun& run) override;
    bool work(PurgeRun& run) override;
    std::string completionText() const override { return "Accounts Receivable Invoice Purge has been completed."; }
    std::string auditText(data::Session& session) const override;
    bool recordFileWork(PurgeRun& run) override;

    // " all customers,", " customer (8)Name," or " customers (8)First to (9)Last,".
    static std::string customerPhrase(data::Session& session, const PurgeSettings& settings);

private:
    bool removeInvoices(PurgeRun& run);
    bool removeReceipts(PurgeRun& run);
    bool removeOldReceipts(PurgeRun& run);
    bool invoiceStays(PurgeRun& run) const;
    bool receiptStays(PurgeRun& run) const;
    bool outsideCutoff(std::uint32_t period, Date date, std::int64_t customer, const std::string& job,
                       data::Session& session) const;
    bool groupReachesPastCutoff(data::Session& session, std::uint32_t invoice) const;
    bool receiptSettled(data::Session& session) const;
    bool removeInvoice(PurgeRun& run, std::uint32_t invoice);
    bool removeReceipt(PurgeRun& run, std::int32_t receipt, bool miscellaneous);

    PurgeSettings settings_;
    PurgedImages removedImages_;
};

} // namespace corlane::cormisc
