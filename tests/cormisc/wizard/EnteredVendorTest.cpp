// The vendor entry of the start-up invoice forms: a number or the start of a name.

#include "cormisc/wizard/EnteredVendor.h"

#include "cormisc/wizard/WizardCompany.h"

#include "cordata/tables/APVENDOR.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace corlane::cormisc::testing {
namespace entered_vendor_test {

struct EntryCase {
    const char* typed;
    bool byNumber;
    std::uint32_t number;
    const char* name;
};

class ReadEnteredVendorTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ReadEnteredVendorTest, TellsANumberFromAName)
{
    const EntryCase& c = GetParam();
    const EnteredVendor entered = readEnteredVendor(c.typed);
    EXPECT_EQ(entered.byNumber, c.byNumber);
    EXPECT_EQ(entered.number, c.number);
    EXPECT_EQ(entered.name, c.name);
}

INSTANTIATE_TEST_SUITE_P(Entries, ReadEnteredVendorTest,
                         ::testing::Values(EntryCase{"1 2", true, 12, ""}, EntryCase{"12A", false, 0, "12A"},
                                           EntryCase{"", true, 0, ""}, EntryCase{"Acme", false, 0, "Acme"},
                                           EntryCase{"99999999999", false, 0, "99999999999"}));

TEST(VendorByNameStart, FindsTheFirstNameBeginningWithTheTextOrNone)
{
    WizardCompany company;
    for (const char* name : {"Acme Supply", "Baker Lumber", "Bakersfield Steel"})
        company.add<data::APVENDOR>([&](data::APVENDOR::Record& vendor) { vendor.VendorName = name; });
    const std::optional<std::int32_t> baker = VendorByNameStart(company.session(), "Bak");
    ASSERT_TRUE(baker.has_value());
    data::Table<data::APVENDOR>& vendors = company.session().access<data::APVENDOR>();
    vendors.clear();
    vendors.rec().VendorID = *baker;
    ASSERT_EQ(vendors.fetch(data::APVENDOR::KeyVendorID), 0);
    EXPECT_EQ(vendors.rec().VendorName, "Baker Lumber");
    EXPECT_EQ(VendorByNameStart(company.session(), "Carter"), std::nullopt);
}

} // namespace entered_vendor_test
} // namespace corlane::cormisc::testing
