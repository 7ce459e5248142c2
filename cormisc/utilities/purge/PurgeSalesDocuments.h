#pragma once
// The history purges of price quotes and sales orders: a quote converted to a sales order, or
// one whose expiry date has passed, goes with its lines; so does a sales order that was fulfilled
// (status 3 or more) or converted (status 2 at stage 3 or more). Either stays when it is dated
// after the cut-off date.

#include "cormisc/utilities/purge/PurgeFrame.h"

namespace corlane::cormisc {

class PurgePriceQuotes : public PurgeModule {
public:
    std::string_view name() const override { return "Price Quotes"; }
    std::vector<const data::TableDef*> tables() const override;
    std::int64_t total(PurgeRun& run) override;
    bool work(PurgeRun& run) override;
    std::string completionText() const override { return "Price Quote Purge has been completed."; }
    std::string auditText(data::Session& session) const override;

private:
    Date dateTo_ = 0;
};

class PurgeSalesOrders : public PurgeModule {
public:
    std::string_view name() const override { return "Sales Orders"; }
    std::vector<const data::TableDef*> tables() const override;
    std::int64_t total(PurgeRun& run) override;
    bool work(PurgeRun& run) override;
    std::string completionText() const override { return "Sales Order Purge has been completed."; }
    std::string auditText(data::Session& session) const override;

private:
    Date dateTo_ = 0;
};

// Whether a quote goes, by its status, dates and the cut-off.
bool priceQuoteGoes(std::uint8_t status, Date quoteDate, Date expirationDate, Date dateTo, Date today);
// Whether a sales order goes, by its status, stage, date and the cut-off.
bool salesOrderGoes(std::uint8_t status, std::uint8_t stage, Date orderDate, Date dateTo);

} // namespace corlane::cormisc
