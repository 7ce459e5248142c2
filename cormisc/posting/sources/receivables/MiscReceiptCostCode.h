#pragma once
// The cost code that a miscellaneous receipt charged to a job is booked to: the first
// cost-code digits of its code, type and group; blank when the receipt goes to the job's income
// (no code, or the all-zero code).

#include <cstddef>
#include <string>
#include <string_view>

namespace corlane::cormisc {

std::string miscReceiptCostCode(std::string_view codeTypeGroup, std::size_t costCodeDigits);

} // namespace corlane::cormisc
