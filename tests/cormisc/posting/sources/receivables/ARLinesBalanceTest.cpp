// Invoices posted line by line and closed by the closing lines leave a balanced journal: the
// receivable, the income, the relieved stock and its cost of goods sold, the job cost of a T&M
// line's stock and its inventory credit all net to zero, for an invoice and for its void.

#include "ARLinesCompany.h"

#include "cormisc/posting/sources/receivables/ARInvFinal.h"
#include "cormisc/posting/sources/receivables/ARInvoicePost.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// The signed sum (debit positive) of the journal lines per account.
std::map<std::string, Decimal> netPerAccount(ARLinesCompany& company)
{
    std::map<std::string, Decimal> net;
    for (const data::GLTRANS::Record& line : company.journalLines()) {
        const Decimal amount = line.Amount;
        net[line.AccountNumber.str()] += line.CreditDebit == "D" ? amount : -amount;
    }
    return net;
}

struct ARLinesBalanceCase {
    const char* name;
    std::uint8_t type;
    const char* job;
    bool prepaid;
};

class ARLinesBalanceTest : public ::testing::TestWithParam<ARLinesBalanceCase> {};

TEST_P(ARLinesBalanceTest, TheJournalOfAnInvoiceWithStockBalancesAndItsVoidTakesEverythingBack)
{
    const ARLinesBalanceCase& c = GetParam();
    ARLinesCompany company("F");
    company.addStandardItems();
    company.addInvoice({.type = c.type, .job = c.job, .amount = "187.50", .freight = "12.50", .prepaid = c.prepaid});
    company.addLine({.item = PipeItem, .quantity = "12", .amount = "150.00", .incomeAccount = "4100",
                     .glAccount = "1300", .relieve = true, .codeTypeGroup = "01-100M"});
    company.addLine({.description = "Delivery", .quantity = "1", .amount = "25.00"});
    company.readInvoice(1);
    EXPECT_EQ(ARInvoicePost(*company.run, company.work), 0);
    // The lines end: the rows the posting held for them are written, then the closing lines.
    writeHeldReliefRows(*company.run, company.work);
    EXPECT_EQ(ARInvFinal(*company.run, company.work), 0);

    EXPECT_TRUE(Decimal(company.run->OutOfBalance).isZero()) << Decimal(company.run->OutOfBalance).toString();
    Decimal total;
    for (const auto& [account, net] : netPerAccount(company))
        total += net;
    EXPECT_TRUE(total.isZero());
    // The stock left at its FIFO cost: 10 at 2.00 and 2 at 3.00.
    EXPECT_EQ(company.reconciled(PipeItem), (std::vector<std::string>{"10", "2"}));

    // The void: a reversing copy with every amount negated, posted the same way.
    company.globals().POSTTYPE = PostType::ARInvoiceVoid;
    company.work.clearTotals();
    company.addInvoice({.id = 2, .type = c.type, .job = c.job, .amount = "-187.50", .freight = "-12.50",
                        .prepaid = c.prepaid});
    company.addLine({.invoice = 2, .item = PipeItem, .quantity = "-12", .amount = "-150.00", .incomeAccount = "4100",
                     .glAccount = "1300", .relieve = true, .codeTypeGroup = "01-100M"});
    company.addLine({.invoice = 2, .description = "Delivery", .quantity = "-1", .amount = "-25.00"});
    company.readInvoice(2);
    EXPECT_EQ(ARInvoicePost(*company.run, company.work), 0);
    writeHeldReliefRows(*company.run, company.work);
    EXPECT_EQ(ARInvFinal(*company.run, company.work), 0);

    for (const auto& [account, net] : netPerAccount(company))
        EXPECT_TRUE(net.isZero()) << account << " " << net.toString();
    EXPECT_EQ(Decimal(company.item(PipeItem).OnHand), dec("40"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ARLinesBalanceTest,
    ::testing::Values(ARLinesBalanceCase{"Trade", 0, "", false}, ARLinesBalanceCase{"TradePrepaid", 0, "", true},
                      ARLinesBalanceCase{"TimeAndMaterials", 1, "100", false},
                      ARLinesBalanceCase{"TimeAndMaterialsPrepaid", 1, "100", true}),
    [](const ::testing::TestParamInfo<ARLinesBalanceCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace corlane::cormisc::testing
