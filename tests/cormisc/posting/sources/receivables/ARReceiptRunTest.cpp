// The AR receipt posting run as the engine runs it: a batch of receipts (a full payment with a
// discount and a card fee, a partial payment of a job's billing with taxes and freight, an
// unapplied receipt, a job miscellaneous receipt without a customer, a refund) moved, posted and
// deposited under one balanced journal; prepaid amounts turned into generated invoices that reach
// the ledger once each; deposit lines per cash account and reference, joined across sides; a
// miscellaneous receipt on a job's cost line; nothing to post; a run without amounts.

#include "ARReceiptCompany.h"

#include "cormisc/posting/sources/receivables/CardNumber.h"
#include "cormisc/posting/sources/receivables/CardNumberKeyFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

class ARReceiptRunTest : public ::testing::Test {
protected:
    ARReceiptRunTest() { company.tag(1); }

    void post()
    {
        company.port().expect(ReceiptsCompleted, "Finish");
        company.postReceipts();
        ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    }

    // Every account's lines add up to its balance in the run's period, and the journal balances.
    void expectBalancedLedger()
    {
        Decimal total;
        std::map<std::string, Decimal> perAccount;
        for (const data::GLTRANS::Record& line : company.ledgerLines()) {
            const Decimal amount = line.CreditDebit.clip() == "D" ? Decimal(line.Amount) : -Decimal(line.Amount);
            total += amount;
            perAccount[std::string(line.AccountNumber.clip())] += amount;
        }
        EXPECT_TRUE(total.isZero()) << total.toString();
        for (const auto& [account, amount] : perAccount)
            EXPECT_EQ(Decimal(company.balance(account.c_str(), 3).Balance), amount) << account;
    }

    ARReceiptCompany company;
};

// Receipts 501 to 505 of batch 1 on invoices 41 (a trade invoice with 16.00 of tax) and 42 (a
// progress billing of job 100 with 50.00 of tax and 10.00 of freight).
void addMixedBatch(ARReceiptCompany& company)
{
    ARTestInvoice trade;
    trade.id = 41;
    trade.amount = "216.00";
    trade.tax1 = "16.00";
    trade.job = "";
    trade.costCode = "";
    company.addOpenInvoice(trade, "0", "211.68");
    ARTestInvoice billing;
    billing.id = 42;
    billing.type = 2;
    billing.amount = "1000.00";
    billing.retention = "100.00";
    billing.tax1 = "50.00";
    billing.freight = "10.00";
    company.addOpenInvoice(billing, "0", "400.00");

    ARTestReceipt full;
    full.number = 501;
    full.amount = "211.68";
    full.discount = "4.32";
    full.cardFee = "6.35";
    full.checkNo = "VISA";
    full.depositRef = "CARD-1";
    company.addBatchReceipt(full);
    company.addBatchLink(501, 41, "211.68", "4.32");

    ARTestReceipt partial;
    partial.number = 502;
    partial.amount = "400.00";
    company.addBatchReceipt(partial);
    company.addBatchLink(502, 42, "400.00", "0", "0", "100");

    ARTestReceipt unapplied;
    unapplied.number = 503;
    unapplied.customer = static_cast<std::int32_t>(ARSecondCustomerId);
    unapplied.amount = "80.00";
    unapplied.arAccount = "1110";
    company.addBatchReceipt(unapplied);

    ARTestReceipt misc;
    misc.number = 504;
    misc.customer = 0;
    misc.payer = "Walk-in";
    misc.misc = 1;
    misc.job = "300";
    misc.amount = "150.00";
    misc.salesTax = "10.00";
    misc.depositRef = "DEP-2";
    company.addBatchReceipt(misc);

    ARTestReceipt refund;
    refund.number = 505;
    refund.customer = static_cast<std::int32_t>(ARSecondCustomerId);
    refund.refund = "75.00";
    refund.refundBatch = 7;
    refund.checkNo = "";
    company.addBatchReceipt(refund);
}

