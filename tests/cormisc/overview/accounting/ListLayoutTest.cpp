// The kept list layouts: nothing read or written while the option is off, a first close that
// keeps a row, a later close that updates it, one row per user, and a kept layout that does not
// fit its list ignored.

#include "cordata/tables/LBFMT.h"
#include "cormisc/overview/accounting/ListLayout.h"
#include "tests/cormisc/overview/accounting/DrillDownCompany.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::drilldowntest {

class ListLayoutTest : public ::testing::Test {
protected:
    std::int64_t layoutRows()
    {
        data::TableManager& table = company.session().manager(data::LBFMT::def());
        EXPECT_EQ(table.tryOpen(), 0);
        return table.records();
    }

    std::string restored(const std::string& shape)
    {
        return restoredListLayout(company.session(), "OVGLTrans", shape,
                                  [](const std::string& kept) { return kept.rfind("BAD", 0) != 0; });
    }

    const std::string designed = "29R(2)|M~Rec #~@n_13@";
    data::testing::TestCompany company;
    DrillDownCompany rows{company};
};

TEST_F(ListLayoutTest, WithTheOptionOffNothingIsKept)
{
    company.globals.PRESERVEWINDOWLOCATIONS = 0;
    EXPECT_EQ(storeListLayout(company.session(), "OVGLTrans", "80R(2)|M~Rec #~@n_13@"), 0);
    EXPECT_EQ(layoutRows(), 0);
    EXPECT_EQ(restored(designed), designed);
}

TEST_F(ListLayoutTest, AFirstCloseKeepsARowALaterOneUpdatesItAndEachUserHasHisOwn)
{
    company.globals.PRESERVEWINDOWLOCATIONS = 1;
    EXPECT_EQ(restored(designed), designed); // first use: nothing kept yet
    ASSERT_EQ(storeListLayout(company.session(), "OVGLTrans", "80R(2)|M~Rec #~@n_13@"), 0);
    EXPECT_EQ(restored(designed), "80R(2)|M~Rec #~@n_13@");
    ASSERT_EQ(storeListLayout(company.session(), "OVGLTrans", designed), 0); // reset, then closed
    EXPECT_EQ(restored(designed), designed);
    EXPECT_EQ(layoutRows(), 1);

    company.globals.USERID = "PAT";
    EXPECT_EQ(restored(designed), designed);
    ASSERT_EQ(storeListLayout(company.session(), "OVGLTrans", "50R(2)|M~Rec #~@n_13@"), 0);
    EXPECT_EQ(layoutRows(), 2);
    EXPECT_EQ(restored(designed), "50R(2)|M~Rec #~@n_13@");
    company.globals.USERID = "DEM";
    EXPECT_EQ(restored(designed), designed);
}

TEST_F(ListLayoutTest, AKeptLayoutThatDoesNotFitIsIgnored)
{
    company.globals.PRESERVEWINDOWLOCATIONS = 1;
    ASSERT_EQ(storeListLayout(company.session(), "OVGLTrans", "BAD layout"), 0);
    EXPECT_EQ(restored(designed), designed);
}

TEST_F(ListLayoutTest, AFormatTooLongForTheRowIsNotKept)
{
    company.globals.PRESERVEWINDOWLOCATIONS = 1;
    EXPECT_EQ(storeListLayout(company.session(), "OVGLTrans", std::string(ListLayoutWidth + 1, 'x')), 0);
    EXPECT_EQ(layoutRows(), 0);
}

} // namespace corlane::cormisc::drilldowntest
