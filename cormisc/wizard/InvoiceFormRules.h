#pragma once
// The figures the start-up wizard's invoice forms work out: an invoice's tax spread over its
// taxable lines, the due and discount dates from a customer's or vendor's terms, and a rate and
// its amount kept in step.

#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The tax of each taxable line (in line order), in proportion to its amount, cents carried from
// line to line so that the shares add up to the tax: 10.00 over three equal lines gives 3.33,
// 3.34 and 3.33. A taxable total of 0 gives every line 0.
std::vector<Decimal> spreadInvoiceTax(const std::vector<Decimal>& amounts, const Decimal& tax);

// A date from terms: type "N" is the date plus `days`; any other type is day `days` of the month
// after the date's month, a day past that month's end running on into the next.
Date termsDate(Date from, std::string_view type, int days);

// The rate in percent that `amount` is of `base`; 0 when the base is 0.
Decimal rateOf(const Decimal& amount, const Decimal& base);

// `rate` percent of `base`, to the cent.
Decimal amountAtRate(const Decimal& rate, const Decimal& base);

// A typed job id shorter than the company's job id length, filled up with "0" at its end: with
// a length of 6, "12" is "120000". An empty id, and one already as long or longer, stay as typed.
std::string completedJobId(const std::string& typed, int jobIdLength);

// A typed cost code of exactly the company's cost code length takes the cost type "M": with a
// length of 5, "01100" is "01100M"; "01100S" and shorter or empty codes stay as typed.
std::string completedCostCode(const std::string& typed, int costCodeLength);

// What an AP invoice line shows as its distribution: the account of a "G/L Account" line (and of
// any other kind), "job code" of a "Job" line, "equipment category" of an "Equipment" line.
std::string invoiceLineDistribution(const std::string& detailType, const std::string& account, const std::string& jobId,
                                    const std::string& costCode, const std::string& equipmentId,
                                    const std::string& costCategory);

// With the company's duplicate check on, whether vendor `vendorId` has a posted invoice numbered
// `invoiceNo` (the first SYSTEMS record read into its buffer); the question asked then.
bool postedInvoiceNumberTaken(data::Session& session, std::uint32_t vendorId, const std::string& invoiceNo);
Message duplicateInvoiceQuestion(std::uint32_t vendorId, const std::string& invoiceNo);

} // namespace corlane::cormisc