TEST_F(ARReceiptRunTest, ABatchOfReceiptsPostsUnderOneBalancedJournal)
{
    addMixedBatch(company);

    post();

    EXPECT_EQ(company.ledgerSummary(),
              (std::vector<std::string>{"1100 C 216.00 C/R", "1100 C 340.00 C/R", "4400 C 150.00 C/R",
                                        "1100 C 60.00 C/R", "1100 D 75.00 C/R", "1110 C 80.00 C/R",
                                        "4500 D 4.32 C/R", "2310 C 75.00 C/R", "4410 C 6.35 C/R",
                                        "1010 D 218.03 C/R", "1010 D 480.00 C/R", "1010 D 150.00 C/R"}));
    for (const data::GLTRANS::Record& line : company.ledgerLines()) {
        EXPECT_EQ(Decimal(line.JournalNo), Decimal(11));
        EXPECT_EQ(Decimal(line.FiscalPeriod), Decimal(3));
    }
    expectBalancedLedger();
    EXPECT_EQ(company.lastJournalNo(), 11u);

    // The batch tables are empty; the receipts have new numbers, posted in this run.
    EXPECT_TRUE(company.tableRowsOf(data::ARRCPTB::def()).empty());
    EXPECT_TRUE(company.tableRowsOf(data::ARINVREB::def()).empty());
    const std::vector<data::GLTRANS::Record> deposits = company.linesDescribed("RCPTS: Deposit Ref# DEP-1");
    ASSERT_EQ(deposits.size(), 1u);
    for (std::int32_t number = 1; number <= 5; ++number) {
        const data::ARRCPT::Record receipt = company.postedReceipt(number);
        // Posted by the run and printed on its receipt report since.
        EXPECT_EQ(receipt.Posted, 1);
        EXPECT_EQ(receipt.FPPosted, 3);
        EXPECT_EQ(receipt.FPPostedLabel.clip(), "P03");
    }
    EXPECT_EQ(company.postedReceipt(2).PostedJournalNo, deposits[0].RecordID);
    EXPECT_EQ(company.postedReceipt(5).PostedJournalNo, deposits[0].RecordID);
    EXPECT_EQ(company.postedReceipt(1).PostedJournalNo, company.linesDescribed("RCPTS: Deposit Ref# CARD-1")[0].RecordID);

    // The trade invoice is paid; the billing keeps its retention and the rest of its amount open.
    const data::ARINV::Record trade = company.invoice(41);
    EXPECT_EQ(trade.PayStatusFlag.clip(), "P");
    EXPECT_EQ(Decimal(trade.AmountReconciled), dec("211.68"));
    EXPECT_EQ(Decimal(trade.DiscountReconciled), dec("4.32"));
    EXPECT_EQ(Decimal(trade.ChargesReceived), dec("16.00"));
    EXPECT_TRUE(Decimal(trade.AmountInBatch).isZero());
    EXPECT_EQ(trade.PaymentCode.clip(), "3");
    EXPECT_EQ(trade.PaymentRef.clip(), "P03");
    EXPECT_EQ(trade.PaymentCheckNo.clip(), "VISA");
    const data::ARINV::Record billing = company.invoice(42);
    EXPECT_EQ(billing.PayStatusFlag.clip(), "O");
    EXPECT_EQ(Decimal(billing.AmountReconciled), dec("400.00"));
    EXPECT_EQ(Decimal(billing.ChargesReceived), dec("60.00"));
    // The applications keep their split for a void.
    const std::vector<data::ARINVREC::Record> billingLinks = company.links(2);
    ASSERT_EQ(billingLinks.size(), 1u);
    EXPECT_EQ(Decimal(billingLinks[0].TaxReceived), dec("50.00"));
    EXPECT_EQ(Decimal(billingLinks[0].ChargesReceived), dec("10.00"));
    EXPECT_EQ(billingLinks[0].FiscalPeriod, 3);

    // Customers and jobs.
    EXPECT_EQ(Decimal(company.customer(ARCustomerId).CurrentBalance), dec("384.00"));
    EXPECT_EQ(Decimal(company.customer(ARSecondCustomerId).CurrentBalance), dec("495.00"));
    EXPECT_EQ(company.customer(ARSecondCustomerId).DATELASTPAYMENT, makeDate(11, 5, 2024));
    const data::JCHEADER::Record job100 = company.job("100");
    EXPECT_EQ(Decimal(job100.Received), dec("340.00"));
    EXPECT_EQ(Decimal(job100.TaxReceived), dec("50.00"));
    const data::JCHEADER::Record job300 = company.job("300");
    EXPECT_EQ(Decimal(job300.Received), dec("150.00"));
    EXPECT_EQ(Decimal(job300.TaxReceived), dec("10.00"));
    const std::vector<data::GLTRANS::Record> misc = company.linesDescribed("Ck#1001 (Misc)Walk-in");
    ASSERT_EQ(misc.size(), 1u);
    EXPECT_EQ(misc[0].JobID.clip(), "300");
    EXPECT_EQ(misc[0].SubsidiaryID.clip(), "J");
    EXPECT_EQ(misc[0].CustomerID, 0);

    // The refund waits in general-journal batch 7 as an instant check to the customer.
    const std::vector<std::string> groups = company.tableRowsOf(data::GLTRANSGROUP::def());
    ASSERT_EQ(groups.size(), 1u);
    data::Table<data::GLTRANSGROUP>& checks = company.session().access<data::GLTRANSGROUP>();
    ASSERT_EQ(checks.setStored(), 0);
    ASSERT_EQ(checks.tryNext(), 0);
    const data::GLTRANSGROUP::Record check = checks.rec();
    EXPECT_EQ(check.BatchID.clip(), "7");
    EXPECT_EQ(check.ReceiptNumber, 5);
    EXPECT_EQ(Decimal(check.CheckAmount), dec("75.00"));
    EXPECT_EQ(check.InstantCheck, 1);
    EXPECT_EQ(check.AutoJournalNo, 1);
    EXPECT_EQ(check.CheckNo.clip(), "Unassigned");
    EXPECT_EQ(check.CheckingAccount.clip(), "1010");
    EXPECT_EQ(check.PayeeLines[0].clip(), "Lakeside Homes");
    EXPECT_EQ(check.PayeeLines[1].clip(), "12 Shore Road");
    EXPECT_EQ(check.PayeeLines[2].clip(), "Suite 4");
    EXPECT_EQ(check.PayeeLines[3].clip(), "Lakeside, MI  49116");
    EXPECT_EQ(check.CustomerID, static_cast<std::int32_t>(ARSecondCustomerId));
    data::Table<data::GLTRANSB>& checkLines = company.session().access<data::GLTRANSB>();
    std::vector<std::string> checkSummary;
    ASSERT_EQ(checkLines.setStored(), 0);
    while (checkLines.tryNext() == 0)
        checkSummary.push_back(std::string(checkLines.rec().AccountNumber.clip()) + " " +
                               std::string(checkLines.rec().CreditDebit.clip()) + " " +
                               Decimal(checkLines.rec().Amount).toString(2) + " " +
                               std::to_string(checkLines.rec().CustomerID) + " " +
                               std::string(checkLines.rec().Description.clip()));
    EXPECT_EQ(checkSummary,
              (std::vector<std::string>{"1010 C 75.00 702 Instant Check", "2310 D 75.00 0 Instant Check"}));
}

