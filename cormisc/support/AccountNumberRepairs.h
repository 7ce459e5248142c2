#pragma once
// Repairs of the account numbers that documents and ledger lines store, in the support toolbox.

#include "cormisc/support/RepairDescriptor.h"

#include <string>
#include <string_view>

namespace corlane::cormisc {

// A stored account number shorter than the company's account length, with zeros added on the
// right up to that length (12 characters at most); a blank number, or one long enough, as it was.
std::string accountNumberPaddedToLength(std::string_view number, int accountLength);

// Button 52: pads the short account numbers of the ledger lines and the payroll detail lines.
const RepairDescriptor& accountNumberLengthRepair();

} // namespace corlane::cormisc
