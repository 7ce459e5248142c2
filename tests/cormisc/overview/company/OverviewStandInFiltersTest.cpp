// The rows the drill-down lists show: the customers and vendors whose aging flag matches the
// chosen period, the open payables, and the cash and credit-card accounts.

#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/OverviewStandInFilters.h"
#include "cordata/ErrorCodes.h"
#include "cordata/View.h"
#include "tests/cormisc/overview/company/OverviewCompany.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::overviewtest {

// Checks which rows each drill-down list lets through. The constructor stores customers and
// vendors that have at most one flag set each, so a filter's result names the flag it looked at. A
// test sets the period index in the shared module where the list depends on it, then calls ids,
// which opens a view with the filter of the named procedure and collects the ids of the rows
// found. The module has to be set before ids, because the filter is built from it during that
// call.
class StandInFilterTest : public ::testing::Test {
protected:
    StandInFilterTest()
    {
        // Customer n has only flag n set (0 to 5 the aging buckets, 6 month to date, 7 year to
        // date); customer 8 has none. Vendor n has only flag n (0 current to 5 over 120 days).
        for (std::uint32_t id = 0; id <= 8; ++id) {
            data::ARCUST::Record customer{};
            customer.CUSTOMERID = id + 1;
            // The order of this array ties flag n to customer id n + 1, which the expected ids
            // below rely on.
            std::uint8_t* flags[8] = {&customer.Aging0, &customer.Aging1, &customer.Aging2, &customer.Aging3,
                                      &customer.Aging4, &customer.Aging5, &customer.Mtd,    &customer.YtdFlag};
            if (id < 8)
                *flags[id] = 1;
            insertRow<data::ARCUST>(rows.session(), customer);
        }
        // The seventh vendor, id 7, gets no flag and so must be missing from each of the period
        // lists.
        for (std::int32_t id = 0; id <= 6; ++id) {
            data::APVENDOR::Record vendor{};
            vendor.VendorID = id + 1;
            std::uint8_t* flags[6] = {&vendor.AgingCurrent, &vendor.Aging0,  &vendor.Aging30,
                                      &vendor.Aging60,      &vendor.Aging90, &vendor.Aging120};
            if (id < 6)
                *flags[id] = 1;
            insertRow<data::APVENDOR>(rows.session(), vendor);
        }
    }

    // Returns the ids in the order the view delivers them, so the comparisons below check order as
    // well as content.
    template <class T, class Id>
    std::vector<long long> ids(const char* procedure, Id T::Record::*id)
    {
        data::View view(rows.session(), T::def());
        view.setFilter(standInFilter(procedure, module));
        std::vector<long long> found;
        int code = view.open();
        // The loop ends on the first nonzero code. Running out of rows gives RecordNotAvailable; a
        // failed open skips the loop and is caught by the check that follows, so it can't pass as
        // an empty list.
        while (code == 0 && (code = view.next()) == 0)
            found.push_back(static_cast<long long>(rows.session().template rec<T>().*id));
        EXPECT_EQ(code, data::ErrorCode::RecordNotAvailable);
        return found;
    }

    OverviewCompany rows;
    OverviewModule module;
};

TEST_F(StandInFilterTest, CustomersByPeriodAreThoseWhoseFlagOfTheIndexIsSet)
{
    // Indexes 0 to 5 are the aging buckets, but month to date is 11 and year to date 12, so the
    // index is not simply the flag's place in the array: 11 finds customer 7.
    const std::vector<std::pair<int, long long>> cases = {{0, 1},  {1, 2},  {2, 3},  {3, 4},
                                                          {4, 5},  {5, 6},  {11, 7}, {12, 8}};
    for (const auto& [index, customer] : cases) {
        module.AgingPeriodIndex = index;
        EXPECT_EQ(ids<data::ARCUST>("OVBrowseARCustByPeriod", &data::ARCUST::Record::CUSTOMERID),
                  std::vector<long long>{customer})
            << "index " << index;
    }
    // Index 7 lies between the two ranges and belongs to no flag, so the list is empty rather than
    // unfiltered.
    module.AgingPeriodIndex = 7;
    EXPECT_TRUE(ids<data::ARCUST>("OVBrowseARCustByPeriod", &data::ARCUST::Record::CUSTOMERID).empty());
}

TEST_F(StandInFilterTest, TheReceivablesOverviewListsCustomersWithAnyAgingFlag)
{
    // Customers 7 and 8 have just the month and year to date flags and customer 9 has none, so
    // they stay out.
    EXPECT_EQ(ids<data::ARCUST>("OVBrowseARCust", &data::ARCUST::Record::CUSTOMERID),
              (std::vector<long long>{1, 2, 3, 4, 5, 6}));
}

TEST_F(StandInFilterTest, VendorsByPeriodAreThoseWhoseFlagOfTheIndexIsSet)
{
    for (int index = 0; index <= 5; ++index) {
        module.AgingPeriodIndex = index;
        EXPECT_EQ(ids<data::APVENDOR>("OVBrowseAPVendorByPeriod", &data::APVENDOR::Record::VendorID),
                  std::vector<long long>{index + 1})
            << "index " << index;
    }
    // Index 11 finds a customer, but vendors have no month to date flag and the list is empty.
    module.AgingPeriodIndex = 11;
    EXPECT_TRUE(ids<data::APVENDOR>("OVBrowseAPVendorByPeriod", &data::APVENDOR::Record::VendorID).empty());
}

TEST_F(StandInFilterTest, OpenPayablesAndAccountsOfTheirType)
{
    rows.addVendor(50);
    rows.addAPInvoice({.id = 1, .payStatus = "O"});
    // A lower-case status still counts as open, while the paid invoice 3 and the voided invoice 4
    // are left out.
    rows.addAPInvoice({.id = 2, .payStatus = "u"});
    rows.addAPInvoice({.id = 3, .payStatus = "P"});
    rows.addAPInvoice({.id = 4, .payStatus = "O", .voided = 1});
    EXPECT_EQ(ids<data::APINV>("OVBrowseAPInv", &data::APINV::Record::InvoiceID), (std::vector<long long>{1, 2}));
    rows.addAccount("1000", "C", "10.00");
    rows.addAccount("2330", "V", "-5.00");
    rows.addAccount("4000", "S", "-8.00");
    EXPECT_EQ(ids<data::GLMASTER>("OVBrowseCash", &data::GLMASTER::Record::RecordID), std::vector<long long>{1});
    EXPECT_EQ(ids<data::GLMASTER>("OVBrowseCredit", &data::GLMASTER::Record::RecordID), std::vector<long long>{2});
    // This list does not narrow the accounts by type, so all three come back.
    EXPECT_EQ(ids<data::GLMASTER>("OVBrowseJCHeader", &data::GLMASTER::Record::RecordID),
              (std::vector<long long>{1, 2, 3}));
}

} // namespace corlane::cormisc::overviewtest
