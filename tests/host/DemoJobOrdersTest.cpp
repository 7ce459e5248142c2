// The purchase orders of the demonstration's Maple Street job 2701 as the job overview lists them:
// last autumn's ready-mix reconciled in full and rebar half reconciled beside this year's orders,
// and what they reconciled is the concrete material the job has cost to date.

#include "cordata/TestCompany.h"
#include "cormisc/overview/jobs/JobOverviewLists.h"
#include "host/demo/DemoCompany.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace corlane::host {
namespace {

class DemoJobOrders : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(createDemoCompany(company.session()), 0) << company.session().errorText(); }

    data::testing::TestCompany company;
};

TEST_F(DemoJobOrders, TheJobListsItsReconciledAndItsPartlyReconciledOrder)
{
    using Listed = std::tuple<std::string, int, std::string, std::string, std::string>;
    struct Case {
        bool openOnly;
        std::vector<Listed> orders;
        const char* openTotal;
    };
    // Beside the payables overview's orders of this year (1027-101 open, 1027-102 partly received,
    // 1027-103 reconciled), last autumn's ready-mix and rebar.
    const Listed readyMix{"1026-081", 2, "30300.00", "30300.00", "0.00"};
    const Listed rebar{"1026-085", 3, "2400.00", "1200.00", "1200.00"};
    const Listed order101{"1027-101", 1, "3600.00", "0.00", "3600.00"};
    const Listed order102{"1027-102", 3, "5200.00", "0.00", "5200.00"};
    const Listed order103{"1027-103", 2, "1320.00", "0.00", "0.00"};
    const Case cases[] = {
        {false, {readyMix, rebar, order101, order102, order103}, "10000.00"},
        {true, {rebar, order101, order102}, "10000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.openOnly ? "open only" : "all");
        std::vector<cormisc::JobPurchaseOrderRow> rows;
        Decimal openTotal;
        ASSERT_EQ(cormisc::loadJobPurchaseOrders(company.session(), "2701", c.openOnly, rows, openTotal), 0);
        std::vector<Listed> listed;
        Decimal reconciled;
        for (const cormisc::JobPurchaseOrderRow& row : rows) {
            listed.emplace_back(row.poNumber, row.icon, row.amount.toString(2), row.reconciled.toString(2),
                                row.open.toString(2));
            reconciled += row.reconciled;
        }
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, c.orders);
        EXPECT_EQ(openTotal, *Decimal::parse(c.openTotal));
        if (!c.openOnly) {
            EXPECT_EQ(reconciled, *Decimal::parse("31500.00")); // the job's concrete material to date
        }
    }
}

} // namespace
} // namespace corlane::host
