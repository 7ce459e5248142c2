// The report-limit tables are files shared with the area libraries: the positions their rows
// use stand at the offsets the other libraries read, with their widths, and each table is as
// long as its file's record.

#include "cordata/tables/APLIMITS.h"
#include "cordata/tables/ARLIMITS.h"
#include "cordata/tables/GLLIMITS.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/POLIMITS.h"
#include "cordata/tables/PRLIMITS.h"

#include "FieldPosition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::data {
namespace {

using testing::FieldPosition;
using testing::FieldPositionTest;

// Pins the stored layout of the report-limit tables in two parts. The value list feeds the
// parameterised FieldPositionTest one table definition, offset, field name and width at a time,
// and the plain test after it compares whole record lengths. Offsets count from zero, so
// neighbouring rows check each other: AccountFrom at 361 with width 250 ends where AccountTo
// begins, at 611. Moving or widening a field therefore also shifts what follows it, and the
// expected numbers change only together with the stored files.
INSTANTIATE_TEST_SUITE_P(
    LimitsTables, FieldPositionTest,
    ::testing::Values(FieldPosition{&APLIMITS::def(), 0, "LimitID", 4}, FieldPosition{&APLIMITS::def(), 44, "ReportTitle", 40},
                      FieldPosition{&APLIMITS::def(), 138, "VendorMode", 1}, FieldPosition{&APLIMITS::def(), 148, "JobMode", 1},
                      FieldPosition{&APLIMITS::def(), 170, "CostCodeMode", 1}, FieldPosition{&APLIMITS::def(), 206, "PeriodFrom", 3},
                      FieldPosition{&APLIMITS::def(), 219, "LabelLeftMargin", 4}, FieldPosition{&APLIMITS::def(), 230, "RefFrom", 8},
                      FieldPosition{&APLIMITS::def(), 247, "DuplicateNumber", 1}, FieldPosition{&APLIMITS::def(), 251, "AgingChoice", 10},
                      FieldPosition{&APLIMITS::def(), 361, "AccountFrom", 250}, FieldPosition{&APLIMITS::def(), 611, "AccountTo", 250},
                      FieldPosition{&APLIMITS::def(), 1363, "LabelTopMargin", 4}, FieldPosition{&APLIMITS::def(), 1367, "Orientation", 1},
                      FieldPosition{&ARLIMITS::def(), 138, "CustomerMode", 1}, FieldPosition{&ARLIMITS::def(), 249, "JobMode", 1},
                      FieldPosition{&ARLIMITS::def(), 327, "PrintOrder", 1}, FieldPosition{&ARLIMITS::def(), 338, "AgingChoice", 10},
                      FieldPosition{&ARLIMITS::def(), 449, "AsOfPeriod", 2}, FieldPosition{&ARLIMITS::def(), 451, "AsOfDate", 4},
                      FieldPosition{&GLLIMITS::def(), 139, "PeriodFrom", 3}, FieldPosition{&GLLIMITS::def(), 161, "JournalFrom", 4},
                      FieldPosition{&GLLIMITS::def(), 179, "AmountFrom", 8}, FieldPosition{&GLLIMITS::def(), 236, "JobMode", 1},
                      FieldPosition{&GLLIMITS::def(), 326, "AccountMode", 1}, FieldPosition{&GLLIMITS::def(), 359, "UserList", 255},
                      FieldPosition{&GLLIMITS::def(), 622, "SkipInactive", 1}, FieldPosition{&JCLIMITS::def(), 204, "SELECTEDJOBS", 1},
                      FieldPosition{&JCLIMITS::def(), 253, "SELECTEDCOSTCODES", 1},
                      FieldPosition{&JCLIMITS::def(), 353, "SELECTEDACCOUNTS", 1},
                      FieldPosition{&JCLIMITS::def(), 196, "REFFROM", 4}, FieldPosition{&JCLIMITS::def(), 274, "TYPEL", 1},
                      FieldPosition{&JCLIMITS::def(), 279, "TYPEB", 1}, FieldPosition{&JCLIMITS::def(), 489, "PRINTAMOUNTS", 1}, FieldPosition{&POLIMITS::def(), 157, "SELECTEDJOBS", 1},
                      FieldPosition{&POLIMITS::def(), 178, "SELECTEDITEMS", 1}, FieldPosition{&POLIMITS::def(), 229, "SELECTEDVENDORS", 1},
                      FieldPosition{&POLIMITS::def(), 238, "SELECTEDCOSTCODES", 1},
                      FieldPosition{&POLIMITS::def(), 239, "CostCodeFrom", 10}, FieldPosition{&POLIMITS::def(), 249, "CostCodeTo", 10},
                      FieldPosition{&PRLIMITS::def(), 138, "SELECTEDEMPLOYEES", 1}));

// Field positions alone would not notice bytes added after the last listed field, since every
// offset before them stays the same. The record length closes that gap for the three tables named
// here.
TEST(LimitsTableRecord, IsAsLongAsTheFilesRecord)
{
    // Orientation, one byte at 1367, is the last byte of the record: 1367 + 1 = 1368.
    EXPECT_EQ(APLIMITS::def().recordSize, 1368);
    // AsOfPeriod takes 449 and 450, AsOfDate the four bytes from 451, which ends the record at
    // 455.
    EXPECT_EQ(ARLIMITS::def().recordSize, 455);
    // SkipInactive at 622 is the final byte, so the length is 623.
    EXPECT_EQ(GLLIMITS::def().recordSize, 623);
}

} // namespace
} // namespace corlane::data
