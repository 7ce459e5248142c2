// The demonstration company's drop-down values and auto-fill history, read back through the
// procedures that use them.

#include "cordata/TestCompany.h"
#include "cormisc/frame/droplists/AutoFillHistory.h"
#include "cormisc/frame/droplists/DropListFieldNames.h"
#include "host/demo/DemoCompany.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::host {
namespace {

using Strings = std::vector<std::string>;

// Builds the demonstration company in a test company, then checks the field names gathered by a
// rebuild and the values remembered for two procedure and control pairs. The lists are compared as
// vectors, so order and duplicates count as well as content.
TEST(DemoDropLists, TheJobClassificationsAndSomeTypedValuesAreThere)
{
    data::testing::TestCompany company;
    ASSERT_EQ(createDemoCompany(company.session()), 0) << company.session().errorText();
    cormisc::DropListFieldNames names;
    // The rebuild must come first, since the names are read from the object it fills.
    EXPECT_EQ(names.rebuild(company.session()), 0);
    EXPECT_EQ(names.names(), (Strings{"JCH Classification"}));
    EXPECT_EQ(cormisc::rememberedValues(company.session(), {"UpdateDropList", "?DPL:StringVal", ""}),
              (Strings{"Commercial", "Residential"}));
    EXPECT_EQ(cormisc::rememberedValues(company.session(), {"UpdateImages", "?IMG:Caption", ""}),
              (Strings{"Signed contract", "Site photo"}));
}

} // namespace
} // namespace corlane::host
