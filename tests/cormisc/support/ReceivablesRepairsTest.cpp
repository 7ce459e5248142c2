// Button 32: digits added to AR account numbers that they bring to the full account length, at
// the beginning or the end, in invoices and receipts, posted and in batches.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/FaultInjector.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/ARRETREC.h"
#include "cormisc/support/ReceivablesRepairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace receivables_repairs_test {

// Exercises three repairs of receivables data: adding account digits, deleting receipt links with
// a missing end, and totalling retention billings. The digits go through runAddAccountDigits,
// which takes them as an argument, the other two through runRepair with a queued question. Rows
// and expected messages are set up first, since the run uses up the messages; the tables are then
// read back and compared with lists in the order of insertion. The template works for a table type
// whose record has an ARAccount, so one walk serves invoices and receipts, posted or in batches.
template <class T>
std::vector<std::string> receivableAccounts(RecalculationCompany& company)
{
    std::vector<std::string> accounts;
    data::Table<T>& table = company.session().access<T>();
    table.clear();
    table.setStored();
    while (table.next() == 0)
        accounts.emplace_back(table.rec().ARAccount.clip());
    return accounts;
}

// The four invoice accounts have 6, 4, 8 and 0 characters, so with two digits to add and a full
// length of 8 only the first one fits. The other tables get one account of 6 characters, with a
// different first digit per table so that mixed-up results show.
void addReceivableAccounts(RecalculationCompany& company)
{
    std::uint32_t id = 1;
    for (const char* account : {"123456", "1234", "12345678", ""})
        company.add<data::ARINV>([&](data::ARINV::Record& invoice) {
            invoice.InvoiceID = id++;
            invoice.ARAccount = account;
        });
    company.add<data::ARINVB>([](data::ARINVB::Record& invoice) { invoice.ARAccount = "223456"; });
    company.add<data::ARRCPT>([](data::ARRCPT::Record& receipt) { receipt.ARAccount = "323456"; });
    company.add<data::ARRCPTB>([](data::ARRCPTB::Record& receipt) { receipt.ARAccount = "423456"; });
}

struct DigitsCase {
    bool atBeginning;
    std::vector<std::string> invoices;
    std::vector<std::string> others; // ARInvB, ARRcpt, ARRcptB
};

TEST(ReceivablesRepairsTest, DigitsThatBringAnAccountToFullLengthAreAddedOnTheirSide)
{
    // Adding 10 to 123456 gives 10123456 in front and 12345610 at the end, both 8 long. 1234 would
    // reach only 6, 12345678 is full already, and the empty account stays empty.
    const std::vector<DigitsCase> cases{
        {true, {"10123456", "1234", "12345678", ""}, {"10223456", "10323456", "10423456"}},
        {false, {"12345610", "1234", "12345678", ""}, {"22345610", "32345610", "42345610"}},
    };
    for (const DigitsCase& item : cases) {
        RecalculationCompany company;
        // The full length is the sum of the parts, 4 + 2 + 2 = 8.
        company.session().globals().ACCNUMLEN = {4, 2, 2};
        addReceivableAccounts(company);
        company.messages().expect("Process Complete", "OK"); // no question: the digits were just entered
        RepairTally tally;
        EXPECT_EQ(runAddAccountDigits(company.session(), {"10", item.atBeginning}, nullptr, &tally),
                  RepairOutcome::Completed);
        EXPECT_EQ(receivableAccounts<data::ARINV>(company), item.invoices) << item.atBeginning;
        const std::vector<std::string> others{receivableAccounts<data::ARINVB>(company).front(),
                                              receivableAccounts<data::ARRCPT>(company).front(),
                                              receivableAccounts<data::ARRCPTB>(company).front()};
        EXPECT_EQ(others, item.others) << item.atBeginning;
        // One invoice and one row in each of the three other tables.
        EXPECT_EQ(tally.fixed, 4);
        EXPECT_EQ(company.messages().remaining(), 0u);
    }
}

TEST(ReceivablesRepairsTest, BlankDigitsRunNothing)
{
    RecalculationCompany company;
    // The full length is 6 here, so 1234 would just fit if the two blanks counted as digits. It
    // must stay as it is: blank digits end the run as Declined, without a message.
    company.session().globals().ACCNUMLEN = {4, 2, 0};
    addReceivableAccounts(company);
    EXPECT_EQ(runAddAccountDigits(company.session(), {"  ", true}, nullptr), RepairOutcome::Declined);
    EXPECT_EQ(receivableAccounts<data::ARINV>(company), (std::vector<std::string>{"123456", "1234", "12345678", ""}));
    EXPECT_TRUE(company.messages().shown().empty());
}

struct ReceiptLinkCase {
    std::uint32_t invoice;
    std::uint32_t receipt;
    bool kept;
};

