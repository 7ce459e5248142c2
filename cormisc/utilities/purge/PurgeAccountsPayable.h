#pragma once
// The history purge of accounts payable: first the orphans (invoice lines and payments whose
// invoice is gone), then the paid invoices (every invoice with "Purge Open Invoices") posted up to
// the cut-off period and dated up to the cut-off date, optionally of a vendor range, with their
// lines and line payments, payments, receipts whose purchase-order line is gone, notes and
// attachments; every journal line that names a purged invoice loses the link. A subcontract
// invoice of a job that is still open stays unless "Purge Transactions to Open Jobs" is on.

#include "cormisc/utilities/purge/PurgeAttachedRows.h"
#include "cormisc/utilities/purge/PurgeFrame.h"

#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

// What hangs on a payables invoice, removed: its lines with their payments, its payments, the
// receipts charged to it whose purchase-order line is gone, its notes and attachments (added to
// `images`); false when a removal failed (told, naming `row`).
bool removePayablesInvoiceDetail(PurgeRun& run, std::uint32_t invoice, const std::string& row, PurgedImages& images);

// The invoice with what hangs on it removed, every journal line naming it losing the link.
bool removePayablesInvoice(PurgeRun& run, std::uint32_t invoice, PurgedImages& images);

class PurgeAccountsPayable : public PurgeModule {
public:
    std::string_view name() const override { return "Accounts Payable"; }
    std::vector<const data::TableDef*> tables() const override;
    std::int64_t total(PurgeRun& run) override;
    bool work(PurgeRun& run) override;
    std::string completionText() const override { return "Accounts Payable Invoice Purge has been completed."; }
    std::string auditText(data::Session& session) const override;
    bool recordFileWork(PurgeRun& run) override;

    // " all vendors,", " vendor (5)Name," or " vendors (3)First to (9)Last,".
    static std::string vendorPhrase(data::Session& session, const PurgeSettings& settings);

private:
    bool removeOrphans(PurgeRun& run);
    bool invoiceStays(PurgeRun& run, std::uint32_t status) const;
    bool removeInvoice(PurgeRun& run, std::uint32_t invoice);

    PurgeSettings settings_;
    PurgedImages removedImages_;
};

} // namespace corlane::cormisc
