#pragma once
// The posting log's record of a history move: one POSTLOG row of type "M" per move, or per pair
// of a move of several pairs, that moved at least one line, written inside the move's
// transaction. The row carries the move's confirmation number (its last nine characters), the
// user, journal 0, the data revision level, the stations logged on, the date and time and post
// type 99.

#include "cormisc/posting/engine/PostingStepResult.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr std::uint8_t MovePostType = 99;

// "Moved 3 transactions from Account 6120 to Account 6100."
std::string accountMoveText(std::int64_t moved, std::string_view from, std::string_view to);
// "Moved 5 job transactions from 100 CONCL2 to 200 CONCL2."
std::string jobMoveText(std::int64_t moved, std::string_view jobFrom, std::string_view codeFrom,
                        std::string_view jobTo, std::string_view codeTo);
// "Moved 2 equipment transactions from EQ1 FUEL to EQ2 FUEL."
std::string equipmentMoveText(std::int64_t moved, std::string_view unitFrom, std::string_view categoryFrom,
                              std::string_view unitTo, std::string_view categoryTo);

// Inserts the row; leaves it in the POSTLOG buffer. Answers 0 or the failed write's code, the
// text naming the step.
PostingStepResult WriteMoveLogRecord(data::Session& session, std::string_view confirmationNo,
                                     const std::string& description);

} // namespace corlane::cormisc
