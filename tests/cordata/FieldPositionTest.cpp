// The test every fixed-layout table runs on its positions (FieldPosition.h): the field found at
// the offset is the one named, starts there and has its width.

#include "FieldPosition.h"

#include <string>

namespace corlane::data::testing {

TEST_P(FieldPositionTest, HoldsTheFieldAtItsOffsetAndWidth)
{
    const TableDef& table = *GetParam().table;
    const int index = table.fieldAtOffset(GetParam().offset);
    ASSERT_GE(index, 0);
    const FieldDef& field = table.fields[static_cast<std::size_t>(index)];
    EXPECT_EQ(std::string(field.name), GetParam().field);
    EXPECT_EQ(field.offset, GetParam().offset);
    EXPECT_EQ(field.size, GetParam().size);
}

} // namespace corlane::data::testing
