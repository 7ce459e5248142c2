#pragma once
// A limits row as an outside report reads it: the value at each byte offset of the stored record,
// for the offsets a window writes, each of which must start a field.

#include "cordata/Dictionary.h"
#include "cordata/FieldValue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::overviewfixture {

using RowByOffset = std::map<int, std::string>;

inline RowByOffset rowByOffset(const data::TableDef& def, const void* record, const std::vector<int>& offsets)
{
    RowByOffset values;
    for (const int offset : offsets) {
        const int field = def.fieldAtOffset(offset);
        EXPECT_GE(field, 0) << offset;
        if (field < 0)
            continue;
        const data::FieldDef& at = def.fields[static_cast<std::size_t>(field)];
        EXPECT_EQ(at.offset, offset) << at.name;
        values[offset] = data::toText(data::readField(at, record));
    }
    return values;
}

} // namespace corlane::cormisc::overviewfixture
