/*
 * Builds small receivables companies in memory and checks the aging figures of one customer, the
 * rows of the customer list, and the headers and total of the last column. The single-customer
 * computation and the list's pass are tested apart, with amounts chosen so that a wrong rule shows
 * up as a wrong sum. Ages are counted from the fixed Today and sorted by StandardLimits, so
 * results do not depend on the day of the run. In the fixture calls, the number after an invoice's
 * amount is its age in days, negative when it is not yet due, and the optional lambda changes the
 * record's other fields.
 */
#include "cormisc/overview/receivables/CustomerOverviewRows.h"

#include "tests/cormisc/overview/receivables/ReceivablesCompany.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace corlane::cormisc::receivablestest {
namespace {

// Computes one customer's figures and expects success. A failure is recorded but does not stop the
// test, so the figures returned may then be incomplete.
CustomerOverviewFigures figuresOf(ReceivablesCompany& c, std::uint32_t customer)
{
    CustomerOverviewFigures figures;
    EXPECT_EQ(computeCustomerOverviewFigures(c.session(), customer, Today, StandardLimits, figures), 0);
    return figures;
}

TEST(CustomerOverviewRows, EachInvoiceCountsInOneColumnAndUnappliedReceiptsLowerOnlyTheTotal)
{
    ReceivablesCompany c;
    c.customer(7, "Acme Builders");
    c.invoice(1, 7, "1000.00", 10);                                         // bucket 1
    c.invoice(2, 7, "100.00", -3);                                          // current
    c.invoice(3, 7, "50.00", 95);                                           // bucket 4: last column
    c.invoice(4, 7, "70.00", 200, [](auto& r) { r.Voided = 1; });           // voided, still counted
    // 1,000.00 less 920.00 paid leaves 80.00, all of it retention, so this invoice adds nothing to
    // its aging column and shows up in openRetention alone.
    c.invoice(5, 7, "1000.00", 40, [](auto& r) {                            // only retention open
        r.Retention = money("80.00");
        r.AmountReconciled = money("920.00");
    });
    c.invoice(6, 7, "1000.00", 45, [](auto& r) {                            // kind 2 with taxes
        r.Type = 2;
        r.Tax1 = money("50.00");
        r.Tax2 = money("25.00");
    });
    c.invoice(7, 8, "999.00", 10);                                          // another customer
    c.receipt(1, 7, "500.00");
    // Receipt 1 has 300.00 of its 500.00 applied; the remaining 200.00 belongs to no column and
    // comes off the total.
    c.applied(1, 99, "300.00");                                             // 200.00 unapplied
    c.receipt(2, 7, "400.00", [](auto& r) { r.VoidID = 3; });               // voided: left out
    c.receipt(3, 7, "250.00", [](auto& r) { r.MiscReceipt = 1; });          // miscellaneous: left out

    const CustomerOverviewFigures figures = figuresOf(c, 7);
    EXPECT_EQ(figures.currentOpen, money("100.00"));
    EXPECT_EQ(figures.aging[0], money("1000.00"));
    // Invoice 6 with its taxes: 1,000 + 50 + 25.
    EXPECT_EQ(figures.aging[1], money("1075.00"));
    EXPECT_EQ(figures.aging[2], Decimal());
    // The 50.00 at 95 days and the voided 70.00 at 200 days share the last column, which has no
    // upper limit.
    EXPECT_EQ(figures.aging[3], money("120.00"));
    EXPECT_EQ(figures.openRetention, money("80.00"));
    // The 2,295.00 is 100 + 1,000 + 1,075 + 120; the 80.00 of retention is not in it.
    EXPECT_EQ(figures.amountOpen, money("2095.00")); // 2,295.00 open less 200.00 unapplied
}

TEST(CustomerOverviewRows, AnUnappliedReceiptOf200LowersACustomersTotal)
{
    ReceivablesCompany c;
    c.customer(7, "Acme Builders");
    c.invoice(1, 7, "1000.00", 10);
    c.receipt(1, 7, "500.00");
    c.applied(1, 50, "300.00");
    const CustomerOverviewFigures figures = figuresOf(c, 7);
    EXPECT_EQ(figures.amountOpen, money("800.00"));
    EXPECT_EQ(figures.aging[0], money("1000.00"));
}

TEST(CustomerOverviewRows, OnlyFlaggedCustomersAreListedUnlessAllAreShown)
{
    ReceivablesCompany c;
    c.customer(1, "Zenith Homes", [](auto& r) { r.Aging5 = 1; });
    c.customer(2, "Acme Builders", [](auto& r) { r.Aging0 = 1; });
    // This customer also has an open invoice, so the test shows that an open balance does not list
    // a customer either.
    c.customer(3, "Mid Valley", [](auto& r) { r.Mtd = 1; }); // a billing flag alone does not list
    c.invoice(1, 3, "10.00", 5);

    // Runs the list and gathers the names in the order the rows arrive, so the comparisons below
    // check the sorting by name too.
    const auto names = [&](bool showAll, std::int64_t& count) {
        std::vector<std::string> listed;
        EXPECT_EQ(listCustomerOverviewRows(c.session(), showAll, Today, StandardLimits,
                                           [&](const CustomerOverviewRow& row) { listed.push_back(row.name); }, count),
                  0);
        return listed;
    };
    std::int64_t count = 0;
    EXPECT_EQ(names(false, count), (std::vector<std::string>{"Acme Builders", "Zenith Homes"}));
    EXPECT_EQ(count, 2);
    // The same count variable is passed again and comes back as 3, not 5: each run sets it anew.
    EXPECT_EQ(names(true, count), (std::vector<std::string>{"Acme Builders", "Mid Valley", "Zenith Homes"}));
    EXPECT_EQ(count, 3);
}

// Every amount the rules read differs from the others, so that a field the list's pass left
// unread would change a figure.
TEST(CustomerOverviewRows, TheListsPassCountsEveryFieldOfTheInvoicesAndReceiptsAndShowsTheCustomer)
{
    ReceivablesCompany c;
    c.customer(7, "Acme Builders", [](auto& r) {
        // Neither invoice below falls in the column of this flag; the customer is listed by the
        // stored flag, not by the figures computed here.
        r.Aging3 = 1;
        r.ATTACHMENTS = 1;
        r.Email = "office@acme.test";
        r.Contact = "Dana Reyes";
    });
    c.invoice(1, 7, "1000.00", 10, [](auto& r) { // bucket 1
        r.Type = 2;
        // The taxes double from one to the next, so a missing one can be told from the difference:
        // without Tax3 the first column would show 423.00 instead of 427.00.
        r.Tax1 = money("1.00");
        r.Tax2 = money("2.00");
        r.Tax3 = money("4.00");
        r.Tax4 = money("8.00");
        r.Tax5 = money("16.00");
        r.AmountReconciled = money("100.00");
        r.DiscountReconciled = money("200.00");
        r.Retention = money("400.00");
        r.RetentionReconciled = money("32.00");
        r.RetentionBillingsApplied = money("64.00");
    });
    c.invoice(2, 7, "50.00", -3);  // current
    c.receipt(1, 7, "1000.00", [](auto& r) {
        r.Retention = money("128.00");
        r.CreditCardFee = money("256.00");
    });
    // If the 8.00 of retention were not taken off, 372.00 would remain unapplied and the total
    // would be 105.00 instead of 97.00.
    c.applied(1, 1, "500.00", "8.00"); // 492.00 of it without retention

    std::vector<CustomerOverviewRow> rows;
    std::int64_t count = 0;
    ASSERT_EQ(listCustomerOverviewRows(c.session(), false, Today, StandardLimits,
                                       [&](const CustomerOverviewRow& row) { rows.push_back(row); }, count),
              0);
    ASSERT_EQ(rows.size(), 1u);
    const CustomerOverviewRow& row = rows[0];
    EXPECT_EQ(row.customerId, 7u);
    EXPECT_EQ(row.name, "Acme Builders");
    EXPECT_TRUE(row.attachments);
    EXPECT_EQ(row.email, "office@acme.test");
    EXPECT_EQ(row.contact, "Dana Reyes");
    // 1,031.00 gross less 300.00 paid and granted less 304.00 retention held.
    EXPECT_EQ(row.figures.aging[0], money("427.00"));
    EXPECT_EQ(row.figures.currentOpen, money("50.00"));
    EXPECT_EQ(row.figures.openRetention, money("304.00"));
    // 477.00 open on the invoices less the receipt's 380.00 unapplied (1,000.00 less 128.00 and
    // 492.00; the card fee of 256.00 was charged on top of the amount).
    EXPECT_EQ(row.figures.amountOpen, money("97.00"));
}

// The parameter is the index of the flag to set, 0 to 5.
class CustomerOverviewFlag : public ::testing::TestWithParam<int> {};

// Each of the six aging flags alone lists its customer.
TEST_P(CustomerOverviewFlag, AloneListsTheCustomer)
{
    ReceivablesCompany c;
    c.customer(3, "Mid Valley", [](auto& r) {
        const std::array<std::uint8_t*, 6> flags = {&r.Aging0, &r.Aging1, &r.Aging2, &r.Aging3, &r.Aging4, &r.Aging5};
        *flags[static_cast<std::size_t>(GetParam())] = 1;
    });
    // Has no flag and must stay out, so a list that simply returned everyone would fail.
    c.customer(4, "North Ridge");
    std::vector<std::uint32_t> listed;
    std::int64_t count = 0;
    ASSERT_EQ(listCustomerOverviewRows(c.session(), false, Today, StandardLimits,
                                       [&](const CustomerOverviewRow& row) { listed.push_back(row.customerId); },
                                       count),
              0);
    EXPECT_EQ(listed, (std::vector<std::uint32_t>{3}));
    EXPECT_EQ(count, 1);
}

// The end of Range is not included, so this gives 0 to 5, one case for each entry of the flags
// array.
INSTANTIATE_TEST_SUITE_P(Cases, CustomerOverviewFlag, ::testing::Range(0, 6));

// The company keeps five past-due periods, but the overview has a current column and four past-due
// ones. The fourth and fifth periods therefore share "91+ Days", and its total is 40.00 + 500.00 =
// 540.00.
TEST(CustomerOverviewRows, TheHeadersAndTheLastColumnsTotalComeFromTheCompanyFigures)
{
    OverviewFigures company;
    company.AgingPeriodDays = StandardLimits;
    company.AgingDesc = {"1-30 Days", "31-60 Days", "61-90 Days", "91-120 Days", "121+ Days"};
    company.ARAging = {money("1.00"), money("2.00"), money("3.00"), money("40.00"), money("500.00")};
    EXPECT_EQ(customerOverviewAgingHeaders(company),
              (std::array<std::string, 5>{"Current", "1-30 Days", "31-60 Days", "61-90 Days", "91+ Days"}));
    EXPECT_EQ(customerOverviewLastColumnTotal(company), money("540.00"));
}

} // namespace
} // namespace corlane::cormisc::receivablestest
