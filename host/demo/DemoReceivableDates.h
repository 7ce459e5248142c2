#pragma once
// The park district's invoices dated from the day the demonstration company is made, so that the
// receivables overview finds one in every aging period whatever the day: each invoice is written
// 30 days before it falls due.

namespace corlane::data {
class Session;
}

namespace corlane::host {

int fillDemoReceivableDates(data::Session& session);

} // namespace corlane::host
