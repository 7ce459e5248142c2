// The receivables repairs of the older toolbox: the pay status from the whole-number open
// amounts, old received values, the links' fiscal periods and job ids, the check for invoices
// reconciled without links, and the removal of receivables of customers that are gone.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cormisc/support/PriorVersionReceivablesRepairs.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::testing {
namespace prior_version_receivables_test {

// Builds a RecalculationCompany per test, stores rows in its tables, queues the messages the
// repair will show together with the button to answer, and passes the repair to runRepair on the
// company's session. The result is then checked by reading the same tables again through that
// session. The messages have to be queued before the run, because the repair asks its question
// during it. Links are written by addLink and read back by linksInStoredOrder as short strings, so
// one comparison covers which links are left and what they hold.
struct PayStatusCase {
    const char* name;
    const char* amount;
    const char* retention;
    const char* discountReconciled;
    const char* amountReconciled;
    const char* retentionReconciled;
    const char* status;
};

TEST(PriorVersionReceivablesRepairsTest, ThePayStatusFollowsTheWholeNumbersOfTheOpenAmounts)
{
    // The flag is P when nothing whole is left open in either direction: 100.99 less 100.00 leaves
    // 0.99, which drops to 0, while 100.00 less 101.00 leaves -1.00, which stays -1 and gives O.
    // With the discount taken twice, 100.00 - 98.00 - 2.00 - 2.00 is -2.00, so O. In the last case
    // 0.50 is open on the amount and 0.50 on the retention; P is expected although the two add up
    // to 1.00, so the fractions must go before any adding.
    const std::vector<PayStatusCase> cases{
        {"0.99 open drops its fraction", "100.99", "0.00", "0.00", "100.00", "0.00", "P"},
        {"-1.00 open", "100.00", "0.00", "0.00", "101.00", "0.00", "O"},
        {"-0.99 open drops its fraction", "100.00", "0.00", "0.00", "100.99", "0.00", "P"},
        {"paid in full", "250.00", "0.00", "0.00", "250.00", "0.00", "P"},
        {"paid with a discount counts it twice", "100.00", "0.00", "2.00", "98.00", "0.00", "O"},
        {"retention still open", "100.00", "10.00", "0.00", "90.00", "0.00", "O"},
        {"retention received", "100.00", "10.00", "0.00", "100.00", "10.00", "P"},
        {"open retention below one", "100.00", "10.00", "0.00", "99.50", "9.50", "P"},
    };
    RecalculationCompany company;
    std::uint32_t id = 0;
    for (const PayStatusCase& status : cases) {
        company.add<data::ARINV>([&](data::ARINV::Record& invoice) {
            invoice.InvoiceID = ++id;
            invoice.Amount = money(status.amount);
            invoice.Retention = money(status.retention);
            invoice.DiscountReconciled = money(status.discountReconciled);
            invoice.AmountReconciled = money(status.amountReconciled);
            invoice.RetentionReconciled = money(status.retentionReconciled);
            invoice.PayStatusFlag = status.status[0] == 'P' ? "O" : "P"; // every case must change
        });
    }
    company.messages().expect("properly set the pay status flag", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), priorPayStatusRepair(), nullptr), RepairOutcome::Completed);
    // Starting again at 0 pairs the cases with the ids 1 to 8 they were stored under.
    id = 0;
    for (const PayStatusCase& status : cases) {
        SCOPED_TRACE(status.name);
        EXPECT_EQ(company.row<data::ARINV>(data::ARINV::KeyInvoiceID, &data::ARINV::Record::InvoiceID, ++id)
                      .PayStatusFlag.str(),
                  status.status);
    }
}

