// What the receipt posting keeps sound where a step fails or figures pile up: a receipt whose
// customer is missing, or whose invoice cannot be read, writes no row from what a buffer held; a
// ledger line that cannot be written counts neither in the run's balance nor in GLBAL; two
// receipts of one run pay an invoice's taxes and charges once; among many receipts, only the one
// whose deposit stamp cannot be written is left waiting, and only the application whose parts
// cannot be written keeps none.

#include "ARReceiptCompany.h"
#include "ARReportCompany.h"

#include "cormisc/postingreports/RecordingReportOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

bool receiptLogHas(const std::vector<std::string>& log, const std::string& text)
{
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Every row of `T` in stored order.
template <class T>
std::vector<typename T::Record> storedRecords(ARReceiptCompany& company)
{
    std::vector<typename T::Record> rows;
    data::Table<T>& table = company.session().access<T>();
    table.clear();
    EXPECT_EQ(table.setStored(), 0);
    while (table.tryNext() == 0)
        rows.push_back(table.rec());
    return rows;
}

std::ptrdiff_t receiptLogCount(const std::vector<std::string>& log, const std::string& text)
{
    return std::count_if(log.begin(), log.end(),
                         [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

class ARReceiptMendTest : public ::testing::Test {
protected:
    ARReceiptMendTest()
    {
        company.tag(1);
        ARTestInvoice invoice;
        invoice.id = 41;
        invoice.amount = "500.00";
        invoice.job = "";
        invoice.costCode = "";
        company.addOpenInvoice(invoice, "0", "100.00");
    }

    // The user may finish a run with errors, and does, with a backup made.
    void finishWithErrors()
    {
        company.setFinishRight(MayFinishWithErrors);
        company.port()
            .expect("process is completed with ERROR(S).", "Finish")
            .expect("Did you backup prior to this posting?", "Yes");
    }

    ARReceiptCompany company;
};

// Customer 999 does not exist; the second application names invoice 99, which does not either.
// Neither the customer rows nor invoice 41 take anything but what receipt 1 applied to 41; the
// 50.00 applied to no invoice stays unapplied on the trade account.
TEST_F(ARReceiptMendTest, AMissingCustomerOrInvoiceWritesNoRowFromTheBuffer)
{
    ARTestReceipt receipt;
    receipt.customer = 999;
    receipt.amount = "150.00";
    company.addBatchReceipt(receipt);
    company.addBatchLink(501, 41, "100.00");
    company.addBatchLink(501, 99, "50.00");
    const std::vector<std::string> customersBefore = company.tableRowsOf(data::ARCUST::def());
    finishWithErrors();

    company.postReceipts();

    const std::vector<std::string> log = company.runLog();
    EXPECT_TRUE(receiptLogHas(log, "ARCust Read Error")) << ::testing::PrintToString(log);
    // Told twice: when the invoice is looked at for a prepaid amount, and when it is paid.
    EXPECT_TRUE(receiptLogHas(log, "ARrecPosting07")) << ::testing::PrintToString(log);
    EXPECT_TRUE(receiptLogHas(log, "ARrecPosting08")) << ::testing::PrintToString(log);
    EXPECT_EQ(company.tableRowsOf(data::ARCUST::def()), customersBefore);
    const data::ARINV::Record invoice = company.invoice(41);
    EXPECT_EQ(Decimal(invoice.AmountReconciled), dec("100.00"));
    EXPECT_TRUE(Decimal(invoice.AmountInBatch).isZero());
    EXPECT_EQ(company.ledgerSummary(),
              (std::vector<std::string>{"1100 C 100.00 C/R", "1100 C 50.00 C/R", "1010 D 150.00 C/R"}));
}

// The discount line cannot be written: it is logged, and the run's balance and GLBAL hold only
// the lines that are in the ledger, so the out-of-balance adjustment balances them.
TEST_F(ARReceiptMendTest, ALineThatCannotBeWrittenCountsNowhere)
{
    ARTestReceipt receipt;
    receipt.amount = "95.00";
    receipt.discount = "5.00";
    company.addBatchReceipt(receipt);
    company.addBatchLink(501, 41, "95.00", "5.00");
    company.refuseInserts(data::GLTRANS::def(), "NEW.\"Description\" = 'RCPTS: Discounts Allowed'");
    finishWithErrors();

    company.postReceipts();

    EXPECT_TRUE(receiptLogHas(company.runLog(), "GLTrans Write Error")) << ::testing::PrintToString(company.runLog());
    EXPECT_TRUE(receiptLogHas(company.runLog(), ", ARrecPosting15"));
    EXPECT_EQ(company.ledgerSummary(), (std::vector<std::string>{"1100 C 100.00 C/R", "1010 D 95.00 C/R",
                                                                 "9999 D 5.00 A/R"}));
    EXPECT_TRUE(Decimal(company.balance("4500", 3).Balance).isZero());
    EXPECT_EQ(Decimal(company.balance("1100", 3).Balance), dec("-100.00"));
    EXPECT_EQ(Decimal(company.balance("9999", 3).Balance), dec("5.00"));
}

// Invoice 42 has taxes of 50.00 and freight of 10.00. Receipts of 30.00 and 100.00 in one run pay
// them once: the first goes wholly to the charges, the second pays the 30.00 left and 70.00 on
// the billing; the job receives 70.00 and 50.00 of tax, and the A/R account's charges line is
// 60.00.
TEST_F(ARReceiptMendTest, TwoReceiptsOfOneRunPayTheChargesOnce)
{
    ARTestInvoice billing;
    billing.id = 42;
    billing.type = 2;
    billing.amount = "1000.00";
    billing.tax1 = "50.00";
    billing.freight = "10.00";
    company.addOpenInvoice(billing, "0", "130.00");
    ARTestReceipt first;
    first.amount = "30.00";
    company.addBatchReceipt(first);
    company.addBatchLink(501, 42, "30.00", "0", "0", "100");
    ARTestReceipt second;
    second.number = 502;
    second.amount = "100.00";
    company.addBatchReceipt(second);
    company.addBatchLink(502, 42, "100.00", "0", "0", "100");
    company.port().expect(ReceiptsCompleted, "Finish");

    company.postReceipts();

    const data::JCHEADER::Record job = company.job("100");
    EXPECT_EQ(Decimal(job.Received), dec("70.00"));
    EXPECT_EQ(Decimal(job.TaxReceived), dec("50.00"));
    const data::ARINV::Record invoice = company.invoice(42);
    EXPECT_EQ(Decimal(invoice.ChargesReceived), dec("60.00"));
    EXPECT_EQ(Decimal(invoice.AmountReconciled), dec("130.00"));
    const std::vector<data::GLTRANS::Record> charges = company.linesDescribed("Sales Tax, Freight, MiscCharge");
    ASSERT_EQ(charges.size(), 1u);
    EXPECT_EQ(Decimal(charges[0].Amount), dec("60.00"));
    const std::vector<data::GLTRANS::Record> received = company.linesDescribed("Progress Billing Receipt");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(Decimal(received[0].Amount), dec("70.00"));
}

// Receipts 501 and 502 of one run pay 100.00 and 150.00 on invoice 41 (500.00); receipt 503
// pays 80.00 on invoice 44 (300.00), whose row cannot be written. The receipts journal shows what
// stays open on each invoice as stored once the run is over: 250.00 on both lines of 41, and 44's
// 300.00 untouched.
TEST_F(ARReceiptMendTest, TheJournalShowsEachInvoiceAsStoredOnceTheRunIsOver)
{
    ARTestInvoice other;
    other.id = 44;
    other.amount = "300.00";
    other.job = "";
    other.costCode = "";
    company.addOpenInvoice(other, "0", "80.00");
    const std::tuple<std::int32_t, std::uint32_t, const char*> payments[] = {
        {501, 41, "100.00"}, {502, 41, "150.00"}, {503, 44, "80.00"}};
    for (const auto& [number, invoiceId, amount] : payments) {
        ARTestReceipt receipt;
        receipt.number = number;
        receipt.amount = amount;
        company.addBatchReceipt(receipt);
        company.addBatchLink(number, invoiceId, amount);
    }
    company.refuseUpdates(data::ARINV::def(), "OLD.\"InvoiceID\" = 44");
    RecordingReportOutput output;
    company.endings.reports = &output;
    finishWithErrors();

    company.postReceipts();

    EXPECT_TRUE(receiptLogHas(company.runLog(), "ARrecPosting09")) << ::testing::PrintToString(company.runLog());
    EXPECT_EQ(Decimal(company.invoice(41).AmountReconciled), dec("250.00"));
    EXPECT_TRUE(Decimal(company.invoice(44).AmountReconciled).isZero());
    ASSERT_GE(output.delivered.size(), 1u);
    const report::PageModel& journal = output.delivered.at(0).pages;
    EXPECT_EQ(fieldColumn(journal, "INVOICE1", "ARI:InvoiceNo").size(), 3u);
    EXPECT_EQ(fieldColumn(journal, "INVOICE1", "REMAINING"), (StringList{"250.00", "250.00", "300.00"}));
}

// Among the many receipts of a deposit walk, a receipt the store refuses to stamp is logged once
// under its step and stays as moved, and every other receipt of the run carries the run's period
// and names the deposit line of its own reference.
TEST_F(ARReceiptMendTest, AmongManyReceiptsOnlyTheOneThatCannotBeStampedIsLoggedAndEveryOtherNamesItsDepositLine)
{
    constexpr std::int32_t Receipts = 230;
    std::vector<std::string> checks;
    for (std::int32_t number = 1; number <= Receipts; ++number)
        checks.push_back("C" + std::to_string(number));
    for (std::int32_t number = 1; number <= Receipts; ++number) {
        ARTestReceipt receipt;
        receipt.number = 500 + number;
        receipt.amount = "1.00";
        receipt.checkNo = checks[static_cast<std::size_t>(number - 1)].c_str();
        receipt.depositRef = number % 2 == 0 ? "R2" : "R1";
        company.addBatchReceipt(receipt);
    }
    company.refuseUpdates(data::ARRCPT::def(), "OLD.\"CheckNumber\" = 'C150'");
    finishWithErrors();

    company.postReceipts();

    const std::vector<std::string> log = company.runLog();
    EXPECT_EQ(receiptLogCount(log, "ARRcpt Write Error"), 1) << ::testing::PrintToString(log);
    EXPECT_TRUE(receiptLogHas(log, ", ARrecPosting16")) << ::testing::PrintToString(log);
    std::map<std::string, std::int32_t> depositLineOf;
    for (const char* reference : {"R1", "R2"}) {
        const std::vector<data::GLTRANS::Record> lines =
            company.linesDescribed(std::string("RCPTS: Deposit Ref# ") + reference);
        ASSERT_EQ(lines.size(), 1u) << reference;
        depositLineOf[reference] = lines[0].RecordID;
    }
    std::int32_t stamped = 0;
    for (const data::ARRCPT::Record& receipt : storedRecords<data::ARRCPT>(company)) {
        const std::string check(receipt.CheckNumber.clip());
        const bool refused = check == "C150";
        EXPECT_EQ(receipt.Posted, refused ? 0 : 1) << check;
        EXPECT_EQ(receipt.FPPosted, refused ? 0 : 3) << check;
        EXPECT_EQ(receipt.FPPostedLabel.clip(), refused ? "" : "P03") << check;
        EXPECT_EQ(receipt.PostedJournalNo, refused ? 0 : depositLineOf[std::string(receipt.DepositRef.clip())])
            << check;
        stamped += refused ? 0 : 1;
    }
    EXPECT_EQ(stamped, Receipts - 1);
}

// Among the many applications of a run, one the store refuses to write is logged once under its
// step and keeps the parts the move gave it, and every other one carries the run's period and
// its own invoice's tax and charges.
TEST_F(ARReceiptMendTest, AmongManyApplicationsOnlyTheOneThatCannotBeWrittenIsLoggedAndEveryOtherKeepsItsOwnParts)
{
    constexpr std::int32_t Receipts = 230;
    constexpr std::uint32_t RefusedInvoice = 1150;
    std::vector<std::string> taxes;
    std::vector<std::string> freights;
    for (std::int32_t number = 1; number <= Receipts; ++number) {
        taxes.push_back("0." + std::to_string(10 + number % 50));
        freights.push_back(number % 3 == 0 ? "0.25" : "0");
    }
    for (std::int32_t number = 1; number <= Receipts; ++number) {
        const auto at = static_cast<std::size_t>(number - 1);
        ARTestInvoice invoice;
        invoice.id = 1000 + static_cast<std::uint32_t>(number);
        invoice.amount = "10.00";
        invoice.tax1 = taxes[at].c_str();
        invoice.freight = freights[at].c_str();
        invoice.job = "";
        invoice.costCode = "";
        company.addOpenInvoice(invoice, "0", "10.00");
        ARTestReceipt receipt;
        receipt.number = 500 + number;
        receipt.amount = "10.00";
        company.addBatchReceipt(receipt);
        company.addBatchLink(receipt.number, invoice.id, "10.00");
    }
    company.refuseUpdates(data::ARINVREC::def(), "OLD.\"InvoiceID\" = " + std::to_string(RefusedInvoice));
    finishWithErrors();

    company.postReceipts();

    const std::vector<std::string> log = company.runLog();
    EXPECT_EQ(receiptLogCount(log, "ARInvRec Write Error"), 1) << ::testing::PrintToString(log);
    EXPECT_TRUE(receiptLogHas(log, ", ARrecPosting35 - ARR:ReceiptNumber=")) << ::testing::PrintToString(log);
    std::int32_t written = 0;
    for (const data::ARINVREC::Record& link : storedRecords<data::ARINVREC>(company)) {
        const bool refused = link.InvoiceID == RefusedInvoice;
        const auto at = static_cast<std::size_t>(link.InvoiceID - 1001);
        ASSERT_LT(at, taxes.size()) << link.InvoiceID;
        EXPECT_EQ(link.FiscalPeriod, refused ? 0 : 3) << link.InvoiceID;
        EXPECT_EQ(Decimal(link.TaxReceived), refused ? Decimal(0) : dec(taxes[at].c_str())) << link.InvoiceID;
        EXPECT_EQ(Decimal(link.ChargesReceived), refused ? Decimal(0) : dec(freights[at].c_str())) << link.InvoiceID;
        written += refused ? 0 : 1;
    }
    EXPECT_EQ(written, Receipts - 1);
}

} // namespace
} // namespace corlane::cormisc::testing
