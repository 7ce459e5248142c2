#pragma once
// A field a table declaration must hold at a fixed offset with a fixed width, because another
// program reads the same file there. Each layout test instantiates FieldPositionTest with its
// table of positions.

#include "cordata/Dictionary.h"

#include <gtest/gtest.h>

#include <ostream>

namespace corlane::data::testing {

struct FieldPosition {
    const TableDef* table;
    int offset;
    const char* field;
    int size;
};

inline std::ostream& operator<<(std::ostream& out, const FieldPosition& p)
{
    return out << p.table->name << " @" << p.offset << " " << p.field;
}

class FieldPositionTest : public ::testing::TestWithParam<FieldPosition> {};

} // namespace corlane::data::testing
