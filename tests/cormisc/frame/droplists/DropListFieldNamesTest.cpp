// The field-name list of the drop-down values: each list name once, in name order.

#include "DropListsCompany.h"

#include "cormisc/frame/droplists/DropListFieldNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

using Strings = std::vector<std::string>;

TEST(DropListFieldNamesTest, EachListNameOnceInNameOrder)
{
    data::testing::TestCompany company{dropListTables()};
    DropListFieldNames names;
    EXPECT_EQ(names.rebuild(company.session()), 0);
    EXPECT_TRUE(names.names().empty());

    addDropListValue(company.session(), "JCH Classification", "Residential");
    addDropListValue(company.session(), "EQH Class Code", "Loader");
    addDropListValue(company.session(), "JCH Classification", "Commercial");
    names.addIfMissing("Stale name");
    EXPECT_EQ(names.rebuild(company.session()), 0);
    EXPECT_EQ(names.names(), (Strings{"EQH Class Code", "JCH Classification"}));

    // A name is cut to its field's width; one the list holds is not added twice.
    names.addIfMissing("INM Category");
    names.addIfMissing("JCH Classification  ");
    names.addIfMissing("A name longer than twenty characters");
    EXPECT_EQ(names.names(), (Strings{"EQH Class Code", "JCH Classification", "INM Category", "A name longer than t"}));
}

} // namespace
} // namespace corlane::cormisc::testing
