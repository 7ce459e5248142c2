// The filter flags each kind of the limit list editor takes from Corlane.ini, and names kept as
// "Smith;John" shown in the order they are read.

#include "cormisc/limits/LimitFilterFlags.h"
#include "cormisc/limits/LimitListKinds.h"
#include "cormisc/limits/PickListBuilders.h"

#include "LimitListCompany.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace corlane::cormisc {
namespace limit_list_filters_test {

// Table-driven checks of three lookups behind the limit list editor. Each filter case seeds three
// flags, writes at most one setting into a temporary folder, runs readFilterFlags for its kind and
// compares the flags afterwards. The seed is part of the case because some kinds leave a flag as
// they found it. The name cases check how a stored name is turned round at its semicolon, and the
// last test pins the content and order of the kind table.
struct FilterCase {
    const char* kind;
    std::optional<std::string> setting; // none: the key is missing
    std::array<std::uint8_t, 3> before;
    std::array<std::uint8_t, 3> after;
};

class LimitFilterFlagsTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(LimitFilterFlagsTest, TakesTheKindsFlagsFromItsKey)
{
    const FilterCase& c = GetParam();
    const LimitListKind* kind = findLimitListKind(c.kind);
    // An unknown kind ends the case here, because the pointer is dereferenced from the next step
    // on.
    ASSERT_NE(kind, nullptr);
    testsupport::TempFolder folder;
    // A kind without a filter key has nowhere to store a setting, so for such a kind the case runs
    // as if none were given.
    if (c.setting && !kind->filterKey.empty())
        testing::setFilterSetting(folder.path(), std::string(kind->filterKey), *c.setting);
    LimitFilterFlags flags;
    flags.flags = c.before;
    // The folder goes in with trailing blanks, so a case such as "101" passes only if
    // corlaneIniPath still arrives at the file written above.
    readFilterFlags(*kind, corlaneIniPath(folder.path().string() + "   "), flags);
    EXPECT_EQ(flags.flags, c.after);
}

// For EmployeeID, VendorID and JobID, character n sets flag n: "1" turns it on, and another
// character or a missing one turns it off, so "1x1" gives 1, 0, 1. ItemID differs: its first flag
// comes out on in each case, and "0" keeps the second as seeded, hence the two seeds for that
// setting.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LimitFilterFlagsTest,
    ::testing::Values(FilterCase{"EmployeeID", std::nullopt, {1, 0, 0}, {1, 1, 1}},
                      FilterCase{"EmployeeID", "", {1, 0, 0}, {1, 1, 1}},
                      FilterCase{"EmployeeID", "101", {1, 0, 0}, {1, 0, 1}},
                      // The payroll overview writes two characters: the third flag is then off.
                      FilterCase{"EmployeeID", "11", {1, 0, 0}, {1, 1, 0}},
                      FilterCase{"VendorID", "01", {1, 0, 0}, {0, 1, 0}},
                      FilterCase{"VendorID", "1", {1, 0, 0}, {1, 0, 0}},
                      FilterCase{"CustomerID", "", {1, 0, 0}, {1, 1, 0}},
                      FilterCase{"JobID", "001", {1, 0, 0}, {0, 0, 1}},
                      FilterCase{"JobID", "1x1", {1, 0, 0}, {1, 0, 1}},
                      FilterCase{"EquipmentID", "10", {1, 0, 0}, {1, 0, 0}},
                      FilterCase{"ItemID", "", {0, 0, 0}, {1, 1, 0}},
                      FilterCase{"ItemID", "1", {0, 0, 0}, {1, 1, 0}},
                      FilterCase{"ItemID", "0", {0, 0, 0}, {1, 0, 0}},
                      FilterCase{"ItemID", "0", {0, 1, 0}, {1, 1, 0}},
                      FilterCase{"PONumber", std::nullopt, {0, 1, 1}, {1, 1, 1}},
                      FilterCase{"CostCode", "000", {1, 0, 0}, {1, 0, 0}}));

struct NameCase {
    const char* stored;
    const char* shown;
};

class NameInDisplayOrderTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameInDisplayOrderTest, ShowsTheTextAfterTheSemicolonFirst)
{
    EXPECT_EQ(nameInDisplayOrder(GetParam().stored), GetParam().shown);
}

// The split is at the first semicolon: "Lee;Ann;Marie" gives "Ann;Marie Lee". Blanks around the
// second part are dropped, and a name with nothing before the semicolon stays as stored.
INSTANTIATE_TEST_SUITE_P(Names, NameInDisplayOrderTest,
                         ::testing::Values(NameCase{"Smith;John", "John Smith"},
                                           NameCase{"Smith; John", "John Smith"},
                                           NameCase{"Smith;John  ", "John Smith"},
                                           NameCase{";John", ";John"},
                                           NameCase{"Acme Supply", "Acme Supply"},
                                           NameCase{"Lee;Ann;Marie", "Ann;Marie Lee"},
                                           NameCase{"", ""}));

TEST(LimitListKinds, TheListTypesAreTheTwentyKindsInTheirOrder)
{
    std::string shown;
    int numeric = 0;
    for (const LimitListKind& kind : limitListKinds()) {
        // One string holds both names of each kind, so a renamed, missing or moved entry shows up
        // in a single comparison.
        shown += std::string(kind.listType) + "=" + std::string(kind.kind) + ";";
        numeric += kind.numeric ? 1 : 0;
    }
    EXPECT_EQ(shown, "Employees=EmployeeID;Vendors=VendorID;Customers=CustomerID;Jobs=JobID;Cost Codes=CostCode;"
                     "Equipment=EquipmentID;EQ Cost Categories=CostCategory;GL Accounts=GLAccount;"
                     "AP Accounts=APAccounts;Vendor Loans=VendorLoan;Customer Loans=CustomerLoan;Items=ItemID;"
                     "Locations=LocationID;Contacts=ContactID;Groups=GroupID;Certified Crafts=CertifiedCraft;"
                     "Workers Comp Crafts=WorkCompCode;Standard Deductions=PRDed;Unions=UnionID;"
                     "Purchase Orders=PONumber;");
    EXPECT_EQ(numeric, 10);
}

} // namespace limit_list_filters_test
} // namespace corlane::cormisc