TEST(PriorVersionReceivablesRepairsTest, OldReceivedValuesGoOnlyFromInvoicesWithoutAReceiptReference)
{
    RecalculationCompany company;
    struct Case {
        std::int32_t reference;
        const char* first;
        const char* second;
        const char* firstAfter;
    };
    // One non-zero value of the two is enough for an invoice without a receipt to be cleared: the
    // first row has only 15.00 in ReceiptValue1, the second only 7.00 in ReceiptValue2. The third
    // has reference 42 and keeps both its 15.00 and its 3.00.
    const std::vector<Case> cases{{0, "15.00", "0.00", "0.00"}, {0, "0.00", "7.00", "0.00"}, {42, "15.00", "3.00", "15.00"}};
    std::uint32_t id = 0;
    for (const Case& values : cases) {
        company.add<data::ARINV>([&](data::ARINV::Record& invoice) {
            invoice.InvoiceID = ++id;
            invoice.ReceiptRef = values.reference;
            invoice.ReceiptValue1 = money(values.first);
            invoice.ReceiptValue2 = money(values.second);
        });
    }
    company.messages().expect("zero out receipt values", "Yes").expect("Process Complete", "OK");
    RepairTally tally;
    EXPECT_EQ(runRepair(company.session(), priorClearOldReceivedValuesRepair(), nullptr, &tally),
              RepairOutcome::Completed);
    // The invoice with reference 42 is not counted.
    EXPECT_EQ(tally.fixed, 2);
    for (std::uint32_t at = 1; at <= cases.size(); ++at) {
        const data::ARINV::Record& invoice =
            company.row<data::ARINV>(data::ARINV::KeyInvoiceID, &data::ARINV::Record::InvoiceID, at);
        EXPECT_EQ(invoice.ReceiptValue1.toString(2), cases[at - 1].firstAfter) << at;
        // Both sides are true for reference 0 and both false for reference 42, whose 3.00 must
        // survive.
        EXPECT_EQ(invoice.ReceiptValue2.isZero(), cases[at - 1].reference == 0) << at;
    }
}

// The period defaults to 0, which the period repair takes as none, and the job starts as OLD, so a
// link that no repair has changed reads back with 0 and OLD.
void addLink(RecalculationCompany& company, std::uint32_t invoice, std::uint32_t receipt, std::int16_t period = 0)
{
    company.add<data::ARINVREC>([&](data::ARINVREC::Record& link) {
        link.InvoiceID = invoice;
        link.ReceiptNumber = receipt;
        link.FiscalPeriod = period;
        link.JobID = "OLD";
    });
}

// Gives one string per link, such as "10/500 7 J-10" for invoice 10, receipt 500, period 7 and job
// J-10. The expected lists follow the order of the addLink calls, so the walk has to be in stored
// order and not by a key.
std::vector<std::string> linksInStoredOrder(RecalculationCompany& company)
{
    std::vector<std::string> links;
    data::Table<data::ARINVREC>& table = company.session().access<data::ARINVREC>();
    table.clear();
    table.setStored();
    while (table.next() == 0)
        links.push_back(std::to_string(table.rec().InvoiceID) + "/" + std::to_string(table.rec().ReceiptNumber) + " " +
                        std::to_string(table.rec().FiscalPeriod) + " " + table.rec().JobID.str());
    return links;
}

// Both repairs run one after the other on the same three links, so the second starts from the
// periods the first has set. The lists after the two runs show that the first leaves the jobs
// alone and the second the periods.
TEST(PriorVersionReceivablesRepairsTest, LinksTakeTheirReceiptsPeriodWhereTheyHaveNoneAndTheirInvoicesJob)
{
    RecalculationCompany company;
    company.add<data::ARRCPT>([](data::ARRCPT::Record& receipt) {
        receipt.ReceiptNumber = 500;
        receipt.FPPosted = 7;
    });
    company.add<data::ARINV>([](data::ARINV::Record& invoice) {
        invoice.InvoiceID = 10;
        invoice.JobID = "J-10";
    });
    addLink(company, 10, 500);    // takes period 7
    addLink(company, 10, 500, 3); // keeps its period
    addLink(company, 11, 501);    // neither receipt nor invoice
    company.messages().expect("no fiscal period and retrieve", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), priorLinkFiscalPeriodRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(linksInStoredOrder(company), (std::vector<std::string>{"10/500 7 OLD", "10/500 3 OLD", "11/501 0 OLD"}));
    company.messages().expect("reset the JobID field in the ARInvRec file.  ||YOU", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), priorLinkJobRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(linksInStoredOrder(company), (std::vector<std::string>{"10/500 7 J-10", "10/500 3 J-10", "11/501 0 OLD"}));
}

