#pragma once
// The demonstration's invoices for the payables overview, dated from the day the company is
// made: open invoices in each aging period, discounts ending today, 10 and 11 days ago, a held
// and a voided invoice, a subcontract invoice with retention and its retention invoice, a note on
// an invoice, and purchase orders at status 0, 1 and 2. The vendors' aging flags are set by the
// company overview's calculation when the company is made (DemoOverviewRefresh.h).

namespace corlane::data {
class Session;
}

namespace corlane::host {

int fillDemoPayablesOverview(data::Session& session);

} // namespace corlane::host