// Links 2, 3 and 4 lack the receipt, the invoice or both. In the second pass the first of their
// deletions fails: link 2 stays, and the closing message must say 2 removed, not 3, so the count
// follows the deletions that worked.
TEST(ReceivablesRepairsTest, LinksWhoseInvoiceOrReceiptIsMissingAreDeletedAndCountedTruly)
{
    // Invoice 5 and receipt 7 exist.
    const std::vector<ReceiptLinkCase> cases{
        {5, 7, true}, {5, 70, false}, {50, 7, false}, {50, 70, false},
    };
    for (const bool failFirstDelete : {false, true}) {
        RecalculationCompany company;
        company.add<data::ARINV>([](data::ARINV::Record& invoice) { invoice.InvoiceID = 5; });
        company.add<data::ARRCPT>([](data::ARRCPT::Record& receipt) { receipt.ReceiptNumber = 7; });
        std::uint32_t id = 1;
        for (const ReceiptLinkCase& link : cases)
            company.add<data::ARINVREC>([&](data::ARINVREC::Record& row) {
                // Numbers the links 1 to 4 in the order of the cases, which lets the final list
                // name the ones that are left.
                row.RECORDID = id++;
                row.InvoiceID = link.invoice;
                row.ReceiptNumber = link.receipt;
            });
        company.messages().expect("delete these ARInvRec", "Yes");
        if (failFirstDelete) {
            company.messages()
                .expect(" Deleting ARInvRec", "OK")
                .expect("1 record could not be saved", "OK")
                .expect("The program removed 2 orphaned ARInvRec records.", "OK");
            // Limited to a deletion in ARINVREC. The two later deletions go through, which shows
            // that the repair carries on after a failure.
            data::armFault({data::FaultAction::Fail, data::FaultOperation::Delete, "ARINVREC", {}, 1});
        } else {
            company.messages().expect("The program removed 3 orphaned ARInvRec records.", "OK");
        }
        EXPECT_EQ(runRepair(company.session(), orphanedReceiptLinksRepair(), nullptr), RepairOutcome::Completed);
        // Runs in both passes, before the checks, so an armed fault does not outlive its pass.
        data::disarmFault();
        std::vector<std::uint32_t> left;
        data::Table<data::ARINVREC>& links = company.session().access<data::ARINVREC>();
        links.clear();
        links.setStored();
        while (links.next() == 0)
            left.push_back(links.rec().RECORDID);
        EXPECT_EQ(left, failFirstDelete ? (std::vector<std::uint32_t>{1, 2}) : (std::vector<std::uint32_t>{1}));
        EXPECT_EQ(company.messages().remaining(), 0u);
    }
}

// One ARRETREC row: billedBy goes into InvoiceID, and billedAgainst into InvoiceReconciled, the
// invoice whose total the amount may raise.
struct RetentionRow {
    std::uint32_t billedBy; // the retention payment invoice (3), another kind (4) or none (40)
    const char* amount;
    std::uint32_t billedAgainst;
};

TEST(ReceivablesRepairsTest, RetentionBilledAgainstEachInvoiceIsTotalledFromRetentionPaymentInvoicesOnly)
{
    RecalculationCompany company;
    struct Invoice {
        std::uint32_t id;
        std::uint8_t type;
        const char* applied;
        const char* expected;
    };
    // Invoice 3 is the only one of type 3. Invoice 1 gets 100.00 + 50.00 = 150.00 from its two
    // rows, without the 70.00 billed by invoice 4, which is of type 1. Invoice 2 has no rows, so
    // its old 99.00 must be reset to 0.00 rather than left.
    const std::vector<Invoice> invoices{
        {1, 1, "0.00", "150.00"}, {2, 1, "99.00", "0.00"}, {3, 3, "0.00", "0.00"}, {4, 1, "0.00", "0.00"},
    };
    for (const Invoice& invoice : invoices)
        company.add<data::ARINV>([&](data::ARINV::Record& row) {
            row.InvoiceID = invoice.id;
            row.Type = invoice.type;
            row.RetentionBillingsApplied = money(invoice.applied);
        });
    // The row billed by 40 names an invoice that is not stored. Its amount is 0.00, so it cannot
    // change the total of invoice 4, and only its own survival is tested.
    for (const RetentionRow& row : {RetentionRow{3, "100.00", 1}, RetentionRow{3, "50.00", 1},
                                    RetentionRow{4, "70.00", 1}, RetentionRow{40, "0.00", 4}})
        company.add<data::ARRETREC>([&](data::ARRETREC::Record& retention) {
            retention.InvoiceID = row.billedBy;
            retention.Amount = money(row.amount);
            retention.InvoiceReconciled = row.billedAgainst;
        });
    company.messages().expect("Retention Payment Invoices", "Yes").expect("Process Complete", "OK");
    RepairTally tally;
    EXPECT_EQ(runRepair(company.session(), retentionBillingsRepair(), nullptr, &tally), RepairOutcome::Completed);
    for (const Invoice& invoice : invoices)
        EXPECT_EQ(Decimal(company.row<data::ARINV>(data::ARINV::KeyInvoiceID, &data::ARINV::Record::InvoiceID,
                                                   invoice.id)
                              .RetentionBillingsApplied)
                      .toString(2),
                  invoice.expected)
            << invoice.id;
    std::vector<std::uint32_t> billedBy;
    data::Table<data::ARRETREC>& rows = company.session().access<data::ARRETREC>();
    rows.clear();
    rows.setStored();
    while (rows.next() == 0)
        billedBy.push_back(rows.rec().InvoiceID);
    // The row billed by invoice 4 is deleted because that invoice is of another kind, while the
    // row whose billing invoice is missing stays.
    EXPECT_EQ(billedBy, (std::vector<std::uint32_t>{3, 3, 40}));
    // Invoices 3 and 4 already hold the right 0.00 and are not counted.
    EXPECT_EQ(tally.fixed, 3); // one row deleted, two invoices rewritten
}

} // namespace receivables_repairs_test
} // namespace corlane::cormisc::testing
