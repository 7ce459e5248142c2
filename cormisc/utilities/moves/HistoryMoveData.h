#pragma once
// The history move's data, one object for the whole program: the From and To values of the
// "Move History" window, the choices of its job and equipment tabs, the two pair lists, the
// rows the last move moved (MovedTransQ, which its report prints) and the kind of that move.
// One "Move History" window uses it at a time (inUse).

#include "cormisc/utilities/moves/CategoryPairs.h"
#include "cormisc/utilities/moves/CodePairs.h"
#include "runtime/FixedText.h"

#include <cstddef>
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

// The moved lines in the order they moved. A move may move hundreds of thousands of lines, so
// the queue keeps only their record ids and, once for each run of lines with the same From side,
// that side; an entry is put together again when it is read.
class MovedTransQueue {
public:
    class const_iterator {
    public:
        using value_type = MovedTrans;
        using difference_type = std::ptrdiff_t;
        const_iterator(const MovedTransQueue& queue, std::size_t at) : queue_(&queue), at_(at) {}
        MovedTrans operator*() const { return (*queue_)[at_]; }
        const_iterator& operator++()
        {
            ++at_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }
        bool operator!=(const const_iterator& other) const { return at_ != other.at_; }

    private:
        const MovedTransQueue* queue_;
        std::size_t at_;
    };

    void push_back(const MovedTrans& moved);
    std::size_t size() const { return ids_.size(); }
    bool empty() const { return ids_.empty(); }
    void clear();
    MovedTrans operator[](std::size_t at) const;
    MovedTrans front() const { return (*this)[0]; }
    MovedTrans back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {*this, 0}; }
    const_iterator end() const { return {*this, size()}; }

private:
    struct FromSide {
        std::size_t first = 0; // the first entry of the run
        String<10> job;
        String<14> code;
    };
    std::vector<std::int32_t> ids_;
    std::vector<FromSide> sides_;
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
    MovedTransQueue MovedTransQ;
    bool inUse = false;
};

} // namespace corlane::cormisc
