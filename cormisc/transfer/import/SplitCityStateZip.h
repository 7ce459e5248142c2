#pragma once
// SplitCityStateZip: finds the city, state and zip code that QuickBooks keeps in a customer's or
// vendor's address lines ("Springfield, IL 62701") and gives the two address lines that remain.

#include "cormisc/transfer/import/IIFEntries.h"

#include <string>
#include <string_view>

namespace corlane::cormisc {

struct IIFAddress {
    std::string address1, address2; // 50 characters each
    std::string city, state, zip;
};

// For the record's address lines and the name of the record they are written to (a line that
// only repeats the name is no address line).
IIFAddress SplitCityStateZip(const IIFRecord& record, std::string_view targetName);

// True when `pair` is one of the 65 US state and Canadian province codes (upper case only).
bool isStateOrProvinceCode(std::string_view pair);

} // namespace corlane::cormisc
