#pragma once
// Whether the columns a narrowed walk leaves out still hold in a record buffer what clear()
// leaves there, so that a walk delivering row after row into the buffer clears a wide record
// only when its caller changed one of them.

#include "cordata/ColumnLayout.h"

#include <array>
#include <cstddef>
#include <vector>

namespace corlane::data {

// True when every column of the layout but those of `chosen` (indexes into its columns,
// ascending) holds in `record` the value a cleared record holds: zero, a decimal zero of no
// places, a blank text, no bytes.
bool otherColumnsCleared(const ColumnLayout& layout, const std::vector<int>& chosen, void* record);

// The same check for one choice of columns, made ready once for a walk that meets it on every
// row: the columns left out are kept by codec as the places they lie at in the record, so that
// the check of a row reads the record alone, not the layout.
class LeftOutColumns {
public:
    // The columns of `layout` but those of `chosen` (indexes into its columns, ascending).
    void choose(const ColumnLayout& layout, const std::vector<int>& chosen);
    // What otherColumnsCleared(layout, chosen, record) answers, for a layout of the same table.
    bool cleared(const ColumnLayout& layout, void* record) const;

private:
    std::array<std::vector<std::ptrdiff_t>, CodecCount> offsets_; // by codec
    std::vector<std::size_t> unplaced_; // columns found only through their member function
};

} // namespace corlane::data
