// Button 32: digits added to AR account numbers that they bring to the full account length, at
// the beginning or the end, in invoices and receipts, posted and in batches.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/FaultInjector.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRCPTB.h"
#include "cormisc/support/ReceivablesRepairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace receivables_repairs_test {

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
    const std::vector<DigitsCase> cases{
        {true, {"10123456", "1234", "12345678", ""}, {"10223456", "10323456", "10423456"}},
        {false, {"12345610", "1234", "12345678", ""}, {"22345610", "32345610", "42345610"}},
    };
    for (const DigitsCase& item : cases) {
        RecalculationCompany company;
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
        EXPECT_EQ(tally.fixed, 4);
        EXPECT_EQ(company.messages().remaining(), 0u);
    }
}

TEST(ReceivablesRepairsTest, BlankDigitsRunNothing)
{
    RecalculationCompany company;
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
            data::armFault({data::FaultAction::Fail, data::FaultOperation::Delete, "ARINVREC", {}, 1});
        } else {
            company.messages().expect("The program removed 3 orphaned ARInvRec records.", "OK");
        }
        EXPECT_EQ(runRepair(company.session(), orphanedReceiptLinksRepair(), nullptr), RepairOutcome::Completed);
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

} // namespace receivables_repairs_test
} // namespace corlane::cormisc::testing
