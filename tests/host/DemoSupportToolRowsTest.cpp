// The demonstration rows the support tools work on: the SDI editor lists Hank Hale's Missouri rows
// of earlier years, the repair of failed direct deposits finds the president's unpaid December
// salary, and the ship-to removal finds the invoices delivered elsewhere.

#include "cordata/TestCompany.h"
#include "cormisc/support/PriorStateAmounts.h"
#include "cormisc/support/ShipToRemoval.h"
#include "cormisc/support/UnpaidPayrollTransactions.h"
#include "host/demo/DemoCompany.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace corlane::host {
namespace {

// Calls three support-tool readers directly on a freshly made company, without any window, and
// compares what they return with values written out here. Two of the results are first reduced to
// tuples or pairs, so that a single comparison covers number, order and content. The expected ids,
// names and amounts repeat the demonstration data, so a change to those rows has to be made here
// too.
class DemoSupportToolRows : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running on a half-made company.
    void SetUp() override { ASSERT_EQ(createDemoCompany(company.session()), 0) << company.session().errorText(); }

    data::testing::TestCompany company;
};

TEST_F(DemoSupportToolRows, TheSdiEditorListsTheDisabilityWagesOfEarlierYears)
{
    using Listed = std::tuple<std::int32_t, std::string, std::string, int, std::string>;
    std::vector<Listed> disability;
    for (const cormisc::PriorStateRow& row : cormisc::readPriorStateRows(company.session(), {"YTDSDIWAGE"})) {
        // One column is asked for, so each row carries one amount; stopping here keeps amounts[0]
        // from reading an empty vector.
        ASSERT_EQ(row.amounts.size(), 1u);
        // Rows with a zero amount are passed over, so the expected list names only the years that
        // have such wages.
        if (!row.amounts[0].isZero())
            disability.emplace_back(row.employeeId, row.employeeName, row.state, row.year, row.amounts[0].toString(2));
    }
    EXPECT_EQ(disability, (std::vector<Listed>{{101, "Hank Hale", "MO", 2025, "2310.00"},
                                               {101, "Hank Hale", "MO", 2026, "3120.00"}}));
}

TEST_F(DemoSupportToolRows, TheDirectDepositRepairFindsTheUnpaidTransaction)
{
    const std::vector<cormisc::UnpaidPayrollTransaction> unpaid =
        cormisc::readUnpaidPayrollTransactions(company.session());
    // Fatal, because the lines below index the first element; a second unpaid transaction fails as
    // well.
    ASSERT_EQ(unpaid.size(), 1u);
    EXPECT_EQ(unpaid[0].transId, 11u);
    EXPECT_EQ(unpaid[0].employeeId, 100u);
    EXPECT_EQ(unpaid[0].employeeName, "Margaret Darnmoor");
    // Parsed from text, so the comparison is exact and no floating-point value comes in.
    EXPECT_EQ(unpaid[0].netPay, *Decimal::parse("6759.70"));
    EXPECT_EQ(unpaid[0].fpPaid, 0);
}

TEST_F(DemoSupportToolRows, TheShipToRemovalFindsTheInvoicesDeliveredElsewhere)
{
    std::vector<std::pair<std::string, std::string>> found;
    for (const cormisc::ShipToInvoice& invoice : cormisc::readShipToInvoices(company.session()))
        found.emplace_back(invoice.invoiceNo, invoice.shipToName);
    // One entry per invoice, not per address: 1101 and 1102 share a ship-to name and both must
    // appear, in this order.
    EXPECT_EQ(found, (std::vector<std::pair<std::string, std::string>>{
                         {"1002", "Quarry Hill Clubhouse"},
                         {"1101", "Prairie Creek maintenance yard"},
                         {"1102", "Prairie Creek maintenance yard"}}));
}

} // namespace
} // namespace corlane::host
