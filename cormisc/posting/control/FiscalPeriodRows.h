#pragma once
// Reads of the fiscal periods (GLFISCAL) that the posting control window makes: one period's
// row into the session's buffer, the lowest and highest period, and the open period that holds
// a date.

#include "runtime/Dates.h"
#include "runtime/FixedText.h"

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Which key a period's row is read through; both find the same row.
enum class FiscalPeriodKey { Up, Down };

// Reads the row of `period` into the GLFISCAL buffer. Answers 0 or the error code, which stays
// in the session (35 for a period that does not exist, also one no period number can be).
int readFiscalPeriod(data::Session& session, std::int64_t period, FiscalPeriodKey key = FiscalPeriodKey::Up);

struct FiscalPeriodRange {
    std::uint16_t lowest = 0; // both 0 when there is no period
    std::uint16_t highest = 0;
};

// The lowest and highest period, read in ascending order.
FiscalPeriodRange fiscalPeriodRange(data::Session& session);

struct MatchingFiscalPeriod {
    std::uint16_t period = 0; // 0: none
    String<5> label;
};

// From the highest period downwards, the first open period that is no year-end closing period
// and whose start and end date hold `date`. The walk leaves the GLFISCAL buffer on the last
// row it read.
MatchingFiscalPeriod matchingFiscalPeriod(data::Session& session, Date date);

// Open, closed or locked, by the period's status letter.
inline bool isOpenStatus(std::string_view status) { return status == "O"; }
inline bool isClosedStatus(std::string_view status) { return status == "C"; }

} // namespace corlane::cormisc
