// The customer recalculation (RecalcAR): customers' balances and last payments from the
// receivables library's figures, retention links and billings, invoices' reconciled amounts and
// pay status, discount-only receipt links, and the end message by the number of customers
// changed.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cormisc/utilities/recalculation/RecalcAR.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>
#include <string>

namespace corlane::cormisc::testing {
namespace recalc_ar_test {

// Small add functions write customers, invoices, receipts and links, valuesOf stands in for the
// receivables library, and RecalcARRun then works on the company's session. The customer figures
// come from the library's comma-separated text, while the invoice figures are worked out from the
// stored links. The closing message depends on changed customers only, so the cases that correct
// nothing but invoices or links still expect NoChange. Expected messages must be queued before the
// run, and the rows are read back after it.
const char* const NoChange =
    "The recalculation process has been completed, but|no changes were made to any customer records.";

// The three figures are those the run compares with the library's text. Callers pass a day of 0
// and 0.00 for a customer who has made no payment.
void addCustomer(RecalculationCompany& company, std::uint32_t id, const char* balance, Date lastDay,
                 const char* lastAmount)
{
    company.add<data::ARCUST>([&](data::ARCUST::Record& customer) {
        customer.CUSTOMERID = id;
        customer.CurrentBalance = money(balance);
        customer.DATELASTPAYMENT = lastDay;
        customer.AMOUNTLASTPAYMENT = money(lastAmount);
    });
}

// The reconciled amounts are left unset, so whatever a check finds in them was put there by the
// run. Type 1 is a regular invoice and type 3 a retention billing.
void addInvoice(RecalculationCompany& company, std::uint32_t id, std::uint8_t type, const char* amount,
                const char* retention, const char* flag)
{
    company.add<data::ARINV>([&](data::ARINV::Record& invoice) {
        invoice.InvoiceID = id;
        // The invoice cases add no customer row, so this id leads to no customer and none can be
        // counted as changed.
        invoice.CustomerID = 1;
        invoice.Type = type;
        invoice.Amount = money(amount);
        invoice.Retention = money(retention);
        invoice.PayStatusFlag = flag;
    });
}

// Ties a receipt to an invoice. A link with an amount of 0.00 and a discount is a discount-only
// link.
void addLink(RecalculationCompany& company, std::uint32_t receipt, std::uint32_t invoice, const char* amount,
             const char* discount, const char* retention)
{
    company.add<data::ARINVREC>([&](data::ARINVREC::Record& link) {
        link.ReceiptNumber = receipt;
        link.InvoiceID = invoice;
        link.AmountReceived = money(amount);
        link.Discount = money(discount);
        link.RetentionReceived = money(retention);
    });
}

// The receivables library's figures, by customer, as the test states them.
CustomerValues valuesOf(std::map<std::uint32_t, std::string> texts)
{
    // The map is moved into the closure, so the function keeps its own copy after valuesOf has
    // returned.
    return [texts = std::move(texts)](std::uint32_t customer, std::uint16_t mode) {
        // The run may ask for mode 0 only; any other mode fails the running case.
        EXPECT_EQ(mode, 0);
        const auto found = texts.find(customer);
        // A customer the case does not name gets zeros in all the figures, which matches a
        // customer stored with zeros and so counts as unchanged.
        return found == texts.end() ? std::string("0.00,0,0,0,0.00") : found->second;
    };
}

// None has its own sentence, one is spelled out as a word, and from two on the number is written
// in digits. The bar splits the message into lines.
TEST(RecalcARTest, TheEndMessageCountsTheCustomersThatChanged)
{
    EXPECT_EQ(recalcAREndText(0), NoChange);
    EXPECT_EQ(recalcAREndText(1), "Figures have been changed|for one customer.");
    EXPECT_EQ(recalcAREndText(2), "Figures have been changed|for 2 customers.");
    EXPECT_EQ(recalcAREndText(12), "Figures have been changed|for 12 customers.");
}

struct CustomerCase {
    const char* name;
    // Serves both as the number of customers to spoil and as the count the run must report.
    int staleCustomers;
    const char* message;
};

TEST(RecalcARTest, StoresTheFiguresOfEachCustomerThatDiffersAndCountsIt)
{
    const CustomerCase cases[] = {
        {"consistent data", 0, NoChange},
        {"one stale customer", 1, "Figures have been changed|for one customer."},
        {"two stale customers", 2, "Figures have been changed|for 2 customers."},
    };
    for (const CustomerCase& c : cases) {
        // Each case gets its own company, so customers corrected in one case cannot affect the
        // count of the next.
        RecalculationCompany company;
        const Date day = makeDate(2, 1, 2027);
        // The library's text is read whole: the last payment's amount stands beyond 32 characters.
        const std::string first = "123456789012.34,extra,extra," + std::to_string(day) + ",98765.43";
        // When spoiled, only the balance is wrong; the day and amount of the last payment already
        // agree. One differing figure is therefore enough for the customer to be stored and
        // counted.
        addCustomer(company, 1, c.staleCustomers >= 1 ? "1.00" : "123456789012.34", day, "98765.43");
        addCustomer(company, 2, c.staleCustomers >= 2 ? "5.00" : "250.00", 0, "0.00");
        // Not named in the library's figures, this customer gets the zeros of valuesOf and must
        // not be counted in any case.
        addCustomer(company, 3, "0.00", 0, "0.00");
        company.messages().expect(c.message, "OK");
        RecalcARRun run(company.session(), valuesOf({{1, first}, {2, "250.00,0,0,0,0.00"}}));
        ASSERT_TRUE(run.run()) << c.name;
        EXPECT_EQ(run.changedCustomers(), c.staleCustomers) << c.name;
        // Checked in every case, stale or not: the balance is the first field of the text, the day
        // of the last payment the fourth and its amount the fifth. The two fields marked extra
        // must be skipped.
        const data::ARCUST::Record& customer =
            company.row<data::ARCUST>(data::ARCUST::KeyCustomerID, &data::ARCUST::Record::CUSTOMERID, 1u);
        EXPECT_EQ(customer.CurrentBalance, money("123456789012.34")) << c.name;
        EXPECT_EQ(customer.DATELASTPAYMENT, day) << c.name;
        EXPECT_EQ(customer.AMOUNTLASTPAYMENT, money("98765.43")) << c.name;
        EXPECT_EQ(company.messages().remaining(), 0u) << c.name;
    }
}

// One invoice with its links before the run, followed by the three reconciled amounts and the pay
// status expected after it.
struct InvoiceCase {
    const char* name;
    const char* amount;
    const char* retention;
    const char* flag;
    // the links of the invoice: amount, discount, retention
    std::vector<std::array<const char*, 3>> links;
    const char* reconciled;
    const char* discount;
    const char* retentionReconciled;
    const char* expectedFlag;
};

TEST(RecalcARTest, ReconcilesEachInvoiceFromItsReceiptLinks)
{
    // The discount is kept apart from the amount reconciled. Links of 980 with a discount of 20
    // give 980 and 20, and so does a link of 1000 with a discount of 20, because the discount is
    // taken out of the amount: 1000 - 20 = 980. Either way the two add up to the invoice's 1000
    // and it becomes P. The last case goes the other way: without links nothing is reconciled
    // against 500, so a stored P falls back to O.
    const InvoiceCase cases[] = {
        {"paid in two receipts", "1000.00", "0.00", "O", {{"600.00", "0.00", "0.00"}, {"400.00", "0.00", "0.00"}},
         "1000.00", "0.00", "0.00", "P"},
        {"paid with a discount", "1000.00", "0.00", "O", {{"980.00", "20.00", "0.00"}}, "980.00", "20.00", "0.00",
         "P"},
        {"the whole amount received and a discount noted", "1000.00", "0.00", "O", {{"1000.00", "20.00", "0.00"}},
         "980.00", "20.00", "0.00", "P"},
        {"retention received", "1000.00", "100.00", "O", {{"1000.00", "0.00", "100.00"}}, "1000.00", "0.00", "100.00",
         "P"},
        {"no links", "500.00", "0.00", "P", {}, "0.00", "0.00", "0.00", "O"},
    };
    RecalculationCompany company;
    std::uint32_t id = 1;
    for (const InvoiceCase& c : cases) {
        addInvoice(company, id, 1, c.amount, c.retention, c.flag);
        // All links of an invoice share receipt number 100 + id, so the 600 and the 400 of the
        // first case both stand under receipt 101. No receipt row exists for these numbers.
        for (const auto& link : c.links)
            addLink(company, 100 + id, id, link[0], link[1], link[2]);
        ++id;
    }
    // The invoices do change, but the message counts customers only.
    company.messages().expect(NoChange, "OK");
    ASSERT_TRUE(RecalcARRun(company.session(), valuesOf({})).run());
    id = 1;
    for (const InvoiceCase& c : cases) {
        const data::ARINV::Record& invoice =
            company.row<data::ARINV>(data::ARINV::KeyInvoiceID, &data::ARINV::Record::InvoiceID, id++);
        EXPECT_EQ(invoice.AmountReconciled, money(c.reconciled)) << c.name;
        EXPECT_EQ(invoice.DiscountReconciled, money(c.discount)) << c.name;
        EXPECT_EQ(invoice.RetentionReconciled, money(c.retentionReconciled)) << c.name;
        EXPECT_EQ(std::string(invoice.PayStatusFlag.clip()), c.expectedFlag) << c.name;
    }
}

TEST(RecalcARTest, RetentionLinksOfRegularInvoicesGoAndTheBillingsAppliedAreSummed)
{
    RecalculationCompany company;
    addInvoice(company, 1, 1, "1000.00", "100.00", "O"); // the invoice whose retention is billed
    addInvoice(company, 2, 3, "60.00", "0.00", "O");      // a retention billing
    addInvoice(company, 3, 1, "40.00", "0.00", "O");      // a regular invoice named as a billing
    // Every link applies to invoice 1; what differs is the billing it names.
    const auto link = [&](std::int32_t billing, const char* amount) {
        company.add<data::ARRETREC>([&](data::ARRETREC::Record& row) {
            row.InvoiceID = billing;
            row.Amount = money(amount);
            row.InvoiceReconciled = 1;
        });
    };
    link(2, "60.00");
    link(3, "40.00");
    link(99, "25.00"); // its billing is missing: it stays
    company.messages().expect(NoChange, "OK");
    ASSERT_TRUE(RecalcARRun(company.session(), valuesOf({})).run());
    // Of three links, the one naming regular invoice 3 is deleted.
    EXPECT_EQ(company.session().access<data::ARRETREC>().records(), 2);
    const data::ARINV::Record& invoice =
        company.row<data::ARINV>(data::ARINV::KeyInvoiceID, &data::ARINV::Record::InvoiceID, 1u);
    // 60 + 25 = 85. The deleted 40 must not be in the sum, so the links have to be cleared out
    // before the billings are added up; the link to billing 99 counts although that invoice does
    // not exist.
    EXPECT_EQ(invoice.RetentionBillingsApplied, money("85.00"));
    // Invoice 2 is named as a billing and has no billings applied to itself, so its own figure is
    // zero.
    EXPECT_EQ(company.row<data::ARINV>(data::ARINV::KeyInvoiceID, &data::ARINV::Record::InvoiceID, 2u)
                  .RetentionBillingsApplied,
              Decimal(0));
}

TEST(RecalcARTest, AReceiptLosesTheDiscountOnlyLinksThatCountItsDiscountTwice)
{
    RecalculationCompany company;
    addInvoice(company, 1, 1, "1000.00", "0.00", "O");
    addInvoice(company, 2, 1, "500.00", "0.00", "O");
    const auto receipt = [&](std::int32_t number, const char* discount) {
        company.add<data::ARRCPT>([&](data::ARRCPT::Record& row) {
            row.ReceiptNumber = number;
            row.Discount = money(discount);
        });
    };
    // The receipt grants a discount of 20 while its two links carry 20 each, 40 together. Without
    // the discount-only link the sum is 20 again and agrees with the receipt.
    receipt(1, "20.00");
    addLink(company, 1, 1, "980.00", "20.00", "0.00");
    addLink(company, 1, 1, "0.00", "20.00", "0.00"); // the same discount again
    // The links carry 10 and 20 against a discount of 50, so dropping the discount-only one would
    // not bring them into agreement.
    receipt(2, "50.00");
    addLink(company, 2, 2, "470.00", "10.00", "0.00");
    addLink(company, 2, 2, "0.00", "20.00", "0.00"); // 30 without it: does not match, stays
    company.messages().expect(NoChange, "OK");
    ASSERT_TRUE(RecalcARRun(company.session(), valuesOf({})).run());
    // Counting the links by receipt is enough, since each receipt has just one discount-only link
    // that could go.
    std::map<std::uint32_t, int> links;
    data::Table<data::ARINVREC>& rows = company.session().access<data::ARINVREC>();
    rows.setStored();
    while (rows.next() == 0)
        ++links[rows.rec().ReceiptNumber];
    EXPECT_EQ(links[1], 1);
    EXPECT_EQ(links[2], 2);
}

TEST(RecalcARTest, TablesThatAnotherStationHoldsStopTheRunBeforeItWritesAnything)
{
    RecalculationCompany company;
    addCustomer(company, 1, "1.00", 0, "0.00");
    std::unique_ptr<data::Session> other = company.company.newSession();
    // Only the link table is held, yet the customers must stay untouched as well: the run needs
    // all its tables before it writes the first row.
    ASSERT_EQ(other->logout(0, {&data::ARINVREC::def()}), 0);
    company.messages().expect("Another station is using the ARCust, ARInv, ARInvRec and ARRetRec tables.", "OK");
    // The library says 9.00 where 1.00 is stored, so a run that got as far as the customers would
    // leave a visible change.
    EXPECT_FALSE(RecalcARRun(company.session(), valuesOf({{1, "9.00,0,0,0,0.00"}})).run());
    other->rollback();
    EXPECT_EQ(company.row<data::ARCUST>(data::ARCUST::KeyCustomerID, &data::ARCUST::Record::CUSTOMERID, 1u)
                  .CurrentBalance,
              money("1.00"));
}

} // namespace recalc_ar_test
} // namespace corlane::cormisc::testing