// Invoices 43 and 45 carry prepaid amounts of 200.00 and 50.00: each becomes a generated invoice
// posted at once, whose receivable reaches the ledger once; the applications grow by the prepaid
// amounts and the generated invoices get applications of their own. A generated invoice carries
// the prepaid amount alone: invoice 43's VAT and profit are not posted again, and the copy of its
// stock line relieves no stock a second time.
TEST_F(ARReceiptRunTest, PrepaidAmountsBecomeGeneratedInvoicesThatReachTheLedgerOnce)
{
    ARTestInvoice first;
    first.id = 43;
    first.amount = "640.00";
    first.tax1 = "40.00";
    first.job = "";
    first.costCode = "";
    first.vat = "12.00";
    first.profit = "25.00";
    company.addOpenInvoice(first, "200.00", "440.00");
    company.addInvoiceLine(1, 43, "600.00", "PIPE-9");
    ARTestInvoice second = first;
    second.id = 45;
    second.amount = "100.00";
    second.tax1 = "0";
    second.vat = "0";
    second.profit = "0";
    company.addOpenInvoice(second, "50.00", "50.00");
    company.addInvoiceLine(2, 45, "100.00");
    ARTestReceipt receipt;
    receipt.amount = "490.00";
    company.addBatchReceipt(receipt);
    company.addBatchLink(501, 43, "440.00");
    company.addBatchLink(501, 45, "50.00");

    post();

    EXPECT_EQ(company.ledgerSummary(),
              (std::vector<std::string>{"4100 D 200.00 S/J", "1100 C 200.00 S/J", "4100 D 50.00 S/J",
                                        "1100 C 50.00 S/J", "1100 C 490.00 C/R", "1010 D 490.00 C/R"}));
    expectBalancedLedger();
    // The generated invoices, posted in this run and paid by their own applications.
    for (const auto& [generated, source, amount] :
         {std::tuple{46u, 43u, "-200.00"}, std::tuple{47u, 45u, "-50.00"}}) {
        const data::ARINV::Record invoice = company.invoice(generated);
        // Posted by the run, and printed on its invoice report since.
        EXPECT_EQ(invoice.Posted, 1);
        EXPECT_EQ(invoice.POSTEDJOURNALNO, 11);
        EXPECT_EQ(Decimal(invoice.Amount), dec(amount));
        EXPECT_EQ(Decimal(invoice.AmountReconciled), dec(amount));
        EXPECT_TRUE(Decimal(invoice.Tax1).isZero());
        EXPECT_TRUE(Decimal(invoice.VATax).isZero());
        EXPECT_TRUE(Decimal(invoice.Profit).isZero());
        EXPECT_EQ(invoice.PayStatusFlag.clip(), "P");
        const data::ARINV::Record original = company.invoice(source);
        EXPECT_TRUE(Decimal(original.PrePaidAmount).isZero());
        EXPECT_TRUE(Decimal(original.AmountInBatch).isZero());
        EXPECT_EQ(original.PayStatusFlag.clip(), "P");
    }
    const std::vector<data::ARINVREC::Record> links = company.links(1);
    ASSERT_EQ(links.size(), 4u);
    EXPECT_EQ(Decimal(links[0].AmountReceived), dec("640.00"));
    EXPECT_EQ(Decimal(links[1].AmountReceived), dec("100.00"));
    EXPECT_EQ(links[2].InvoiceID, 46u);
    EXPECT_EQ(Decimal(links[2].AmountReceived), dec("-200.00"));
    EXPECT_EQ(links[3].InvoiceID, 47u);
    EXPECT_EQ(Decimal(links[3].AmountReceived), dec("-50.00"));
    // The generated invoices' lines are copies of the first lines, for the prepaid amounts.
    data::Table<data::ARDETAIL>& lines = company.session().access<data::ARDETAIL>();
    lines.clear();
    lines.rec().InvoiceID = 46;
    ASSERT_EQ(lines.setPrefix(data::ARDETAIL::KeyInvoiceID, 1), 0);
    ASSERT_EQ(lines.tryNext(), 0);
    EXPECT_EQ(Decimal(lines.rec().Amount), dec("-200.00"));
    EXPECT_EQ(lines.rec().Description.clip(), "Materials");
    EXPECT_EQ(lines.rec().RelieveInventory, 0);
    // Nothing was logged: no stock relief of an unknown item, no out-of-balance line.
    EXPECT_EQ(company.runLog().size(), 2u) << ::testing::PrintToString(company.runLog());
    // The original invoice's tax was received once.
    EXPECT_EQ(Decimal(company.invoice(43).ChargesReceived), dec("40.00"));
}

