#pragma once
// One row of a list as it was loaded: the ids of its rows, the values of the list's fields,
// the colours, icon and style each field's cell shows, and copies of the records it came from
// (so that a button or an edit acts on the row as it was read, and a write can check that no
// other station changed it since). No Qt here.

#include "cordata/FieldValue.h"
#include "framework/UpdateFormSnapshot.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::fw {

// A colour value of the runtime: 24 bits, red in the low byte; -1 the default colour.
inline constexpr std::int32_t DefaultColour = -1;

struct BrowseCellStyle {
    std::int32_t foreground = DefaultColour;
    std::int32_t background = DefaultColour;
    std::int32_t selectedForeground = DefaultColour;
    std::int32_t selectedBackground = DefaultColour;
    std::string icon; // an icon name known to the list ("~checkon.ico"); blank: none
};

struct BrowseRow {
    // Over a view: the row id of each table of the view (0 for an outer-joined table without a
    // match). Over a queue: the entry's position.
    std::vector<std::int64_t> rowIds;
    std::vector<data::FieldValue> values; // one per list field
    std::vector<BrowseCellStyle> cells;   // one per list field
    bool bold = false;
    std::vector<RecordSnapshot> records;  // over a view: each table's record as read
};

} // namespace corlane::fw
