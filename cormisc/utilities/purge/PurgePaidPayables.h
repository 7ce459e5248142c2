#pragma once
// The removal of fully paid payables invoices under limits of their own: a range of invoice
// dates, of vendors and of fiscal periods, each used when its switch is on. An invoice that
// passes goes as the payables history purge removes one (its lines and their payments, its
// payments, the receipts whose order line is gone, notes, attachments, every journal link),
// inside the purge frame with its question and audit row.

#include "cormisc/utilities/purge/PurgeAttachedRows.h"
#include "cormisc/utilities/purge/PurgeFrame.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

struct PaidPayablesLimits {
    std::uint8_t selectDates = 0;
    Date dateFrom = 0;
    Date dateTo = 0;
    std::uint8_t selectVendors = 0;
    std::int32_t vendorFrom = 0;
    std::int32_t vendorTo = 0;
    std::uint8_t selectFP = 0;
    std::uint16_t fpFrom = 0;
    std::uint16_t fpTo = 0;
};

// Whether a paid invoice of that date, vendor and period lies inside the limits.
bool paidPayableWithinLimits(const PaidPayablesLimits& limits, Date invoiceDate, std::int64_t vendor,
                             std::uint16_t period);

class PurgePaidPayables : public PurgeModule {
public:
    explicit PurgePaidPayables(PaidPayablesLimits limits) : limits_(limits) {}

    std::string_view name() const override { return "Accounts Payable Invoice Removal"; }
    std::vector<const data::TableDef*> tables() const override;
    std::int64_t total(PurgeRun& run) override;
    bool work(PurgeRun& run) override;
    std::string completionText() const override { return "Accounts Payable Invoice Removal has been completed."; }
    std::string auditText(data::Session& session) const override;
    bool recordFileWork(PurgeRun& run) override;

private:
    bool removeInvoice(PurgeRun& run, std::uint32_t invoice);

    PaidPayablesLimits limits_;
    PurgedImages removedImages_;
};

} // namespace corlane::cormisc
