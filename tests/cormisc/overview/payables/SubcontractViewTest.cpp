// The subcontract a job cost line shows: its job and subcontractor ("Unassigned" for a vendor
// number no vendor has), the contract date and retention blank when zero, and the change-order
// lines of the whole job by cost code.

#include "cormisc/overview/payables/SubcontractView.h"

#include "tests/cordata/TestCompany.h"
#include "tests/cormisc/overview/payables/SubcontractRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// Each test gets its own company with the shared rows already inserted, so the tests do no more
// than read.
class SubcontractViewTest : public ::testing::Test {
protected:
    SubcontractViewTest() { subcontracttest::addSubcontractRows(company.session()); }

    data::testing::TestCompany company;
};

TEST_F(SubcontractViewTest, TheLineShowsItsJobSubcontractorAndContract)
{
    struct Case {
        const char* entryMask;
        const char* vendorName;
        const char* contractDate;
        const char* retention;
    };
    // The first line has a vendor, a date and a retention; the second has an unknown vendor and
    // zeroes. In the text the month is not padded but the day is, so March 4 reads 3/04/24.
    for (const Case& c : {Case{"05-120S", "Keystone Steel Erectors", "3/04/24", "10.0%"},
                          Case{"09-250S", "Unassigned", "", ""}}) {
        // A new view for each case keeps the first line's values from showing up in the second.
        SubcontractView view;
        ASSERT_EQ(readSubcontract(company.session(), "2701", c.entryMask, view), 0);
        EXPECT_TRUE(view.lineFound) << c.entryMask;
        EXPECT_EQ(view.jobName, "Riverside Clinic");
        EXPECT_EQ(view.line.EntryMask.str(), c.entryMask);
        EXPECT_EQ(view.vendorName, c.vendorName) << c.entryMask;
        EXPECT_EQ(subcontractDateText(view.line.ContractDate), c.contractDate) << c.entryMask;
        EXPECT_EQ(subcontractRetentionText(view.line.RetentionPercent), c.retention) << c.entryMask;
    }
}

TEST_F(SubcontractViewTest, EveryChangeOrderLineOfTheJobIsListedByCostCode)
{
    SubcontractView view;
    // Asking for 09-250S still brings the lines of the other cost codes, since the list belongs to
    // the job.
    ASSERT_EQ(readSubcontract(company.session(), "2701", "09-250S", view), 0);
    // Joining the fields into one text checks order and content together. An empty order id and
    // status leave three blanks in a row, as in the 07-100S entry.
    std::vector<std::string> listed;
    for (const SubcontractChangeOrder& order : view.changeOrders)
        listed.push_back(order.costCode + " " + order.changeOrderId + " " + order.status + " " +
                         order.budgetChange.toString(2));
    EXPECT_EQ(listed, (std::vector<std::string>{"05-120S CO-1 Approved 3750.00", "07-100S   -400.00",
                                                "09-250S CO-2 Pending 1250.00"}))
        << "the other job's line is not listed; a line without its change order row is";
    EXPECT_EQ(view.changeOrders.front().description, "Added canopy steel");
}

TEST_F(SubcontractViewTest, AnUnknownLineShowsItsKeysAndNothingElse)
{
    SubcontractView view;
    // A missing line is not an error: the call returns 0 and lineFound tells the difference.
    ASSERT_EQ(readSubcontract(company.session(), "2701", "99-999S", view), 0);
    EXPECT_FALSE(view.lineFound);
    EXPECT_EQ(view.line.EntryMask.str(), "99-999S");
    EXPECT_EQ(view.line.VendorNo, 0u);
    // Vendor number 0 gets the same name as a number that no vendor has.
    EXPECT_EQ(view.vendorName, "Unassigned");
}

} // namespace
} // namespace corlane::cormisc
