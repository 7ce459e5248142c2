// The report-limit tables are files shared with the area libraries: the positions their rows
// use stand at the offsets the other libraries read, with their widths, and each table is as
// long as its file's record.

#include "cordata/tables/APLIMITS.h"
#include "cordata/tables/ARLIMITS.h"
#include "cordata/tables/GLLIMITS.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/POLIMITS.h"
#include "cordata/tables/PRLIMITS.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::data {
namespace {

struct Position {
    const TableDef* table;
    int offset;
    const char* field;
    int size;
};

std::ostream& operator<<(std::ostream& out, const Position& p)
{
    return out << p.table->name << " @" << p.offset << " " << p.field;
}

class LimitsTablePosition : public ::testing::TestWithParam<Position> {};

TEST_P(LimitsTablePosition, HoldsTheFieldAtItsOffsetAndWidth)
{
    const TableDef& table = *GetParam().table;
    const int index = table.fieldAtOffset(GetParam().offset);
    ASSERT_GE(index, 0);
    const FieldDef& field = table.fields[static_cast<std::size_t>(index)];
    EXPECT_EQ(std::string(field.name), GetParam().field);
    EXPECT_EQ(field.offset, GetParam().offset);
    EXPECT_EQ(field.size, GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, LimitsTablePosition,
    ::testing::Values(Position{&APLIMITS::def(), 0, "LimitID", 4}, Position{&APLIMITS::def(), 44, "ReportTitle", 40},
                      Position{&APLIMITS::def(), 138, "VendorMode", 1}, Position{&APLIMITS::def(), 148, "JobMode", 1},
                      Position{&APLIMITS::def(), 170, "CostCodeMode", 1}, Position{&APLIMITS::def(), 206, "PeriodFrom", 3},
                      Position{&APLIMITS::def(), 219, "LabelLeftMargin", 4}, Position{&APLIMITS::def(), 230, "RefFrom", 8},
                      Position{&APLIMITS::def(), 247, "DuplicateNumber", 1}, Position{&APLIMITS::def(), 251, "AgingChoice", 10},
                      Position{&APLIMITS::def(), 361, "AccountFrom", 250}, Position{&APLIMITS::def(), 611, "AccountTo", 250},
                      Position{&APLIMITS::def(), 1363, "LabelTopMargin", 4}, Position{&APLIMITS::def(), 1367, "Orientation", 1},
                      Position{&ARLIMITS::def(), 138, "CustomerMode", 1}, Position{&ARLIMITS::def(), 249, "JobMode", 1},
                      Position{&ARLIMITS::def(), 327, "PrintOrder", 1}, Position{&ARLIMITS::def(), 338, "AgingChoice", 10},
                      Position{&ARLIMITS::def(), 449, "AsOfPeriod", 2}, Position{&ARLIMITS::def(), 451, "AsOfDate", 4},
                      Position{&GLLIMITS::def(), 139, "PeriodFrom", 3}, Position{&GLLIMITS::def(), 161, "JournalFrom", 4},
                      Position{&GLLIMITS::def(), 179, "AmountFrom", 8}, Position{&GLLIMITS::def(), 236, "JobMode", 1},
                      Position{&GLLIMITS::def(), 326, "AccountMode", 1}, Position{&GLLIMITS::def(), 359, "UserList", 255},
                      Position{&GLLIMITS::def(), 622, "SkipInactive", 1}, Position{&JCLIMITS::def(), 204, "SELECTEDJOBS", 1},
                      Position{&JCLIMITS::def(), 253, "SELECTEDCOSTCODES", 1},
                      Position{&JCLIMITS::def(), 353, "SELECTEDACCOUNTS", 1}, Position{&POLIMITS::def(), 157, "SELECTEDJOBS", 1},
                      Position{&POLIMITS::def(), 178, "SELECTEDITEMS", 1}, Position{&POLIMITS::def(), 229, "SELECTEDVENDORS", 1},
                      Position{&POLIMITS::def(), 238, "SELECTEDCOSTCODES", 1},
                      Position{&POLIMITS::def(), 239, "CostCodeFrom", 10}, Position{&POLIMITS::def(), 249, "CostCodeTo", 10},
                      Position{&PRLIMITS::def(), 138, "SELECTEDEMPLOYEES", 1}));

TEST(LimitsTableRecord, IsAsLongAsTheFilesRecord)
{
    EXPECT_EQ(APLIMITS::def().recordSize, 1368);
    EXPECT_EQ(ARLIMITS::def().recordSize, 455);
    EXPECT_EQ(GLLIMITS::def().recordSize, 623);
}

} // namespace
} // namespace corlane::data