// Deposit lines per cash account and reference: the same reference on two accounts gives two
// lines, blank references share one, a negative receipt larger than its line turns it over.
TEST_F(ARReceiptRunTest, DepositsGatherPerCashAccountAndReference)
{
    struct Deposit {
        std::int32_t number;
        const char* cashAccount;
        const char* reference;
        const char* amount;
    };
    for (const Deposit& deposit : {Deposit{501, "1010", "R1", "100.00"}, Deposit{502, "1020", "R1", "40.00"},
                                   Deposit{503, "1010", "", "10.00"}, Deposit{504, "1010", "", "15.00"},
                                   Deposit{505, "1010", "R9", "30.00"}, Deposit{506, "1010", "R9", "-50.00"}}) {
        ARTestReceipt receipt;
        receipt.number = deposit.number;
        receipt.cashAccount = deposit.cashAccount;
        receipt.depositRef = deposit.reference;
        receipt.amount = deposit.amount;
        company.addBatchReceipt(receipt);
    }

    post();

    std::vector<std::string> depositLines;
    for (const data::GLTRANS::Record& line : company.ledgerLines())
        if (line.Description.clip().starts_with("RCPTS: Deposit"))
            depositLines.push_back(std::string(line.AccountNumber.clip()) + " " +
                                   std::string(line.CreditDebit.clip()) + " " + Decimal(line.Amount).toString(2) +
                                   " " + std::string(line.Description.clip()));
    EXPECT_EQ(depositLines, (std::vector<std::string>{"1010 D 100.00 RCPTS: Deposit Ref# R1",
                                                      "1020 D 40.00 RCPTS: Deposit Ref# R1",
                                                      "1010 D 25.00 RCPTS: Deposit (No Ref#)",
                                                      "1010 C 20.00 RCPTS: Deposit Ref# R9"}));
    expectBalancedLedger();
    EXPECT_EQ(Decimal(company.customer(ARCustomerId).CurrentBalance), dec("855.00"));
}

