#pragma once
// One entry of the limit list editor's two lists (Available Records, PickQ, and Included
// Records, UsedQ): the value's id and number, what the Description column shows and sorts by,
// and the colours of both cells. The id is the whole value: a text value is never cut to the
// width of the ID column, so a long item id stays the id it is.

#include <cstdint>
#include <string>

namespace corlane::cormisc {

// The runtime's colours: 24 bits, red in the low byte; -1 the list's default.
inline constexpr std::int32_t NoColour = -1;

struct LimitCellColours {
    std::int32_t foreground = NoColour;
    std::int32_t background = NoColour;
    std::int32_t selectedForeground = NoColour;
    std::int32_t selectedBackground = NoColour;

    friend bool operator==(const LimitCellColours&, const LimitCellColours&) = default;
};

// The status a record's colours tell.
enum class LimitStatus {
    Default, // an active record, an open purchase order, every record of a kind without status
    Green,   // an inactive record, a partly reconciled purchase order
    Red,     // a terminated employee, a closed job, a fully reconciled purchase order
};

inline constexpr std::int32_t GreenForeground = 32768;
inline constexpr std::int32_t GreenSelectedForeground = 65280;
inline constexpr std::int32_t RedForeground = 255;
inline constexpr std::int32_t RedSelectedForeground = 13158655;

struct LimitListEntry {
    std::string id;          // PQ:ID / UQ:ID: the code, or the number as digits
    LimitCellColours idColours;
    std::string description; // PQ:Description / UQ:Description
    LimitCellColours descriptionColours;
    std::uint32_t number = 0; // PQ:Number / UQ:Number; 0 for text kinds
    std::string sortText;    // PQ:SortText / UQ:SortText

    // Sets the normal and selected foregrounds of both cells to the status's colours.
    void setStatus(LimitStatus status);
    // The status the ID cell's normal foreground tells.
    LimitStatus status() const;
};

} // namespace corlane::cormisc
