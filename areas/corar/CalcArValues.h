#pragma once
// CALCARVALUES of the receivables library, as far as cormisc reads it: the customer's figures as
// one text "balance,0,0,lastPaymentDay,lastPaymentAmount" (amounts with a point and two places,
// the day as a day number). The balance is what the customer's invoices still ask: their amounts
// less what their receipt links received and the discount granted; the last payment is the customer's receipt
// with the latest date (of two on one day, the later one). Mode 0 is the only mode asked for.

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::areas {

std::string CALCARVALUES(data::Session& session, std::uint32_t customer, std::uint16_t mode);

} // namespace corlane::areas