// A miscellaneous receipt on a job's cost code lowers the cost line and the job's cost and is
// credited to the cost line's control account; "0000000000" counts as no cost code.
TEST_F(ARReceiptRunTest, AMiscellaneousReceiptOnACostCodeCreditsTheJobsCostLine)
{
    company.addCostLine("100", "01-100", "M", "", "0", "0", "1300");
    ARTestReceipt onCost;
    onCost.misc = 1;
    onCost.job = "100";
    onCost.codeTypeGroup = "01-100M";
    onCost.amount = "120.00";
    onCost.discount = "5.00";
    company.addBatchReceipt(onCost);
    ARTestReceipt noCode = onCost;
    noCode.number = 502;
    noCode.codeTypeGroup = "0000000000";
    noCode.amount = "30.00";
    noCode.discount = "0";
    company.addBatchReceipt(noCode);

    post();

    EXPECT_EQ(company.ledgerSummary(), (std::vector<std::string>{"1300 C 125.00 C/R", "4400 C 30.00 C/R",
                                                                 "4500 D 5.00 C/R", "1010 D 150.00 C/R"}));
    expectBalancedLedger();
    const data::JCCOST::Record cost = company.costLine(jobCostRecordId("100", "01-100", "M", ""));
    EXPECT_EQ(Decimal(cost.CostToDate), dec("-125.00"));
    const data::JCHEADER::Record job = company.job("100");
    EXPECT_EQ(Decimal(job.TotalCostToDate), dec("-125.00"));
    EXPECT_EQ(Decimal(job.Received), dec("30.00"));
    const data::GLTRANS::Record line = company.ledgerLines().front();
    EXPECT_EQ(line.CostCode.clip(), "01-100");
    EXPECT_EQ(line.CostType.clip(), "M");
    EXPECT_EQ(line.SubsidiaryID.clip(), "J");
    // The posted receipts name the cost code they were booked to; the all-zero code is the
    // job's income and names none.
    EXPECT_EQ(company.postedReceipt(1).CostCode.clip(), "01-100");
    EXPECT_EQ(company.postedReceipt(2).CostCode.clip(), "");
    // A miscellaneous receipt leaves the customer's balance alone but records the payment.
    EXPECT_EQ(Decimal(company.customer(ARCustomerId).CurrentBalance), dec("1000.00"));
    EXPECT_EQ(Decimal(company.customer(ARCustomerId).AMOUNTLASTPAYMENT), dec("30.00"));
}

// The card authorisation entered with batch receipt 501 is filed under posted receipt 1, its
// number kept as its last four digits, and leaves the batch; one of another batch receipt stays.
TEST_F(ARReceiptRunTest, AReceiptsCardAuthorisationIsFiledUnderThePostedReceipt)
{
    ASSERT_FALSE(writeCardNumberKey(company.dataFolder(), "receipt test key"));
    data::Table<data::SYSTEMS>& systems = company.session().access<data::SYSTEMS>();
    systems.clear();
    ASSERT_EQ(systems.setStored(), 0);
    ASSERT_EQ(systems.tryNext(), 0);
    systems.rec().CardNumberMode = 1;
    ASSERT_EQ(systems.tryUpdate(), 0);
    ARTestReceipt receipt;
    receipt.amount = "80.00";
    company.addBatchReceipt(receipt);
    data::Table<data::CSAUTHB>& batchCards = company.session().access<data::CSAUTHB>();
    for (const std::int32_t batchReceipt : {501, 777}) {
        batchCards.clear();
        ASSERT_EQ(batchCards.tryPrimeAutoInc(), 0);
        data::CSAUTHB::Record& card = batchCards.rec();
        card.ReceiptID = batchReceipt;
        card.Date = makeDate(11, 20, 2024);
        card.Time = makeTime(9, 5, 0);
        const auto keys = cardNumberKeys("receipt test key", card.Date, card.Time);
        ASSERT_TRUE(keys);
        card.CardNumber = encipherCardNumber(*keys, "4111111111111111");
        card.Amount = dec("80.00");
        ASSERT_EQ(batchCards.tryInsert(), 0);
    }

    post();

    const std::vector<std::string> posted = company.tableRowsOf(data::CSAUTH::def());
    ASSERT_EQ(posted.size(), 1u);
    data::Table<data::CSAUTH>& cards = company.session().access<data::CSAUTH>();
    ASSERT_EQ(cards.setStored(), 0);
    ASSERT_EQ(cards.tryNext(), 0);
    EXPECT_EQ(cards.rec().ReceiptID, 1);
    EXPECT_EQ(cards.rec().CardNumber.clip(), "xxxxxxxxxxxx1111");
    ASSERT_EQ(batchCards.setStored(), 0);
    ASSERT_EQ(batchCards.tryNext(), 0);
    EXPECT_EQ(batchCards.rec().ReceiptID, 777);
    EXPECT_NE(batchCards.tryNext(), 0);
}