TEST(PriorVersionReceivablesRepairsTest, OnlyReconciledInvoicesWithoutAnyLinkAreFound)
{
    RecalculationCompany company;
    struct Case {
        std::uint32_t invoice;
        const char* reconciled;
        bool linked;
    };
    // Only invoices 2 and 4 qualify: 1 has a link and 3 has nothing reconciled. The -5.00 of
    // invoice 4 shows that an amount counts when it differs from zero, not only when it is above
    // it.
    for (const Case& invoice : std::vector<Case>{{1, "80.00", true}, {2, "40.00", false}, {3, "0.00", false},
                                                 {4, "-5.00", false}}) {
        company.add<data::ARINV>([&](data::ARINV::Record& row) {
            row.InvoiceID = invoice.invoice;
            row.CustomerID = 900 + invoice.invoice;
            row.Amount = money("100.00");
            row.AmountReconciled = money(invoice.reconciled);
        });
        if (invoice.linked)
            addLink(company, invoice.invoice, 77);
    }
    // The check gets the same list through the shared pointer and fills it during the run, so its
    // findings can be read here afterwards.
    auto rows = std::make_shared<BadInvoiceRows>();
    // No closing message is queued here, unlike for the repairs that change rows.
    company.messages().expect("reconcile amount but no supporting ARIR Records", "Yes");
    EXPECT_EQ(runRepair(company.session(), priorMissingReceiptLinksCheck(rows), nullptr), RepairOutcome::Completed);
    // ASSERT ends the test on a wrong count, before the indexing below could reach past the end of
    // the list.
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].invoiceId, 2u);
    EXPECT_EQ((*rows)[0].customerId, 902u);
    EXPECT_EQ((*rows)[0].invoiceAmount.toString(2), "100.00");
    // compareAmount carries the reconciled amount, 40.00, beside the invoice's own 100.00.
    EXPECT_EQ((*rows)[0].compareAmount.toString(2), "40.00");
    EXPECT_EQ((*rows)[1].invoiceId, 4u);
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// Customer 1 exists and customer 2 does not, so invoice 20 and receipt 200 are the orphans. The
// invoice takes 20/200 and 20/100 with it; 10/200 belongs to an invoice that stays and can only go
// with receipt 200. Deleting by invoice alone would leave that link pointing at a receipt that is
// gone.
TEST(PriorVersionReceivablesRepairsTest, ReceivablesOfCustomersThatAreGoneGoWithTheirLinks)
{
    RecalculationCompany company;
    company.add<data::ARCUST>([](data::ARCUST::Record& customer) { customer.CUSTOMERID = 1; });
    for (const auto& [invoice, customer] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{{10, 1}, {20, 2}}) {
        company.add<data::ARINV>([&](data::ARINV::Record& row) {
            row.InvoiceID = invoice;
            row.CustomerID = customer;
        });
    }
    for (const auto& [receipt, customer] : std::vector<std::pair<std::int32_t, std::int32_t>>{{100, 1}, {200, 2}}) {
        company.add<data::ARRCPT>([&](data::ARRCPT::Record& row) {
            row.ReceiptNumber = receipt;
            row.CUSTOMERID = customer;
        });
    }
    addLink(company, 10, 100); // both kept
    addLink(company, 20, 200); // gone in the first walk
    addLink(company, 10, 200); // a surviving invoice's link to a receipt that goes: second walk
    addLink(company, 20, 100); // gone with its invoice
    company.messages().expect("Customers who have been removed", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), priorOrphanReceivablesRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(linksInStoredOrder(company), (std::vector<std::string>{"10/100 0 OLD"}));
    EXPECT_EQ(company.session().access<data::ARINV>().records(), 1);
    EXPECT_EQ(company.session().access<data::ARRCPT>().records(), 1);
}

// No ARCUST row is stored, so invoice 20 is an orphan, and both it and its link are due for
// deletion. When the commit fails both must still be there: the deletions stand or fall together.
TEST(PriorVersionReceivablesRepairsTest, AFailedCommitKeepsEveryOrphanAndItsLinks)
{
    RecalculationCompany company;
    company.add<data::ARINV>([](data::ARINV::Record& row) {
        row.InvoiceID = 20;
        row.CustomerID = 2;
    });
    addLink(company, 20, 200);
    company.messages().expect("Customers who have been removed", "Yes").expect("Nothing was changed.", "OK");
    // Armed only after the rows are stored, right before the run whose commit it has to hit.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Commit, "", data::Store::Company, 1});
    // EXPECT, unlike ASSERT, goes on after a mismatch, so the fault is disarmed in that case too
    // and does not carry over into a later test.
    EXPECT_EQ(runRepair(company.session(), priorOrphanReceivablesRepair(), nullptr), RepairOutcome::NotSaved);
    data::disarmFault();
    EXPECT_EQ(linksInStoredOrder(company), (std::vector<std::string>{"20/200 0 OLD"}));
    EXPECT_EQ(company.session().access<data::ARINV>().records(), 1);
}

} // namespace prior_version_receivables_test
} // namespace corlane::cormisc::testing
