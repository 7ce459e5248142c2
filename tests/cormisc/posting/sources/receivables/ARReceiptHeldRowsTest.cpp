// The rows the receipt posting holds between receipts and writes later: the customer row that
// receipts of one customer change in turn (written when another customer's receipt comes, before
// an invoice's accumulated amount is settled on it, and after the walk), the receipts it
// numbered in its move (taken as those to post and deposit only when no other receipt waits), and
// the applications it wrote (taken as a receipt's own only when no earlier one carries its
// number). Each case ends with the figures every receipt would have left had it been written at
// once.

#include "ARReceiptCompany.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

class ARReceiptHeldRowsTest : public ::testing::Test {
protected:
    ARReceiptHeldRowsTest()
    {
        company.tag(1);
        ARTestInvoice invoice;
        invoice.id = 41;
        invoice.amount = "300.00";
        invoice.job = "";
        invoice.costCode = "";
        company.addOpenInvoice(invoice, "0", "300.00");
        setAccumulated(41, "300.00");
        setCustomerAccumTotal(ARCustomerId, "300.00");
        firstBalance = company.customer(ARCustomerId).CurrentBalance;
        secondBalance = company.customer(ARSecondCustomerId).CurrentBalance;
    }

    void setAccumulated(std::uint32_t invoiceId, const char* amount)
    {
        data::Table<data::ARINV>& invoices = company.session().access<data::ARINV>();
        invoices.clear();
        invoices.rec().InvoiceID = invoiceId;
        ASSERT_EQ(invoices.tryFetch(data::ARINV::KeyInvoiceID), 0);
        invoices.rec().AccumAmount = dec(amount);
        ASSERT_EQ(invoices.tryUpdate(), 0);
    }

    void setCustomerAccumTotal(std::uint32_t customerId, const char* amount)
    {
        data::Table<data::ARCUST>& customers = company.session().access<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = customerId;
        ASSERT_EQ(customers.tryFetch(data::ARCUST::KeyCustomerID), 0);
        customers.rec().AccumTotal = dec(amount);
        ASSERT_EQ(customers.tryUpdate(), 0);
    }

    // Receipts 501 to 505: two of customer 701 in turn (the second settling invoice 41's
    // accumulated amount between them and the third), one of customer 702, a miscellaneous one
    // without a customer, and a last one of 701 again.
    void addReceipts()
    {
        ARTestReceipt first;
        first.number = 501;
        first.amount = "100.00";
        company.addBatchReceipt(first);

        ARTestReceipt settling;
        settling.number = 502;
        settling.amount = "300.00";
        company.addBatchReceipt(settling);
        company.addBatchLink(502, 41, "300.00");

        ARTestReceipt other;
        other.number = 503;
        other.customer = static_cast<std::int32_t>(ARSecondCustomerId);
        other.amount = "80.00";
        company.addBatchReceipt(other);

        ARTestReceipt misc;
        misc.number = 504;
        misc.customer = 0;
        misc.payer = "Walk-in";
        misc.misc = 1;
        misc.amount = "20.00";
        company.addBatchReceipt(misc);

        ARTestReceipt last;
        last.number = 505;
        last.amount = "45.00";
        last.discount = "5.00";
        company.addBatchReceipt(last);
    }

    void post()
    {
        company.port().expect(ReceiptsCompleted, "Finish");
        company.postReceipts();
        ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    }

    // Both customers as every receipt of addReceipts leaves them.
    void expectCustomersPaid()
    {
        const data::ARCUST::Record first = company.customer(ARCustomerId);
        EXPECT_EQ(Decimal(first.CurrentBalance), Decimal(firstBalance) - dec("100.00") - dec("300.00") -
                                                     dec("45.00") - dec("5.00"));
        EXPECT_EQ(Decimal(first.AMOUNTLASTPAYMENT), dec("45.00"));
        EXPECT_EQ(first.DATELASTPAYMENT, company.run->today());
        EXPECT_TRUE(Decimal(first.AccumTotal).isZero()) << Decimal(first.AccumTotal).toString();
        const data::ARCUST::Record second = company.customer(ARSecondCustomerId);
        EXPECT_EQ(Decimal(second.CurrentBalance), Decimal(secondBalance) - dec("80.00"));
        EXPECT_EQ(Decimal(second.AMOUNTLASTPAYMENT), dec("80.00"));
    }

    ARReceiptCompany company;
    Decimal firstBalance;
    Decimal secondBalance;
};

TEST_F(ARReceiptHeldRowsTest, ReceiptsOfOneCustomerInTurnAndBetweenOthersLeaveEveryChangeOnTheCustomer)
{
    addReceipts();

    post();

    expectCustomersPaid();
    EXPECT_EQ(company.invoice(41).PayStatusFlag.clip(), "P");
    EXPECT_TRUE(Decimal(company.invoice(41).AccumAmount).isZero());
}

