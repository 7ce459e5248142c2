#pragma once
// The demonstration's receivables for the AR overview, dated from the day the company is made:
// two customers with their contacts, posted invoices in every aging period (a progress billing
// with taxes and retention partly received, a void with the invoice it voids, a credit, an
// invoice from a draw request), receipts applied to one and to two invoices, a card fee, a
// miscellaneous receipt, a voided receipt, a commission and notes.

namespace corlane::data {
class Session;
}

namespace corlane::host {

int fillDemoReceivables(data::Session& session);

} // namespace corlane::host
