// What the recent transactions window lists per group, and the values it works out per row.

#include "cormisc/overview/company/OverviewRecent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::overviewtest {

// Checks the functions behind the recent transactions window without a database. Two parameterised
// suites run a table of cases each: one compares the title and the lists chosen for a group code,
// the other the text saying where an equipment log entry was charged. A last test adds up the
// hours and earnings of a payroll check from a record filled in memory.
struct RecentGroupCase {
    const char* group;
    const char* title;
    std::vector<RecentList> lists;
};

class RecentGroupTest : public ::testing::TestWithParam<RecentGroupCase> {};

TEST_P(RecentGroupTest, TitlesAndListsOfTheGroup)
{
    EXPECT_EQ(recentTitle(GetParam().group), GetParam().title);
    EXPECT_EQ(recentLists(GetParam().group), GetParam().lists);
}

// The padded "AP    " must match like "AP", so trailing blanks do not count, but case does: "ar"
// is treated like the unknown "XX" and gets the bare title and no lists.
INSTANTIATE_TEST_SUITE_P(
    Groups, RecentGroupTest,
    ::testing::Values(
        RecentGroupCase{"AR", "Recent Accounts Receivable Transactions", {RecentList::ARInvoices, RecentList::ARReceipts}},
        RecentGroupCase{"AP    ", "Recent Accounts Payable Transactions", {RecentList::APInvoices, RecentList::APPayments}},
        RecentGroupCase{"PR", "Recent Payroll Transactions", {RecentList::Payroll}},
        RecentGroupCase{"EQ", "Recent Equipment Log Transactions", {RecentList::EquipmentLog}},
        RecentGroupCase{"XX", "Recent ", {}}, RecentGroupCase{"ar", "Recent ", {}}));

struct DistributionCase {
    const char* detailType;
    const char* expected;
};

class EquipmentLogDistributionTest : public ::testing::TestWithParam<DistributionCase> {};

TEST_P(EquipmentLogDistributionTest, SaysWhereTheEntryWasCharged)
{
    data::EQLOG::Record entry{};
    // All the target fields are filled for each case, so the expected text proves which of them
    // the detail type picks: "Job" shows J1 and 01-100 and leaves out the account and the unit.
    entry.DETAILTYPE = GetParam().detailType;
    entry.GLAccount = "5100";
    entry.JobID = "J1";
    entry.CostCode = "01-100";
    entry.ChargeEquipmentID = "EQ2";
    entry.CostCategory = "TIRES";
    EXPECT_EQ(equipmentLogDistribution(entry), GetParam().expected);
}

// A blank or unknown detail type gives an empty text, even though the entry has an account and a
// job.
INSTANTIATE_TEST_SUITE_P(DetailTypes, EquipmentLogDistributionTest,
                         ::testing::Values(DistributionCase{"G/L Account", "Account 5100"},
                                           DistributionCase{"Job", "Job J1 01-100"},
                                           DistributionCase{"Equipment", "Equipment EQ2 TIRES"},
                                           DistributionCase{"Maintenance", "Maintenance Category TIRES"},
                                           DistributionCase{"", ""}, DistributionCase{"Other", ""}));

TEST(RecentPayrollCheck, HoursAndEarningsAreTheRegularOvertimeAndPremiumOnes)
{
    data::PRTRANS::Record check{};
    check.REGHOURS = Decimal::parse("40.00").value();
    check.OVTHOURS = Decimal::parse("5.50").value();
    check.PREMIUMHOURS = Decimal::parse("2.00").value();
    // With vacation counted, the totals would be 55.50 hours and 1466.25 instead of 47.50 and
    // 1266.25.
    check.VACATIONHOURS = Decimal::parse("8.00").value(); // not worked: not counted
    check.RegularPay = Decimal::parse("1000.00").value();
    check.OvertimePay = Decimal::parse("206.25").value();
    check.PremiumPay = Decimal::parse("60.00").value();
    check.VACATIONPAY = Decimal::parse("200.00").value();
    EXPECT_EQ(checkTotalHours(check), Decimal::parse("47.50").value());
    EXPECT_EQ(checkTotalEarnings(check), Decimal::parse("1266.25").value());
}

} // namespace corlane::cormisc::overviewtest