// Receipts 601 to 760 alternate between batch 1 (tagged) and batch 2 in the batch file, each
// paying two open invoices of 10.00: walks over more rows than a page of reads. Every receipt of
// batch 1 posts once, numbered in the batch's order, with both its applications paid; batch 2's
// receipts, links and invoices stay as they were.
TEST_F(ARReceiptRunTest, ALongBatchAmongAnotherBatchsReceiptsPostsEachReceiptOnce)
{
    company.addReceiptBatch(2);
    constexpr std::int32_t FirstReceipt = 601;
    constexpr std::int32_t Receipts = 160;
    const auto invoiceOf = [](std::int32_t number, int application) {
        return static_cast<std::uint32_t>(1000 + (number - FirstReceipt) * 2 + application);
    };
    for (std::int32_t number = FirstReceipt; number < FirstReceipt + Receipts; ++number) {
        for (int application = 0; application < 2; ++application) {
            ARTestInvoice invoice;
            invoice.id = invoiceOf(number, application);
            invoice.amount = "10.00";
            invoice.job = "";
            invoice.costCode = "";
            company.addOpenInvoice(invoice, "0", "10.00");
        }
        ARTestReceipt receipt;
        receipt.number = number;
        receipt.batch = number % 2 == 1 ? 1 : 2;
        receipt.amount = "20.00";
        const std::string check = std::to_string(number);
        receipt.checkNo = check.c_str();
        company.addBatchReceipt(receipt);
        company.addBatchLink(number, invoiceOf(number, 0), "10.00");
        company.addBatchLink(number, invoiceOf(number, 1), "10.00");
    }
    const std::vector<std::string> secondBatch = company.tableRowsOf(data::ARRCPTB::def());

    post();

    std::vector<data::ARRCPT::Record> posted;
    data::Table<data::ARRCPT>& receipts = company.session().access<data::ARRCPT>();
    receipts.clear();
    ASSERT_EQ(receipts.setFirst(data::ARRCPT::KeyReceiptNumber), 0);
    while (receipts.tryNext() == 0)
        posted.push_back(receipts.rec());
    ASSERT_EQ(posted.size(), static_cast<std::size_t>(Receipts / 2));
    for (std::size_t at = 0; at < posted.size(); ++at) {
        const std::int32_t number = FirstReceipt + static_cast<std::int32_t>(at) * 2;
        EXPECT_EQ(posted[at].CheckNumber.clip(), std::to_string(number));
        EXPECT_EQ(posted[at].ReceiptNumber, posted[0].ReceiptNumber + static_cast<std::int32_t>(at));
        const std::vector<data::ARINVREC::Record> links = company.links(posted[at].ReceiptNumber);
        ASSERT_EQ(links.size(), 2u) << number;
        for (int application = 0; application < 2; ++application) {
            EXPECT_EQ(links[application].InvoiceID, invoiceOf(number, application));
            const data::ARINV::Record paid = company.invoice(invoiceOf(number, application));
            EXPECT_EQ(Decimal(paid.AmountReconciled), dec("10.00")) << number;
            EXPECT_EQ(paid.PayStatusFlag.clip(), "P");
            const data::ARINV::Record waiting = company.invoice(invoiceOf(number + 1, application));
            EXPECT_TRUE(Decimal(waiting.AmountReconciled).isZero()) << number + 1;
            EXPECT_EQ(Decimal(waiting.AmountInBatch), dec("10.00"));
        }
    }
    // Batch 2 whole: every one of its receipts, and two links for each.
    std::vector<std::string> left = company.tableRowsOf(data::ARRCPTB::def());
    EXPECT_EQ(left.size(), static_cast<std::size_t>(Receipts / 2));
    EXPECT_EQ(company.tableRowsOf(data::ARINVREB::def()).size(), static_cast<std::size_t>(Receipts));
    std::vector<std::string> kept;
    for (const std::string& row : secondBatch)
        if (std::find(left.begin(), left.end(), row) != left.end())
            kept.push_back(row);
    EXPECT_EQ(kept, left);
    expectBalancedLedger();
}

