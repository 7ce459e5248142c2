#pragma once
// The record count a list shows beneath it while GLO:RECORDCOUNTS is set: the count through the
// picture n20, left-aligned, followed by " Record" for exactly one row and " Records" otherwise
// ("1,234 Records", "1 Record", "0 Records").

#include <cstdint>
#include <string>

namespace corlane::fw {

std::string recordCountText(std::int64_t count);

} // namespace corlane::fw
