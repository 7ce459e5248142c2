// The vendor entry of the start-up invoice forms: a number or the start of a name.

#include "cormisc/wizard/EnteredVendor.h"

#include "cormisc/wizard/WizardCompany.h"

#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace corlane::cormisc::testing {
namespace entered_vendor_test {

// Checks how text typed into a vendor entry is told apart as a number or a name, and how the start
// of a name is looked up among stored vendors and customers. The entry cases go straight to
// readEnteredVendor and need no company. The name cases are shared by a vendor test and a customer
// test. Each of these fills a new WizardCompany with enteredNames, asks for the first match and
// reads the returned id back through the id key to compare the stored name.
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

// A blank inside digits is dropped, so "1 2" is number 12, while one letter makes the whole text a
// name with number 0. Empty text counts as number 0, not as an empty name. Eleven nines do not fit
// 32 bits (largest 4294967295), so that text stays a name instead of wrapping to a wrong number.
INSTANTIATE_TEST_SUITE_P(Entries, ReadEnteredVendorTest,
                         ::testing::Values(EntryCase{"1 2", true, 12, ""}, EntryCase{"12A", false, 0, "12A"},
                                           EntryCase{"", true, 0, ""}, EntryCase{"Acme", false, 0, "Acme"},
                                           EntryCase{"99999999999", false, 0, "99999999999"}));

// Names that sort apart byte by byte ("AB Co" between "AARD" and "Aard", a name stored in lower
// case after every capital) so that a walk that trusted the key's order alone would miss them.
constexpr const char* enteredNames[] = {"AB Co", "Aardvark Tools", "Acme Supply", "Baker Lumber",
                                        "Bakersfield Steel", "bayside rentals"};

struct NameStartCase {
    const char* typed;
    const char* found; // nullptr: no name begins with it
};

class NameStartTest : public ::testing::TestWithParam<NameStartCase> {};

TEST_P(NameStartTest, TheFirstVendorWhoseNameBeginsWithTheTextInAnyCase)
{
    const NameStartCase& c = GetParam();
    WizardCompany company;
    for (const char* name : enteredNames)
        company.add<data::APVENDOR>([&](data::APVENDOR::Record& vendor) { vendor.VendorName = name; });
    const std::optional<std::int32_t> found = VendorByNameStart(company.session(), c.typed);
    // The case without a match has to end here, because the steps below dereference the result.
    if (c.found == nullptr) {
        EXPECT_EQ(found, std::nullopt);
        return;
    }
    ASSERT_TRUE(found.has_value());
    data::Table<data::APVENDOR>& vendors = company.session().access<data::APVENDOR>();
    // The search has used this same table object, so its record is cleared before the id alone is
    // set for the keyed fetch.
    vendors.clear();
    vendors.rec().VendorID = *found;
    ASSERT_EQ(vendors.fetch(data::APVENDOR::KeyVendorID), 0);
    EXPECT_EQ(vendors.rec().VendorName, c.found);
}

TEST_P(NameStartTest, TheFirstCustomerWhoseNameBeginsWithTheTextInAnyCase)
{
    const NameStartCase& c = GetParam();
    WizardCompany company;
    std::uint32_t id = 0;
    for (const char* name : enteredNames)
        company.add<data::ARCUST>([&](data::ARCUST::Record& customer) {
            // Customers get their ids here, 1 to 6 in the order of enteredNames; the vendor test
            // sets no id of its own.
            customer.CUSTOMERID = ++id;
            customer.CustomerName = name;
        });
    const std::optional<std::uint32_t> found = CustomerByNameStart(company.session(), c.typed);
    if (c.found == nullptr) {
        EXPECT_EQ(found, std::nullopt);
        return;
    }
    ASSERT_TRUE(found.has_value());
    data::Table<data::ARCUST>& customers = company.session().access<data::ARCUST>();
    customers.clear();
    customers.rec().CUSTOMERID = *found;
    ASSERT_EQ(customers.fetch(data::ARCUST::KeyCustomerID), 0);
    EXPECT_EQ(customers.rec().CustomerName, c.found);
}

// "Bak" fits both Baker Lumber and Bakersfield Steel and must give the first, while "BAKERS" has
// to pass over Baker Lumber. "Bay" must reach the lower-case name at the end of the list. "aardw"
// differs from Aardvark only in its fifth letter, so a near match must not be returned.
INSTANTIATE_TEST_SUITE_P(Starts, NameStartTest,
                         ::testing::Values(NameStartCase{"aard", "Aardvark Tools"},
                                           NameStartCase{"AARD", "Aardvark Tools"},
                                           NameStartCase{"ab", "AB Co"}, NameStartCase{"Bak", "Baker Lumber"},
                                           NameStartCase{"BAKERS", "Bakersfield Steel"},
                                           NameStartCase{"Bay", "bayside rentals"},
                                           NameStartCase{"Carter", nullptr}, NameStartCase{"aardw", nullptr}));

} // namespace entered_vendor_test
} // namespace corlane::cormisc::testing
