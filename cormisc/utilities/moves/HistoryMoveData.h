#pragma once
// The history move's data, one object for the whole program: the From and To values of the
// "Move History" window, the choices of its job and equipment tabs, the two pair lists, the
// rows the last move moved (MovedTransQ, which its report prints) and the kind of that move.
// One "Move History" window uses it at a time (inUse).

#include "cormisc/utilities/moves/CategoryPairs.h"
#include "cormisc/utilities/moves/CodePairs.h"
#include "runtime/FixedText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

// What a move's choice of "One Cost Code" / "One Category" (0), "Entire Job" / "All Codes for
// One Piece of  Equipment" (1) or "Multiple Cost Codes" / "Multiple Cost Categories" (2) is.
namespace MoveScope {
inline constexpr std::uint8_t One = 0;
inline constexpr std::uint8_t Whole = 1;
inline constexpr std::uint8_t Multiple = 2;
} // namespace MoveScope

// One moved journal line: its record id and, after a move of several pairs, the From side of
// the pair that moved it (blank otherwise).
struct MovedTrans {
    std::int32_t TQRecordID = 0;
    String<10> TQJobFrom;
    String<14> TQCodeFrom;
};

struct HistoryMoveData {
    String<12> AccountFrom;
    String<12> AccountTo;
    String<10> JobFrom;
    String<10> JobTo;
    String<14> CostCodeFrom;
    String<14> CostCodeTo;
    String<10> EquipmentFrom;
    String<10> EquipmentTo;
    String<14> CategoryFrom;
    String<14> CategoryTo;
    std::uint8_t MultipleCodes = MoveScope::One;
    std::uint8_t MultipleCategories = MoveScope::One;
    char MoveType = ' '; // "G" account, "J" job and cost code, "E" equipment: the last move's kind
    CodePairQueue CodePairQ;
    CategoryPairQueue CategoryPairQ;
    std::vector<MovedTrans> MovedTransQ;
    bool inUse = false;
};

} // namespace corlane::cormisc
