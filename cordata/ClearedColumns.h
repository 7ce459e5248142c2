#pragma once
// Whether the columns a narrowed walk leaves out still hold in a record buffer what clear()
// leaves there, so that a walk delivering row after row into the buffer clears a wide record
// only when its caller changed one of them.

#include "cordata/ColumnLayout.h"

#include <vector>

namespace corlane::data {

// True when every column of the layout but those of `chosen` (indexes into its columns,
// ascending) holds in `record` the value a cleared record holds: zero, a decimal zero of no
// places, a blank text, no bytes.
bool otherColumnsCleared(const ColumnLayout& layout, const std::vector<int>& chosen, void* record);

} // namespace corlane::data
