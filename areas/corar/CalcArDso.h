#pragma once
// CALCARDSO of the receivables library, as far as the company overview asks for it: the average
// days sales outstanding of the fiscal periods first to last. A period's figure is what its
// customers still owed at its end (the invoices posted up to it, less what receipts of those
// periods applied to them) over what it billed, times its days. Periods without a fiscal period
// row or without billings are left out; with none left the answer is 0.

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::areas {

std::int16_t CALCARDSO(data::Session& session, int firstPeriod, int lastPeriod);

} // namespace corlane::areas