// The stop request comes between the second and third receipts of the posting walk (the move
// checks once per receipt before): the run is halted and leaves every table as it was, and the
// next run posts every receipt as one that was never cancelled.
TEST_F(ARReceiptHeldRowsTest, ARunCancelledInTheMiddleLeavesTheCustomersAsTheyWereAndTheNextRunPostsThemWhole)
{
    addReceipts();
    const std::vector<std::string> before = company.receiptTables();
    company.stopAtCheck = 5 + 2;
    company.port()
        .expect("Do you wish to cancel the posting?", "Yes")
        .expect("Receipts posting process was halted.", "OK");

    company.postReceipts();

    EXPECT_EQ(company.receiptTables(), before);
    company.stopAtCheck = 0;
    if (company.globals().TAGQUE.records() == 0)
        company.tag(1);
    post();
    expectCustomersPaid();
}

// A receipt that an earlier run moved and left waiting (ARR:Posted 0) is posted with the run's
// own, in number order, and deposited once; the run names it as a receipt it did not move.
TEST_F(ARReceiptHeldRowsTest, AReceiptLeftWaitingByAnEarlierRunIsPostedAndDepositedWithTheRunsOwn)
{
    data::Table<data::ARRCPT>& receipts = company.session().access<data::ARRCPT>();
    receipts.clear();
    data::ARRCPT::Record& waiting = receipts.rec();
    waiting.ReceiptNumber = 7;
    waiting.CUSTOMERID = static_cast<std::int32_t>(ARSecondCustomerId);
    waiting.RECEIPTDATE = makeDate(11, 20, 2024);
    waiting.Amount = dec("60.00");
    waiting.CheckNumber = "77";
    waiting.DepositRef = "DEP-1";
    waiting.GLAccount = "1010";
    waiting.Posted = 0;
    ASSERT_EQ(receipts.tryInsert(), 0);
    ARTestReceipt own;
    own.number = 501;
    own.amount = "100.00";
    company.addBatchReceipt(own);
    company.setFinishRight(MayFinishWithErrors);
    company.port()
        .expect("process is completed with ERROR(S).", "Finish")
        .expect("Did you backup prior to this posting?", "Yes");

    company.postReceipts();

    const std::vector<std::string> log = company.runLog();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) { return line.find("ARrecPosting39") != std::string::npos; }),
              1)
        << ::testing::PrintToString(log);

    // Posted by the run and reported: both name the one deposit line.
    EXPECT_EQ(company.postedReceipt(7).Posted, 1);
    EXPECT_EQ(company.postedReceipt(8).Posted, 1);
    EXPECT_NE(company.postedReceipt(7).PostedJournalNo, 0);
    EXPECT_EQ(company.postedReceipt(7).PostedJournalNo, company.postedReceipt(8).PostedJournalNo);
    EXPECT_EQ(Decimal(company.customer(ARSecondCustomerId).CurrentBalance), Decimal(secondBalance) - dec("60.00"));
    EXPECT_EQ(Decimal(company.customer(ARCustomerId).CurrentBalance), Decimal(firstBalance) - dec("100.00"));
    const std::vector<data::GLTRANS::Record> deposits = company.linesDescribed("RCPTS: Deposit Ref# DEP-1");
    ASSERT_EQ(deposits.size(), 1u);
    EXPECT_EQ(Decimal(deposits[0].Amount), dec("160.00"));
}

// An application filed before the run under the number the run's receipt takes (1) is that
// receipt's too: the prepaid amount of its invoice becomes a generated invoice, as the prepaid
// amount of the receipt's own application does.
TEST_F(ARReceiptHeldRowsTest, AnApplicationFiledBeforeTheRunUnderTheReceiptsNumberHasItsPrepaidAmountConverted)
{
    ARTestInvoice own;
    own.id = 43;
    own.amount = "640.00";
    own.job = "";
    own.costCode = "";
    company.addOpenInvoice(own, "200.00", "440.00");
    company.addInvoiceLine(1, 43, "640.00");
    ARTestInvoice earlier = own;
    earlier.id = 45;
    earlier.amount = "100.00";
    company.addOpenInvoice(earlier, "50.00", "50.00");
    company.addInvoiceLine(2, 45, "100.00");
    data::Table<data::ARINVREC>& links = company.session().access<data::ARINVREC>();
    ASSERT_EQ(links.tryOpen(), 0);
    links.clear();
    links.rec().RECORDID = 900;
    links.rec().ReceiptNumber = 1;
    links.rec().InvoiceID = 45;
    links.rec().CustomerID = static_cast<std::int32_t>(ARCustomerId);
    links.rec().AmountReceived = dec("50.00");
    ASSERT_EQ(links.tryInsert(), 0);
    ARTestReceipt receipt;
    receipt.amount = "490.00";
    company.addBatchReceipt(receipt);
    company.addBatchLink(501, 43, "440.00");

    post();

    // In record order: the earlier application (900) before the one the move wrote (901).
    EXPECT_EQ(Decimal(company.invoice(46).Amount), dec("-50.00"));
    EXPECT_EQ(Decimal(company.invoice(47).Amount), dec("-200.00"));
    EXPECT_TRUE(Decimal(company.invoice(43).PrePaidAmount).isZero());
    EXPECT_TRUE(Decimal(company.invoice(45).PrePaidAmount).isZero());
}

} // namespace
} // namespace corlane::cormisc::testing
