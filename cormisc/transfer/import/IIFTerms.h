#pragma once
// The payment terms of an imported customer or vendor, read from the terms as QuickBooks names
// them ("Net 30", "2% 10 Net 30", "Due on receipt"), with the company's defaults for what the
// terms leave blank.

#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct IIFTerms {
    std::string dueTerms, dueType;
    std::uint8_t dueDays = 0;
    std::string discountTerms, discountType;
    std::uint8_t discountDays = 0;
    Decimal discountRate;
};

// What the terms text itself gives; the parts it does not give stay blank.
IIFTerms parseIIFTerms(std::string_view terms);

// The terms of a new customer or vendor: the file's terms, then the company's defaults (read
// from the SYSTEMS buffer) for the due and the discount terms that are still blank. A vendor
// without due terms in a company without vendor due terms gets "Net 30", "N" and 30.
IIFTerms customerIIFTerms(data::Session& session, std::string_view terms);
IIFTerms vendorIIFTerms(data::Session& session, std::string_view terms);

} // namespace corlane::cormisc