TEST_F(ARReceiptRunTest, ABatchWithoutReceiptsHasNothingToPost)
{
    const std::vector<std::string> before = company.receiptTables();
    company.port().expect("Nothing to post; selected batches are empty.", "OK");

    company.postReceipts();

    EXPECT_EQ(company.run->runState, RunState::NothingToPost);
    EXPECT_EQ(company.receiptTables(), before);
}

// Receipts without amounts and without applications write no line but the zero line on the
// cash account, which changes no balance.
TEST_F(ARReceiptRunTest, ARunWithoutAmountsWritesOneZeroLine)
{
    ARTestReceipt receipt;
    company.addBatchReceipt(receipt);

    post();

    const std::vector<data::GLTRANS::Record> lines = company.ledgerLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Description.clip(), "Zero Offset Transaction");
    EXPECT_EQ(lines[0].AccountNumber.clip(), "1010");
    EXPECT_EQ(Decimal(lines[0].LineNo), Decimal(1));
    EXPECT_TRUE(Decimal(lines[0].Amount).isZero());
    EXPECT_EQ(company.postedReceipt(1).PostedJournalNo, 0);
}

} // namespace
} // namespace corlane::cormisc::testing

namespace corlane::cormisc::testing {
namespace {

// A progress billing's retention is covered when a retention billing applied it: a receipt that
// settles the rest of the invoice leaves it paid; with the retention still open it stays open.
struct RetentionCoveredCase {
    const char* name;
    const char* billingsApplied;
    const char* payStatus;
};

class ARReceiptRetentionCoveredTest : public ::testing::TestWithParam<RetentionCoveredCase> {};

TEST_P(ARReceiptRetentionCoveredTest, TheReceiptThatSettlesTheRestPaysTheInvoiceOnlyWhenItsRetentionIsCovered)
{
    const RetentionCoveredCase& row = GetParam();
    ARReceiptCompany company;
    company.tag(1);
    ARTestInvoice billing;
    billing.id = 42;
    billing.type = 2;
    billing.amount = "1000.00";
    billing.retention = "100.00";
    company.addOpenInvoice(billing, "0", "1000.00");
    data::Table<data::ARINV>& invoices = company.session().access<data::ARINV>();
    invoices.clear();
    invoices.rec().InvoiceID = 42;
    ASSERT_EQ(invoices.tryFetch(data::ARINV::KeyInvoiceID), 0);
    invoices.rec().RetentionBillingsApplied = dec(row.billingsApplied);
    ASSERT_EQ(invoices.tryUpdate(), 0);
    ARTestReceipt receipt;
    receipt.number = 501;
    receipt.amount = "1000.00";
    company.addBatchReceipt(receipt);
    company.addBatchLink(501, 42, "1000.00");
    company.port().expect(ReceiptsCompleted, "Finish");

    company.postReceipts();

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    const data::ARINV::Record invoice = company.invoice(42);
    EXPECT_EQ(Decimal(invoice.AmountReconciled), dec("1000.00"));
    EXPECT_EQ(invoice.PayStatusFlag.clip(), row.payStatus);
}

INSTANTIATE_TEST_SUITE_P(Retention, ARReceiptRetentionCoveredTest,
                         ::testing::Values(RetentionCoveredCase{"CoveredByABilling", "100.00", "P"},
                                           RetentionCoveredCase{"StillOpen", "0", "O"}),
                         [](const ::testing::TestParamInfo<RetentionCoveredCase>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
} // namespace corlane::cormisc::testing
